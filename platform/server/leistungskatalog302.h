// SPDX-License-Identifier: GPL-3.0-or-later
// The provider service catalogue of the section-302 case-entry editor: per position number the
// values last taken over.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"

#include <vector>

namespace platform::server
{

/// Declares the class "LeistungsKatalog302" (one record per position number `Kennung`,
/// changed with the right to change messages) and the billing keys of the insurer groups
/// "LEAbrSchluessel".
void leistungsKatalog302KlassenErgänzen(std::vector<Klasse>& klassen);

/// The server object "LeistungsKatalog302" with `LeistungsKatalog302Schreiben` (Kennung, Typ,
/// Anzahl, UhrzeitVon, UhrzeitBis, Betrag, IsMwSt, DatumLE, Zusatz, TypLeistungserbringer, in
/// this order); the time of the change is kept in `ZeitModifiziert`. Null for other classes.
platform::automation::ObjectRef leistungsKatalog302ObjektErzeugen(const Klasse& klasse);

} // namespace platform::server
