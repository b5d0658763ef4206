// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

/// The folders and names the platform knows, as Linux paths without a trailing "/".
namespace platform::os
{
/// The shell folder numbers the programs use.
namespace ShellFolder
{
constexpr int Desktop = 0;
constexpr int Programs = 2; ///< the start menu's programs: the desktop entries folder
constexpr int Personal = 5; ///< the user's documents
constexpr int DesktopDirectory = 16;
constexpr int AppData = 26;
constexpr int LocalAppData = 28;
constexpr int CommonAppData = 35;
constexpr int Windows = 36;
constexpr int System = 37;
constexpr int ProgramFiles = 38;
constexpr int MyPictures = 39;
constexpr int ProgramFilesX86 = 42;
} // namespace ShellFolder

/// The XDG folder that stands for a shell folder number; empty for numbers without one.
TESSARO_OS_EXPORT QString specialFolder(int shellFolder);
/// The user's temporary folder.
TESSARO_OS_EXPORT QString tempFolder();
/// The login name of the user the process runs as (never cut short).
TESSARO_OS_EXPORT QString loginName();
/// The folder of the running program file and its name without extension.
TESSARO_OS_EXPORT QString programFolder();
TESSARO_OS_EXPORT QString programName();
/// The per-user runtime folder (XDG_RUNTIME_DIR, mode 0700), for sockets and lock files.
TESSARO_OS_EXPORT QString runtimeFolder();

} // namespace platform::os
