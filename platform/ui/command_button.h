// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QPushButton>

namespace platform::ui
{

/// Command button: `Caption` with an access key ("&Suchen": Alt+S clicks it), `Default`
/// (Qt's `default` property: Enter anywhere in the form clicks it), `Cancel` (Escape clicks it),
/// `Value = true` clicks it from code. A button placed outside the visible area of its form
/// keeps its access key, Default and Cancel, as the programs use such buttons.
class TESSARO_UI_EXPORT CommandButton : public ControlBase<QPushButton>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Cancel READ Cancel WRITE setCancel)

public:
    explicit CommandButton(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommandButton)

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Cancel() const { return m_cancel; }
    void setCancel(bool on) { m_cancel = on; }
    /// Setting true clicks the button (the platform's `cmd.Value = True`).
    void setValue(bool on);

Q_SIGNALS:
    void Click();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }

private:
    bool m_cancel = false;
};

} // namespace platform::ui
