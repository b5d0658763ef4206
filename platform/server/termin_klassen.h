// SPDX-License-Identifier: GPL-3.0-or-later
// The classes of standing orders, the job schedule, send jobs and mails.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"

#include <vector>

namespace platform::server
{

/// Adds the columns and classes of standing orders, the schedule, send jobs, X.400 addresses
/// and mails to the declarations (columns another declaration already has are kept).
void terminKlassenErgänzen(std::vector<Klasse>& klassen);

/// The server objects of these classes with members of their own; null for other names.
platform::automation::ObjectRef terminObjektErzeugen(const Klasse& klasse);

/// The marker `DauerauftragLesen` answers for `Passwort` when a password is stored; handed back
/// unchanged by `DauerauftragSchreiben`, it keeps the stored password.
inline constexpr char16_t PasswortGespeichert[] = u"#PASSWORT_GESPEICHERT#";

} // namespace platform::server

#include <functional>
#include <utility>

namespace platform::server
{

/// Writes one demo row (class or table name, column values) and answers its number.
using DemoZeileEinfügen = std::function<qint32(
    const char* klasse, const std::vector<std::pair<const char*, platform::automation::Variant>>& werte)>;

/// The demo installation's services, standing orders, jobs, send jobs and mails.
void terminDemoFüllen(const DemoZeileEinfügen& einfügen);

} // namespace platform::server
