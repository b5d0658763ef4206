// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QCheckBox>

namespace platform::ui
{

/// Check box: `Value` 0 unchecked, 1 checked, 2 grayed. Click fires whenever the value changes,
/// by the user or by code, as on the platform.
class TESSARO_UI_EXPORT CheckBox : public ControlBase<QCheckBox>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Value READ Value WRITE setValue)

public:
    explicit CheckBox(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CheckBox)

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    int Value() const;
    /// 0, 1 or 2; error 380 for any other value.
    void setValue(int value);

Q_SIGNALS:
    void Click();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }
};

} // namespace platform::ui
