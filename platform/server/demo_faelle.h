// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server.h"
#include "platform/server/termin_klassen.h"

#include <array>

namespace platform::server
{

using DemoUmfang = ServerOptionen::DemoUmfang;
using DemoArt = ServerOptionen::DemoArt;

/// A partner of the demo: institution code, name, town.
struct DemoPartner
{
    const char* ik;
    const char* name;
    const char* ort;
};

/// The installation's own houses, its clients in the table "Krankenhaus": hospitals, the
/// rehabilitation clinics of DemoArt::Rehaklinik, the providers of DemoArt::Leistungserbringer.
/// The first two are the base installation's, the others come with the cases.
const std::array<DemoPartner, 4>& demoHäuser(DemoArt art);

/// What the demo's cases and messages came to.
struct DemoZahlen
{
    int fälle = 0;
    int nachrichten = 0;
};

/// The demo installation's partners, hospital and insurer cases, messages of the §301, §302 and
/// §105 procedures in every status, their bound texts, bindings and supplements, and the settings
/// and key tables the message lists read; nothing for DemoUmfang::OhneFälle. An insurer
/// installation holds the same cases and messages seen from the insurer's side (the sides of
/// every message exchanged, the insurers its clients); a provider installation only the §302
/// and §105 invoices.
DemoZahlen demoFälleFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, DemoUmfang umfang, DemoArt art);

/// The departments (key directory "ALLE_Fachabteilung", catalogue "KTS_ALLE_Fachabteilung") and
/// the country codes (catalogue "KTS_ALLE_Länderkennzeichen") of the case dialog
/// (demo_fall_verzeichnisse.cpp).
void fallVerzeichnisseFüllen(const DemoZeileEinfügen& einfügen);

/// A segment of a structure key with values at the given element positions; every other
/// element from 2 on holds the empty text.
platform::automation::Variant segmentAn(const char* schlüssel, std::initializer_list<std::pair<qint32, QString>> werte);

} // namespace platform::server
