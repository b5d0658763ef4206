// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

namespace platform::ui
{

/// Starts fontconfig's configuration load (its XML files and the font caches) on a thread of its
/// own, so that it runs while the dynamic loader and QApplication do their work. Qt's font
/// database asks fontconfig for that same configuration when the program first needs a font and
/// then finds it loaded. Call it once, before QApplication; a second call does nothing.
TESSARO_UI_EXPORT void SchriftenVorbereitungStarten();

/// Waits for the load `SchriftenVorbereitungStarten` started, if any. Call it before anything
/// needs a font: fontconfig builds a second configuration when two threads load it at once.
TESSARO_UI_EXPORT void SchriftenVorbereitungAbwarten();

} // namespace platform::ui
