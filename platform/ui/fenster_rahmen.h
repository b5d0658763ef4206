// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QChar>

class QLineEdit;
class QWidget;

namespace platform::ui
{

/// A window with a fixed border: title bar, system menu, minimise and close buttons, and no
/// maximise button. Clearing only the maximise hint leaves the window manager's default set,
/// which has one.
TESSARO_UI_EXPORT void OhneMaximierenKnopf(QWidget* fenster);

/// Hidden input is shown as this character ("*"), not as the style's own dot.
TESSARO_UI_EXPORT void KennwortZeichenSetzen(QLineEdit* feld, QChar zeichen);

} // namespace platform::ui
