// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/schema.h"

#include <vector>

namespace platform::server
{

/// The object types of the server ("ObjektTyp"): one record per type name.
std::vector<Klasse> objektTypKlassen();
/// `ExportListe`: the names of the types whose records can be exported (every class but the
/// server's internal tables and the segment tables of the structure catalogue) under their type
/// names (klassen_alias.h), sorted without case, from index 1.
platform::automation::ObjectRef objektTypObjekt(const Klasse& klasse);

} // namespace platform::server
