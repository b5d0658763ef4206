// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/schema.h"

namespace platform::server
{

/// The catalogue definitions ("KatalogDefinition"): `KatalogDefinitionLesen` and
/// `KatalogDefinitionSchreiben` by position (number, identification, description, lock, key
/// format and length, re-key format and length; the number is left out when writing).
platform::automation::ObjectRef katalogDefinitionObjekt(const Klasse& klasse);

} // namespace platform::server
