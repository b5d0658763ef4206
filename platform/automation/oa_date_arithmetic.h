// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"

#include <QtGlobal>

#include <optional>

namespace platform::automation
{

/// The units by which an automation date is moved: years, quarters, months, days (also counted
/// as days of the year or weekdays), weeks, hours, minutes and seconds.
enum class OADateInterval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

/// The automation date `count` units after `oaDate` (before it for a negative count), with
/// calendar arithmetic for the units of a day and longer; nothing when a calendar step leaves
/// the valid range.
TESSARO_AUTOMATION_EXPORT std::optional<double> addToOADate(double oaDate, OADateInterval interval, qint64 count);

/// Whole seconds since 30 Dec 1899 00:00 of an automation date.
TESSARO_AUTOMATION_EXPORT qint64 secondsOfOADate(double oaDate);

} // namespace platform::automation
