// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/timer.h"

#include "platform/ui/events.h"

#include <QTimer>

namespace platform::ui
{

// Wraps a QTimer whose timeouts go out as Tick through runEvent; both setters store their value
// and leave starting or stopping to apply.
Timer::Timer(QWidget* parent)
    : ControlBase<QWidget>(parent)
    , m_timer(new QTimer(this))
{
    setFixedSize(0, 0);
    QWidget::setVisible(false);
    connect(m_timer, &QTimer::timeout, this, [this] { runEvent([this] { Q_EMIT Tick(); }); });
}

void Timer::setInterval(int ms)
{
    m_interval = std::max(0, ms);
    apply();
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    apply();
}

void Timer::apply()
{
    // A QTimer with interval 0 fires on every pass of the event loop, so 0 has to stop it here.
    if (m_enabled && m_interval > 0)
        m_timer->start(m_interval);
    else
        m_timer->stop();
}

} // namespace platform::ui
