// SPDX-License-Identifier: GPL-3.0-or-later
// Work bound to a widget's first event of one type (its first show, its first paint): built or
// asked then, and not before, and only once.
#pragma once

#include "platform/ui/ui_export.h"

#include <QEvent>

#include <functional>

class QObject;
class QWidget;

namespace platform::ui
{

/// Runs `routine` once, when the first event of type `art` reaches `ziel`, before `ziel` handles
/// it; the watcher then removes itself from `ziel`. The returned watcher belongs to `ziel`, so a
/// widget deleted before the event takes the routine with it, unrun. It deletes itself later,
/// once the routine has run: a QPointer to it tells whether it still waits.
TESSARO_UI_EXPORT QObject* BeimErstenEreignis(QWidget* ziel, QEvent::Type art, std::function<void()> routine);

} // namespace platform::ui
