// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/shell_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace platform::os
{
namespace
{
// Turns shell folder numbers into paths, partly Qt's standard locations and partly fixed system
// folders, and answers the temporary folder, the user's login name and the program's own place.
// The program functions work with or without a QCoreApplication. runtimeFolder also creates its
// folder and needs loginName only when Qt names no runtime location.
QString location(QStandardPaths::StandardLocation which)
{
    QString p = QStandardPaths::writableLocation(which);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}
} // namespace

QString specialFolder(int shellFolder)
{
    switch (shellFolder) {
    case ShellFolder::Desktop:
    case ShellFolder::DesktopDirectory:
        return location(QStandardPaths::DesktopLocation);
    case ShellFolder::Programs:
        return location(QStandardPaths::ApplicationsLocation);
    case ShellFolder::Personal:
        return location(QStandardPaths::DocumentsLocation);
    case ShellFolder::AppData:
        return location(QStandardPaths::GenericConfigLocation);
    case ShellFolder::LocalAppData:
        return location(QStandardPaths::GenericDataLocation);
    case ShellFolder::CommonAppData:
        return QStringLiteral("/var/lib");
    case ShellFolder::Windows:
        return QStringLiteral("/etc");
    case ShellFolder::System:
        return QStringLiteral("/usr/bin");
    case ShellFolder::ProgramFiles:
    case ShellFolder::ProgramFilesX86:
        return QStringLiteral("/opt");
    case ShellFolder::MyPictures:
        return location(QStandardPaths::PicturesLocation);
    default:
        return {};
    }
}

QString tempFolder()
{
    QString p = QDir::tempPath();
    // The size test leaves the root folder "/" whole.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

QString loginName()
{
    struct passwd pw
    {
    };
    struct passwd* result = nullptr;
    char buffer[4096];
    // A user without an entry also answers 0, but with a null `result`, so both are tested. The
    // name lies in `buffer` and must be copied before returning.
    if (::getpwuid_r(::geteuid(), &pw, buffer, sizeof buffer, &result) == 0 && result && result->pw_name)
        return QString::fromLocal8Bit(result->pw_name);
    return qEnvironmentVariable("USER");
}

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object the kernel's link to the running executable gives the path.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString programName()
{
    const QString file = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                      : QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    // Only the last extension goes: "tool.v2.bin" gives "tool.v2".
    return QFileInfo(file).completeBaseName();
}

QString runtimeFolder()
{
    QString p = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (p.isEmpty())
        p = QDir::tempPath() + QStringLiteral("/runtime-") + loginName();
    QDir().mkpath(p);
    // Set on each call, so a folder that already existed is narrowed to its owner too.
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return p;
}

} // namespace platform::os
