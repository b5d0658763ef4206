// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <functional>

namespace platform::automation
{
class AutomationError;
}

namespace platform::ui
{

/// Runs an event handler of a form or control. An `AutomationError` it raises does not reach
/// Qt's event loop: it goes to the event error handler (the dialog framework installs the
/// standard error box; the default shows "Fehler <number>: <text>" in a message box).
TESSARO_UI_EXPORT void runEvent(const std::function<void()>& handler);

using EventErrorHandler = std::function<void(const platform::automation::AutomationError&)>;
/// Replaces the event error handler; an empty handler restores the default. Returns the old one.
TESSARO_UI_EXPORT EventErrorHandler setEventErrorHandler(EventErrorHandler handler);

} // namespace platform::ui
