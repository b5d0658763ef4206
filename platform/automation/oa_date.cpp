// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/oa_date.h"

#include <cmath>

namespace platform::automation
{

namespace
{
const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;
} // namespace

double toOADate(const QDate& date)
{
    return double(kEpoch.daysTo(date));
}

double toOADate(const QDateTime& dateTime)
{
    const qint64 days = kEpoch.daysTo(dateTime.date());
    const qint64 ms = dateTime.time().msecsSinceStartOfDay();
    const double fraction = double(ms) / double(kMsPerDay);
    // Before the epoch the integer part counts back but the fraction runs forward.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

OADateParts splitOADate(double oaDate)
{
    if (!std::isfinite(oaDate))
        return {};
    const double whole = std::trunc(oaDate);
    const double fraction = std::fabs(oaDate - whole);
    qint64 ms = qint64(std::llround(fraction * double(kMsPerDay)));
    qint64 days = qint64(whole);
    if (ms >= kMsPerDay) {
        // Rounded up to the next midnight; the time runs forward on both sides of the epoch.
        ms -= kMsPerDay;
        days += 1;
    }
    return {kEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms))};
}

QDateTime fromOADate(double oaDate)
{
    const OADateParts teile = splitOADate(oaDate);
    if (!teile.date.isValid())
        return {};
    return QDateTime(teile.date, teile.time);
}

} // namespace platform::automation
