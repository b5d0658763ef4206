// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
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

/// The entry of an error that a catch goes on after: "wo: Fehler n: text".
TESSARO_OS_EXPORT QString fehlerEintrag(const QString& wo, const automation::AutomationError& fehler);

/// Writes the error that a catch goes on after as an error entry, with the program's name as
/// source: the reporting path of code below the dialogs (server, threads, timers, the
/// workstation's own services), where no box may wait for a user.
TESSARO_OS_EXPORT void fehlerProtokollieren(const QString& wo, const automation::AutomationError& fehler);

/// The same for the exception being handled (call it inside a catch): an automation error with
/// its number and text, any other exception with its text.
TESSARO_OS_EXPORT void ausnahmeProtokollieren(const QString& wo);

/// True for the errors a value's conversion raises: a text that is no number or date (13), a
/// number beyond the target's range (6) and a Null (94).
TESSARO_OS_EXPORT bool istUmwandlungsFehler(const automation::AutomationError& fehler);

/// For a catch of a value's conversion that goes on with a default: true for a conversion's
/// error; any other error is written as an error entry with `wo` (fehlerProtokollieren).
TESSARO_OS_EXPORT bool umwandlungOderProtokollieren(const QString& wo, const automation::AutomationError& fehler);

/// Tests catch the entries instead of the system log; an empty function restores syslog.
using EventLogSink = std::function<void(const QString& source, int eventId, const QString& text)>;
TESSARO_OS_EXPORT void setEventLogSink(EventLogSink sink);

} // namespace platform::os
