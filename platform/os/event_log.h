// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

#include <functional>

namespace platform::os
{
/// The event identifier of the programs' error entries.
constexpr int EventIdFehler = 1001;

/// Writes an error entry to the system log (syslog, facility user, priority error) with the
/// program title as identifier and "Ereignis 1001: " in front of the text.
TESSARO_OS_EXPORT void writeEventLog(const QString& source, const QString& text, int eventId = EventIdFehler);

/// Tests catch the entries instead of the system log; an empty function restores syslog.
using EventLogSink = std::function<void(const QString& source, int eventId, const QString& text)>;
TESSARO_OS_EXPORT void setEventLogSink(EventLogSink sink);

} // namespace platform::os
