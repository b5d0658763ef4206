// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform::os
{
namespace
{
ShellOpener& opener()
{
    static ShellOpener o;
    return o;
}
} // namespace

void setShellOpener(ShellOpener o)
{
    opener() = std::move(o);
}

int openWithShell(const QString& linuxPath)
{
    if (opener())
        return opener()(linuxPath);
    if (!QFileInfo::exists(linuxPath))
        return 2;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(linuxPath)) ? 33 : 31;
}

} // namespace platform::os
