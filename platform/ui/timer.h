// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QWidget>

class QTimer;

namespace platform::ui
{

/// Timer control (not shown): fires Tick (the platform's Timer event) every `Interval` milliseconds while `Enabled`
/// and the interval is above 0. `Enabled` is the timer's own switch, not the widget's.
class TESSARO_UI_EXPORT Timer : public ControlBase<QWidget>
{
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)

public:
    explicit Timer(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Timer)

    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);

Q_SIGNALS:
    /// The platform's Timer event (the class carries that name, so the event is called Tick).
    void Tick();

private:
    void apply();
    QTimer* m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};

} // namespace platform::ui
