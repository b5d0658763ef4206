// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/time_picker.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/events.h"

namespace platform::ui
{

// A time field in hours and minutes whose value goes in and out as an automation date. Both typing
// and `setValue` raise `Change` through `timeChanged`, but only when the time differs.
TimePicker::TimePicker(QWidget* parent)
    : ControlBase<QTimeEdit>(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
    setTime(QTime(0, 0));
    connect(this, &QTimeEdit::timeChanged, this, [this] { runEvent([this] { Q_EMIT Change(); }); });
    installKeyBridge(this, this, this);
}

platform::automation::Variant TimePicker::Value() const
{
    // Day zero of such dates, leaving the fraction alone: 18:00 gives 0.75.
    return platform::automation::Variant::date(platform::automation::toOADate(QDateTime(QDate(1899, 12, 30), time())));
}

void TimePicker::setValue(const platform::automation::Variant& value)
{
    if (!value.isDate())
        throw platform::automation::AutomationError::runtime(13);
    // The day is dropped.
    setTime(platform::automation::fromOADate(value.asDate()).time());
}

} // namespace platform::ui
