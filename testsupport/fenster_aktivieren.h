// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace testsupport
{

/// Activates a form as the window system does when the user brings it to the front. The event
/// stays on the stack: `sendEvent` does not take it over.
inline void aktivieren(QObject* form)
{
    QEvent aktiviert(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form, &aktiviert);
}

} // namespace testsupport
