// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform::automation;

namespace
{

// Checks value conversion, date serial numbers and number text against fixed expectations. Each
// table row becomes one run of the parameterised test, which either compares the converted value
// or expects an error number. The date tests call the serial conversions directly and then through
// coerce, with the time zone changed for a while. The last test holds whole-number text against
// Qt's own formatting.
struct CoerceCase
{
    Variant from;
    VarType to;
    Variant expected; // Empty with errorNumber set: the conversion must fail
    // Zero marks a row that must succeed, so rows without a fourth value are compared with
    // expected.
    qint32 errorNumber = 0;
};

// GoogleTest finds this overload through the argument's type and uses it to show a failing row
// readably, as source value and target type number.
void PrintTo(const CoerceCase& c, std::ostream* os)
{
    *os << c.from.debugText().toStdString() << " -> " << int(c.to);
}

class Coerce : public ::testing::TestWithParam<CoerceCase>
{
};

TEST_P(Coerce, InvariantRules)
{
    const CoerceCase& c = GetParam();
    if (c.errorNumber) {
        try {
            (void)coerce(c.from, c.to);
            FAIL() << "converted " << c.from.debugText().toStdString();
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), c.errorNumber);
        }
        // Leaves before the comparison below, which would convert again outside the try block.
        return;
    }
    EXPECT_EQ(coerce(c.from, c.to), c.expected);
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Currency is held in
// ten-thousandths, so raw -15000 reads -1.5, and 1.23456 becomes 12345.6, rounded to 12346.
// "&HFFFF" is read as a signed 16-bit value, hence -1. 9007199254740993 is 2^53 + 1, which a
// double cannot hold, so the row fails if text takes a detour through floating point. The errors
// are 6 for out of range, 13 for an unsuitable type or text and 94 for Null.
INSTANTIATE_TEST_SUITE_P(Tabelle,
    Coerce,
    ::testing::Values(CoerceCase {Variant(), VarType::Long, Variant(0)},
        CoerceCase {Variant(), VarType::String, Variant(QString())},
        CoerceCase {Variant(2.5), VarType::Long, Variant(2)},
        CoerceCase {Variant(3.5), VarType::Long, Variant(4)},
        CoerceCase {Variant(-2.5), VarType::Integer, Variant(qint16(-2))},
        CoerceCase {Variant(" 12.75 "), VarType::Double, Variant(12.75)},
        CoerceCase {Variant("1,234"), VarType::Long, Variant(1234)},
        CoerceCase {Variant("&HFFFF"), VarType::Long, Variant(-1)},
        CoerceCase {Variant("&H10"), VarType::Long, Variant(16)},
        CoerceCase {Variant(true), VarType::Long, Variant(-1)},
        CoerceCase {Variant("True"), VarType::Boolean, Variant(true)},
        CoerceCase {Variant(0.0), VarType::Boolean, Variant(false)},
        CoerceCase {Variant(1.5), VarType::String, Variant("1.5")},
        CoerceCase {Variant(1e15), VarType::String, Variant("1E+15")},
        CoerceCase {Variant(123456789012345.0), VarType::String, Variant("123456789012345")},
        CoerceCase {Variant(0.1f), VarType::String, Variant("0.1")},
        CoerceCase {Variant::currencyRaw(-15000), VarType::String, Variant("-1.5")},
        CoerceCase {Variant::currencyRaw(25000), VarType::Long, Variant(2)},
        CoerceCase {Variant(1.23456), VarType::Currency, Variant::currencyRaw(12346)},
        CoerceCase {Variant(false), VarType::String, Variant("False")},
        CoerceCase {Variant::date(45000.5), VarType::String, Variant("03/15/2023 12:00:00")},
        CoerceCase {Variant("2023-03-15"), VarType::Date, Variant::date(45000)},
        CoerceCase {Variant(70000), VarType::Integer, Variant(), 6},
        CoerceCase {Variant(256), VarType::Byte, Variant(), 6},
        CoerceCase {Variant("abc"), VarType::Long, Variant(), 13},
        CoerceCase {Variant::null(), VarType::String, Variant(), 94},
        CoerceCase {Variant::missing(), VarType::Long, Variant(), 13},
        CoerceCase {Variant(SafeArray::of({1})), VarType::Long, Variant(), 13},
        CoerceCase {Variant("9223372036854775807"), VarType::LongLong, Variant::longLong(9223372036854775807LL)},
        CoerceCase {Variant("9223372036854775808"), VarType::LongLong, Variant(), 6},
        CoerceCase {Variant("9007199254740993"), VarType::LongLong, Variant::longLong(9007199254740993LL)},
        CoerceCase {Variant("922337203685477.5807"), VarType::Currency, Variant::currencyRaw(9223372036854775807LL)},
        CoerceCase {Variant("-922337203685477.5809"), VarType::Currency, Variant(), 6},
        CoerceCase {Variant("1234567890123.4567"), VarType::Currency, Variant::currencyRaw(12345678901234567LL)},
        CoerceCase {Variant("1.23455"), VarType::Currency, Variant::currencyRaw(12346)}));

TEST(OADate, BothSidesOfTheEpoch)
{
    EXPECT_EQ(fromOADate(0.0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // Before the epoch the whole part counts days backwards, but the fraction still runs forward
    // within the day: -1.25 is one day back, then a quarter day on, 06:00.
    EXPECT_EQ(fromOADate(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(toOADate(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_DOUBLE_EQ(toOADate(QDateTime(QDate(2023, 3, 15), QTime(12, 0))), 45000.5);
    // The value lies under a microsecond before midnight, so the time rounds up to 24:00 and must
    // carry into the next day, serial 2.
    EXPECT_EQ(fromOADate(1.99999999999), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
}

TEST(OADate, TextKeepsTheHourOfAClockChange)
{
    // 30 Mar 2025 02:30 does not exist in German local time; the stored value still reads so.
    const QByteArray zoneVorher = qgetenv("TZ");
    // TZ belongs to the whole process, so the old value is put back at the end. The checks in
    // between use EXPECT, which carries on after a failure and still reaches the restore.
    qputenv("TZ", "Europe/Berlin");
    const double oa = toOADate(QDate(2025, 3, 30)) + 2.5 / 24.0;
    EXPECT_EQ(splitOADate(oa).time, QTime(2, 30));
    EXPECT_EQ(coerce(Variant::date(oa), VarType::String), Variant(QStringLiteral("03/30/2025 02:30:00")));
    // A value at midnight is written without a time, and the year is padded to four digits.
    EXPECT_EQ(
        coerce(Variant::date(toOADate(QDate(100, 1, 1))), VarType::String), Variant(QStringLiteral("01/01/0100")));
    // A null array means TZ was not set before, and then it has to be removed rather than set to
    // an empty value.
    if (zoneVorher.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zoneVorher);
}

} // namespace

TEST(ToText, WholeNumbersAsTheirDecimalDigits)
{
    // The values sit where the digit count changes, such as 9 and 10 or 99 and 100. The minimum
    // matters because its magnitude does not fit into qint32, so plain negation would overflow.
    for (const qint32 zahl : {0,
             1,
             9,
             10,
             42,
             99,
             100,
             4711,
             -1,
             -9,
             -10,
             -4711,
             std::numeric_limits<qint32>::max(),
             std::numeric_limits<qint32>::min()})
        EXPECT_EQ(toText(Variant(zahl)), QString::number(zahl)) << zahl;
    for (const qint16 zahl : {qint16(0), qint16(7), qint16(12), qint16(-3), std::numeric_limits<qint16>::min()})
        EXPECT_EQ(toText(Variant::integer(zahl)), QString::number(zahl)) << zahl;
    // The other types keep their rules.
    EXPECT_EQ(toText(Variant::byte(200)), QStringLiteral("200"));
    EXPECT_EQ(toText(Variant(true)), QStringLiteral("True"));
}
