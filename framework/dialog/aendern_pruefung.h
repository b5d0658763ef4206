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

/// Asked by `ModusAnzeigenSetzen` whether the user may change the form's objects at all: false
/// keeps the toolbar's and the menu's Anlegen, Ändern and Löschen disabled, so that a user who
/// may only look is not offered them. The message forms set it; without one every user may.
TESSARO_DIALOG_EXPORT void ÄnderungsrechtSetzen(std::function<bool(HauptForm&)> recht);

} // namespace framework::dialog::kalVORITesVorgabe
