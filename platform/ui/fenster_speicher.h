// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing memory of a window made before its first show, its pages written in on a thread
// while the window is laid out and shown.
#pragma once

#include "platform/ui/ui_export.h"

class QWidget;

namespace platform::ui
{

/// For a window about to be shown for the first time, whose platform window has been made
/// (`QWidget::create`, which showing it does first): makes its drawing memory (the backing store)
/// at the window's size, as Qt would at the first paint, and has the memory's pages written in on
/// a thread of their own while the window is polished, laid out and shown. The first paint then
/// draws into pages that are there, instead of faulting each one in on the main thread (a form of
/// 1120 × 740 pixels has 810 of them). Nothing else changes: the paint finds the memory at the
/// window's size and keeps it; a window whose size changes before its paint gets new memory from
/// Qt as before. Does nothing for a window shown already, one without a backing store of its own
/// in memory, one too small for a thread to be worth it, or on platforms other than offscreen and
/// XCB, whose stores are made in their first paint.
TESSARO_UI_EXPORT void FensterSpeicherVorbereiten(QWidget* fenster);

/// For a window about to be loaded and then shown for the first time: makes room for its
/// drawing memory at the top of the start's heap (platform/os `StartHeapFensterBild`), at the
/// window's size now (width × height × 4 bytes at the screen's pixel ratio), its pages written in
/// on a thread while the window loads, so that the memory Qt makes at the first paint comes from
/// pages that are there. Does nothing for a window shown already, one not shown on the screen,
/// a widget inside another, or on platforms other than offscreen and XCB, whose drawing memory
/// is not taken from the heap.
TESSARO_UI_EXPORT void FensterBildVormerken(QWidget* fenster);

} // namespace platform::ui
