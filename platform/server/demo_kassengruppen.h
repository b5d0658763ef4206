// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>
#include <QStringList>

namespace platform::server
{

class Datenbank;

/// An insurer of the demo: institution code, name, town and its kind ("Kassenart"), which
/// decides its insurer group.
struct DemoKasse
{
    const char* ik;
    const char* name;
    const char* ort;
    const char* kassenart;
};

/// The demo's insurers of every installation with cases: the base installation has the first
/// two; the last is a private insurer.
inline constexpr DemoKasse DemoKassen[] = {{"101000015", "Musterkasse Nord", "Hamburg", "AOK"},
    {"102000026", "Betriebskrankenkasse Süd", "München", "BKK"},
    {"103000037", "AOK Musterland", "Hannover", "AOK"},
    {"104000048", "Techniker Ersatzkasse Demo", "Hamburg", "EK"},
    {"105000059", "IKK Handwerk", "Köln", "IKK"},
    {"106000060", "Knappschaft Demo", "Bochum", "KN"},
    {"107000071", "DAK Demo", "Hamburg", "EK"},
    {"108000082", "Private Krankenversicherung Demo", "Düsseldorf", "PKV"}};

/// The IK of the insurer group of a kind of insurer (AOK, EK, BKK, IKK, KN, PKV); empty for a
/// kind without one.
TESSARO_SERVER_EXPORT QString demoKassengruppeDerArt(const QString& kassenart);

/// The IKs of the insurer groups that every demo installation has, each with its members.
TESSARO_SERVER_EXPORT QStringList demoKassengruppenIKs();

/// The IK of the insurer group of a demo insurer: the group that names it, else the group of
/// its kind; empty for a payer outside the groups (a commissioned office, an accident insurer).
TESSARO_SERVER_EXPORT QString demoKassengruppe(const QString& kassenIK);

/// The insurer groups of every demo installation, one for each kind of insurer the demo has
/// and a second of the substitute funds, the northern one of the file traffic; made before the
/// insurers, and every insurer already there joins its group.
void kassengruppenDemoAnlegen(Datenbank& db, const DemoZeileEinfügen& einfügen);

/// The record number of the insurer group of a demo insurer; 0 when it has none.
qint32 demoKassengruppeNummer(Datenbank& db, const QString& kassenIK);

} // namespace platform::server
