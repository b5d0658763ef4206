// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QDateEdit>

namespace platform::ui
{

/// Date picker with an empty state: `Value` is a Date, or Null while empty (shown blank).
/// With `AllowNull` the user empties it with Delete or Backspace. Change fires whenever the
/// value changes, also by code. `CustomFormat` uses Qt's date format ("dd.MM.yyyy").
class TESSARO_UI_EXPORT DatePicker : public ControlBase<QDateEdit>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(bool AllowNull READ AllowNull WRITE setAllowNull)
    Q_PROPERTY(QString CustomFormat READ CustomFormat WRITE setCustomFormat)

public:
    explicit DatePicker(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DatePicker)

    /// Date (an automation date) or Null.
    platform::automation::Variant Value() const;
    /// A Date, or Null/Empty for the empty state; error 13 for anything else, 380 for a date
    /// before 1753.
    void setValue(const platform::automation::Variant& value);
    bool isEmptyDate() const;
    bool AllowNull() const { return m_allowNull; }
    void setAllowNull(bool on) { m_allowNull = on; }
    QString CustomFormat() const { return displayFormat(); }
    void setCustomFormat(const QString& format) { setDisplayFormat(format); }

Q_SIGNALS:
    void Change();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override;
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }

private:
    bool m_allowNull = true;
};

} // namespace platform::ui
