// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/option_button.h"

#include "platform/ui/events.h"

namespace platform::ui
{

// Turns the radio button's toggled signal into Click when the button becomes selected; the one
// switched off in its group stays silent.
OptionButton::OptionButton(QWidget* parent)
    : ControlBase<QRadioButton>(parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            runEvent([this] { Q_EMIT Click(); });
    });
    installKeyBridge(this, this, this);
}

} // namespace platform::ui
