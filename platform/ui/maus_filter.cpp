// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/maus_filter.h"

#include <QMouseEvent>

namespace platform::ui
{

// Filters the events of its parent and calls the routine for mouse presses and moves.
MausFilter::MausFilter(QObject* ziel, std::function<void(QMouseEvent*)> routine)
    : QObject(ziel)
    , m_routine(std::move(routine))
{
    ziel->installEventFilter(this);
}

bool MausFilter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::MouseMove)
        m_routine(static_cast<QMouseEvent*>(ereignis));
    // The base class answers false, so the event still reaches the widget after the routine.
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace platform::ui
