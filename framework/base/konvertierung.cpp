// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/konvertierung.h"

#include "framework/base/debug.h"
#include "framework/base/fehlernummern.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/locale_info.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

using namespace platform::automation;
using platform::os::LocaleInfo;

namespace framework::base::kalVORITesKonvertierung
{
namespace
{
// The header promises this number to callers of the raising forms, so both have to change
// together.
constexpr qint32 ApplicationError = -90000;

/// The value's text for error messages; values without one give their type name.
QString shownText(const Variant& value)
{
    if (value.isString())
        return value.asString();
    // toText can raise for a value that has no text form. The error is caught here so that
    // building a message does not replace the conversion error about to be reported.
    try {
        return toText(value);
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Wert als Text"));
        return value.typeName();
    }
}

// Never returns, which lets WertUmwandeln and numberRaise use their result after the failure
// branch without another check. The target type appears in the message as its numeric code, not
// its name.
[[noreturn]] void conversionError(const QString& shown, VarType type)
{
    throw AutomationError(ApplicationError,
        QStringLiteral("Fehler bei Typumwandlung: >") + shown + QStringLiteral("< in Typ ")
            + QString::number(int(type)),
        QStringLiteral("kalVORITesKonvertierung"));
}

// The number of typed digits decides, not the value: "29" gives 2029, "30" gives 1930 and "5"
// gives 2005, while "0023" stays 23 and is then refused by makeDate.
int twoDigitYear(int y, int digits)
{
    if (digits > 2)
        return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

// Accepts only four-digit years and three-digit years from 100 on; QDate then rejects impossible
// days such as 30 February.
std::optional<QDate> makeDate(int y, int m, int d)
{
    if (y < 100 || y > 9999)
        return std::nullopt;
    const QDate date(y, m, d);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

/// The date of three numbers in the locale's order; like the platform, an impossible
/// month-day order is tried the other way round.
std::optional<QDate> dateOf(const QStringList& n, LocaleInfo::DateOrder order)
{
    // QStringList::value gives an empty string for a missing part, so the number is 0 instead of
    // an out-of-range access.
    const auto num = [&](int i) { return n.value(i).toInt(); };
    const int currentYear = QDate::currentDate().year();
    // A first part of three or more digits can only be the year, so the text is read as year,
    // month, day whatever the locale's order.
    if (n.size() == 3 && n[0].size() >= 3)
        return makeDate(num(0), num(1), num(2));
    int a = num(0), b = num(1);
    // A date of two parts, such as "5.2.", belongs to the current year, so its result depends on
    // the day it is read.
    const int y = n.size() == 3 ? twoDigitYear(num(2), int(n[2].size())) : currentYear;
    if (order == LocaleInfo::DateOrder::MonthDayYear) {
        // "2/13/2023" is taken as 13 February directly. "13/2/2023" has no month 13, so the
        // swapped second try also gives 13 February.
        if (auto d = makeDate(y, a, b))
            return d;
        return makeDate(y, b, a);
    }
    if (auto d = makeDate(y, b, a))
        return d;
    return makeDate(y, a, b);
}

// A day is 1.0 in an OLE date, so 06:00:00 becomes 21600 / 86400 = 0.25.
double timeFraction(int h, int m, int s)
{
    return (h * 3600.0 + m * 60.0 + s) / 86400.0;
}
} // namespace

// Splits the text with one pattern, settles the order of the date parts, and adds the day number
// and the time fraction. For example, "05.02.2023 06:00" gives 44962.25. An unknown locale, an
// impossible date or an impossible time gives nullopt.
std::optional<double> DatumAusTextLesen(const QString& input, qint32 locale)
{
    const auto info = platform::os::localeInfo(locale);
    if (!info)
        return std::nullopt;
    const QString text = input.trimmed();
    // The length limit bounds the work of the pattern match on arbitrary input.
    if (text.isEmpty() || text.size() > 64)
        return std::nullopt;
    // Groups 1, 3 and 4 are the date numbers, 2 the separator, 5 to 7 the time. The back reference
    // \2 demands the same separator twice, so "1.2/2023" does not match. A time needs white space
    // or a "T" before it unless it starts the text. A number without a separator does not match
    // either, which is why "12" is no date.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?:(\d{1,4})\s*([./-])\s*(\d{1,2})(?:\s*\2\s*(\d{1,4}))?\.?)?(?:(?:\s+|T|^)(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(5).isEmpty()))
        return std::nullopt;
    // Without a date part the day stays 0, so "6:00" yields 0.25, a pure time.
    double day = 0;
    if (!m.captured(1).isEmpty()) {
        QStringList parts {m.captured(1), m.captured(3)};
        if (!m.captured(4).isEmpty())
            parts << m.captured(4);
        const QChar sep = m.captured(2).at(0);
        LocaleInfo::DateOrder order = info->dateOrder;
        // The invariant locale has no single order; the separator chooses it. A dash counts as
        // month-first here unless the next test finds a leading four-digit year.
        if (info->id == platform::os::LocaleId::Invariant)
            order = sep == QLatin1Char('.') ? LocaleInfo::DateOrder::DayMonthYear : LocaleInfo::DateOrder::MonthDayYear;
        if (sep == QLatin1Char('-') && parts.size() == 3 && parts[0].size() == 4)
            order = LocaleInfo::DateOrder::YearMonthDay;
        // Year and month alone, as in "2023/05", name no day and are refused.
        if (parts.size() == 2 && parts[0].size() > 2)
            return std::nullopt;
        // With a long first part read as the year, the last part would have to be the day, which
        // cannot have three or more digits.
        if (parts.size() == 3 && parts[0].size() >= 3 && order != LocaleInfo::DateOrder::YearMonthDay
            && parts[2].size() >= 3)
            return std::nullopt;
        const auto date = dateOf(parts, order);
        if (!date)
            return std::nullopt;
        day = toOADate(*date);
    }
    if (!m.captured(5).isEmpty()) {
        const int h = m.captured(5).toInt(), mi = m.captured(6).toInt(), s = m.captured(7).toInt();
        // Captured seconds may be absent; toInt then gives 0. "24:00" is refused instead of
        // rolling over to the next day.
        if (h > 23 || mi > 59 || s > 59)
            return std::nullopt;
        // Before 30 Dec 1899 the time still counts forward from the day.
        day += timeFraction(h, mi, s);
    }
    return day;
}

qint32 SprachKennung(const Variant& locale)
{
    if (kalVORITesDebug::ArgumentFehlt(locale))
        return platform::os::LocaleId::UserDefault;
    return toLong(locale);
}

// Treats each mark as a decimal sign, never as a thousands separator. Under German "3.14" becomes
// "3,14"; without this step invariantNumberText would drop the dot and read 314.
QString DezimalzeichenAnpassen(const QString& text, qint32 locale)
{
    const auto info = platform::os::localeInfo(locale);
    if (!info)
        return text;
    QString out = text;
    const QChar sep = info->decimalSeparator;
    if (sep != QLatin1Char('.'))
        out.replace(QLatin1Char('.'), sep);
    if (sep != QLatin1Char(','))
        out.replace(QLatin1Char(','), sep);
    return out;
}

namespace
{
/// A numeric text under the locale as the invariant text that coerce() reads.
QString invariantNumberText(const QString& text, const LocaleInfo& info)
{
    QString t = text.trimmed();
    // Only the surrounding blanks go here; any grouping commas are left for coerce() to judge.
    if (info.decimalSeparator == QLatin1Char('.'))
        return t;
    t.remove(info.groupSeparator == QChar(0x00A0) ? QChar(0x00A0) : info.groupSeparator);
    // The dots must go before the decimal separator turns into one, otherwise the new decimal
    // point would be removed too: "1.234,5" becomes "1234,5" and then "1234.5".
    t.remove(QLatin1Char('.'));
    t.replace(info.decimalSeparator, QLatin1Char('.'));
    return t;
}

/// The text of a value under the locale.
QString localeText(const Variant& value, const LocaleInfo& info)
{
    if (value.isDate()) {
        const platform::automation::OADateParts dt = platform::automation::splitOADate(value.asDate());
        const double whole = std::floor(value.asDate());
        const bool hasTime = value.asDate() != whole;
        const bool hasDate = whole != 0.0;
        // Pure times (day 0) and invariant dates take the platform's general text form; the code
        // below handles dates under a real locale.
        if (info.id == platform::os::LocaleId::Invariant || !hasDate)
            return toText(value);
        // The common forms are written by hand: a format string is parsed again on every call,
        // and lists show thousands of dates.
        QString text;
        // Nineteen characters hold the longest day-first form, "05.02.2023 06:00:00", without a
        // second allocation.
        text.reserve(19);
        // Digits with leading zeros, straight into the text.
        auto ziffern = [&text](int n, int stellen) {
            // The buffer holds four digits, so stellen must not exceed 4. It is filled from the
            // right, which supplies the leading zeros: 5 with two places gives "05".
            QChar b[4];
            for (int i = stellen - 1; i >= 0; --i, n /= 10)
                b[i] = QChar(u'0' + n % 10);
            text.append(b, stellen);
        };
        switch (info.dateOrder) {
        case LocaleInfo::DateOrder::DayMonthYear:
            if (dt.date.isValid()) {
                ziffern(dt.date.day(), 2);
                text += info.dateSeparator;
                ziffern(dt.date.month(), 2);
                text += info.dateSeparator;
                ziffern(dt.date.year(), 4);
            }
            break;
        case LocaleInfo::DateOrder::YearMonthDay:
            text = dt.date.toString(QStringLiteral("yyyy-MM-dd"));
            break;
        default:
            // Month-first dates carry no leading zeros, as in "2/5/2023", unlike the day-first
            // form above.
            text = dt.date.toString(QStringLiteral("M/d/yyyy"));
            break;
        }
        // The time is left out at exactly midnight; otherwise it is written in 24-hour form with
        // seconds for every date order.
        if (hasTime) {
            text += QLatin1Char(' ');
            ziffern(dt.time.hour(), 2);
            text += QLatin1Char(':');
            ziffern(dt.time.minute(), 2);
            text += QLatin1Char(':');
            ziffern(dt.time.second(), 2);
        }
        return text;
    }
    // The platform writes Boolean values in the locale's words ("Wahr" and "Falsch" in German),
    // which the Boolean conversion reads back.
    if (value.isBoolean() && info.german)
        return value.asBoolean() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    QString t = toText(value);
    // Only these types can show a decimal point that must follow the locale: 1.5 becomes "1,5"
    // under German.
    if (info.decimalSeparator != QLatin1Char('.')
        && (value.type() == VarType::Single || value.type() == VarType::Double || value.type() == VarType::Currency))
        t.replace(QLatin1Char('.'), info.decimalSeparator);
    return t;
}
} // namespace

// The central conversion behind the typed forms. A text source is first brought into a form
// coerce() can read, using the locale; other sources go to coerce() directly unless the target is
// text. The destination is assigned only once a conversion has succeeded, so on false it keeps its
// former content.
bool TypUmwandeln(const Variant& value, VarType type, qint32 locale, Variant& destination)
{
    const auto info = platform::os::localeInfo(locale);
    if (!info)
        return false;
    try {
        if (type == VarType::String && !value.isArray()) {
            // Null has no text, so it counts as a failure and does not turn into an empty string.
            if (value.isNull())
                return false;
            // A text passes through unchanged, surrounding blanks included.
            destination = value.isString() ? value : Variant(localeText(value, *info));
            return true;
        }
        if (value.isString()) {
            const QString& text = value.asString();
            if (type == VarType::Date) {
                if (auto d = DatumAusTextLesen(text, locale)) {
                    destination = Variant::date(*d);
                    return true;
                }
                // A bare number is no date text.
                return false;
            }
            if (type == VarType::Boolean) {
                const QString t = text.trimmed();
                // These words are what localeText writes under German, so a Boolean survives the
                // way to text and back. Other texts are read as numbers or as whatever coerce()
                // accepts for a Boolean.
                if (info->german) {
                    if (t.compare(QStringLiteral("Wahr"), Qt::CaseInsensitive) == 0) {
                        destination = Variant(true);
                        return true;
                    }
                    if (t.compare(QStringLiteral("Falsch"), Qt::CaseInsensitive) == 0) {
                        destination = Variant(false);
                        return true;
                    }
                }
                destination = coerce(Variant(invariantNumberText(t, *info)), VarType::Boolean);
                return true;
            }
            // Whole-number targets arrive here with their grouping intact: under German "1.234"
            // becomes 1234 for a Long. Single, Double and Currency coming through numberTry have
            // already had their dots turned into commas.
            destination = coerce(Variant(invariantNumberText(text, *info)), type);
            return true;
        }
        destination = coerce(value, type);
        return true;
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Wert umwandeln"));
        return false;
    }
}

Variant WertUmwandeln(const Variant& value, VarType type, qint32 locale)
{
    Variant result;
    // The message shows the value as it was passed in, not the normalised text that the conversion
    // tried.
    if (!TypUmwandeln(value, type, locale, result))
        conversionError(shownText(value), type);
    return result;
}

namespace
{
/// Single, Double and Currency: a text goes through the decimal-separator rule first.
bool numberTry(const Variant& v, VarType type, const Variant& locale, Variant& out, QString* shown = nullptr)
{
    const qint32 lcid = SprachKennung(locale);
    Variant in = v;
    if (v.isString())
        in = Variant(DezimalzeichenAnpassen(v.asString(), lcid));
    // Taken after the separators were adapted, so the error text shows what was really converted:
    // "3.14x" under German is reported as "3,14x". It is filled before the attempt because
    // numberRaise needs it when that fails.
    if (shown)
        *shown = shownText(in);
    return TypUmwandeln(in, type, lcid, out);
}

Variant numberRaise(const Variant& v, VarType type, const Variant& locale)
{
    Variant out;
    QString shown;
    if (!numberTry(v, type, locale, out, &shown))
        conversionError(shown, type);
    return out;
}

// The upper-casing makes the case-sensitive search accept "ja" as well as "Ja". "Yes", "1" and
// "Wahr" are true; "Nein", "0", "-1" and an empty text are false.
bool letterRule(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && QStringLiteral("JWE1TYX").contains(t.at(0).toUpper());
}
} // namespace

// On failure, for instance with Null, out keeps the value the caller gave it.
bool TextVersuchen(const Variant& v, QString& out, const Variant& locale)
{
    Variant r;
    if (!TypUmwandeln(v, VarType::String, SprachKennung(locale), r))
        return false;
    out = r.asString();
    return true;
}

QString TextWandeln(const Variant& v, const Variant& locale)
{
    return WertUmwandeln(v, VarType::String, SprachKennung(locale)).asString();
}

// Texts never reach TypUmwandeln here: the letter rule answers for them whatever the locale, and
// an unknown word is a successful false. Only other values can fail.
bool BooleanVersuchen(const Variant& v, bool& out, const Variant& locale)
{
    if (v.isString()) {
        out = letterRule(v.asString());
        return true;
    }
    Variant r;
    if (!TypUmwandeln(v, VarType::Boolean, SprachKennung(locale), r))
        return false;
    out = r.asBoolean();
    return true;
}

bool BooleanWandeln(const Variant& v, const Variant& locale)
{
    if (v.isString())
        return letterRule(v.asString());
    return WertUmwandeln(v, VarType::Boolean, SprachKennung(locale)).asBoolean();
}

// Generates the try form and the raising form of one whole-number type. These types skip
// DezimalzeichenAnpassen, so a dot keeps its meaning as a thousands separator under German. ACCESS
// must be the Variant getter that matches VT, since the result is read without a further check.
#define TESSARO_TYPED(NAME, CTYPE, VT, ACCESS)                                                                         \
    bool NAME##Versuchen(const Variant& v, CTYPE& out, const Variant& locale)                                          \
    {                                                                                                                  \
        Variant r;                                                                                                     \
        if (!TypUmwandeln(v, VT, SprachKennung(locale), r))                                                            \
            return false;                                                                                              \
        out = r.ACCESS();                                                                                              \
        return true;                                                                                                   \
    }                                                                                                                  \
    CTYPE NAME##Wandeln(const Variant& v, const Variant& locale)                                                       \
    {                                                                                                                  \
        return WertUmwandeln(v, VT, SprachKennung(locale)).ACCESS();                                                   \
    }
TESSARO_TYPED(Byte, quint8, VarType::Byte, asByte)
TESSARO_TYPED(Integer, qint16, VarType::Integer, asInteger)
TESSARO_TYPED(Long, qint32, VarType::Long, asLong)
#undef TESSARO_TYPED

bool Int64Versuchen(const Variant& v, Variant& out, const Variant& locale)
{
    return TypUmwandeln(v, VarType::LongLong, SprachKennung(locale), out);
}

// The 64-bit result stays in a Variant, unlike the smaller whole numbers, which are unpacked into
// C++ types.
Variant Int64Wandeln(const Variant& v, const Variant& locale)
{
    return WertUmwandeln(v, VarType::LongLong, SprachKennung(locale));
}

bool SingleVersuchen(const Variant& v, float& out, const Variant& locale)
{
    Variant r;
    if (!numberTry(v, VarType::Single, locale, r))
        return false;
    out = r.asSingle();
    return true;
}

float SingleWandeln(const Variant& v, const Variant& locale)
{
    return numberRaise(v, VarType::Single, locale).asSingle();
}

bool DoubleVersuchen(const Variant& v, double& out, const Variant& locale)
{
    Variant r;
    if (!numberTry(v, VarType::Double, locale, r))
        return false;
    out = r.asDouble();
    return true;
}

double DoubleWandeln(const Variant& v, const Variant& locale)
{
    return numberRaise(v, VarType::Double, locale).asDouble();
}

bool WährungVersuchen(const Variant& v, Variant& out, const Variant& locale)
{
    return numberTry(v, VarType::Currency, locale, out);
}

Variant WährungWandeln(const Variant& v, const Variant& locale)
{
    return numberRaise(v, VarType::Currency, locale);
}

// Reads the value under the given locale and under German and keeps the later date. Under the
// invariant locale "1/2/2023" is first 2 January, but German gives 1 February, which wins;
// "2/1/2023" stays 1 February because German's 2 January is earlier. On a tie the given locale's
// reading is kept.
bool DatumVersuchen(const Variant& v, Variant& out, const Variant& locale)
{
    const qint32 lcid = SprachKennung(locale);
    Variant first;
    if (TypUmwandeln(v, VarType::Date, lcid, first)) {
        Variant german;
        if (lcid != platform::os::LocaleId::German
            && TypUmwandeln(v, VarType::Date, platform::os::LocaleId::German, german)
            && german.asDate() > first.asDate())
            out = german;
        else
            out = first;
        return true;
    }
    // German was the first attempt already, so repeating it could not help. For other locales,
    // including an unknown identifier, German is the last resort.
    if (lcid == platform::os::LocaleId::German)
        return false;
    return TypUmwandeln(v, VarType::Date, platform::os::LocaleId::German, out);
}

Variant DatumWandeln(const Variant& v, const Variant& locale)
{
    Variant out;
    if (DatumVersuchen(v, out, locale))
        return out;
    // Reached only after both readings failed; the conversion is repeated to raise the usual error
    // with the value and type in its message.
    return WertUmwandeln(v, VarType::Date, SprachKennung(locale));
}

// The fixed invariant locale keeps the result independent of the user's settings: "1,5" and "1.5"
// both give 1.5.
double DoubleAusWert(const Variant& value)
{
    return DoubleWandeln(value, Variant(platform::os::LocaleId::Invariant));
}

Variant WährungAusWert(const Variant& value)
{
    return WährungWandeln(value, Variant(platform::os::LocaleId::Invariant));
}

// The later-date rule of DatumVersuchen still applies, so the text "1/2/2023" gives 1 February,
// not the plain invariant reading.
Variant DatumAusWert(const Variant& value)
{
    return DatumWandeln(value, Variant(platform::os::LocaleId::Invariant));
}

// True also for a pure time such as "6:00"; a text holding just a number, such as "12", is not a
// date.
bool IstDatum(const Variant& value)
{
    Variant scratch;
    return DatumVersuchen(value, scratch, Variant(platform::os::LocaleId::Invariant));
}

} // namespace framework::base::kalVORITesKonvertierung
