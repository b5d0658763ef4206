// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/event_log.h"

#include <mutex>
#include <syslog.h>

namespace platform::os
{
namespace
{
std::mutex sinkMutex;
EventLogSink& sink()
{
    static EventLogSink s;
    return s;
}
} // namespace

void setEventLogSink(EventLogSink s)
{
    std::lock_guard lock(sinkMutex);
    sink() = std::move(s);
}

void writeEventLog(const QString& source, const QString& text, int eventId)
{
    {
        std::lock_guard lock(sinkMutex);
        if (sink()) {
            sink()(source, eventId, text);
            return;
        }
    }
    // openlog keeps the pointer: the identifier must outlive the call.
    static std::mutex logMutex;
    static QByteArray ident;
    std::lock_guard lock(logMutex);
    ident = source.toUtf8();
    ::openlog(ident.constData(), LOG_PID, LOG_USER);
    QString line = QStringLiteral("Ereignis %1: ").arg(eventId) + text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    ::syslog(LOG_ERR, "%s", line.toUtf8().constData());
    ::closelog();
}

} // namespace platform::os
