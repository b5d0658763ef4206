// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QTimeEdit>

namespace platform::ui
{

/// Time picker shown as "HH:mm": `Value` is a Date holding only the time of day. Change fires
/// whenever the time changes, also by code.
class TESSARO_UI_EXPORT TimePicker : public ControlBase<QTimeEdit>, public KeySink
{
    Q_OBJECT

public:
    explicit TimePicker(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TimePicker)

    /// The time of day as an automation date (day 0).
    platform::automation::Variant Value() const;
    /// A Date: its time of day is taken, the day ignored; error 13 for anything else.
    void setValue(const platform::automation::Variant& value);

Q_SIGNALS:
    void Change();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }
};

} // namespace platform::ui
