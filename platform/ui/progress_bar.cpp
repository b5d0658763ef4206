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

} // namespace platform::ui
