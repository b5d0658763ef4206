// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

namespace platform::ui
{

/// Starts fontconfig's configuration load (its XML files and the font caches) on a thread of its
/// own, so that it runs while QApplication and the form are built. Qt's font database asks
/// fontconfig for that same configuration (FcInit) when the program first needs a font: this
/// library's FcInit, where the program's search order reaches it before fontconfig's, then waits
/// for the load instead of letting fontconfig build a second configuration beside it. Beside it
/// the start's heap is prepared (platform/os `StartHeapVorbereiten`). Call it once, before
/// QApplication and before any other thread; a second call does nothing.
TESSARO_UI_EXPORT void SchriftenVorbereitungStarten();

/// Waits for the load `SchriftenVorbereitungStarten` started, if any.
TESSARO_UI_EXPORT void SchriftenVorbereitungAbwarten();

/// Call before the first window is built: waits for the load unless Qt's first FcInit will
/// (where the program links this library before fontconfig).
TESSARO_UI_EXPORT void SchriftenVorbereitungVorDemErstenFenster();

/// Whether the load `SchriftenVorbereitungStarten` started has finished.
TESSARO_UI_EXPORT bool SchriftenVorbereitet();

} // namespace platform::ui
