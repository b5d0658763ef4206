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

int openAddressWithShell(const QString& address)
{
    // Only web pages: an address from a setting must not start a local program or file.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return 31;
    if (opener())
        return opener()(address);
    return QDesktopServices::openUrl(url) ? 33 : 31;
}

} // namespace platform::os
