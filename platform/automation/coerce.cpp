// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/coerce.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/ziffern.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace platform::automation
{

namespace
{

// Converts Variants between types independently of the locale: a decimal point, commas as group
// separators, month before day in slashed dates. coerce() is the centre: it first settles arrays,
// equal types, Null and objects, then converts by target type. Most numeric targets pass through
// numericValue() as a double, while LongLong and Currency have exact ways for whole numbers and
// decimal texts. The to...() functions call coerce() and unwrap its result, toText() with
// shortcuts for common types. Failures leave through fail() as run-time errors: 6 out of range, 13
// not convertible, 94 for Null.
[[noreturn]] void fail(qint32 number)
{
    throw AutomationError::runtime(number);
}

/// Rounds halves to even, as the platform's integer conversions do.
double roundHalfEven(double value)
{
    const double r = std::nearbyint(value); // the default rounding mode is to nearest, ties to even
    return r;
}

// Gives nullopt instead of throwing, so the callers can still try the text as a word or choose
// their own error.
std::optional<double> parseInvariantNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // More than two characters are required, so a bare "&H" does not count as a literal.
    if (t.size() > 2 && t[0] == QLatin1Char('&')) {
        const QChar kind = t[1].toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (base == 0)
            return std::nullopt;
        bool ok = false;
        const quint64 raw = t.mid(2).toULongLong(&ok, base);
        if (!ok || raw > 0xFFFFFFFFull)
            return std::nullopt;
        // Hexadecimal literals of up to 16 bits are Integers and of up to 32 bits Longs, both signed.
        if (t.size() - 2 <= 4 && raw <= 0xFFFF)
            return double(qint16(quint16(raw)));
        // The number of digits decides as well as the value: "&HFFFF" has four digits and gives
        // -1, "&H0FFFF" has five and gives 65535, and "&HFFFFFFFF" gives -1 again.
        return double(qint32(quint32(raw)));
    }
    QString cleaned;
    cleaned.reserve(t.size());
    bool seenDecimal = false;
    bool seenExponent = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char(',') && !seenDecimal && !seenExponent)
            continue; // group separator of the invariant locale
        if (c == QLatin1Char('.'))
            seenDecimal = true;
        if (c == QLatin1Char('e') || c == QLatin1Char('E'))
            seenExponent = true;
        cleaned += c;
    }
    bool ok = false;
    const double v = cleaned.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

/// A plain decimal text (an optional sign, digits with group commas, one decimal point) as its
/// exact value times 10^places, rounded half to even; nullopt for any other text (exponents,
/// "&H", words), which goes the way of a double. Magnitudes far beyond 64 bits are capped, so
/// the caller's range check still fails.
std::optional<__int128> parseExactDecimal(const QString& text, int places)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    // The increment steps over either sign, while only a minus sets the flag.
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        negative = t[i++] == QLatin1Char('-');
    // The cap leaves enough headroom in 128 bits for one more step of times ten plus a digit, and
    // it is far above what 64 bits hold.
    constexpr __int128 cap = __int128(1) << 100;
    __int128 value = 0;
    bool digits = false;
    bool point = false;
    int fraction = 0;
    int firstDropped = -1;
    bool restNonZero = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char(',') && !point)
            continue; // group separator of the invariant locale
        if (c == QLatin1Char('.') && !point) {
            point = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        digits = true;
        const int d = c.unicode() - u'0';
        // Digits beyond the wanted places do not enter the value. Rounding needs only the first of
        // them and whether a later one is not zero.
        if (point && fraction >= places) {
            if (firstDropped < 0)
                firstDropped = d;
            else if (d != 0)
                restNonZero = true;
            continue;
        }
        if (point)
            ++fraction;
        value = value < cap ? value * 10 + d : cap;
    }
    // A text of only a sign, a point or commas has passed the loop without a digit and is no
    // number.
    if (!digits)
        return std::nullopt;
    // Missing places are filled up: "12.5" with four places has reached 125 and becomes 125000.
    for (; fraction < places; ++fraction)
        value = value < cap ? value * 10 : cap;
    // With no places, "2.5" stays 2 because 2 is even, "3.5" becomes 4, and "2.51" becomes 3
    // because of the later digit. The magnitude is rounded before the sign is applied, so "-2.5"
    // gives -2.
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || value % 2 != 0)))
        ++value;
    return negative ? -value : value;
}

std::optional<double> parseInvariantDate(const QString& text)
{
    const QString t = text.trimmed();
    static const char* const formats[] = {
        "yyyy-MM-dd HH:mm:ss",
        "yyyy-MM-dd HH:mm",
        "yyyy-MM-dd",
        "yyyy-MM-ddTHH:mm:ss",
        "M/d/yyyy H:mm:ss",
        "M/d/yyyy H:mm",
        "M/d/yyyy",
        "H:mm:ss",
        "H:mm",
    };
    // The first format that fits wins. In slashed dates the month comes first, so "3/1/2026" is 1
    // March.
    for (const char* format : formats) {
        const QString f = QString::fromLatin1(format);
        // A time alone is read as a QTime and becomes the fraction of a day, "12:00" giving 0.5.
        // QDateTime would add a default date to it.
        if (!f.contains(QLatin1Char('y'))) {
            const QTime time = QTime::fromString(t, f);
            if (time.isValid())
                return double(time.msecsSinceStartOfDay()) / 86400000.0;
            continue;
        }
        const QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid())
            return toOADate(dt);
    }
    return std::nullopt;
}

/// The value as a double for numeric targets; Empty counts as 0.
double numericValue(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty:
        return 0.0;
    case VarType::Null:
        fail(RuntimeError::InvalidUseOfNull);
    case VarType::Integer:
        return v.asInteger();
    case VarType::Long:
        return v.asLong();
    case VarType::Single:
        return v.asSingle();
    case VarType::Double:
        return v.asDouble();
    // The raw value is the amount times 10000, so 125000 stands for 12.5.
    case VarType::Currency:
        return double(v.asCurrencyRaw()) / 10000.0;
    case VarType::Date:
        return v.asDate();
    // True counts as -1, not 1, in each numeric conversion that comes through here.
    case VarType::Boolean:
        return v.asBoolean() ? -1.0 : 0.0;
    case VarType::Byte:
        return v.asByte();
    case VarType::LongLong:
        return double(v.asLongLong());
    case VarType::String: {
        // The number is tried first, then the words True and False in any case; other text is a
        // type mismatch.
        if (auto n = parseInvariantNumber(v.asString()))
            return *n;
        const QString s = v.asString().trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1.0;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0.0;
        fail(RuntimeError::TypeMismatch);
    }
    default:
        fail(RuntimeError::TypeMismatch);
    }
}

template <typename T> T checkedInteger(double value)
{
    const double r = roundHalfEven(value);
    // The range is checked after rounding: for a 16-bit target 32767.4 becomes 32767 and fits,
    // while 32767.5 rounds to 32768 and overflows. The negated condition also catches NaN, for
    // which both comparisons are false.
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        fail(RuntimeError::Overflow);
    return T(r);
}

// Not done with checkedInteger(), because the largest 64-bit number becomes 2^63 as a double, and
// a comparison with "at most" would let that through.
qint64 integerValue64(const Variant& v)
{
    if (v.type() == VarType::LongLong)
        return v.asLongLong();
    // A decimal text is read exactly: through a double, 2^63 - 1 overflowed and 2^53 + 1 changed.
    if (const auto exact = v.isString() ? parseExactDecimal(v.asString(), 0) : std::nullopt) {
        if (*exact > std::numeric_limits<qint64>::max() || *exact < std::numeric_limits<qint64>::min())
            fail(RuntimeError::Overflow);
        return qint64(*exact);
    }
    if (v.type() == VarType::Currency) {
        // Halves to even on the exact scaled value.
        const qint64 raw = v.asCurrencyRaw();
        // Division truncates towards zero, so the remainder has the sign of the amount and both
        // directions need their own step. Raw 25000 (2.5) gives 2, raw 35000 (3.5) gives 4, and
        // raw -35000 gives -4.
        qint64 q = raw / 10000;
        const qint64 rem = raw % 10000;
        if (rem > 5000 || (rem == 5000 && (q & 1)))
            ++q;
        else if (rem < -5000 || (rem == -5000 && (q & 1)))
            --q;
        return q;
    }
    const double d = numericValue(v);
    // 2^63 is exactly representable; anything at or above it overflows.
    const double r = roundHalfEven(d);
    // The lower bound is included, as -2^63 fits into the target, and the upper one is not.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        fail(RuntimeError::Overflow);
    return qint64(r);
}

// Written by hand: QDate's and QTime's format strings are parsed again on every call.
QString timeText(QTime t)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour(), t.minute(), t.second());
    return QString::fromLatin1(buf);
}

QString usDateText(QDate d)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month(), d.day(), d.year());
    return QString::fromLatin1(buf);
}

QString dateText(double oa)
{
    const OADateParts dt = splitOADate(oa);
    if (!dt.date.isValid())
        fail(RuntimeError::Overflow);
    const bool hasTime = dt.time.msecsSinceStartOfDay() != 0;
    // Whole part 0 means there is no date to show: 0.5 gives "12:00:00", and 0 gives "00:00:00"
    // below. With a date, 46082 gives "03/01/2026" and 46082.5 gives "03/01/2026 12:00:00".
    if (std::trunc(oa) == 0 && hasTime)
        return timeText(dt.time);
    if (!hasTime && std::trunc(oa) == 0)
        return QStringLiteral("00:00:00");
    const QString date = usDateText(dt.date);
    return hasTime ? date + QLatin1Char(' ') + timeText(dt.time) : date;
}

QString currencyText(qint64 raw)
{
    const bool negative = raw < 0;
    // The magnitude is formed unsigned, because the smallest 64-bit number has no positive signed
    // counterpart.
    const quint64 a = negative ? quint64(0) - quint64(raw) : quint64(raw);
    QString text = QString::number(a / 10000);
    quint64 frac = a % 10000;
    if (frac) {
        // The padding restores leading zeros that the number has lost: raw 50 has the fraction
        // "0050", which is trimmed to "005" and gives "0.005".
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        text += QLatin1Char('.') + f;
    }
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace

QString formatInvariantNumber(double value, int digits)
{
    // Catches negative zero too, and keeps zero away from the exponent logic.
    if (value == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN") : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    // Round to the significant digits first, then decide between fixed and exponent form.
    QString sci = QString::number(value, 'e', digits - 1);
    // The exponent is taken from the rounded text, not from the value: with 7 digits, 9999999.6
    // rounds up to 1.000000e+07 and so is written "1E+07".
    const qsizetype ePos = sci.indexOf(QLatin1Char('e'));
    const int exponent = sci.mid(ePos + 1).toInt();
    // With 15 digits, 1e14 is still written out and 1e15 becomes "1E+15"; on the small side 1e-15
    // is still written out and 1e-16 is not.
    if (exponent >= digits || exponent < -digits) {
        QString mantissa = sci.left(ePos);
        if (mantissa.contains(QLatin1Char('.'))) {
            while (mantissa.endsWith(QLatin1Char('0')))
                mantissa.chop(1);
            if (mantissa.endsWith(QLatin1Char('.')))
                mantissa.chop(1);
        }
        const QString exp = QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
        return mantissa + QLatin1Char('E') + (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+')) + exp;
    }
    // Leaves just the significant digits: 12.5 with 15 digits has exponent 1, gets 13 decimals and
    // is then trimmed back to "12.5".
    const int decimals = qMax(0, digits - 1 - exponent);
    QString fixed = QString::number(value, 'f', decimals);
    // Zeros are trimmed only behind a point; without this check a whole number such as 100 would
    // lose its own.
    if (fixed.contains(QLatin1Char('.'))) {
        while (fixed.endsWith(QLatin1Char('0')))
            fixed.chop(1);
        if (fixed.endsWith(QLatin1Char('.')))
            fixed.chop(1);
    }
    if (fixed == QLatin1String("-0"))
        return QStringLiteral("0");
    return fixed;
}

// The order of the first checks matters: a Variant target takes anything, even an array or Null,
// and an equal type returns before Null is refused. After them the switch deals only with plain
// values.
Variant coerce(const Variant& v, VarType target)
{
    if (target == VarType::Variant)
        return v;
    if (v.isArray())
        fail(RuntimeError::TypeMismatch);
    if (v.type() == target)
        return v;
    if (v.isNull()) {
        if (target == VarType::Null)
            return v;
        fail(RuntimeError::InvalidUseOfNull);
    }
    // Objects convert only between Object and Unknown and have no value that could be read as a
    // number or text; errors convert to nothing else.
    if (v.isError() || v.isObject() || target == VarType::Error || target == VarType::Object
        || target == VarType::Unknown) {
        if (v.isObject() && (target == VarType::Object || target == VarType::Unknown))
            return target == VarType::Unknown ? Variant::unknown(v.asObject()) : Variant(v.asObject());
        fail(RuntimeError::TypeMismatch);
    }
    switch (target) {
    case VarType::Empty:
        return Variant();
    case VarType::Null:
        return Variant::null();
    case VarType::Integer:
        return Variant(checkedInteger<qint16>(numericValue(v)));
    case VarType::Long:
        return Variant(int(checkedInteger<qint32>(numericValue(v))));
    case VarType::Byte:
        return Variant::byte(checkedInteger<quint8>(numericValue(v)));
    case VarType::LongLong:
        return Variant::longLong(integerValue64(v));
    case VarType::Single: {
        const double d = numericValue(v);
        if (std::fabs(d) > double(std::numeric_limits<float>::max()))
            fail(RuntimeError::Overflow);
        return Variant(float(d));
    }
    case VarType::Double:
        return Variant(numericValue(v));
    case VarType::Currency: {
        // Whole numbers are scaled as integers, since a double would lose digits of large LongLong
        // values.
        if (v.type() == VarType::LongLong || v.type() == VarType::Long || v.type() == VarType::Integer
            || v.type() == VarType::Byte) {
            const qint64 n = v.type() == VarType::LongLong ? v.asLongLong() : qint64(numericValue(v));
            // Tested before the multiplication, which would otherwise overflow; the largest whole
            // amount is 922337203685477.
            if (n > std::numeric_limits<qint64>::max() / 10000 || n < std::numeric_limits<qint64>::min() / 10000)
                fail(RuntimeError::Overflow);
            return Variant::currencyRaw(n * 10000);
        }
        // A decimal text is read exactly to four places (halves to even), not through a double,
        // which lost the last places of large amounts and overflowed at the top of the range.
        if (const auto exact = v.isString() ? parseExactDecimal(v.asString(), 4) : std::nullopt) {
            if (*exact > std::numeric_limits<qint64>::max() || *exact < std::numeric_limits<qint64>::min())
                fail(RuntimeError::Overflow);
            return Variant::currencyRaw(qint64(*exact));
        }
        // What remains comes through a double: Single, Double, Date, Boolean, and texts that are
        // no plain decimals, such as "1e3". True gives raw -10000.
        const double scaled = roundHalfEven(numericValue(v) * 10000.0);
        if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
            fail(RuntimeError::Overflow);
        return Variant::currencyRaw(qint64(scaled));
    }
    case VarType::Date: {
        if (v.isString()) {
            // Date forms are tried before a plain number. A text that fits neither, or whose
            // number is out of range, is a type mismatch, whereas a number out of range further
            // down is an overflow.
            if (auto d = parseInvariantDate(v.asString()))
                return Variant::date(*d);
            if (auto n = parseInvariantNumber(v.asString()); n && *n >= MinOADate && *n <= MaxOADate)
                return Variant::date(*n);
            fail(RuntimeError::TypeMismatch);
        }
        const double d = numericValue(v);
        if (d < MinOADate || d > MaxOADate)
            fail(RuntimeError::Overflow);
        return Variant::date(d);
    }
    case VarType::Boolean: {
        // The words are compared first; other text has to be a number, so "2" is True, "0" is
        // False and "abc" is a type mismatch.
        if (v.isString()) {
            const QString s = v.asString().trimmed();
            if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return Variant(true);
            if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return Variant(false);
        }
        return Variant(numericValue(v) != 0.0);
    }
    case VarType::String: {
        switch (v.type()) {
        case VarType::Empty:
            return Variant(QString());
        case VarType::Integer:
            return Variant(QString::number(v.asInteger()));
        case VarType::Long:
            return Variant(QString::number(v.asLong()));
        case VarType::Byte:
            return Variant(QString::number(v.asByte()));
        case VarType::LongLong:
            return Variant(QString::number(v.asLongLong()));
        case VarType::Single:
            // Seven digits are what a Single carries reliably. With 15, the nearest Single to 0.1
            // would show as 0.100000001490116 instead of "0.1".
            return Variant(formatInvariantNumber(v.asSingle(), 7));
        case VarType::Double:
            return Variant(formatInvariantNumber(v.asDouble(), 15));
        case VarType::Currency:
            return Variant(currencyText(v.asCurrencyRaw()));
        case VarType::Date:
            return Variant(dateText(v.asDate()));
        case VarType::Boolean:
            return Variant(v.asBoolean() ? QStringLiteral("True") : QStringLiteral("False"));
        default:
            fail(RuntimeError::TypeMismatch);
        }
    }
    default:
        fail(RuntimeError::TypeMismatch);
    }
}

// Once coerce() has returned, the value has the requested type, so the typed accessor fits;
// failures have already been thrown.
qint32 toLong(const Variant& value)
{
    return coerce(value, VarType::Long).asLong();
}
qint64 toLongLong(const Variant& value)
{
    return coerce(value, VarType::LongLong).asLongLong();
}
double toDouble(const Variant& value)
{
    return coerce(value, VarType::Double).asDouble();
}
bool toBoolean(const Variant& value)
{
    return coerce(value, VarType::Boolean).asBoolean();
}
namespace
{

/// A whole number's decimal digits, written at once: record sets hand back thousands of them
/// (counts, flags, numbers), most of them a single digit, which is a shared literal.
QString ganzzahlText(qint32 zahl)
{
    static const QString ziffern[10] = {QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("2"),
        QStringLiteral("3"),
        QStringLiteral("4"),
        QStringLiteral("5"),
        QStringLiteral("6"),
        QStringLiteral("7"),
        QStringLiteral("8"),
        QStringLiteral("9")};
    // The range check also guards the table index; negative numbers and those with more digits are
    // written through the buffer.
    if (zahl >= 0 && zahl <= 9)
        return ziffern[zahl];
    char16_t text[ZiffernPlatz];
    return ziffernSchreiben(zahl, text).toString();
}

} // namespace

QString toText(const Variant& value)
{
    // A text is its own text: no converted copy of the value is made for it.
    if (value.isString())
        return value.asString();
    // Long and Integer give the same digits as coerce() would, without a Variant in between.
    if (value.type() == VarType::Long)
        return ganzzahlText(value.asLong());
    if (value.type() == VarType::Integer)
        return ganzzahlText(value.asInteger());
    // The other types take the general way, and with it its errors: Null throws 94, an array or
    // object throws 13.
    return coerce(value, VarType::String).asString();
}

} // namespace platform::automation
