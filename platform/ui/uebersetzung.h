// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

namespace platform::ui
{

/// Makes the program's standard texts German: Qt's own translations of its standard buttons and
/// dialogs ("Abbrechen", "Öffnen" …, from the translations installed with Qt) and German as the
/// default locale of dates and numbers that Qt formats. False when the translations are not
/// installed; the program then goes on with Qt's English texts.
TESSARO_UI_EXPORT bool deutscheOberflaecheLaden();

} // namespace platform::ui
