// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/formatierung.h"

#include "framework/base/konvertierung.h"
#include "framework/base/little_helpers.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QHash>
#include <QLocale>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace kalVORITesFormatierung
{

namespace
{

// Fills text patterns by replacing each "$…$" with a date, time or caller's value. Formatieren
// first passes the pattern through the configured function, then builds a table of names and has
// platzhalter split each placeholder into name, offset and range, look up the value and cut it. A
// refusal travels up as an empty optional and ends the output with "ERR". MusterAlsMaske uses the
// same scan but puts "*" for each placeholder. The clock and the configuration function are shared
// by all calls and changed through the two setters; unset, the system time and the unchanged text
// are used.
std::function<QDateTime()>& uhr()
{
    static std::function<QDateTime()> u;
    return u;
}

std::function<QString(const QString&)>& konfiguration()
{
    static std::function<QString(const QString&)> k;
    return k;
}

// This runs before the scan for "$", so placeholders in the text the function returns are filled
// too.
QString konfigurationEintragen(const QString& text)
{
    return konfiguration() ? konfiguration()(text) : text;
}

/// A run of digits as a 32-bit number; nothing for a number beyond that range.
std::optional<qint32> ziffern(const QString& lauf)
{
    // An omitted bound becomes 0, which as the end of a range means "up to the end".
    if (lauf.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong n = lauf.toLongLong(&ok);
    // toLongLong fails for runs beyond 64 bits; the comparison catches those between, such as
    // 3000000000.
    if (!ok || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(n);
}

/// Digits alone, or nothing: either bound of a range may be left out.
bool ziffernOderLeer(const QString& t)
{
    return t.isEmpty() || framework::base::littleHelpers::NurZiffern(t);
}

/// The name table of one call: upper-case names to values.
QHash<QString, Variant> namenTabelle(const Variant& werte)
{
    // The clock is read once, so all date and time values of a call belong to the same moment,
    // even around midnight.
    const QDateTime jetzt = uhr() ? uhr()() : QDateTime::currentDateTime();
    const QDate d = jetzt.date();
    const QTime z = jetzt.time();
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QHash<QString, Variant> namen;
    namen.insert(QStringLiteral("TAG"), Variant(qint32(d.day())));
    namen.insert(QStringLiteral("MONAT"), Variant(qint32(d.month())));
    namen.insert(QStringLiteral("JAHR"), Variant(qint32(d.year())));
    namen.insert(QStringLiteral("STUNDE"), Variant(qint32(z.hour())));
    namen.insert(QStringLiteral("MINUTE"), Variant(qint32(z.minute())));
    namen.insert(QStringLiteral("SEKUNDE"), Variant(qint32(z.second())));
    namen.insert(QStringLiteral("WOCHENTAG"), Variant(deutsch.dayName(d.dayOfWeek(), QLocale::LongFormat)));
    // This is the ISO week, so the first days of January can belong to the old year: 1 January
    // 2027 gives 53.
    namen.insert(QStringLiteral("WOCHE"), Variant(qint32(d.weekNumber())));
    namen.insert(QStringLiteral("AMPM"), Variant(z.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")));
    namen.insert(QStringLiteral("JAHRESTAG"), Variant(qint32(d.dayOfYear())));
    // May gives (5 - 1) / 3 + 1 = 2, as the division drops the fraction.
    namen.insert(QStringLiteral("QUARTAL"), Variant(qint32((d.month() - 1) / 3 + 1)));
    // The remainder of a truncating division: a year before the base gives a code below "A".
    namen.insert(QStringLiteral("ANJAHR"), Variant(QString(QChar(65 + (d.year() - 2014) % 26))));
    // 2024 gives "A", 2025 "B", and after 26 years 2050 gives "A" again.
    namen.insert(QStringLiteral("BNJAHR"), Variant(QString(QChar(65 + (d.year() - 2024) % 26))));
    // Month 1 gives code 65, "A", and month 12 gives 76, "L".
    namen.insert(QStringLiteral("ANMONAT"), Variant(QString(QChar(64 + d.month()))));
    namen.insert(QStringLiteral("EMPTY"), Variant(QString()));
    if (werte.isArray() && werte.asArray().dimensions() == 1) {
        const SafeArray& a = werte.asArray();
        // The array holds name and value in turn; a last name without a value is skipped. These
        // pairs go in after the built-in ones, so a caller's "Tag" replaces TAG.
        for (qint32 i = a.lowerBound(); i + 1 <= a.upperBound(); i += 2) {
            QString name;
            try {
                name = platform::automation::toText(a.at(i));
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Name des Formatwerts"));
                // Pairs before the unreadable name stay in the table; those after it are not read.
                break;
            }
            // Formatieren upper-cases the placeholders as well, which makes names independent of
            // case.
            namen.insert(name.toUpper(), a.at(i + 1));
        }
    }
    return namen;
}

/// Characters `start` to `ende` of a text (from 1; 0 for the end); nothing for a range that
/// asks for a negative number of characters or starts at 0.
std::optional<QString> textAusschnitt(const QString& wert, qint32 start, qint32 ende)
{
    const qint32 e = ende == 0 ? qint32(wert.size()) : ende;
    // An end just before the start is an empty range, not an error: for a text of 6 characters,
    // start 7 with an open end gives "", start 8 is refused.
    if (start < 1 || e < start - 1)
        return std::nullopt;
    return wert.mid(start - 1, e - start + 1);
}

/// A whole number with offset, its positions counted from the right.
std::optional<QString> zahlAusschnitt(qint64 wert, qint32 start, qint32 ende)
{
    QString s = QString::number(wert);
    if (ende == 0) {
        // Position 1 is the last digit, so an open end cuts digits off the right: 2024 from
        // position 3 leaves 4 - 2 = 2 characters, "20".
        const qint64 anzahl = qint64(s.size()) - (qint64(start) - 1);
        if (anzahl < 0)
            return std::nullopt;
        return s.left(qsizetype(anzahl));
    }
    if (ende < start - 1)
        return std::nullopt;
    // Zeros fill up to the end position, so 7 with range 1 to 2 gives "07".
    if (s.size() < ende)
        s = QString(ende - s.size(), QLatin1Char('0')) + s;
    // For 2024, range 1 to 2 gives "24"; range 3 to 4 takes "2024" and keeps its first two digits,
    // "20".
    return s.right(ende).left(ende - start + 1);
}

QString datumAlsText(double oa)
{
    const QDateTime dt = platform::automation::fromOADate(oa);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QString t = deutsch.toString(dt.date(), QStringLiteral("dd.MM.yyyy"));
    // A date at midnight prints without a time: 45292 gives "01.01.2024", 45292.5 gives
    // "01.01.2024 12:00:00".
    if (dt.time() != QTime(0, 0))
        t += QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
    return t;
}

/// The printed value of one placeholder's content; nothing for a bad placeholder.
std::optional<QString> platzhalter(const QString& inhalt, const QHash<QString, Variant>& namen)
{
    QString name = inhalt;
    QString bereich;
    // A range is written as "JAHR(1-2)" or "JAHR:1-2". It is cut off before the offset is sought,
    // so its hyphen is not taken for a minus sign.
    if (inhalt.endsWith(QLatin1Char(')'))) {
        const qsizetype auf = inhalt.indexOf(QLatin1Char('('));
        if (auf < 0)
            return std::nullopt;
        bereich = inhalt.mid(auf + 1, inhalt.size() - auf - 2);
        name = inhalt.left(auf);
    } else if (const qsizetype doppelpunkt = inhalt.indexOf(QLatin1Char(':')); doppelpunkt >= 0) {
        bereich = inhalt.mid(doppelpunkt + 1);
        name = inhalt.left(doppelpunkt);
    }
    qint32 start = 1;
    qint32 ende = 0;
    if (!bereich.isEmpty()) {
        const qsizetype strich = bereich.indexOf(QLatin1Char('-'));
        const QString vorn = strich < 0 ? bereich : bereich.left(strich);
        const QString hinten = strich < 0 ? QString() : bereich.mid(strich + 1);
        if (!ziffernOderLeer(vorn) || !ziffernOderLeer(hinten))
            return std::nullopt;
        const auto v = ziffern(vorn);
        const auto h = ziffern(hinten);
        if (!v || !h)
            return std::nullopt; // a range beyond 32 bits
        // A single number is the end, not the start: "TAG(2)" means positions 1 to 2 and prints
        // the 7th as "07".
        if (strich < 0) {
            ende = *v;
        } else {
            start = vorn.isEmpty() ? 1 : *v;
            ende = *h;
        }
    }
    qint64 versatz = 0;
    const qsizetype minus = name.indexOf(QLatin1Char('-'));
    const qsizetype plus = name.indexOf(QLatin1Char('+'));
    const qsizetype zeichen = minus >= 0 ? minus : plus;
    if (zeichen >= 0) {
        double zahl = 0;
        try {
            zahl = platform::automation::toDouble(
                framework::base::kalVORITesKonvertierung::ZahlAusText(name.mid(zeichen + 1)));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Versatz des Formatwerts"));
            return std::nullopt; // an offset beyond every number
        }
        // The limit is checked before rounding, so llround and the later 64-bit sum cannot
        // overflow.
        if (std::abs(zahl) > double(std::numeric_limits<qint32>::max()))
            return std::nullopt;
        // "MONAT-1" gives -1; a fraction is rounded to the nearest whole number.
        versatz = qint64(std::llround(zahl)) * (minus >= 0 ? -1 : 1);
        if (versatz != 0)
            name = name.left(zeichen);
    }
    const auto it = namen.constFind(name);
    if (it == namen.constEnd())
        return std::nullopt;
    const Variant& wert = *it;
    if (wert.isArray())
        return std::nullopt;
    switch (wert.type()) {
    case VarType::String:
        // A text value ignores the offset; only its range applies.
        return textAusschnitt(wert.asString(), start, ende);
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte:
        // The offset is plain arithmetic with no calendar carry: "TAG+1" on the 31st prints 32. A
        // Date value below moves by whole days instead.
        return zahlAusschnitt(qint64(platform::automation::toLong(wert)) + versatz, start, ende);
    case VarType::Date:
        return textAusschnitt(datumAlsText(wert.asDate() + double(versatz)), start, ende);
    // Null, Empty and other types not listed make the placeholder a bad one.
    default:
        return std::nullopt;
    }
}

/// The pattern with "$$" as "$" and each other placeholder "$…$" as `ersetzen` gives its inside;
/// at an unclosed placeholder or one `ersetzen` refuses, what came before it and "ERR".
QString platzhalterErsetzen(
    const QString& muster, const std::function<std::optional<QString>(const QString& inhalt)>& ersetzen)
{
    QString aus;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype auf = muster.indexOf(QLatin1Char('$'), pos);
        if (auf < 0)
            return aus + muster.mid(pos);
        // The text before the placeholder is added first, so it still stands in front of "ERR" if
        // the placeholder fails.
        aus += muster.mid(pos, auf - pos);
        const qsizetype zu = muster.indexOf(QLatin1Char('$'), auf + 1);
        if (zu < 0)
            return aus + QStringLiteral("ERR");
        // The scan goes on behind the closing "$", so inserted values are not searched again and a
        // "$" in them stays as it is. "A$$B$TAG$" on the 7th gives "A$B7".
        pos = zu + 1;
        if (zu == auf + 1) {
            aus += QLatin1Char('$');
            continue;
        }
        // A range or an offset that cannot be served counts as a bad placeholder too.
        const std::optional<QString> wert = ersetzen(muster.mid(auf + 1, zu - auf - 1));
        if (!wert)
            return aus + QStringLiteral("ERR");
        aus += *wert;
    }
}

} // namespace

// Setting an empty function brings back the system clock.
void UhrSetzen(std::function<QDateTime()> u)
{
    uhr() = std::move(u);
}

// An empty function makes patterns pass through unchanged again.
void KonfigurationSetzen(std::function<QString(const QString&)> eintragen)
{
    konfiguration() = std::move(eintragen);
}

QString Formatieren(const QString& text, const Variant& werte)
{
    const QString muster = konfigurationEintragen(text);
    const QHash<QString, Variant> namen = namenTabelle(werte);
    return platzhalterErsetzen(
        muster, [&namen](const QString& inhalt) { return platzhalter(inhalt.toUpper(), namen); });
}

// Names and ranges are not checked here, so an unknown name gives "*" as well: "RE$JAHR$-$X$"
// becomes "RE*-*". An unclosed placeholder still ends in "ERR".
QString MusterAlsMaske(const QString& text)
{
    return platzhalterErsetzen(
        konfigurationEintragen(text), [](const QString&) { return std::optional<QString>(QStringLiteral("*")); });
}

} // namespace kalVORITesFormatierung
