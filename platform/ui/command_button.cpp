// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/command_button.h"

#include "platform/ui/events.h"

namespace platform::ui
{

CommandButton::CommandButton(QWidget* parent)
    : ControlBase<QPushButton>(parent)
{
    // Qt turns this on for buttons in a dialog, where Enter would click the focused one.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { runEvent([this] { Q_EMIT Click(); }); });
    installKeyBridge(this, this, this);
}

void CommandButton::setValue(bool on)
{
    // False is ignored; click() does nothing while the button is disabled.
    if (on)
        click();
}

} // namespace platform::ui
