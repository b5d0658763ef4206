// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace framework::segments
{
class SegMap;
}

namespace versand::storno
{

/// An amount in ten-thousandths of a euro (the four decimals of a currency value).
using Währung = qint64;

/// A decimal value read from a text: mantissa and number of decimals.
struct Dezimal
{
    qint64 mantisse = 0;
    int stellen = 0;
    bool gültig = false;
};

/// Reads "1.234,56", "1234,56" or "1234.56"; an empty or other text is not valid.
Dezimal DezimalAusText(const QString& text);
/// The value rounded to cents, half away from zero, as a currency value.
Währung AufCent(const Dezimal& wert);
/// A currency value read from a text (rounded to four decimals); 0 for an empty text.
Währung WährungAusText(const QString& text);
/// "#####0.00" with a decimal comma, the value rounded to cents half away from zero.
QString BetragText(Währung betrag);
/// "#0.000000" with a decimal comma; the text unchanged when it is no number.
QString PunktwertText(const QString& text);

/// Commercial rounding to cents. The decision follows the value's shortest decimal text, not its
/// binary value, so 1.005 gives 1.01; it is made in whole numbers, half away from zero
/// (-12.345 gives -12.35), whatever the locale.
Währung KaufmännischeRundung(double wert);

/// The invoice-number settings of the form.
struct Rechnungsnummer
{
    int modus = 0; ///< 0 "P/S", 1 "Teil", 2 "beides"
    bool präfix = true;
    QString affix;
    int von = 1, bis = 1; ///< positions of the replaced part, 1-based and inclusive
    QString teil;
};
/// The new invoice number: with "Teil" or "beides" the positions von … bis replaced by the part,
/// with "P/S" or "beides" the affix put in front or behind.
QString RechnungsNummerÄndern(const Rechnungsnummer& r, const QString& nummer);

/// Exactly 8 characters, each a letter A-Z/a-z or a digit.
bool EntgeltGültig(const QString& text);
/// Every character a digit (true for the empty text).
bool NurZiffern(const QString& text);
/// 14 digits: year, month, day, hour, minute, second.
QString ZeitStempel(const QDateTime& zeit);
/// A fee table of the comparison file: the multi-line dump of its one-array form, the default
/// (a list holding only Null) first, then key and value of each fee in key order, each value a
/// list with the fee's fields from element 1.
QString VergleichsTabelle(const QMap<QString, QStringList>& tabelle);

/// The grid's changes as the run uses them.
struct Änderungen
{
    /// fee code → (fee code, new points, new amount, new point value)
    QMap<QString, QStringList> entgeltNeu;
    /// fee code of an existing line → (fee to add, points, point value, amount, count, once mark,
    /// fee code of the existing line)
    QMap<QString, QStringList> zuordnung;
};

/// The segment type names of the invoice's segments.
QString SegmentTyp(const char* tag);

/// Whether one of the invoice's fee lines has a new value or an assignment.
bool Berührt(framework::segments::SegMap& m, const Änderungen& ä);

/// The running number of the credit note and the 01 mark.
struct LaufendeNummer
{
    int n = 0;
    bool nullEins = false;
};
/// Writes the credit note's running number into the first function segment.
void LaufendeNummerSetzen(framework::segments::SegMap& m, const LaufendeNummer& l);

/// Makes the invoice in the map a credit note (invoice kind "04"); its amount, or nullopt when it
/// has no invoice segment.
std::optional<Währung> GutschriftBilden(framework::segments::SegMap& m);

/// Makes the invoice in the map the new final invoice: running number, fee values, added lines,
/// amount with the deduction after the "9200000" line, new number. Once marks "NE" used on this
/// invoice are "KK" afterwards in `ä` until the caller sets them back. `variantenName` is the name
/// of the invoice's variant. Its new amount, or nullopt without an invoice segment.
std::optional<Währung> SchlussrechnungBilden(framework::segments::SegMap& m,
    Änderungen& ä,
    const LaufendeNummer& l,
    const QString& variantenName,
    const Rechnungsnummer& r);

/// Sets every once mark "KK" back to "NE".
void EinmalMarkenZurücksetzen(Änderungen& ä);

} // namespace versand::storno
