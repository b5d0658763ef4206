// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The session values a dialog reads at its start in one call: the user's identity and rights.
// The stand-in's session and the workstation's local session answer the same names the same way.

#include "platform/automation/automation_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <functional>

namespace platform::automation
{

/// True for the names `SitzungsWerte` answers: the user's identity and every right
/// ("Berechtigung…"), but not the checking member `BerechtigungPrüfen`.
TESSARO_AUTOMATION_EXPORT bool sitzungsWertErlaubt(const QString& name);

/// The values of `namen` (a one-dimensional list of names), each read through `lesen` as the
/// dialog would read it on its own. An unknown name or a list that is none throws, in the name
/// of `quelle`.
TESSARO_AUTOMATION_EXPORT Variant sitzungsWerteLesen(
    const Variant& namen, const QString& quelle, const std::function<Variant(const QString&)>& lesen);

} // namespace platform::automation
