// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/check_box.h"

#include "platform/ui/control_error.h"
#include "platform/ui/events.h"

namespace platform::ui
{

CheckBox::CheckBox(QWidget* parent)
    : ControlBase<QCheckBox>(parent)
{
    // Qt emits stateChanged only on a real change, so setValue(1) on a checked box raises no
    // Click.
    connect(this, &QCheckBox::stateChanged, this, [this] { runEvent([this] { Q_EMIT Click(); }); });
    installKeyBridge(this, this, this);
}

int CheckBox::Value() const
{
    // Qt numbers PartiallyChecked 1 and Checked 2, the reverse of Value, so a plain cast would
    // swap them.
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value)
{
    if (value < 0 || value > 2)
        throw controlError(InvalidPropertyValue);
    // Stays on when 0 or 1 is set later, so the user's clicks then pass through the grayed state
    // too.
    if (value == 2)
        setTristate(true);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

} // namespace platform::ui
