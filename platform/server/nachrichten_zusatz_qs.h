// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"

namespace platform::server
{

struct Klasse;

/// The object of the class "NachrichtenZusatzQS" (the QS record of a dispatch notification)
/// with `NachrichtenZusatzQSLesen`; nullptr for any other class.
platform::automation::ObjectRef nachrichtenZusatzQSErzeugen(const Klasse& klasse);

} // namespace platform::server
