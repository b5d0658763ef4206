// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The invoice REC_KV1 and the payment record ZSZ_KV1: their segment rows, the rules of their
// forms, the fee grids and the amount arithmetic the invoice's suggestions use.

#include "dialogs/rehabilitation/rehab_xml/segment_zeilen.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace platform::ui
{
class Grid;
}

namespace rehax
{

const DialogZeilen& RECZeilen();
FormularRegeln RECFormularRegeln();
const DialogZeilen& ZSZZeilen();
FormularRegeln ZSZFormularRegeln();
/// The paid fee lines of the payment record (grid `grdZPRENT`, segments ENT).
const GridZeilen& ZPRENTZeilen();

/// The text-box arrays an invoice and its payment record empty with the form: the contact, the
/// living donor, the invoice's data and the fee editor.
QStringList RechnungsFelder();
/// The titles of the fee grids behind "Nr".
QStringList EntgeltTitel(bool kurz);

/// The ENT segments of a fee grid: in columns 1 to 5 an empty cell or "0" counts as empty and
/// is written empty, in column 6 only an empty cell; the first data row always (`ersteImmer`),
/// every later row when one of its six values is set.
QList<Variant> EntgeltSegmente(platform::ui::Grid* grid, bool ersteImmer);
/// One ENT segment into row `zeile` of a fee grid (appended when beyond it), column 0 `nummer`.
void EntgeltZeileFüllen(platform::ui::Grid* grid, const Variant& segment, int zeile, int nummer);

/// An amount as the invoice's fields hold it, in ten-thousandths: German notation ("1.500,00",
/// "12,5"), and a lone point as the decimal mark ("10.00") unless three digits follow it
/// ("1.500"); nullopt for a text that is no amount.
std::optional<qint64> BetragLesen(const QString& text);
/// An amount in ten-thousandths with the pattern "0.00" and a decimal comma ("1800,00").
QString BetragText(qint64 zehntausendstel);

/// The days of a billing period "JJJJMMTT" to "JJJJMMTT", both ends counted: all days, the days
/// without Saturdays and Sundays and the weekend days; nullopt when a date is no date.
struct Tageszählung
{
    qint64 tage = 0;
    qint64 ohneWochenende = 0;
    qint64 wochenende = 0;
};
std::optional<Tageszählung> TageZählen(const QString& von, const QString& bis);

/// A fee line of the invoice amount: key, amount and count as the grid holds them.
struct Entgeltzeile
{
    QString schlüssel;
    QString betrag;
    QString anzahl;
};
/// The invoice amount of the fee lines less the co-payment total: a key of 8 characters with
/// "52" at characters 4 and 5 subtracts; lines without a numeric amount and count do not count.
/// nullopt when no line counts.
std::optional<qint64> Rechnungssumme(const QList<Entgeltzeile>& zeilen, const QString& zuzahlungGesamt);

/// The fee history with key and amount recorded: an entry beginning with "key -- amount" keeps
/// the list as it is, one of the key with another amount is replaced; sorted.
QStringList HistorieErgänzen(QStringList liste, const QString& schlüssel, const QString& betrag);
/// An entry split at its first " -- "; nullopt for an entry without it.
std::optional<std::pair<QString, QString>> HistorieEintragTeilen(const QString& eintrag);

} // namespace rehax
