// SPDX-License-Identifier: GPL-3.0-or-later
// The client right's forms: what the users' dialog writes, what older records and hand-made
// texts hold, and what names no client.
#include "platform/automation/mandanten_recht.h"

#include <gtest/gtest.h>

using platform::automation::MandantenRechtLesen;

namespace
{

// Feeds a table of right texts through MandantenRechtLesen and compares the flag for all clients,
// the parsed numbers, their printed list and the permission per number. A row pairs an input with
// the outcome it must give, and the one parameterized test runs once per row. Numbers keep the
// order of their first appearance, and a repeat is dropped: ">17>3>17" gives 17, 3.
struct Form
{
    const char* recht;
    bool alle;
    std::vector<qint32> nummern;
    const char* liste;
};

// A part that is no usable number is skipped while its neighbours count: 99999999999 exceeds
// qint32, so ">99999999999>4" leaves just 4.
const Form Formen[] = {
    {">ALL", true, {}, ""},
    {">ALL>", true, {}, ""},
    {">ALL>3>17", true, {3, 17}, "3, 17"},
    {"ALL", true, {}, ""},
    {"all", true, {}, ""},
    {">All>2", true, {2}, "2"},
    {">1", false, {1}, "1"},
    {">1>2>", false, {1, 2}, "1, 2"},
    {"1,2", false, {1, 2}, "1, 2"},
    {">1,2", false, {1, 2}, "1, 2"},
    {">12>34>", false, {12, 34}, "12, 34"},
    {">17>3>17", false, {17, 3}, "17, 3"},
    {">007", false, {7}, "7"},
    {" 5 ; 6 ", false, {5, 6}, "5, 6"},
    {">99999999999>4", false, {4}, "4"},
    {">\u0661\u0662>8", false, {8}, "8"},
    {"", false, {}, ""},
    {">", false, {}, ""},
    {"KEINE", false, {}, ""},
};

void PrintTo(const Form& f, std::ostream* os)
{
    *os << '"' << f.recht << '"';
}

class MandantenRechtForm : public ::testing::TestWithParam<Form>
{
};

} // namespace

TEST_P(MandantenRechtForm, AlleUndNummern)
{
    const Form& f = GetParam();
    const auto r = MandantenRechtLesen(QString::fromUtf8(f.recht));
    EXPECT_EQ(r.alle, f.alle);
    EXPECT_EQ(r.nummern, f.nummern);
    EXPECT_EQ(r.nummernListe(), QString::fromUtf8(f.liste));
    // 99 is in no row, so it may be allowed just where alle is set.
    for (qint32 n : {1, 2, 3, 7, 17, 99})
        EXPECT_EQ(r.erlaubt(n), f.alle || std::find(f.nummern.begin(), f.nummern.end(), n) != f.nummern.end()) << n;
}

INSTANTIATE_TEST_SUITE_P(Formen, MandantenRechtForm, ::testing::ValuesIn(Formen));
