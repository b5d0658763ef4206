// SPDX-License-Identifier: GPL-3.0-or-later
// Work that should not hold up a window's first appearance (the first printer query loads the
// printing system) runs just after the window has been painted once.
#pragma once

#include "framework/dialog/dialog_export.h"

#include <functional>

class QObject;
class QWidget;

namespace framework::dialog
{

/// Runs `tun` once, just after the window's next paint. The returned waiter belongs to the
/// window and deletes itself once it has run, so a QPointer to it tells whether it still waits.
TESSARO_DIALOG_EXPORT QObject* NachDemErstenBild(QWidget* fenster, std::function<void()> tun);

} // namespace framework::dialog
