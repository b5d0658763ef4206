// SPDX-License-Identifier: GPL-3.0-or-later
// A window's backing store, made before the window's first paint.
#pragma once

#include "platform/ui/ui_export.h"

class QWidget;

namespace platform::ui
{

/// For a window shown for the first time: makes its backing store at the window's size now, as
/// Qt would make it at the first paint, and writes the store's pages in on a thread (platform/os
/// `SeitenImHintergrundEinlesen`), so that the first paint does not fault them in one by one
/// while it fills the window's background. A window whose store has its size already, that has
/// none or whose store is no image, is left as it is. Where the window's size changes before its
/// first paint, Qt makes the store anew at that paint, as it would have.
TESSARO_UI_EXPORT void FensterSpeicherVorbereiten(QWidget* fenster);

} // namespace platform::ui
