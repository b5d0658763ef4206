// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital record by position and by name (`KrankenhausLesen`, `KrankenhausSchreiben`): the
// hospitals and rehabilitation clinics of the table "Krankenhaus", their quality-assurance
// modules, cost-carrier numbers and switched-off check rules; the QS keys and the bank data
// are protected columns handed out only to those who may change the record.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"
#include "platform/server/termin_klassen.h"

#include <vector>

namespace platform::server
{

class Datenbank;

/// The hospital's columns, the class "QSModul" and the rule columns of "RegelnFachverfahren".
void krankenhausKlassenErgänzen(std::vector<Klasse>& klassen);

/// The object of the class "Krankenhaus"; null for other classes.
platform::automation::ObjectRef krankenhausObjektErzeugen(const Klasse& k);

/// The demo's QS modules, check rules, and the hospitals' and clinics' modules, cost-carrier
/// numbers, switched-off rules, notes and keys.
void krankenhausDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
