// SPDX-License-Identifier: GPL-3.0-or-later
// The classes of the file traffic the control centre reads and steers: file reference numbers,
// file groups, the columns of partners, files and send jobs it shows.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"
#include "platform/server/termin_klassen.h"

#include <vector>

namespace platform::server
{

/// Adds the columns and classes of the file traffic to the declarations (columns another
/// declaration already has are kept).
void verkehrKlassenErgänzen(std::vector<Klasse>& klassen);

/// The server objects of these classes with members of their own; null for other names.
platform::automation::ObjectRef verkehrObjektErzeugen(const Klasse& klasse);

/// The demo installation's acceptance office, insurer and hospital groups, data centre, files,
/// reference numbers and the services of cutting off and protocol printing.
void verkehrDemoFüllen(const DemoZeileEinfügen& einfügen);

} // namespace platform::server
