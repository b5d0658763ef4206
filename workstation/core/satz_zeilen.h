// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "workstation/core/core_export.h"

#include <initializer_list>
#include <vector>

namespace workstation
{

/// A field list for the server members FelderLesen and RecordSetLesen: element 0 is left
/// Missing and the names stand from element 1, as the server reads them.
TESSARO_WORKSTATION_CORE_EXPORT platform::automation::Variant feldListe(std::initializer_list<const char*> namen);

/// The rows of a RecordSetLesen answer with their fields in the order of the field list (index 0
/// is the first field). The server answers a list of rows from element 1, each row with its
/// values from element 1; element 0 of either is a placeholder. A two-dimensional answer
/// (fields × rows) is read whole. Anything else gives no rows.
TESSARO_WORKSTATION_CORE_EXPORT std::vector<std::vector<platform::automation::Variant>> satzZeilen(
    const platform::automation::Variant& antwort);

/// The fields of a FelderLesen answer in the order of the field list; empty when no record
/// matched (the server then answers a list without elements after the placeholder).
TESSARO_WORKSTATION_CORE_EXPORT std::vector<platform::automation::Variant> satzFelder(
    const platform::automation::Variant& antwort);

} // namespace workstation
