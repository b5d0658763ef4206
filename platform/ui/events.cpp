// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/events.h"

#include "platform/automation/automation_error.h"
#include "platform/ui/msg_box.h"

namespace platform::ui
{

namespace
{

// Runs event code and passes an AutomationError it throws to one shared handler, or to a message
// box while that handler is empty. Other exceptions travel on to the caller.
void defaultHandler(const platform::automation::AutomationError& error)
{
    MsgBox(QStringLiteral("Fehler %1: %2").arg(error.number()).arg(error.description()), MsgBoxStyle::Critical);
}

EventErrorHandler& handler()
{
    // Made on first use, so it exists whenever a call needs it, even during static initialisation.
    static EventErrorHandler h;
    return h;
}

} // namespace

void runEvent(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::automation::AutomationError& error) {
        if (handler())
            handler()(error);
        else
            defaultHandler(error);
    }
}

EventErrorHandler setEventErrorHandler(EventErrorHandler h)
{
    EventErrorHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

} // namespace platform::ui
