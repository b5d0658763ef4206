// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <vector>

/// The rules of the catalogue maintenance that need no form: the list transfer from pasted text
/// and the rows of the bulk write of the entries.
namespace katalog
{

struct Eintrag
{
    QString schlüssel;
    QString umschlüssel;
    QString bezeichnung;
    QString modus; ///< "", "neu", "geändert" or "gelöscht"
    qint32 nummer = 0; ///< record number; 0 for rows not read from the server
    bool gelesen = false; ///< read from the server or taken from the list transfer
};

/// The entries of the three pasted lists: one per key line, the re-key and description of the
/// same line number. A numeric key (or re-key) longer than its length is cut to it; any other
/// longer one raises the length. Every entry is "geändert" with record number 0.
std::vector<Eintrag> Listenübernahme(const QString& schlüssel,
    const QString& umschlüssel,
    const QString& bezeichnung,
    int& schlüsselLänge,
    int& umLänge);

/// The rows of the bulk write on `KatalogEintrag` with the field list "Funktion", "Nummer",
/// "KatalogNummer", "Schlüssel", "Umschlüssel", "Bezeichnung"; an empty list when nothing is
/// to be written.
platform::automation::Variant Schreibzeilen(const std::vector<Eintrag>& einträge, qint32 katalogNummer);
/// The field list of that write, element 0 unused.
platform::automation::Variant Schreibfelder();

/// The fields that identify a catalogue: "Nummer", "Kennung", "Bezeichnung".
platform::automation::Variant Kennungsfelder();
/// A catalogue's list entry: the upper-case trimmed identification, "; " and the trimmed
/// description.
QString ListenEintrag(const QString& kennung, const QString& bezeichnung);
/// The search criteria of the catalogues, as `ObjektKriterien` gives them: four parallel arrays
/// of field names, type names, value lists (from element 1 on, pairs of value and text) and
/// display names.
platform::automation::Variant Suchkriterien();

} // namespace katalog
