// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/event_log.h"

#include <QCoreApplication>

#include <exception>
#include <mutex>
#include <syslog.h>

namespace platform::os
{
namespace
{
// Turns errors into text entries and sends them through writeEventLog, which hands them to an
// installed sink or else to syslog. The reporting functions differ only in how they obtain the
// text; programmQuelle supplies their source. sinkMutex guards the sink both when it is replaced
// and when it is called.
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
        // The lock stays held while the sink runs, so entries arrive one at a time. A sink must
        // not call writeEventLog or setEventLogSink itself, since std::mutex is not recursive.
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
    // Assigned only under logMutex: another thread changing it before closelog could free the text
    // syslog still points to.
    ident = source.toUtf8();
    ::openlog(ident.constData(), LOG_PID, LOG_USER);
    QString line = QStringLiteral("Ereignis %1: ").arg(eventId) + text;
    // Keeps an entry on one line; a CR LF pair becomes two blanks. A sink gets the text unchanged.
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    ::syslog(LOG_ERR, "%s", line.toUtf8().constData());
    ::closelog();
}

QString fehlerEintrag(const QString& wo, const automation::AutomationError& fehler)
{
    return wo + QStringLiteral(": Fehler ") + QString::number(fehler.number()) + QStringLiteral(": ")
        + fehler.description();
}

namespace
{
QString programmQuelle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("tessaro") : name;
}
} // namespace

void fehlerProtokollieren(const QString& wo, const automation::AutomationError& fehler)
{
    writeEventLog(programmQuelle(), fehlerEintrag(wo, fehler));
}

bool istUmwandlungsFehler(const automation::AutomationError& fehler)
{
    namespace R = automation::RuntimeError;
    const qint32 n = fehler.number();
    return n == R::TypeMismatch || n == R::Overflow || n == R::InvalidUseOfNull;
}

bool umwandlungOderProtokollieren(const QString& wo, const automation::AutomationError& fehler)
{
    if (istUmwandlungsFehler(fehler))
        return true;
    fehlerProtokollieren(wo, fehler);
    return false;
}

void ausnahmeProtokollieren(const QString& wo)
{
    try {
        // Raises the current exception again so that the handlers below can sort it by type; with
        // none being handled, this ends the program through std::terminate.
        throw;
    } catch (const automation::AutomationError& fehler) {
        fehlerProtokollieren(wo, fehler);
    } catch (const std::exception& fehler) {
        writeEventLog(programmQuelle(), wo + QStringLiteral(": Fehler: ") + QString::fromLocal8Bit(fehler.what()));
    } catch (...) {
        writeEventLog(programmQuelle(), wo + QStringLiteral(": Fehler unbekannter Art"));
    }
}

} // namespace platform::os
