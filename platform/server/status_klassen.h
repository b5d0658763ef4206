// SPDX-License-Identifier: GPL-3.0-or-later
// The classes of the system status and the server status: the processing-status rows with their
// detail records and monitoring rules, the background processes and the services table.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"
#include "platform/server/termin_klassen.h"

#include <vector>

namespace platform::server
{

/// Adds the columns of the processing-status rows and detail records, the rules table and the
/// service record's columns to the declarations.
void statusKlassenErgänzen(std::vector<Klasse>& klassen);

/// The server objects "VerarbeitungsStatus", "Prozesse" and "Service"; null for other names.
platform::automation::ObjectRef statusObjektErzeugen(const Klasse& klasse);

/// The demo installation's evaluation: a marker row, open rows of several types with their
/// detail records, the two standing orders of the evaluation and a suppression rule.
void statusDemoFüllen(const DemoZeileEinfügen& einfügen);

} // namespace platform::server

namespace platform::server
{

/// Element 0 of `SessionsAktiv`: the connected client installations. Its element 0 is the
/// header entry (element 0 the object server's user and temp folder, then the header lines of
/// the update times and client program versions), then one entry per computer with a session
/// (its name, the time of its last status, its status text ending in " # User:" + login).
/// The sessions are the rows `SessionsAktiv` lists (element 2 the login, 3 the computer,
/// 4 the program, 5 the log-on time).
platform::automation::Variant clientListe(const std::vector<platform::automation::Variant>& sitzungen);

} // namespace platform::server
