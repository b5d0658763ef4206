// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital groups of the §302 overall billing: the groups that send the overall-billing
// messages of their hospitals, their record and the demo's groups and messages.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"
#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The object of the class "KrankenhausGruppe302": `KrankenhausGruppe302Lesen` (the number and
/// twelve texts by reference) and only the groups that send for a hospital of the user's
/// clients; null for other classes.
platform::automation::ObjectRef gesamtabrechnungsGruppeErzeugen(const Klasse& k);

/// The demo's two sending groups, its hospitals assigned to them and, with `nachrichten`, the
/// overall-billing messages of the six variants over several periods: sent from the
/// installation's own side, or with `empfangen` received from the groups (an insurer's).
void gesamtabrechnung302DemoFüllen(
    Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten, bool empfangen = false);

/// The hospital groups' own fields in the demo: the ZAD number of the internal group and an
/// external group that answers for hospitals outside the installation.
void krankenhausGruppenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

/// The service that prints a hospital's or clinic's statistics for the orders of their dialogs.
void krankenhausDiensteFüllen(const DemoZeileEinfügen& einfügen);

} // namespace platform::server
