// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

namespace platform::ui
{

class Form;

/// Headless check runs of the workstation ("-starten=" with the environment variable
/// TESSARO_DIALOG_BILDER naming a folder): the first form a program loads is saved there as
/// "<program>.png" once it is shown, and the program then ends with 0. Without the variable
/// nothing happens.
TESSARO_UI_EXPORT void BildschirmfotoVormerken(Form* form);
/// For the program that starts the others (the workstation): its own forms are never taken.
TESSARO_UI_EXPORT void BildschirmfotoAbschalten();

} // namespace platform::ui
