// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/oa_date_arithmetic.h"

#include "platform/automation/oa_date.h"

#include <cmath>

namespace platform::automation
{

namespace
{
// Shifts automation dates by an interval. Calendar units go through QDateTime, while hours,
// minutes and seconds are added to a linear count of seconds that is then turned back into a date
// value.
double fromSeconds(qint64 s)
{
    // Rounds down to the earlier day, so the remainder is never negative: -64800 gives day -1 and
    // 21600 seconds left, hence -1.25.
    const qint64 day = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    const double fraction = double(s - day * 86400) / 86400.0;
    // Before 30 Dec 1899 the integer part counts back while the fraction runs forward.
    return day >= 0 ? double(day) + fraction : double(day) - fraction;
}
} // namespace

qint64 secondsOfOADate(double oaDate)
{
    // The fraction counts forward also before 30 Dec 1899.
    const double whole = std::trunc(oaDate);
    // The absolute value makes the time count forward: -1.25 becomes -86400 + 21600 = -64800.
    const double frac = std::fabs(oaDate - whole);
    return qint64(whole) * 86400 + qint64(std::llround(frac * 86400.0));
}

std::optional<double> addToOADate(double oaDate, OADateInterval interval, qint64 count)
{
    const QDateTime dt = fromOADate(oaDate);
    QDateTime result;
    switch (interval) {
    case OADateInterval::Year:
        result = dt.addYears(int(count));
        break;
    case OADateInterval::Quarter:
        result = dt.addMonths(int(count * 3));
        break;
    // Qt moves a day the target month lacks to that month's last day, so 31 January plus one month
    // ends in February.
    case OADateInterval::Month:
        result = dt.addMonths(int(count));
        break;
    case OADateInterval::DayOfYear:
    case OADateInterval::Day:
    case OADateInterval::Weekday:
        result = dt.addDays(count);
        break;
    case OADateInterval::Week:
        result = dt.addDays(count * 7);
        break;
    case OADateInterval::Hour:
        return fromSeconds(secondsOfOADate(oaDate) + count * 3600);
    case OADateInterval::Minute:
        return fromSeconds(secondsOfOADate(oaDate) + count * 60);
    case OADateInterval::Second:
        return fromSeconds(secondsOfOADate(oaDate) + count);
    }
    const double out = toOADate(result);
    // A date that is not finite arrives here as an invalid result and yields no value.
    if (!result.isValid() || out < MinOADate || out > MaxOADate)
        return std::nullopt;
    return out;
}

} // namespace platform::automation
