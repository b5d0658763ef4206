// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/etiketten_logik.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDate>
#include <QMap>

#include <cmath>

namespace framework::messagelist::DialogDruckFunktionen
{

using platform::automation::SafeArray;

// Rounded to whole twips: 15333 over 10 rows gives 1533. `zeilen` must not be 0, which
// BogenAusWerten ensures.
double Bogen::etikettHöhe() const
{
    return double(std::lround((unten - oben) / zeilen));
}

double Bogen::etikettBreite() const
{
    return double(std::lround((rechts - links) / spalten));
}

double Bogen::halbeBreite() const
{
    // Halves the width already rounded: 11338 twips over 4 columns are 2834.5, rounded 2835, and
    // half of that becomes 1418.
    return double(std::lround(etikettBreite() / 2));
}

double InTwips(double hundertstelZentimeter)
{
    // 567 twips are one centimetre, so 250 gives 1417.5; the result is not rounded.
    return 567 * hundertstelZentimeter / 100;
}

Bogen BogenAusWerten(const std::vector<double>& werte, double seitenBreite, double seitenHöhe)
{
    // Values missing at the end of the list count as 0.
    const auto wert = [&werte](size_t i) { return i < werte.size() ? werte[i] : 0.0; };
    Bogen b;
    b.oben = InTwips(wert(0));
    // Despite their column names, Height and Width are used as margins from the bottom and right
    // edges: on a page 16838 high, 100 puts `unten` at 16838 - 567 = 16271.
    b.unten = seitenHöhe - InTwips(wert(1));
    b.rechts = seitenBreite - InTwips(wert(2));
    b.links = InTwips(wert(3));
    b.abstandX = InTwips(wert(4));
    b.abstandY = InTwips(wert(5));
    // Fractions are cut off before the test, so 0.9 also falls back to 4. Both counts end up at
    // least 1, as the label sizes and StartPosition divide by them.
    b.spalten = qint32(wert(6)) > 0 ? qint32(wert(6)) : 4;
    b.zeilen = qint32(wert(7)) > 0 ? qint32(wert(7)) : 10;
    return b;
}

std::pair<qint32, qint32> StartPosition(qint32 startEtikett, qint32 spalten, qint32 zeilen)
{
    // On a sheet of 4 × 10, start label 6 gives column 5 % 4 = 1 and row 5 / 4 = 1, both counted
    // from 0.
    if (startEtikett > 0 && startEtikett < spalten * zeilen)
        return {(startEtikett - 1) % spalten, (startEtikett - 1) / spalten};
    return {0, 0};
}

QString BetragText(const QString& cent)
{
    // Works on the text alone, without converting it to a number.
    if (cent.size() > 2)
        return cent.left(cent.size() - 2) + QLatin1Char(',') + cent.right(2);
    if (cent.size() == 2)
        return QStringLiteral("0,") + cent;
    if (cent.size() == 1)
        return QStringLiteral("0,0") + cent;
    return QStringLiteral("0,00");
}

QString EtikettName(const QString& name, const QString& vorname)
{
    // The separator is not counted: names of 10 and 9 letters are printed in full, 10 and 10
    // shorten the first name to its initial.
    if (name.size() + vorname.size() > 19)
        return name + QStringLiteral(", ") + vorname.left(1) + QLatin1Char('.');
    return name + QStringLiteral(", ") + vorname;
}

QString EtikettDatum(const Variant& datum)
{
    QDate d;
    if (datum.isDate()) {
        d = platform::automation::fromOADate(datum.asDate()).date();
    } else {
        const QString text = datum.isArray() || datum.isNull() || datum.isEmpty()
            ? QString()
            : platform::automation::toText(datum).trimmed();
        if (text.isEmpty())
            return {};
        // The fixed forms are tried first, and the general conversion only when both fail:
        // "20260305" is read here and printed as "5.3.2026".
        d = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
        if (!d.isValid())
            d = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
        // The server hands a date over in the platform's text form ("11/20/2026"), which the
        // label printed as it stood.
        if (!d.isValid()) {
            try {
                d = platform::automation::fromOADate(
                    platform::automation::coerce(Variant(text), platform::automation::VarType::Date).asDate())
                        .date();
            } catch (const platform::automation::AutomationError& fehler) {
                // A text that is no date is printed as it stands.
                framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Etikettendatum"));
                return text;
            }
        }
        // Catches a conversion that raised no error but gave no valid date.
        if (!d.isValid())
            return text;
    }
    return QString::number(d.day()) + QLatin1Char('.') + QString::number(d.month()) + QLatin1Char('.')
        + QString::number(d.year());
}

std::vector<Position> PositionenZusammenfassen(const Variant& positionen)
{
    // The map does both the merging and the ordering by key. Items [–, "A", 2, x] and [–, "A", 3,
    // y] become one position "A" with count 5 and amount y.
    QMap<QString, Position> nachSchlüssel;
    if (positionen.isArray()) {
        const SafeArray& liste = positionen.asArray();
        for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
            if (!liste.at(i).isArray())
                continue;
            const SafeArray& p = liste.at(i).asArray();
            const auto element
                = [&p](qint32 n) { return n >= p.lowerBound() && n <= p.upperBound() ? p.at(n) : Variant(); };
            const QString schlüssel = platform::automation::toText(element(1));
            // An empty or absent count adds 0, but the position still appears.
            const double anzahl = element(2).isEmpty() ? 0 : platform::automation::toDouble(element(2));
            // Creates the position with count 0 when its key is met for the first time, so the
            // addition below needs no special case.
            Position& ziel = nachSchlüssel[schlüssel];
            ziel.schlüssel = schlüssel;
            ziel.anzahl += anzahl;
            ziel.betrag = element(3);
        }
    }
    return {nachSchlüssel.begin(), nachSchlüssel.end()};
}

// The text should stay short: etikettDrucken sets two of them side by side, half a label width
// apart.
QString PositionsZeile(const Position& position)
{
    return position.schlüssel + QStringLiteral(": ") + platform::automation::formatInvariantNumber(position.anzahl)
        + QStringLiteral("x  ")
        + framework::base::kalVORITesKonvertierung::BetragFormatieren(position.betrag, QStringLiteral("########0.00"));
}

} // namespace framework::messagelist::DialogDruckFunktionen
