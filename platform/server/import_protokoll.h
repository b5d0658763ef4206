// SPDX-License-Identifier: GPL-3.0-or-later
// The import protocol: one record per imported transfer file, with the number range "IMPROT".
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"

#include <vector>

namespace platform::server
{

/// Declares the class "ImportProtokoll" (changed with the right to change the log).
void importProtokollKlasseErgänzen(std::vector<Klasse>& klassen);

/// The server object "ImportProtokoll" with `ImportProtokollSchreiben` (named fields Datei,
/// Revision, Status, SammelDatei, ZeitpunktStart, ZeitpunktEnde, Eingelesen, Geaendert,
/// Angelegt); every new record raises the counter of the number range "IMPROT" to its number.
/// Null for other classes.
platform::automation::ObjectRef importProtokollObjektErzeugen(const Klasse& klasse);

} // namespace platform::server
