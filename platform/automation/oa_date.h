// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"

#include <QDateTime>

namespace platform::automation
{

/// The automation date: days since 30 Dec 1899 00:00, the time of day as the fraction. Before
/// that day the integer part counts back while the fraction still runs forward
/// (-1.25 is 29 Dec 1899 06:00). Times are local times without a zone; milliseconds are rounded.
TESSARO_AUTOMATION_EXPORT double toOADate(const QDateTime& dateTime);
TESSARO_AUTOMATION_EXPORT double toOADate(const QDate& date);
TESSARO_AUTOMATION_EXPORT QDateTime fromOADate(double oaDate);

/// The calendar day and the time of day of an automation date as they stand: no local time is
/// looked up (which costs a time-zone read per call), and a time inside a clock change keeps its
/// hour. The date is invalid for a value that is not finite.
struct OADateParts
{
    QDate date;
    QTime time;
};
TESSARO_AUTOMATION_EXPORT OADateParts splitOADate(double oaDate);

/// The valid range of automation dates: 1 Jan 100 … 31 Dec 9999.
constexpr double MinOADate = -657434.0;
constexpr double MaxOADate = 2958465.99999999;

} // namespace platform::automation
