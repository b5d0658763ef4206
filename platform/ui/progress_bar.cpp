// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/progress_bar.h"

#include "platform/ui/control_error.h"

namespace platform::ui
{

ProgressBar::ProgressBar(QWidget* parent)
    : ControlBase<QProgressBar>(parent)
{
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setValue(int value)
{
    if (value < minimum() || value > maximum())
        throw controlError(InvalidPropertyValue);
    QProgressBar::setValue(value);
}

void ProgressBar::WertVormerken(int value)
{
    if (value < minimum() || value > maximum())
        throw controlError(InvalidPropertyValue);
    // The bar draws itself at once only while its updates are on; switched on again, it asks
    // for the paint of its own area.
    if (!updatesEnabled()) {
        QProgressBar::setValue(value);
        return;
    }
    setUpdatesEnabled(false);
    QProgressBar::setValue(value);
    setUpdatesEnabled(true);
}

void ProgressBar::BereichVormerken(int min, int max)
{
    if (!updatesEnabled()) {
        setRange(min, max);
        return;
    }
    setUpdatesEnabled(false);
    setRange(min, max);
    setUpdatesEnabled(true);
}

} // namespace platform::ui
