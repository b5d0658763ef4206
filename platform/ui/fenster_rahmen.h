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

/// Places a window wholly inside the free area of its screen (the screen less its panels): a
/// window larger than that area is made as large as the area (never below its minimum size),
/// then moved so that its frame, title bar included, lies inside the area.
TESSARO_UI_EXPORT void FensterAufBildschirm(QWidget* fenster);

/// From now on every window of the program (main forms, dialogs, message boxes) is placed with
/// `FensterAufBildschirm` when it is shown, and again once the window system has given it its
/// frame. Menus, tool tips and other pop-ups are left alone. Calling it again changes nothing.
TESSARO_UI_EXPORT void FensterImmerAufBildschirm();

/// Hidden input is shown as this character ("*"), not as the style's own dot.
TESSARO_UI_EXPORT void KennwortZeichenSetzen(QLineEdit* feld, QChar zeichen);

} // namespace platform::ui
