// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QList>
#include <QString>

/// The rules of the receipt search without its form: the search conditions, the pasted list of
/// document IDs, the start parameter, the header list of the pre-check and the summary.
namespace quittung
{

using platform::automation::Variant;

/// The search fields of the form. `dokumentVon` and `dokumentBis` are set back as the search
/// reads them ("bis" alone moves to "von", a "von" after "bis" changes places).
struct Suchfelder
{
    QString von, bis; ///< read-in dates
    QString aufnahme; ///< admission number
    bool gleich = false; ///< toggle "gleich" (else "enthält")
    QString dokumentVon, dokumentBis;
    QString krankenhaus; ///< the hospital list's text, "IK; Name" or "<keine Auswahl>"
};

/// "NachrichtenTypVariante IN (…)" of the receipt variants; "IN (0)" when there are none.
QString TypBedingung(const QList<qint32>& varianten);
/// The document IDs of the pasted list: "(", ")", "'" and blanks dropped, "," parts the IDs.
QStringList ListenIDs(const QString& text);
/// The WHERE clause of the list search.
QString ListenBedingung(const QString& text, const QString& typ);
/// The WHERE clause of the field search; adjusts the document-ID boxes as the form shows them.
QString FelderBedingung(Suchfelder& felder, const QString& typ);

/// What a start parameter asks for: the IK of a hospital to preselect ("N" + nine characters)
/// and the hidden search text ("F" + a number: "Nummer = " + its digits).
struct Startwerte
{
    QString ik;
    QString vorgabe;
};
Startwerte StartParameter(const QString& parameter);

/// The header list of the pre-check (elements 0 … 18) from the fields read with NachrichtLesen.
Variant Kopfliste(const QHash<QString, Variant>& felder);

/// The counters of one check run.
struct Zähler
{
    qint32 bearbeitet = 0, ok = 0, fehlerhaft = 0, ignoriert = 0, strukturfehler = 0;
};
QString Zusammenfassung(const Zähler& z);

/// The status a checked receipt gets: with "Status zurücksetzen" "C" for a clean and "E" for a
/// faulty receipt, except that a sent one ("S") stays sent; without, the status it had.
QString NeuerStatus(const QString& alt, bool zurücksetzen, bool fehlerhaft);

} // namespace quittung
