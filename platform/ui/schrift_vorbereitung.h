// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <cstddef>

namespace platform::ui
{

/// Starts fontconfig's configuration load (its XML files and the font caches) on a thread of its
/// own, so that it runs while QApplication and the form are built. Qt's font database asks
/// fontconfig for that same configuration (FcInit) when the program first needs a font: this
/// library's FcInit, where the program's search order reaches it before fontconfig's, then waits
/// for the load instead of letting fontconfig build a second configuration beside it. Beside it
/// the heap the start grows into is made in one step and its pages written in on a second
/// thread (`StartHeapBytes`), so that the main thread does not fault them in one by one. Call
/// it once, before QApplication and before any other thread; a second call does nothing.
TESSARO_UI_EXPORT void SchriftenVorbereitungStarten();

/// The size of the heap `SchriftenVorbereitungStarten` prepares for the start: what a message
/// dialog allocates up to its first paint, or TESSARO_START_HEAP_KB (0: none).
TESSARO_UI_EXPORT std::size_t StartHeapBytes();

/// Where the start prepared a heap: once, when the first form is loaded, grows its top again so
/// that `StartHeapBytes` lie free there for the load and the first paint, written in on the
/// second thread.
TESSARO_UI_EXPORT void StartHeapAuffüllen();

/// Waits for the load `SchriftenVorbereitungStarten` started, if any.
TESSARO_UI_EXPORT void SchriftenVorbereitungAbwarten();

/// Call before the first window is built: waits for the load unless Qt's first FcInit will
/// (where the program links this library before fontconfig).
TESSARO_UI_EXPORT void SchriftenVorbereitungVorDemErstenFenster();

/// Whether the load `SchriftenVorbereitungStarten` started has finished.
TESSARO_UI_EXPORT bool SchriftenVorbereitet();

} // namespace platform::ui
