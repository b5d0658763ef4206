// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/scroll_bar.h"

#include "platform/ui/control_error.h"
#include "platform/ui/events.h"

#include <cstdlib>

namespace platform::ui
{

// The Qt bar runs from 0 (the Min end) to |Max - Min|; the platform value is Min ± position.

ScrollBar::ScrollBar(QWidget* parent)
    : ControlBase<QScrollBar>(parent)
{
    applyRange();
    connect(this, &QScrollBar::valueChanged, this, [this](int position) {
        // With Min 16 and Max 1, position 3 is Value 13; with Min 0 and Max 10 it is Value 3.
        const int value = m_min <= m_max ? m_min + position : m_min - position;
        if (value == m_value)
            return;
        m_value = value;
        runEvent([this] { Q_EMIT Change(); });
    });
    connect(this, &QScrollBar::sliderMoved, this, [this] { runEvent([this] { Q_EMIT Scroll(); }); });
    installKeyBridge(this, this, this);
}

void ScrollBar::applyRange()
{
    // setRange can move the position by itself, and the lambda would take that for a new value.
    // With signals blocked, a change of range raises no Change, even where it clamps the value.
    const QSignalBlocker blocker(this);
    setRange(0, std::abs(m_max - m_min));
    m_value = std::clamp(m_value, std::min(m_min, m_max), std::max(m_min, m_max));
    QScrollBar::setValue(std::abs(m_value - m_min));
}

void ScrollBar::setMin(int min)
{
    m_min = min;
    applyRange();
}

void ScrollBar::setMax(int max)
{
    m_max = max;
    applyRange();
}

int ScrollBar::Value() const
{
    return m_value;
}

void ScrollBar::setValue(int value)
{
    if (value < std::min(m_min, m_max) || value > std::max(m_min, m_max))
        throw controlError(InvalidPropertyValue);
    // m_value is not written here: valueChanged takes the position to the constructor's lambda,
    // which stores the value and raises Change. The present value set again moves nothing and
    // stays silent.
    QScrollBar::setValue(std::abs(value - m_min));
}

} // namespace platform::ui
