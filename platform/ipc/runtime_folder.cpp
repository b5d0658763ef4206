// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/runtime_folder.h"

#include "platform/automation/automation_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::ipc
{

// Picks the folder for the local sockets and checks that it belongs to this user before a path
// inside it is handed out. Both socket paths go through runtimeFolder(), which repeats the check
// on each call, so asking for a path may create the folder, tighten its mode or throw. The reason
// for a refusal goes to `error`, which must not be null.
bool ensurePrivateFolder(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    // Creates the last path component only, so a missing parent fails here.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QStringLiteral("Der Ordner %1 kann nicht angelegt werden: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info
    {
    };
    // lstat does not follow a symbolic link, so a link to a folder is refused too.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        *error = QStringLiteral("%1 ist kein Ordner.").arg(path);
        return false;
    }
    if (info.st_uid != ::getuid()) {
        *error = QStringLiteral("Der Ordner %1 gehört einem anderen Benutzer.").arg(path);
        return false;
    }
    // The root folder is never taken as a private folder: tightening it would lock out every
    // other user of the machine.
    if (QFileInfo(path).canonicalFilePath() == QLatin1String("/")) {
        *error = QStringLiteral("Der Ordner %1 kann kein privater Ordner sein.").arg(path);
        return false;
    }
    // Mode 0755 leaves 055 under the mask and is tightened to 0700; 0700 leaves 0 and stays.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        *error = QStringLiteral("Der Ordner %1 ist für andere Benutzer offen.").arg(path);
        return false;
    }
    return true;
}

QString runtimeFolder()
{
    QString folder = qEnvironmentVariable("TESSARO_RUNTIME_DIR");
    if (folder.isEmpty()) {
        const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
        folder = base.isEmpty() ? QStringLiteral("/tmp/tessaro-%1").arg(::getuid()) : base + QStringLiteral("/tessaro");
    }
    // Drops a trailing slash, with which lstat would follow a symbolic link.
    folder = QDir::cleanPath(folder);
    QString error;
    if (!ensurePrivateFolder(folder, &error))
        throw automation::AutomationError(-90000, error, QStringLiteral("Tessaro IPC"));
    return folder;
}

QString serverSocketPath()
{
    return runtimeFolder() + QStringLiteral("/server.sock");
}

QString workstationSocketPath()
{
    return runtimeFolder() + QStringLiteral("/workstation.sock");
}

} // namespace platform::ipc
