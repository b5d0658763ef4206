// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/list_template/listen_vorlage.h"

#include "framework/base/little_helpers.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

#include <algorithm>

namespace listenvorlage
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;

namespace
{

// Null, Empty and missing values become "", so they never reach toText.
QString elementText(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return {};
    return platform::automation::toText(v);
}

/// One digit or more and nothing else (a single closing line feed allowed, as "^[0-9]+$" does).
bool nurZiffern(const QString& t)
{
    return framework::base::littleHelpers::NurZiffern(
        t.endsWith(QLatin1Char('\n')) ? QStringView(t).chopped(1) : QStringView(t));
}

/// The number of the digits from … to (exclusive) of a text of digits.
int ziffernWert(const QString& z, qsizetype von, qsizetype bis)
{
    // Nothing is checked here: the caller makes sure that the range holds digits and lies within
    // the text. The callers read at most four digits, so the sum cannot overflow.
    int w = 0;
    for (qsizetype i = von; i < bis; ++i)
        w = w * 10 + (z.at(i).unicode() - '0');
    return w;
}

} // namespace

QString KlammerListe(const Variant& liste, bool alsZahlen, const QString& öffnung)
{
    if (!liste.isArray())
        return {};
    const SafeArray a = liste.asArray();
    QStringList teile;
    // Starts at 1 even when the array begins at 0, so an element 0 is left out.
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
        Variant wert = a.at(i);
        if (wert.isArray()) {
            const SafeArray zeile = wert.asArray();
            // A row without an element 1 counts as Empty instead of being read outside its bounds.
            wert = zeile.lowerBound() <= 1 && zeile.upperBound() >= 1 ? zeile.at(1) : Variant();
        }
        const QString t = elementText(wert).trimmed();
        if (alsZahlen) {
            // One leading minus sign is taken off before the digit test, so "-5" passes while
            // "5-3" is refused. This test keeps foreign text out of a list of unquoted values.
            if (!nurZiffern(t.startsWith(QLatin1Char('-')) ? t.mid(1) : t))
                throw AutomationError(-90000, QStringLiteral("Die Liste enthält einen Wert, der keine Zahl ist: ") + t);
            teile << t;
        } else {
            // Takes the untrimmed text, since blanks at the ends belong to a text value. The
            // trimmed form serves numbers alone.
            teile << framework::dialog::kalVORITesDialog::SQLText(elementText(wert));
        }
    }
    // An empty list gives "" and not "()", so a caller building a condition has to handle this
    // case itself.
    if (teile.isEmpty())
        return {};
    // The elements 1 and 2 as numbers with the opening "IN (" give "IN (1, 2)".
    return öffnung + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString ZeichenEntfernen(const QString& text, const QString& zeichen)
{
    QString r;
    r.reserve(text.size());
    // Each character of `zeichen` counts by itself: "a-b/c" without "/-" becomes "abc". The order
    // within `zeichen` has no effect.
    for (QChar c : text)
        if (!zeichen.contains(c))
            r += c;
    return r;
}

namespace
{

/// The date of 8 digits, or nothing.
/// The day of the first eight digits of a text of digits ("yyyymmdd"): a valid day always
/// writes back to its own digits.
std::optional<QDate> tag(const QString& z)
{
    const int monat = ziffernWert(z, 4, 6);
    const int t = ziffernWert(z, 6, 8);
    // Turns impossible values away early. Zeros and days beyond the month's end, such as
    // "20240230", are left to isValid.
    if (monat >= 13 || t >= 32)
        return std::nullopt;
    const QDate d(ziffernWert(z, 0, 4), monat, t);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

Variant TextAlsDatum(const QString& text)
{
    const QString z = text.trimmed();
    // Works on the trimmed text, so the size tests below count digits only. Any other length falls
    // through to Null at the end.
    if (!nurZiffern(z))
        return Variant::null();
    if (z.size() == 8) {
        const auto d = tag(z);
        return d ? Variant::date(platform::automation::toOADate(*d)) : Variant::null();
    }
    if (z.size() == 14) {
        const int h = ziffernWert(z, 8, 10);
        const int m = ziffernWert(z, 10, 12);
        const int s = ziffernWert(z, 12, 14);
        const auto d = tag(z);
        // A coarse filter only: it lets hour 24 and minute 60 through, and the QTime check below
        // refuses them.
        if (!d || h >= 25 || m > 60 || s > 60)
            return Variant::null();
        const QTime zeit(h, m, s);
        if (!zeit.isValid())
            return Variant::null();
        // A time the clock does not have (24:00, minute 60, the hour skipped in spring) does not
        // write back: no date.
        const QDateTime dt(*d, zeit);
        // QDateTime uses local time here, so a moment skipped by the change of clocks can come out
        // shifted. The comparison notices that.
        if (dt.date() != *d || dt.time() != zeit)
            return Variant::null();
        return Variant::date(platform::automation::toOADate(dt));
    }
    if (z.size() == 16) {
        const auto von = tag(z.left(8));
        const auto bis = tag(z.mid(8));
        // An invalid half becomes an empty text without spoiling the other: "2024010120240230"
        // gives "01.01.2024 bis ".
        const auto alsText
            = [](const std::optional<QDate>& d) { return d ? d->toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
        // This result is a text variant, not a date; DatumAusZiffern tells the two apart with
        // isDate.
        return Variant(alsText(von) + QStringLiteral(" bis ") + alsText(bis));
    }
    return Variant::null();
}

QString DatumAusZiffern(const QString& text)
{
    const Variant d = TextAlsDatum(text);
    // TextAlsDatum trims in the same way, so the positions below fit the digits it has checked.
    const QString z = text.trimmed();
    // A day or moment read from its digits shows those digits again, rearranged.
    if (d.isDate() && (z.size() == 8 || z.size() == 14)) {
        QString t;
        t.reserve(19);
        // The pieces are day, month and year: "20240229" gives "29.02.2024". With 14 digits the
        // time follows, so "20240229083000" ends in " 08:30:00".
        t.append(QStringView(z).mid(6, 2)).append(QLatin1Char('.')).append(QStringView(z).mid(4, 2));
        t.append(QLatin1Char('.')).append(QStringView(z).left(4));
        if (z.size() == 14) {
            t.append(QLatin1Char(' ')).append(QStringView(z).mid(8, 2)).append(QLatin1Char(':'));
            t.append(QStringView(z).mid(10, 2)).append(QLatin1Char(':')).append(QStringView(z).mid(12, 2));
        }
        return t;
    }
    // Hands back the text as passed, with its outer blanks, not the trimmed copy.
    if (d.isNull())
        return text;
    // This is the range of a 16-digit text, which is already in its final form.
    if (!d.isDate())
        return elementText(d);
    const QDateTime dt = platform::automation::fromOADate(d.asDate());
    return text.trimmed().size() == 14 ? dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                       : dt.date().toString(QStringLiteral("dd.MM.yyyy"));
}

IKAnzeige::IKAnzeige(std::function<QString(const QString&)> nachschlagen)
    : m_nachschlagen(std::move(nachschlagen))
{
    // An empty function would throw when called, so the session's look-up takes its place once, at
    // construction.
    if (!m_nachschlagen)
        m_nachschlagen
            = [](const QString& ik) { return framework::messagelist::kalVORITesDialogNachrichten::IKName(ik); };
}

// Two stores work together: one keeps the names and serves both forms, the other keeps finished
// grid texts. Both last until leeren() is called, so a name changed in the meantime does not show
// before then.
QString IKAnzeige::IKAnzeigeText(const QString& ik, bool csv)
{
    const QString t = ik.trimmed();
    // The blank is looked for in the untrimmed text. A finished text such as "IK; Name" therefore
    // passes through and is not looked up a second time.
    if (t.isEmpty() || ik.contains(QLatin1Char(' ')))
        return ik;
    // A fill shows the same IKs in many rows: their grid text is built once.
    if (!csv) {
        const auto angezeigt = m_anzeige.constFind(t);
        if (angezeigt != m_anzeige.constEnd())
            return *angezeigt;
    }
    auto it = m_cache.constFind(t);
    if (it == m_cache.constEnd()) {
        QString name;
        try {
            name = m_nachschlagen(t);
        } catch (const AutomationError& fehler) {
            // A failed look-up shows the bare IK; it is asked again next time. The failure is
            // told (a lost connection) or logged.
            framework::dialog::UnerwartetenFehlerMelden(
                fehler, QStringLiteral("Name zum IK ") + t + QStringLiteral(" lesen"));
            // Returns before the insert, so the failure leaves no entry in the name store.
            return t;
        }
        // An empty name is stored as well, so an IK without a name costs one look-up and not one
        // for each row.
        it = m_cache.insert(t, name.trimmed());
    }
    if (it->isEmpty())
        return t;
    // The CSV text is built anew on each call and kept out of the grid store, whose texts are
    // shortened.
    if (csv)
        return t + QLatin1Char(' ') + *it;
    // Only the display is cut to 24 characters; the name store keeps the full name for CSV.
    return *m_anzeige.insert(t, t + QStringLiteral("; ") + it->left(24));
}

QString MandantGruppeIK(const QString& mandantEintrag, const std::function<QString(const QString&)>& gruppeVon)
{
    const QString ik = mandantEintrag.left(9);
    // left(9) returns a shorter text unchanged, so the length has to be tested as well as the
    // digits.
    if (ik.size() != 9 || !nurZiffern(ik))
        return {};
    try {
        // A passed function replaces the session entirely, so no session is asked in that case.
        return gruppeVon ? gruppeVon(ik) : framework::messagelist::kalVORITesDialogNachrichten::SendendeGruppeIK(ik);
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(
            fehler, QStringLiteral("Gruppe zum IK ") + ik + QStringLiteral(" lesen"));
        // After the failure is reported, the caller gets the same "" as for an entry without an
        // IK.
        return {};
    }
}

const QStringList& NachrichtenSpalten()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order is the order of the columns, and the two blanks before "Info" are part of
    // the text.
    static const QStringList spalten {QStringLiteral("Typ"),
        QStringLiteral("LfdNr"),
        QStringLiteral("VKZ"),
        QStringLiteral("Status"),
        QStringLiteral("Test"),
        QStringLiteral("Von"),
        QStringLiteral("Nach"),
        QStringLiteral("  Info")};
    return spalten;
}

const QStringList& DateiSpalten()
{
    // The order fixes the column positions, so an entry added in the middle moves those behind it.
    static const QStringList spalten {QStringLiteral("DateiNr."),
        QStringLiteral("Dateiname"),
        QStringLiteral("Richtung"),
        QStringLiteral("Status"),
        QStringLiteral("Übertragung"),
        QStringLiteral("ReferenzNr"),
        QStringLiteral("Absender."),
        QStringLiteral("Empfänger"),
        QStringLiteral("Datei Typ")};
    return spalten;
}

// The counts are printed as passed and not checked against each other.
QString PrüfErgebnisText(qint32 geprüft, qint32 ok, qint32 fehlerhaft, qint32 ausgenommen)
{
    QString t = QStringLiteral("Es wurden ") + QString::number(geprüft)
        + QStringLiteral(" Nachrichten geprüft. Davon waren ") + QString::number(ok) + QStringLiteral(" ok und ")
        + QString::number(fehlerhaft) + QStringLiteral(" fehlerhaft ! ");
    // With 0 exempt messages the text ends behind the first sentence pair, without the empty line.
    if (ausgenommen > 0)
        t += QStringLiteral("\r\n\r\nHinweis: ") + QString::number(ausgenommen)
            + QStringLiteral(" Nachrichten wurden von der Prüfung ausgenommen!");
    return t;
}

qint32 Blättern::schritt(qint32 start, qint32 anzahl, int richtung) const
{
    // A page size of 0 or less counts as 1, which keeps the division below from dividing by zero.
    const qint32 größe = std::max<qint32>(1, seitenGröße);
    // The first entry of the last page: 30 entries in pages of 13 give (29 / 13) * 13 + 1 = 27. An
    // empty list gives 1.
    const qint32 letzte = anzahl <= 0 ? 1 : ((anzahl - 1) / größe) * größe + 1;
    qint32 neu = start + (richtung > 0 ? größe : richtung < 0 ? -größe : 0);
    // Stepping past either end stops there: with 30 entries, 27 forward would be 40 and stays 27,
    // and 1 back stays 1. A start of 5 moves to 18, so an offset from the page grid is kept.
    return std::clamp<qint32>(neu, 1, letzte);
}

qint32 Blättern::ende(qint32 start, qint32 anzahl) const
{
    // The last page may be short: start 27 of 30 gives min(30, 39) = 30. With no entries the
    // result is 0, below the start, so a loop from start to end shows nothing.
    return std::min<qint32>(anzahl, start + std::max<qint32>(1, seitenGröße) - 1);
}

} // namespace listenvorlage
