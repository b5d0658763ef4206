// SPDX-License-Identifier: GPL-3.0-or-later
// File-name patterns on a fixed clock.
#include "dialogs/partners/common/formatierung.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// The clock and the configuration are set through free functions and outlive a single test, so the
// fixture sets the clock before each test and clears both afterwards.
class Formatierung : public ::testing::Test
{
protected:
    // The time is captured by value, so the clock stands still at it after this method has
    // returned. A test can call this again to move to another date.
    void uhr(QDateTime jetzt)
    {
        kalVORITesFormatierung::UhrSetzen([jetzt] { return jetzt; });
    }
    // Day, month, minute and second have one digit, which makes the padding of "(2)" visible.
    void SetUp() override { uhr(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))); }
    void TearDown() override
    {
        kalVORITesFormatierung::UhrSetzen({});
        kalVORITesFormatierung::KonfigurationSetzen({});
    }
    // Names and values alternate in one flat list. Each digit equals its position, so
    // "$IKRZ(4-6)$" must give "456".
    static Variant ikrz()
    {
        return Variant(SafeArray::of({Variant(QStringLiteral("IKRZ")), Variant(QStringLiteral("123456789"))}));
    }
};

TEST_F(Formatierung, BeispieleAmFuenftenMaerz)
{
    // For the year, positions count from the right: of 2026, "(1-2)" is "26" and "(3-4)" is "20".
    // The text value counts from the left, so "(7-)" gives "789". Output stops at the first bad
    // placeholder: "abc$XYZ$def" keeps "abc", adds "ERR" and drops "def".
    const struct
    {
        const char* muster;
        const char* ergebnis;
    } fälle[] = {
        {"$TAG(2)$.$MONAT(2)$.$JAHR$", "05.03.2026"},
        {"$JAHR(2)$$MONAT:2$$TAG:2$", "260305"},
        {"$JAHR(3-4)$", "20"},
        {"$JAHR(1-2)$", "26"},
        {"$STUNDE(2)$$MINUTE(2)$$SEKUNDE(2)$", "140709"},
        {"$ikrz$", "123456789"},
        {"$IKRZ(4-6)$", "456"},
        {"$IKRZ:3$", "123"},
        {"$IKRZ(7-)$", "789"},
        {"$TAG-5$", "0"},
        {"$TAG+1(3)$", "006"},
        {"a$$b", "a$b"},
        {"abc$XYZ$def", "abcERR"},
        {"abc$TAG", "abcERR"},
        {"$TAG(x)$", "ERR"},
        {"$ANJAHR$$ANMONAT$", "MC"},
        {"", ""},
        {"ohne", "ohne"},
        {"$wochentag$ $WOCHE$ $AMPM$ $JAHRESTAG$ $QUARTAL$ $BNJAHR$", "Donnerstag 10 PM 64 1 C"},
        {"x$EMPTY$y", "xy"},
        {"$TAG+0$", "ERR"}, // "+0" moves nothing, so the name keeps it and is not found
        {"$TAG)$", "ERR"},
        // A range the value cannot serve is a bad placeholder, not dropped output.
        {"a$IKRZ(5-2)$b", "aERR"},
        {"a$IKRZ(0-2)$b", "aERR"},
        {"a$TAG(99999999999)$b", "aERR"},
        {"a$TAG+99999999999$b", "aERR"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(
            kalVORITesFormatierung::Formatieren(QString::fromUtf8(f.muster), ikrz()), QString::fromUtf8(f.ergebnis))
            << f.muster;
}

TEST_F(Formatierung, MonatsUndJahresgrenzen)
{
    // "$TAG-1$" calculates with the bare number, 1 - 1 = 0, and does not step back to 31 December.
    // 1 January 2040 is a Sunday and still belongs to week 52 of 2039. The year letters have
    // started over: 2026 gave "M", and fourteen years on it is "A" again.
    uhr(QDateTime(QDate(2040, 1, 1), QTime(0, 0, 0)));
    EXPECT_EQ(kalVORITesFormatierung::Formatieren(QStringLiteral("$TAG-1$|$ANJAHR$$ANMONAT$|$WOCHE$|$AMPM$")),
        QStringLiteral("0|AA|52|AM"));
    // 2013 is no leap year, so its last day is number 365, and December is the twelfth letter.
    uhr(QDateTime(QDate(2013, 12, 31), QTime(23, 59, 59)));
    // A year before the base year gives the character below "A".
    EXPECT_EQ(
        kalVORITesFormatierung::Formatieren(QStringLiteral("$ANJAHR$$ANMONAT$$JAHRESTAG$")), QStringLiteral("@L365"));
    // Dates move by calendar days; the caller's value replaces a date word of the same name.
    const Variant werte(SafeArray::of({Variant(QStringLiteral("Datum")),
        Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 2, 28), QTime(0, 0)))),
        Variant(QStringLiteral("tag")),
        Variant(QStringLiteral("X")),
        Variant(QStringLiteral("ungerade"))}));
    // 28 February 2026 plus one day is 1 March. The name "tag" in the list serves "$TAG$", as case
    // does not count.
    EXPECT_EQ(
        kalVORITesFormatierung::Formatieren(QStringLiteral("$DATUM+1$ $TAG$"), werte), QStringLiteral("01.03.2026 X"));
    // The last name in the list has no value after it, which gives "ERR" and not an empty text.
    EXPECT_EQ(kalVORITesFormatierung::Formatieren(QStringLiteral("$ungerade$"), werte), QStringLiteral("ERR"));
    // A fractional number is not accepted as a value, even under a matching name.
    EXPECT_EQ(kalVORITesFormatierung::Formatieren(
                  QStringLiteral("$x$"), Variant(SafeArray::of({Variant(QStringLiteral("x")), Variant(1.5)}))),
        QStringLiteral("ERR"));
}

TEST_F(Formatierung, KonfigurationGewinntUndMaske)
{
    // The configuration sees the text before the built-in words do, so "$TAG$" is already "konfig"
    // when the month is filled in.
    kalVORITesFormatierung::KonfigurationSetzen([](const QString& t) {
        QString s = t;
        return s.replace(QStringLiteral("$TAG$"), QStringLiteral("konfig"));
    });
    EXPECT_EQ(kalVORITesFormatierung::Formatieren(QStringLiteral("$TAG$-$MONAT$")), QStringLiteral("konfig-3"));
    // In a mask, what the configuration supplies stays literal, a placeholder left over becomes
    // "*", and "$$" becomes a plain "$".
    EXPECT_EQ(kalVORITesFormatierung::MusterAlsMaske(QStringLiteral("A$TAG$B$IKRZ(1-3)$C$$D")),
        QStringLiteral("AkonfigB*C$D"));
    // "$C" is never closed, so the mask ends in "ERR" just as a formatted name does.
    EXPECT_EQ(kalVORITesFormatierung::MusterAlsMaske(QStringLiteral("A$JAHR$B$C")), QStringLiteral("A*BERR"));
}

} // namespace
