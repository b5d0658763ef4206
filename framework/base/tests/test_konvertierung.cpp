// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/konvertierung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace framework::base::kalVORITesKonvertierung;
using platform::automation::AutomationError;
using platform::automation::fromOADate;
using platform::automation::toOADate;
using platform::automation::Variant;

namespace
{
// Checks the conversions of texts and Variants into Currency, Double, Boolean, date, 64-bit and
// text values, and of values back into text. The table-driven suites pair a case struct with a
// TEST_P body that reads one row through GetParam(), and the INSTANTIATE_TEST_SUITE_P lists supply
// the rows. Currency results are compared by their raw integer, ten thousand times the amount, so
// no binary rounding blurs the comparison. Failures are pinned by the number and mostly the
// description of the AutomationError, and the forms ending in Versuchen must answer false where
// the others raise. The tests share no state and can run in any order.
struct NumberCase
{
    const char* text;
    double expected;
};

class ZahlAusTextCase : public testing::TestWithParam<NumberCase>
{
};

TEST_P(ZahlAusTextCase, ReadsWithoutLocale)
{
    const Variant v = ZahlAusText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(v.varType(), 6);
    // The expected amount is scaled to raw Currency units before comparing: 1234567.89 becomes
    // 12345678900. llround takes up the small binary error of the double product, which a plain
    // cast could turn into a value one too low.
    EXPECT_EQ(v.asCurrencyRaw(), qint64(std::llround(GetParam().expected * 10000))) << GetParam().text;
}

// With both marks present, one groups and the other is the decimal mark; a mark standing alone is
// decimal, so "1.234" and "1,234" both give 1.234. Reading ends at the first character that no
// longer fits: "5-3" gives 5, and "1.2.3,4,5" gives 123.4 because the second comma ends it. Places
// after the fourth are cut, not rounded: "1,23456" gives 1.2345. Texts without a leading number
// give 0 instead of raising.
INSTANTIATE_TEST_SUITE_P(Faelle,
    ZahlAusTextCase,
    testing::Values(NumberCase {"1.234.567,89", 1234567.89},
        NumberCase {"1,234,567.89", 1234567.89},
        NumberCase {"1,234.5", 1234.5},
        NumberCase {"1.234", 1.234},
        NumberCase {"1,234", 1.234},
        NumberCase {" - 12 abc", -12},
        NumberCase {"&H1F", 31},
        NumberCase {"&O17", 15},
        NumberCase {"5-3", 5},
        NumberCase {"1.2.3,4,5", 123.4},
        NumberCase {"1,23456", 1.2345},
        NumberCase {"", 0},
        NumberCase {"BO", 0},
        NumberCase {"--7", 7},
        NumberCase {"12; Text", 12}));

TEST(ZahlAusText, RaisesOnlyOnOverflow)
{
    try {
        ZahlAusText(QStringLiteral("99999999999999999999"));
        // Reached when no exception came. FAIL() records the failure and returns from the test, so
        // a missing error cannot pass unnoticed.
        FAIL();
    } catch (const AutomationError& e) {
        // Overflow carries number 6, unlike the -90000 of the failed type conversions in the tests
        // below.
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(WaehrungAusWert, TakesEitherMarkAsDecimalSeparator)
{
    // Comma and dot both serve as decimal mark, and 1.5 is 15000 in raw units.
    EXPECT_EQ(WährungAusWert(Variant(QStringLiteral("1,5"))).asCurrencyRaw(), 15000);
    EXPECT_EQ(WährungAusWert(Variant(QStringLiteral("1.5"))).asCurrencyRaw(), 15000);
    try {
        // Neither mark may group here, whereas ZahlAusText accepts such texts. The expected
        // description quotes ">1.234.5<", so the message carries the text after its comma has
        // become a dot, not the caller's spelling.
        WährungAusWert(Variant(QStringLiteral("1.234,5")));
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(e.description(), QStringLiteral("Fehler bei Typumwandlung: >1.234.5< in Typ 6"));
    }
    EXPECT_DOUBLE_EQ(DoubleAusWert(Variant(QStringLiteral("2,25"))), 2.25);
}

struct FormatCase
{
    const char* value;
    const char* pattern;
    const char* expected;
};

// The fixture adds nothing of its own; it gives the rows a suite name and the parameter type.
class BetragFormatierenCase : public testing::TestWithParam<FormatCase>
{
};

TEST_P(BetragFormatierenCase, ShowsADecimalComma)
{
    EXPECT_EQ(BetragFormatieren(Variant(QString::fromUtf8(GetParam().value)), QString::fromUtf8(GetParam().pattern)),
        QString::fromUtf8(GetParam().expected));
}

// The pattern writes its decimal mark as a dot, while the result shows a comma. Halves round away
// from zero on both sides: 0,125 gives 0,13 and -0,125 gives -0,13, where rounding to even would
// give 0,12. Zeros in the pattern force digits, so 7 becomes 07,00. An empty value stays empty
// instead of turning into 0,00, and "1.234,567" with both marks is accepted.
INSTANTIATE_TEST_SUITE_P(Faelle,
    BetragFormatierenCase,
    testing::Values(FormatCase {"1234.5", "0.00", "1234,50"},
        FormatCase {"", "0.00", ""},
        FormatCase {"0,125", "0.00", "0,13"},
        FormatCase {"-0,125", "0.00", "-0,13"},
        FormatCase {"7", "######00.00", "07,00"},
        FormatCase {"1.234,567", "###0.00", "1234,57"}));

TEST(Boolean, LetterRuleForTexts)
{
    // The leading blank must not hide the letter that decides.
    EXPECT_TRUE(BooleanWandeln(Variant(QStringLiteral(" yes"))));
    EXPECT_TRUE(BooleanWandeln(Variant(QStringLiteral("X"))));
    EXPECT_FALSE(BooleanWandeln(Variant(QStringLiteral("N"))));
    EXPECT_FALSE(BooleanWandeln(Variant(QString())));
    EXPECT_FALSE(BooleanWandeln(Variant(0)));
    bool out = true;
    // Null makes the trying form answer false; an exception here would fail the test.
    EXPECT_FALSE(BooleanVersuchen(Variant::null(), out));
}

struct DateCase
{
    const char* text;
    // Month and day count from 1, as QDate takes them.
    int year, month, day, hour, minute, second;
};

class DatumAusWertCase : public testing::TestWithParam<DateCase>
{
};

TEST_P(DatumAusWertCase, ReadsTheDateWhateverTheDesktop)
{
    const DateCase& c = GetParam();
    const Variant d = DatumAusWert(Variant(QString::fromUtf8(c.text)));
    // The date number is turned back into a QDateTime, so day and time are compared together to
    // the second.
    EXPECT_EQ(fromOADate(d.asDate()), QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second)))
        << c.text;
}

// Dotted texts are read day first with no later-wins rule: "05.02.2023" is 5 February, though 2
// May would be later. "12/31/2023" has just one valid reading, since there is no month 31. A blank
// after a dot is tolerated, and the year 23 means 2023.
INSTANTIATE_TEST_SUITE_P(Faelle,
    DatumAusWertCase,
    testing::Values(DateCase {"05.02.2023", 2023, 2, 5, 0, 0, 0},
        DateCase {"01.04.2023", 2023, 4, 1, 0, 0, 0},
        DateCase {"01.01. 2016", 2016, 1, 1, 0, 0, 0},
        DateCase {"31.12.2023 23:59:58", 2023, 12, 31, 23, 59, 58},
        DateCase {"2/1/2023", 2023, 2, 1, 0, 0, 0}, // month-first 1 Feb and German 2 Jan: the later wins
        DateCase {"1/2/2023", 2023, 2, 1, 0, 0, 0},
        DateCase {"12/31/2023", 2023, 12, 31, 0, 0, 0},
        DateCase {"2023-02-05 10:11:12", 2023, 2, 5, 10, 11, 12},
        DateCase {"5.2.23", 2023, 2, 5, 0, 0, 0}));

TEST(DatumAusWert, EmptyAndZeroGiveTheZeroDateAndBadTextsRaise)
{
    // An empty Variant and the number 0 both become date number 0, which is midnight of 30
    // December 1899, and neither raises.
    EXPECT_EQ(DatumAusWert(Variant()).asDate(), 0.0);
    EXPECT_EQ(DatumAusWert(Variant(0)).asDate(), 0.0);
    try {
        DatumAusWert(Variant(QStringLiteral("abc")));
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Fehler bei Typumwandlung: >abc< in Typ 7"));
    }
    EXPECT_FALSE(IstDatum(Variant(QStringLiteral("abc"))));
    EXPECT_FALSE(IstDatum(Variant(QString())));
    // The shape of the text is not enough: the day must exist in the calendar.
    EXPECT_FALSE(IstDatum(Variant(QStringLiteral("31.02.2023"))));
    EXPECT_TRUE(IstDatum(Variant::date(45000)));
}

TEST(SprachKennung, DefaultsToTheUsersLocale)
{
    EXPECT_EQ(SprachKennung(), 1024);
    // An empty Variant counts like an omitted argument, and a given number passes through
    // unchanged.
    EXPECT_EQ(SprachKennung(Variant()), 1024);
    EXPECT_EQ(SprachKennung(Variant(1031)), 1031);
}

TEST(Datum, ArithmeticAndDifferences)
{
    const Variant jan1 = Variant::date(toOADate(QDate(2020, 1, 1)));
    const Variant jan3 = Variant::date(toOADate(QDate(2020, 1, 3)));
    // The difference runs from the first date to the second, so swapping them flips the sign. The
    // interval letter may be upper or lower case.
    EXPECT_EQ(DatumDifferenz(QStringLiteral("d"), jan1, jan3), Variant(2));
    EXPECT_EQ(DatumDifferenz(QStringLiteral("D"), jan3, jan1), Variant(-2));
    const Variant t = Variant::date(toOADate(QDateTime(QDate(2020, 1, 1), QTime(0, 0, 5))));
    // Five seconds past midnight less ten seconds crosses both the day and the year boundary.
    EXPECT_EQ(fromOADate(DatumAddieren(QStringLiteral("s"), -10, t).asDate()),
        QDateTime(QDate(2019, 12, 31), QTime(23, 59, 55)));
    // There is no 31 February, so the day is held at the month's last one, the 29th in the leap
    // year 2024. The start date may also come as text.
    EXPECT_EQ(fromOADate(DatumAddieren(QStringLiteral("m"), 1, Variant(QStringLiteral("31.01.2024"))).asDate()).date(),
        QDate(2024, 2, 29));
    EXPECT_EQ(DatumDifferenz(QStringLiteral("s"), jan1, t), Variant(5));
    // The year numbers are subtracted, 2020 - 2023 = -3, although nearly four years lie between
    // the two days.
    EXPECT_EQ(DatumDifferenz(QStringLiteral("yyyy"), Variant(QStringLiteral("31.12.2023")), jan1), Variant(-3));
    EXPECT_THROW(DatumAddieren(QStringLiteral("x"), 1, jan1), AutomationError);
}

/// A text and what the 64-bit or Currency conversion makes of it: the exact raw value, or
/// failure (-90000).
struct ExactCase
{
    const char* text;
    // For the 64-bit suite this is the number itself, for the Currency suite ten thousand times
    // the amount. Rows that fail carry 0 here, which is not compared.
    qint64 raw;
    bool fails;
};

// GoogleTest finds this overload through the namespace of ExactCase, so it has to stay beside the
// struct. Without it a row would be printed as raw bytes, pointer included, instead of its text.
void PrintTo(const ExactCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class Int64WandelnCase : public testing::TestWithParam<ExactCase>
{
};

TEST_P(Int64WandelnCase, ReadsTheWholeRangeExactly)
{
    const Variant text(QString::fromUtf8(GetParam().text));
    if (GetParam().fails) {
        try {
            Int64Wandeln(text, Variant(127));
            FAIL() << GetParam().text;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), -90000);
            // Here the message quotes the text exactly as passed in, blanks and marks included.
            EXPECT_EQ(e.description(),
                QStringLiteral("Fehler bei Typumwandlung: >") + text.asString() + QStringLiteral("< in Typ 20"));
        }
        Variant out;
        // The same text goes through the trying form as well, so both forms must agree on what
        // fails.
        EXPECT_FALSE(Int64Versuchen(text, out, Variant(127)));
        return;
    }
    const Variant v = Int64Wandeln(text, Variant(127));
    EXPECT_EQ(v.type(), platform::automation::VarType::LongLong);
    EXPECT_EQ(v.asLongLong(), GetParam().raw);
}

// The rows sit on the edges of the range. The minimum is written as -9223372036854775807LL - 1
// because its digits without the sign do not fit a long long. 9007199254740993 is 2^53 + 1, which
// a double cannot hold, so a detour through double would show. Halves go to the even neighbour,
// 2.5 to 2 and 3.5 to 4; hence the maximum plus .4 still fits, while plus .5 rounds up out of
// range.
INSTANTIATE_TEST_SUITE_P(Grenzen,
    Int64WandelnCase,
    testing::Values(ExactCase {"9223372036854775807", 9223372036854775807LL, false},
        ExactCase {"-9223372036854775808", -9223372036854775807LL - 1, false},
        ExactCase {"9223372036854775808", 0, true},
        ExactCase {"-9223372036854775809", 0, true},
        ExactCase {"9007199254740993", 9007199254740993LL, false},
        ExactCase {"-9007199254740993", -9007199254740993LL, false},
        ExactCase {" 9,007,199,254,740,993 ", 9007199254740993LL, false},
        ExactCase {"2.5", 2, false},
        ExactCase {"3.5", 4, false},
        ExactCase {"-2.5", -2, false},
        ExactCase {"9223372036854775807.4", 9223372036854775807LL, false},
        ExactCase {"9223372036854775807.5", 0, true},
        ExactCase {"1E3", 1000, false},
        ExactCase {"abc", 0, true}));

class WaehrungWandelnCase : public testing::TestWithParam<ExactCase>
{
};

TEST_P(WaehrungWandelnCase, ReadsTheWholeRangeToFourPlaces)
{
    const Variant text(QString::fromUtf8(GetParam().text));
    // Each text must give the same result under both locales, so the locale does not decide which
    // mark is decimal.
    for (const qint32 locale : {127, 1031}) {
        if (GetParam().fails) {
            try {
                WährungWandeln(text, Variant(locale));
                FAIL() << GetParam().text << " " << locale;
            } catch (const AutomationError& e) {
                EXPECT_EQ(e.number(), -90000);
            }
            continue;
        }
        // Places beyond the fourth round half to even: 0,00005 is 0.5 raw units and gives 0,
        // 0,00015 is 1.5 and gives 2. So 922337203685477,58074 still fits, while ,58075 rounds up
        // past the largest raw value and fails.
        const Variant v = WährungWandeln(text, Variant(locale));
        EXPECT_EQ(v.type(), platform::automation::VarType::Currency);
        EXPECT_EQ(v.asCurrencyRaw(), GetParam().raw) << GetParam().text << " " << locale;
    }
    if (!GetParam().fails) {
        // The form without a locale argument must read the same raw value.
        EXPECT_EQ(WährungAusWert(text).asCurrencyRaw(), GetParam().raw);
    }
}

// Both marks are decimal separators under the rule, so the texts carry only one of them.
INSTANTIATE_TEST_SUITE_P(Grenzen,
    WaehrungWandelnCase,
    testing::Values(ExactCase {"922337203685477,5807", 9223372036854775807LL, false},
        ExactCase {"-922337203685477,5808", -9223372036854775807LL - 1, false},
        ExactCase {"922337203685477,5808", 0, true},
        ExactCase {"-922337203685477,5809", 0, true},
        ExactCase {"1234567890123,4567", 12345678901234567LL, false},
        ExactCase {"1234567890123.4567", 12345678901234567LL, false},
        ExactCase {"0,00005", 0, false},
        ExactCase {"0,00015", 2, false},
        ExactCase {"0,000051", 1, false},
        ExactCase {"-0,00015", -2, false},
        ExactCase {"1,23455", 12346, false},
        ExactCase {"1,23445", 12344, false},
        ExactCase {"922337203685477,58074", 9223372036854775807LL, false},
        ExactCase {"922337203685477,58075", 0, true},
        ExactCase {"x", 0, true}));

TEST(Boolean, GermanWordsRoundTrip)
{
    EXPECT_EQ(TextWandeln(Variant(true), Variant(1031)), QStringLiteral("Wahr"));
    EXPECT_EQ(TextWandeln(Variant(false), Variant(1031)), QStringLiteral("Falsch"));
    EXPECT_EQ(TextWandeln(Variant(true), Variant(127)), QStringLiteral("True"));
    for (const bool wert : {true, false}) {
        // The text made under 1031 is fed back through both conversions, which must return the
        // starting value.
        const Variant text(TextWandeln(Variant(wert), Variant(1031)));
        EXPECT_EQ(WertUmwandeln(text, platform::automation::VarType::Boolean, 1031).asBoolean(), wert);
        EXPECT_EQ(BooleanWandeln(text, Variant(1031)), wert);
        // The English words are understood under 1031 too.
        EXPECT_EQ(WertUmwandeln(Variant(wert ? QStringLiteral("True") : QStringLiteral("False")),
                      platform::automation::VarType::Boolean,
                      1031)
                      .asBoolean(),
            wert);
    }
}

TEST(Text, UnderGermanLocale)
{
    EXPECT_EQ(TextWandeln(Variant(1.5), Variant(1031)), QStringLiteral("1,5"));
    EXPECT_EQ(TextWandeln(Variant(1.5), Variant(127)), QStringLiteral("1.5"));
    double d = 0;
    // Even under 1031, where the comma is decimal, a text that also has a grouping dot is refused.
    EXPECT_TRUE(DoubleVersuchen(Variant(QStringLiteral("1.234,5")), d, Variant(1031)) == false);
    EXPECT_TRUE(DoubleVersuchen(Variant(QStringLiteral("2,5")), d, Variant(1031)));
    EXPECT_DOUBLE_EQ(d, 2.5);
    qint16 i = 0;
    // 70000 is beyond the 32767 that a qint16 can hold; the answer is false, not a wrapped number.
    EXPECT_FALSE(IntegerVersuchen(Variant(70000), i));
    EXPECT_TRUE(IntegerVersuchen(Variant(QStringLiteral("12")), i));
    EXPECT_EQ(i, 12);
}

} // namespace
