// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

#include <functional>

namespace framework::dialog
{
class HauptForm;
}

namespace framework::dialog::kalVORITesVorgabe
{

/// Asked by `ModusÄndernSetzen` before the mode Ändern unlocks the form's fields: false (the
/// user was told why) keeps the mode, so that nothing is typed that the save would refuse. The
/// message forms set it; without one every change is let through to the save.
TESSARO_DIALOG_EXPORT void ÄndernPrüfungSetzen(std::function<bool(HauptForm&)> prüfung);

} // namespace framework::dialog::kalVORITesVorgabe
