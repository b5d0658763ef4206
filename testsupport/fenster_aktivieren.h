// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace testsupport
{

/// Activates a form as the window system does when the user brings it to the front. The event
/// stays on the stack: `sendEvent` does not take it over.
inline void aktivieren(QObject* form)
{
    QEvent aktiviert(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form, &aktiviert);
}

/// Whether the keyboard focus lies on the control or on an edit inside it, once the events
/// that move it have run.
inline bool hatFokus(const QWidget* w)
{
    QCoreApplication::processEvents();
    const QWidget* f = QApplication::focusWidget();
    return f == w || w->isAncestorOf(f);
}

} // namespace testsupport
