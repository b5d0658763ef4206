// SPDX-License-Identifier: GPL-3.0-or-later
// How the values of the server's answers are read, as a table of values and their readings.
#include "dialogs/administration/feldwert/feldwert.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Checks the value readers and array builders against fixed Variants. The parameterised suite runs
// the three kinds of valueless Variant through the scalar readers; the plain tests cover
// conversion, the German display forms and the array bounds. No server is needed, as the values
// are built in place.
class OhneWert : public testing::TestWithParam<Variant>
{
};

TEST_P(OhneWert, IstLeerUndNull)
{
    const Variant& v = GetParam();
    EXPECT_EQ(feldwert::text(v), QString());
    EXPECT_EQ(feldwert::anzeigeText(v), QString());
    EXPECT_EQ(feldwert::einzelText(v), QString());
    EXPECT_EQ(feldwert::zeitText(v), QString());
    EXPECT_EQ(feldwert::zahl(v), 0);
}

INSTANTIATE_TEST_SUITE_P(Feldwert, OhneWert, testing::Values(Variant(), Variant::null(), Variant::missing()));

TEST(Feldwert, TextUndZahl)
{
    const Variant zwölf(QStringLiteral("12"));
    // The value is neither Boolean, date nor array, so none of the special branches applies and
    // one expected text serves all four readers.
    for (const QString& t :
        {feldwert::text(zwölf), feldwert::anzeigeText(zwölf), feldwert::einzelText(zwölf), feldwert::zeitText(zwölf)})
        EXPECT_EQ(t, QStringLiteral("12"));
    EXPECT_EQ(feldwert::zahl(zwölf), 12);
    // A text that is no number reads as 0.
    EXPECT_EQ(feldwert::zahl(Variant(QStringLiteral("ab"))), 0);
}

TEST(Feldwert, WahrheitswertDatumUndListe)
{
    EXPECT_EQ(feldwert::anzeigeText(Variant(true)), QStringLiteral("Wahr"));
    EXPECT_EQ(feldwert::anzeigeText(Variant(false)), QStringLiteral("Falsch"));
    // Day, month, hour, minute and second all differ, so swapped parts would show, and the single
    // digits check the padding with zeros.
    const Variant datum = Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))));
    EXPECT_EQ(feldwert::zeitText(datum), QStringLiteral("04.03.2026 05:06:07"));
    EXPECT_EQ(feldwert::einzelText(Variant(SafeArray::of({Variant(1)}))), QString());
}

TEST(Feldwert, FelderBeginnenMitFehlendemWert)
{
    const Variant f = feldwert::felder({"Nummer", "Kennung"});
    ASSERT_TRUE(f.isArray());
    const SafeArray& a = f.asArray();
    // A difference of 2 means three slots: Missing and the two names. It is an ASSERT because the
    // accesses below rely on those slots.
    ASSERT_EQ(a.upperBound() - a.lowerBound(), 2);
    EXPECT_TRUE(a.at(a.lowerBound()).isMissing());
    EXPECT_EQ(a.at(a.lowerBound() + 1).asString(), QStringLiteral("Nummer"));
    EXPECT_EQ(a.at(a.lowerBound() + 2).asString(), QStringLiteral("Kennung"));
}

TEST(Feldwert, EinträgeAbEinsUndNurEindimensional)
{
    // The element 0 in slot 0 must be left out, so the first result is 1.
    const auto e = feldwert::einträge(Variant(SafeArray::of({Variant(0), Variant(1), Variant(2)})));
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].asLong(), 1);
    EXPECT_TRUE(feldwert::einträge(Variant(QStringLiteral("x"))).empty());
    // This one is an array but has two dimensions, so it fails the second half of the check, where
    // the text above fails the first.
    EXPECT_TRUE(feldwert::einträge(Variant(SafeArray(0, 1, 0, 1))).empty());
}

} // namespace
