// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QDate>
#include <QString>
#include <QWidget>

class QDateEdit;

namespace platform::ui
{

/// Date picker with an empty state: `Value` is a Date, or Null while empty (shown blank).
/// With `AllowNull` the user empties it with Delete or Backspace. Change fires whenever the
/// value changes, also by code. `CustomFormat` uses Qt's date format ("dd.MM.yyyy").
///
/// The picker holds a QDateEdit, built when the picker is first shown, focused, coloured or
/// asked for it: most pickers of a large form lie on tab pages that are never shown, and the
/// editor is most of a picker's cost. Until then the picker keeps the date and the settings
/// itself and answers as the editor would.
class TESSARO_UI_EXPORT DatePicker : public ControlBase<QWidget>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(bool AllowNull READ AllowNull WRITE setAllowNull)
    Q_PROPERTY(QString CustomFormat READ CustomFormat WRITE setCustomFormat)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)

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

    /// The members of Qt's date editor the programs use, with its answers.
    QDate date() const;
    /// An invalid date is ignored; a date outside the range is moved to its nearer end.
    void setDate(QDate date);
    QDate minimumDate() const;
    void setMinimumDate(QDate date);
    QDate maximumDate() const;
    void setMaximumDate(QDate date);
    QString displayFormat() const;
    void setDisplayFormat(const QString& format);
    bool calendarPopup() const;
    void setCalendarPopup(bool on);
    bool isReadOnly() const;
    void setReadOnly(bool on);
    /// The shown text (" " while empty).
    QString text() const;
    void selectAll();

    /// The inner editor, for tests that type into it; built here if the picker has not been
    /// shown or focused yet.
    QDateEdit* editor() const;
    /// The inner editor if it has been built, else nullptr: the widget that shows the picker's
    /// colours once there is one.
    QDateEdit* gebauterEditor() const { return m_editor; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void Change();
    void dateChanged(QDate date);
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override;
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildEditor();
    /// The sizes of the editor a picker without one would build, as measured on an earlier
    /// picker of the same kind (false: the picker's own editor tells them).
    bool editorMaße(QSize& hinweis, QSize& mindestens) const;
    /// The date as the editor holds it: within the range.
    QDate bounded(QDate date) const;
    /// The stored date set, with Change when it changed (no editor yet).
    void storeDate(QDate date);
    void onDateChanged(QDate date);

    QDateEdit* m_editor = nullptr;
    /// The editor left the key it was given last: the key comes on to the picker next.
    bool m_tasteLiegenGelassen = false;
    bool m_allowNull = true;
    /// The state of a picker whose editor is not built yet.
    QDate m_date;
    QDate m_minimum;
    QDate m_maximum;
    QString m_format;
    bool m_calendarPopup = true;
    bool m_readOnly = false;
};

} // namespace platform::ui
