// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/schema.h"

namespace platform::server
{

/// The production-intake records ("ProduktionsAufnahme"): `ProduktionsAufnahmeSchreiben` with
/// its eight positional arguments (identification, procedure number, insurer-group IK, hospital
/// IK, a fifth the stand-in ignores, active flag, active-from date, test override), for clients
/// the session may see only.
platform::automation::ObjectRef produktionsAufnahmeObjekt(const Klasse& klasse);

} // namespace platform::server
