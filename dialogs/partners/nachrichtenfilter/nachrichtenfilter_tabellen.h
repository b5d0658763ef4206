// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dialogs::partners::nachrichtenfilter
{

/// One row of a message-type table as the table files hold it (UTF-8 texts). The fixed rows
/// also name their check boxes (both columns share the index) and their label.
struct TabellenZeile
{
    const char* code;
    const char* text;
    int kontrollkasten;
    int beschriftung;
};

struct TabellenDaten
{
    const TabellenZeile* zeilen;
    int anzahl;
};

/// The 16 fixed rows in the order in which stored codes are matched and written.
TabellenDaten FesteZeilen();
/// The scrolled tables: §301 acute (227 rows), PKV (104), rehabilitation (153), XML (202).
TabellenDaten AkutZeilen();
TabellenDaten PKVZeilen();
TabellenDaten RehaZeilen();
TabellenDaten RehaXMLZeilen();

} // namespace dialogs::partners::nachrichtenfilter
