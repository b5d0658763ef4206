// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/schema.h"

namespace platform::server
{

/// The error numbers of the conflict management ("Fehler"): `FehlerLesen` and `FehlerSchreiben`
/// by position. The number is stored as its decimal text and is unique as a number.
platform::automation::ObjectRef fehlerObjekt(const Klasse& klasse);
/// The number ranges ("NummernkreisTyp"): `NummernkreisLesen` and `NummernkreisSchreiben` by
/// position. Identification and table are each unique; the counter lies in 0 … 2147483647.
platform::automation::ObjectRef nummernkreisObjekt(const Klasse& klasse);

} // namespace platform::server
