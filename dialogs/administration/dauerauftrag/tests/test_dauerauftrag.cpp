// SPDX-License-Identifier: GPL-3.0-or-later
// The line arrays of the standing-order record, as a table of texts and their lines.
#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Checks the conversion between text and line array in both directions, and the text form of
// points in time. Each table row is cut into lines, compared line by line and joined again, so one
// row covers both functions. The expected joined text is a field of its own because the way back
// does not always give the input.
struct Fall
{
    const char* name;
    const char* text;
    QStringList zeilen;
    const char* zurück; ///< the text joined again
};

class Zeilen : public testing::TestWithParam<Fall>
{
};

TEST_P(Zeilen, AusTextUndZurück)
{
    const Fall& f = GetParam();
    const platform::automation::Variant a = Dauerauftrag::ZeilenAusText(QString::fromUtf8(f.text));
    // An assertion that ends the test here, since the lines below use the value as an array.
    ASSERT_TRUE(a.isArray());
    EXPECT_EQ(a.asArray().lowerBound(), 0);
    QStringList gelesen;
    for (qint32 i = 1; i <= a.asArray().upperBound(); ++i)
        gelesen << platform::automation::toText(a.asArray().at(i));
    EXPECT_EQ(gelesen, f.zeilen);
    EXPECT_EQ(Dauerauftrag::ZeilenAlsText(a), QString::fromUtf8(f.zurück));
}

// Three rows do not return their input: a line end at the close is lost, a lone LF comes back as
// CR LF, and a text of just one line end becomes empty.
INSTANTIATE_TEST_SUITE_P(Dauerauftrag,
    Zeilen,
    testing::Values(Fall {"Leer", "", {}, ""},
        Fall {"EineZeile", "a", {"a"}, "a"},
        Fall {"ZweiZeilen", "a\r\nb", {"a", "b"}, "a\r\nb"},
        Fall {"ZeilenendeAmSchluss", "a\r\nb\r\n", {"a", "b"}, "a\r\nb"},
        Fall {"LeereZeileInDerMitte", "a\r\n\r\nb", {"a", "", "b"}, "a\r\n\r\nb"},
        Fall {"NurLF", "a\nb", {"a", "b"}, "a\r\nb"},
        Fall {"NurZeilenende", "\r\n", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A string and an empty value both give the empty text; the string is not taken as a single line.
TEST(Dauerauftrag, KeinArrayGibtLeerenText)
{
    EXPECT_EQ(Dauerauftrag::ZeilenAlsText(platform::automation::Variant(QStringLiteral("x"))), QString());
    EXPECT_EQ(Dauerauftrag::ZeilenAlsText(platform::automation::Variant()), QString());
}

TEST(Dauerauftrag, ZeitpunktText)
{
    using platform::automation::Variant;
    const double mittag = platform::automation::toOADate(QDateTime(QDate(2026, 1, 31), QTime(12, 30)));
    EXPECT_EQ(Dauerauftrag::ZeitpunktText(Variant::date(mittag)), QStringLiteral("31.01.2026 12:30:00"));
    // Half past twelve is a fraction of about 0.52 of the day; cutting it off leaves midnight, so
    // the time disappears from the text.
    EXPECT_EQ(Dauerauftrag::ZeitpunktText(Variant::date(std::trunc(mittag))), QStringLiteral("31.01.2026"));
    EXPECT_EQ(Dauerauftrag::ZeitpunktText(Variant::date(0)), QStringLiteral("00:00:00"));
    EXPECT_EQ(Dauerauftrag::ZeitpunktText(Variant()), QString());
}

} // namespace
