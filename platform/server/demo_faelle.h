// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server.h"
#include "platform/server/termin_klassen.h"

namespace platform::server
{

using DemoUmfang = ServerOptionen::DemoUmfang;

/// What the demo's cases and messages came to.
struct DemoZahlen
{
    int fälle = 0;
    int nachrichten = 0;
};

/// The demo installation's partners, hospital and insurer cases, messages of the §301, §302 and
/// §105 procedures in every status, their bound texts, bindings and supplements, and the settings
/// and key tables the message lists read; nothing for DemoUmfang::OhneFälle.
DemoZahlen demoFälleFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, DemoUmfang umfang);

/// The departments (key directory "ALLE_Fachabteilung", catalogue "KTS_ALLE_Fachabteilung") and
/// the country codes (catalogue "KTS_ALLE_Länderkennzeichen") of the case dialog
/// (demo_fall_verzeichnisse.cpp).
void fallVerzeichnisseFüllen(const DemoZeileEinfügen& einfügen);

} // namespace platform::server
