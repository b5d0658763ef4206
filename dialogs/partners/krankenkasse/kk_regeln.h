// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The rules of the insurer dialog that need no form: the search conditions, the start
/// parameter, the link rows' take-over and search, the export cells.
namespace krankenkasse
{

/// The group filter's condition for group `nummer`: the twelve procedure fields ORed, in
/// parentheses (the fields of "§300 SGB V", "§21 KHEntgG" and "QS" are not part of it).
QString GruppenBedingung(qint32 nummer);

/// The type filter's condition for a catalogue key: "KostenträgerTyp = '…'" with the key as a
/// text literal (quotes doubled).
QString TypBedingung(const QString& schlüssel);

/// The first search of a start parameter (the text after "-P:"): its part after the first "N",
/// trimmed, taken as an IK: equal for 9 digits, else LIKE "%…%". Only digits are taken, so
/// nothing else reaches the condition; "" for a parameter of 3 characters or fewer or one that
/// holds anything but digits.
QString StartBedingung(const QString& parameter);

/// A grid cell as written to the CSV export: every ";" removed, line breaks turned into blanks,
/// and a cell that begins with "=", "+", "-" or "@" prefixed with "'" so that a spreadsheet does
/// not run it as a formula.
QString CsvZelle(const QString& zelle);

/// The priority of a link taken over: empty or 50 become "51"; any other text stays.
QString Priorität(const QString& eingabe);

/// The kind of a routing request for the procedure chosen in the list (its entry text):
/// "07" for "§302 SGB V" and "§105 SGB XI", "08" for every other entry, none chosen too.
QString RoutingArt(const QString& verfahrensEintrag);

/// The filter of the link search: the chosen values, empty for "none chosen".
struct VerknüpfungsFilter
{
    QString gesetzesVorlage; ///< procedure number as text
    QString bundesland;
    QString abrechnungsCode;
    QString art;
};
/// Whether a link row (grid cells 0 … 20) is a hit: procedure equal; federal state equal or
/// "99"; kind equal; billing code equal, "00", or ending in "0" with the chosen code's first
/// character.
bool VerknüpfungTrifft(const QStringList& zeile, const VerknüpfungsFilter& filter);

/// The link row's headers, positions 1 to 20.
const QStringList& VerknüpfungsTitel();

/// The key part of a list entry ("01; Text" → "01"); "" for the first entry "<keine …>".
QString Schlüssel(const QString& eintrag);

} // namespace krankenkasse
