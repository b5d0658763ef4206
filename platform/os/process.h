// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::os
{
/// One running process as /proc shows it.
struct ProcessInfo
{
    qint64 pid = 0;
    QString executable; ///< the target of /proc/<pid>/exe; empty when it cannot be read
    QString name; ///< the file name of the executable, or the kernel's short name
    uint uid = 0;
};

/// Starts a program with its arguments as a list (never through a shell), detached from this
/// process. Answers the process id, or -1 with a German description in `error`.
TESSARO_OS_EXPORT qint64 startProgram(
    const QString& program, const QStringList& arguments, const QString& workingFolder = {}, QString* error = nullptr);

/// Every process of the system that this user may inspect.
TESSARO_OS_EXPORT QList<ProcessInfo> listProcesses();
/// The processes of the same user whose executable is the given program file.
TESSARO_OS_EXPORT QList<ProcessInfo> processesOfProgram(const QString& linuxProgramPath);
TESSARO_OS_EXPORT bool isProcessRunning(qint64 pid);
/// Asks a process of the same user to end (SIGTERM) and, when it is still there after
/// `graceMs`, ends it (SIGKILL). True when it is gone. Other users' processes are refused.
TESSARO_OS_EXPORT bool endProcess(qint64 pid, int graceMs = 1000);
TESSARO_OS_EXPORT qint64 currentProcessId();

} // namespace platform::os
