// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QRadioButton>

namespace platform::ui
{

/// Option button: one of a group in the same container; `Value` true selects it and fires
/// Click (by the user or by code).
class TESSARO_UI_EXPORT OptionButton : public ControlBase<QRadioButton>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Value READ Value WRITE setValue)

public:
    explicit OptionButton(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OptionButton)

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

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
