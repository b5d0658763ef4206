// SPDX-License-Identifier: GPL-3.0-or-later
// The provider record by position (`LeistungserbringerLesen`, `LeistungserbringerSchreiben`) with
// its cost-carrier deviations, kept as rows of their own and changed by the marks of the rows
// written.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"

#include <vector>

namespace platform::server
{

/// The provider's columns and the class "LeistungserbringerAbweichung" of the deviation rows.
void leistungserbringerKlassenErgänzen(std::vector<Klasse>& klassen);

/// The object of the class "Leistungserbringer"; null for other classes.
platform::automation::ObjectRef leistungserbringerObjektErzeugen(const Klasse& k);

} // namespace platform::server
