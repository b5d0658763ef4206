// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

class QMainWindow;

namespace platform::ui
{

/// The form's content keeps the size it was laid out for and scrolls when the window is made
/// smaller than that (a screen lower or narrower than the form): the central widget goes into a
/// frameless scroll area as wide and high as its controls need, with the bars kept across its
/// top or bottom (`Align`) below them. In a window at least that large nothing changes. When the
/// window gains a vertical scroll bar, it grows by the bar's width, so that the content needs no
/// horizontal one; the screen's free area still bounds it. Calling it again changes nothing.
TESSARO_UI_EXPORT void InhaltRollbar(QMainWindow* form);

} // namespace platform::ui
