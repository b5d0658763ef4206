// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <ctime>

namespace platform::os
{

/// Names the system's time zone file in TZ when TZ is unset, so that every local-time
/// conversion uses the zone the C library read once: with TZ unset it checks the zone file
/// again on every conversion (a file-system call per date shown). The zone stays the same.
/// Call it at the start of main, before any thread runs; it changes nothing when TZ is set or
/// the system has no zone file. Inline, so that every program and benchmark can call it without
/// linking another library.
inline void ZeitzoneFesthalten()
{
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime")))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

} // namespace platform::os
