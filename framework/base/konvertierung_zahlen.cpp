// SPDX-License-Identifier: GPL-3.0-or-later
// Free-text amounts, amount formatting and date arithmetic of kalVORITesKonvertierung.
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/oa_date_arithmetic.h"

#include <QDateTime>

#include <cmath>

using namespace platform::automation;

namespace framework::base::kalVORITesKonvertierung
{
namespace
{
// Currency amounts are whole numbers of ten-thousandths, so the raw value 10000 stands for 1 and
// 125000 for 12.5.
constexpr qint64 Scale = 10000;

[[noreturn]] void overflow()
{
    throw AutomationError::runtime(RuntimeError::Overflow, QStringLiteral("kalVORITesKonvertierung"));
}

/// Currency product of two raw values, rounded to four places (halves to even, as the
/// platform's currency arithmetic).
qint64 currencyMul(qint64 a, qint64 b)
{
    // The product of two 64-bit values can need up to 127 bits, so it is formed in 128 bits and
    // range-checked only after the division.
    const __int128 p = __int128(a) * b;
    __int128 q = p / Scale;
    const __int128 r = p % Scale;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    // Comparing twice the remainder with the divisor finds the half exactly: 15000 / 10000 lies
    // between 1 and 2 and goes to the even 2, 5000 / 10000 goes to 0. The direction comes from p,
    // because q may already be 0 and carry no sign.
    if (twice > Scale || (twice == Scale && (q % 2 != 0)))
        q += p < 0 ? -1 : 1;
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        overflow();
    return qint64(q);
}

qint64 checkedAdd(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (__builtin_add_overflow(a, b, &r))
        overflow();
    return r;
}

// Accepts hexadecimal letters in any base; ZahlAusText then rejects digits too large for the base
// in use.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
} // namespace

Variant ZahlAusText(const QString& text)
{
    // Which of "." and "," separates the thousands: the one that occurs twice; otherwise a dot
    // after the first comma, or a dot without any comma, is the decimal point.
    const qsizetype dots = text.count(QLatin1Char('.'));
    // "1.234.567,89" has two dots, so dots group. "1,234.5" has its dot after the comma, so commas
    // group. A single mark is always the decimal sign: both "1.234" and "1,234" read as 1.234.
    const qsizetype commas = text.count(QLatin1Char(','));
    QChar thousands;
    if (dots >= 2) {
        thousands = QLatin1Char('.');
    } else if (commas >= 2) {
        thousands = QLatin1Char(',');
    } else {
        const qsizetype firstComma = text.indexOf(QLatin1Char(','));
        const bool dotAfter = firstComma < 0 ? dots > 0 : text.indexOf(QLatin1Char('.'), firstComma + 1) >= 0;
        thousands = dotAfter ? QLatin1Char(',') : QLatin1Char('.');
    }
    const QChar decimal = thousands == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');

    // Digits and signs from left to right, all in currency arithmetic.
    qint64 result = 0;
    // Before the decimal mark, step is 1 and each digit multiplies the result by base. After it,
    // base is 1 and step shrinks place instead. "12,5" runs 10000, 120000, then adds 5 times a
    // place of 1000 to reach 125000.
    qint64 base = 10;
    qint64 place = Scale; // 1
    qint64 step = Scale; // 1
    bool negative = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const int d = digitValue(c);
        if (d >= 0) {
            // One test serves both phases: it stops at a digit not below the number base. In "12
            // EUR" the "E" counts as 14 and ends the decimal number at 12.
            if (qint64(d) * step >= base * Scale)
                break;
            // Place falls to 0 after the fourth decimal digit, so further ones add nothing:
            // "1,23456" gives 1.2345.
            place = currencyMul(place, step);
            result = checkedAdd(currencyMul(result, base * Scale), currencyMul(qint64(d) * Scale, place));
            continue;
        }
        if (c == thousands)
            continue;
        if (c == decimal) {
            if (step != Scale)
                break;
            // The step must be derived before base is reset to 1, since it depends on the number
            // base. A step other than 1 also marks that the decimal mark has been seen.
            step = Scale / base; // 1/10, 1/16 and 1/8 are exact in four places
            base = 1;
            continue;
        }
        // Signs count only while the result is still 0, and each minus flips the last: "--5" is 5,
        // while "5-3" stops at 5.
        if (c == QLatin1Char('-')) {
            if (result != 0)
                break;
            negative = !negative;
            continue;
        }
        if (c == QLatin1Char('+')) {
            if (result != 0)
                break;
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        // A prefix is accepted only before any nonzero digit and only once. The extra increment
        // skips its letter, so "&H1F" goes on at "1" and gives 31.
        if (c == QLatin1Char('&') && result == 0 && base == 10 && i + 1 < text.size()) {
            const QChar n = text.at(i + 1).toUpper();
            if (n == QLatin1Char('H')) {
                base = 16;
                ++i;
                continue;
            }
            if (n == QLatin1Char('O')) {
                base = 8;
                ++i;
                continue;
            }
        }
        // Any other character ends the number and keeps what was read, so "12 kg" gives 12 and a
        // text without digits gives 0.
        break;
    }
    return Variant::currencyRaw(negative ? -result : result);
}

QString BetragFormatieren(const Variant& value, const QString& format, const Variant&, const Variant&)
{
    if (value.isNull() || value.isEmpty())
        return QString();
    const QString text = value.isString() ? value.asString() : toText(value);
    if (text.isEmpty())
        return QString();
    // Numbers pass through their text as well; a single dot, as in "1234.5", is read as the
    // decimal point.
    const qint64 raw = ZahlAusText(text).asCurrencyRaw();

    const qsizetype point = format.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? format : format.left(point);
    const QString fracPart = point < 0 ? QString() : format.mid(point + 1);
    // Both placeholders set the rounding, but only "0" forces a digit to appear: "0.0#" rounds to
    // two decimals and shows at least one.
    const int decimals = int(fracPart.count(QLatin1Char('0')) + fracPart.count(QLatin1Char('#')));
    const int minInt = int(intPart.count(QLatin1Char('0')));
    const int minFrac = int(fracPart.count(QLatin1Char('0')));

    // Round to the pattern's decimals, halves away from zero.
    qint64 div = 1;
    for (int i = decimals; i < 4; ++i)
        div *= 10;
    const bool negative = raw < 0;
    // Negating in unsigned arithmetic also covers the smallest 64-bit value, whose positive
    // counterpart does not fit a qint64.
    quint64 mag = negative ? quint64(0) - quint64(raw) : quint64(raw);
    // With two decimals div is 100: 1.235 is raw 12350, and (12350 + 50) / 100 gives 124, shown as
    // "1,24". From four decimals on there is nothing to round.
    quint64 scaled = decimals >= 4 ? mag : (mag + quint64(div) / 2) / quint64(div);
    int shownDecimals = qMin(decimals, 4);
    quint64 unit = 1;
    for (int i = 0; i < shownDecimals; ++i)
        unit *= 10;
    QString whole = QString::number(scaled / unit);
    // The padding restores zeros lost in the remainder: 1.05 leaves 5, which must appear as "05".
    QString frac = shownDecimals > 0 ? QString::number(scaled % unit).rightJustified(shownDecimals, QLatin1Char('0'))
                                     : QString();
    while (frac.size() > minFrac && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // A pattern without "0" before the point shows no leading zero, so 0.5 under "#.00" becomes
    // ",50".
    if (whole == QStringLiteral("0") && minInt == 0)
        whole.clear();
    whole = whole.rightJustified(minInt, QLatin1Char('0'));
    QString out = whole;
    if (!frac.isEmpty() || (point >= 0 && minFrac > 0))
        out += QLatin1Char(',') + frac;
    // An amount that rounds to zero loses its sign: -0.004 under "0.00" gives "0,00".
    if (negative && scaled != 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

namespace
{
using Interval = OADateInterval;

// Case and surrounding blanks do not matter, but "m" is months and "n" minutes. The error quotes
// the code as it was passed.
Interval intervalOf(const QString& code)
{
    const QString c = code.trimmed().toLower();
    if (c == QStringLiteral("yyyy"))
        return Interval::Year;
    if (c == QStringLiteral("q"))
        return Interval::Quarter;
    if (c == QStringLiteral("m"))
        return Interval::Month;
    if (c == QStringLiteral("y"))
        return Interval::DayOfYear;
    if (c == QStringLiteral("d"))
        return Interval::Day;
    if (c == QStringLiteral("w"))
        return Interval::Weekday;
    if (c == QStringLiteral("ww"))
        return Interval::Week;
    if (c == QStringLiteral("h"))
        return Interval::Hour;
    if (c == QStringLiteral("n"))
        return Interval::Minute;
    if (c == QStringLiteral("s"))
        return Interval::Second;
    throw AutomationError(-90000,
        QStringLiteral("Unbekanntes Datumsintervall: >") + code + QLatin1Char('<'),
        QStringLiteral("kalVORITesKonvertierung"));
}

// Rounds down for negative values too, where plain division would round towards zero: -1 by 3600
// gives -1, not 0. Otherwise the hours on both sides of second 0 would merge and a boundary would
// go uncounted.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

Variant DatumAddieren(const QString& interval, double number, const Variant& date)
{
    const Interval iv = intervalOf(interval);
    // Fractions of an interval are cut towards zero, so 1.9 adds 1 and -1.9 subtracts 1. A result
    // addToOADate cannot give is raised as error 5.
    const std::optional<double> out = addToOADate(DatumAusWert(date).asDate(), iv, qint64(std::trunc(number)));
    if (!out)
        throw AutomationError::runtime(5, QStringLiteral("kalVORITesKonvertierung"));
    return Variant::date(*out);
}

Variant DatumDifferenz(
    const QString& interval, const Variant& date1, const Variant& date2, const Variant& ersterWochentag, const Variant&)
{
    const Interval iv = intervalOf(interval);
    const double a = DatumAusWert(date1).asDate();
    const double b = DatumAusWert(date2).asDate();
    // Dropping the time makes day and larger intervals count calendar days: from 23:59 to 00:01
    // the next day is 1.
    const QDate da = fromOADate(a).date();
    const QDate db = fromOADate(b).date();
    const qint64 days = da.daysTo(db);
    qint64 result = 0;
    switch (iv) {
    case Interval::Year:
        // Only year numbers are compared, so 31 December to 1 January already counts 1.
        result = db.year() - da.year();
        break;
    case Interval::Quarter:
        // Quarters are numbered from 0 within the year: November 2022 to February 2023 gives 4 + 0
        // - 3 = 1.
        result = (db.year() - da.year()) * 4 + (db.month() - 1) / 3 - (da.month() - 1) / 3;
        break;
    case Interval::Month:
        result = (db.year() - da.year()) * 12 + db.month() - da.month();
        break;
    case Interval::DayOfYear:
    case Interval::Day:
        result = days;
        break;
    case Interval::Weekday:
        // Counts full spans of seven days, cut towards zero: 13 days give 1 and -6 give 0. The
        // "ww" case counts week starts instead.
        result = days / 7;
        break;
    case Interval::Week: {
        // Boundaries of weeks that begin on the first day (1 Sunday, Qt: 7).
        const int first = kalVORITesDebug::ArgumentFehlt(ersterWochentag) ? 1 : toLong(ersterWochentag);
        const int qtFirst = first == 1 ? 7 : first - 1;
        // Adding 7 keeps the remainder from going negative. For a Wednesday (3) and weeks from
        // Sunday (7), it steps back 3 days to Sunday.
        const auto weekStart = [&](const QDate& d) { return d.addDays(-((d.dayOfWeek() - qtFirst + 7) % 7)); };
        // Both dates are week starts, so the distance divides by 7 exactly; Saturday to Sunday
        // gives 1 for weeks from Sunday.
        result = weekStart(da).daysTo(weekStart(db)) / 7;
        break;
    }
    case Interval::Hour:
        // Each side is reduced to its hour number first, so 10:59 to 11:01 counts 1.
        result = floorDiv(secondsOfOADate(b), 3600) - floorDiv(secondsOfOADate(a), 3600);
        break;
    case Interval::Minute:
        result = floorDiv(secondsOfOADate(b), 60) - floorDiv(secondsOfOADate(a), 60);
        break;
    case Interval::Second:
        result = secondsOfOADate(b) - secondsOfOADate(a);
        break;
    }
    // Results normally stay 32-bit; a difference in seconds outgrows that after about 68 years and
    // is then returned as a 64-bit value.
    if (result >= std::numeric_limits<qint32>::min() && result <= std::numeric_limits<qint32>::max())
        return Variant(int(result));
    return Variant::longLong(result);
}

} // namespace framework::base::kalVORITesKonvertierung
