// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

class QWidget;

namespace platform::ui
{

/// Draws the texts of the shown labels, buttons, frames, tab bars, boxes and menu bars of
/// `fenster` (a window not yet painted) with their fonts into a picture of its own and drops it:
/// what the window's first paint does for them the first time in this thread (a font's engine,
/// its glyphs' metrics and rendered glyphs, which Qt keeps per thread) is done then, so that the
/// paint finds it done. Changes nothing the window shows and sends no events. For a wait of the
/// main thread before the first paint (platform/ipc `WartenNutzen`); once per window.
TESSARO_UI_EXPORT void TexteVorzeichnen(QWidget* fenster);

} // namespace platform::ui
