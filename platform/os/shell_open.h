// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

#include <functional>

namespace platform::os
{
/// Opens a file or folder with the desktop's default program (the shell's open verb).
/// Answers the shell's result code: above 32 on success, 2 when the file does not exist,
/// 31 when no program could open it.
TESSARO_OS_EXPORT int openWithShell(const QString& linuxPath);

/// Opens a web address (http or https only) in the desktop's browser. Answers as
/// openWithShell: above 32 on success, 31 when the address is refused or nothing opened it.
TESSARO_OS_EXPORT int openAddressWithShell(const QString& address);

/// Tests catch the calls of both functions instead (the path or the address); an empty function restores the desktop.
using ShellOpener = std::function<int(const QString& linuxPath)>;
TESSARO_OS_EXPORT void setShellOpener(ShellOpener opener);

} // namespace platform::os
