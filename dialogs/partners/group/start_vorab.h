// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <vector>

/// The reads of the rehabilitation-clinic groups' start whose arguments the start knows, named
/// once for the form and for the start's thread, which asks the same calls ahead while the form is
/// built.
namespace kalVORITesGruppe::startlisten
{

/// The arguments of the shared pre-system object's RecordSetLesen: the descriptions of the area
/// lists, and the numbers and keys of the file references' procedures.
std::vector<platform::automation::Variant> VorsystemBeschreibungArgumente();
std::vector<platform::automation::Variant> VorsystemKennungArgumente();
/// The arguments of the shared procedure object's RecordSetLesen of the procedure link.
std::vector<platform::automation::Variant> VerfahrenArgumente();

/// From the top of the program's `main`, before its start: has the start's thread ask the form's
/// reference reads of a rehabilitation-clinic group (the group kind the program shows; the
/// partner tabs' reads follow the installation's user area and usage kind).
void StartVorabLesen();

} // namespace kalVORITesGruppe::startlisten
