// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/events.h"

#include <QAction>
#include <QMetaObject>
#include <QObject>

#include <type_traits>
#include <utility>

namespace platform::ui
{

/// Connects a menu or tool bar action to its handler as an event handler of the form: the handler
/// runs through runEvent, so an `AutomationError` it raises (a server call that failed, no
/// printer) becomes the standard error box instead of leaving Qt's event loop, which would end
/// the program with whatever the clerk had typed. `handler` is a callable taking nothing or the
/// action's checked state, or a member function of `context` taking the same; the connection
/// ends with `context`, as Qt's own connect does.
template <class Context, class Handler>
QMetaObject::Connection AktionVerbinden(QAction* action, Context* context, Handler handler)
{
    return QObject::connect(
        action, &QAction::triggered, context, [context, handler = std::move(handler)](bool checked) mutable {
            runEvent([&] {
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    if constexpr (std::is_invocable_v<Handler, Context*, bool>)
                        (context->*handler)(checked);
                    else
                        (context->*handler)();
                } else if constexpr (std::is_invocable_v<Handler&, bool>) {
                    handler(checked);
                } else {
                    handler();
                }
            });
        });
}

} // namespace platform::ui
