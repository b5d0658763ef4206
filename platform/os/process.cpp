// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::os
{
namespace
{
// Starts, lists and ends processes, with /proc as the source for what runs. readProcess fills one
// entry, listProcesses calls it for each numbered folder, and processesOfProgram narrows that list
// to the caller's user and one program file. endProcess asks with SIGTERM, polls isProcessRunning
// and resorts to SIGKILL when the grace time is over.
bool readProcess(qint64 pid, ProcessInfo& info)
{
    const QString base = QStringLiteral("/proc/") + QString::number(pid);
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(base).constData(), &st) != 0)
        return false;
    info.pid = pid;
    info.uid = st.st_uid;
    info.executable = QFile::symLinkTarget(base + QStringLiteral("/exe"));
    // A replaced program file shows as "path (deleted)".
    if (info.executable.endsWith(QStringLiteral(" (deleted)")))
        info.executable.chop(10);
    // The exe link cannot be read for kernel threads or, without the rights, for other users'
    // processes; the name then comes from comm, which the kernel cuts to 15 characters.
    if (!info.executable.isEmpty()) {
        info.name = QFileInfo(info.executable).fileName();
    } else {
        QFile comm(base + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            info.name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    }
    return true;
}
} // namespace

qint64 startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder, QString* error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    qint64 pid = -1;
    if (!process.startDetached(&pid)) {
        if (error)
            *error = QStringLiteral("Das Programm \"") + program + QStringLiteral("\" kann nicht gestartet werden: ")
                + process.errorString();
        return -1;
    }
    return pid;
}

QList<ProcessInfo> listProcesses()
{
    QList<ProcessInfo> result;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        bool ok = false;
        const qint64 pid = e.toLongLong(&ok);
        ProcessInfo info;
        // Skips names that are no numbers, such as "self", and processes that ended since the
        // folder was listed.
        if (ok && readProcess(pid, info))
            result << info;
    }
    return result;
}

QList<ProcessInfo> processesOfProgram(const QString& linuxProgramPath)
{
    // The exe link holds the resolved path, so symbolic links in the wanted path must be resolved
    // before comparing. A missing file gives an empty path and thus no matches.
    const QString wanted = QFileInfo(linuxProgramPath).canonicalFilePath();
    const uint me = ::geteuid();
    QList<ProcessInfo> result;
    if (wanted.isEmpty())
        return result;
    for (const ProcessInfo& p : listProcesses()) {
        if (p.uid == me && p.executable == wanted)
            result << p;
    }
    return result;
}

bool isProcessRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    QFile stat(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // A zombie has ended; only its parent has not collected it yet.
    const QByteArray line = stat.readAll();
    // The program name in parentheses may itself hold ")", so the last one counts: in "123 (a) b)
    // Z 1" it is at 9 and the state at 11.
    const qsizetype close = line.lastIndexOf(')');
    return !(close > 0 && close + 2 < line.size() && line.at(close + 2) == 'Z');
}

bool endProcess(qint64 pid, int graceMs)
{
    ProcessInfo info;
    // A number of 0 or below must not reach kill, which would signal whole process groups; it
    // counts as ended, like a process no longer found.
    if (pid <= 0 || !readProcess(pid, info))
        return true;
    if (info.uid != ::geteuid())
        return false;
    // The signal also fails when the process ended just before, which is still success.
    if (::kill(pid_t(pid), SIGTERM) != 0)
        return !isProcessRunning(pid);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < graceMs) {
        if (!isProcessRunning(pid))
            return true;
        QThread::msleep(20);
    }
    ::kill(pid_t(pid), SIGKILL);
    // SIGKILL takes effect only after kill returns, so up to another second is spent waiting for
    // the end.
    timer.restart();
    while (timer.elapsed() < 1000) {
        if (!isProcessRunning(pid))
            return true;
        QThread::msleep(10);
    }
    return !isProcessRunning(pid);
}

qint64 currentProcessId()
{
    return ::getpid();
}

} // namespace platform::os
