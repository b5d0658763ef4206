// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/date_picker.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/control_error.h"
#include "platform/ui/events.h"
#include "platform/ui/key_codes.h"

namespace platform::ui
{

namespace
{

// The empty state is the day before the first day that can be chosen, shown as a blank.
const QDate EmptyDate(1752, 12, 31);
const QDate FirstDate(1753, 1, 1);

} // namespace

DatePicker::DatePicker(QWidget* parent)
    : ControlBase<QDateEdit>(parent)
{
    setProperty("tessaroWindowBackground", true);
    setCalendarPopup(true);
    // Empty first: the format's text is then laid out as the blank, not as a date.
    setMinimumDate(EmptyDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(EmptyDate);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    connect(this, &QDateEdit::dateChanged, this, [this] { runEvent([this] { Q_EMIT Change(); }); });
    installKeyBridge(this, this, this);
}

platform::automation::Variant DatePicker::Value() const
{
    if (isEmptyDate())
        return platform::automation::Variant::null();
    return platform::automation::Variant::date(platform::automation::toOADate(date()));
}

void DatePicker::setValue(const platform::automation::Variant& value)
{
    if (value.isNull() || value.isEmpty()) {
        setDate(EmptyDate);
        return;
    }
    if (!value.isDate())
        throw platform::automation::AutomationError::runtime(13);
    const QDate d = platform::automation::fromOADate(value.asDate()).date();
    if (d < FirstDate)
        throw controlError(InvalidPropertyValue);
    setDate(d);
}

bool DatePicker::isEmptyDate() const
{
    return date() == EmptyDate;
}

void DatePicker::raiseKeyDown(int& keyCode, int shift)
{
    Q_EMIT KeyDown(keyCode, shift);
    if (m_allowNull && (keyCode == KeyCode::Delete || keyCode == KeyCode::Back)) {
        setValue(platform::automation::Variant::null());
        keyCode = 0;
    }
}

} // namespace platform::ui
