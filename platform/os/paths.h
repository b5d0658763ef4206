// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

/// The one place where the programs' Windows-style paths ("C:\Inst\kalVORI.ini",
/// "\\server\share\x") meet Linux paths, so that the routines above keep their string logic.
///
/// Drive letters and share roots map to Linux folders through the platform configuration file
/// (sections "Laufwerke", e.g. C=/srv/kalvori, and "Freigaben", e.g. \\srv\daten=/mnt/daten).
/// Without an entry every drive letter is the root "/", and a share \\server\name is
/// /net/server/name (the automounter's host map).
namespace platform::os
{
/// The platform configuration file: $TESSARO_PLATFORM_INI, else
/// $XDG_CONFIG_HOME/tessaro/plattform.ini. It holds the drive and share table, the registry
/// values the programs read and the card reader's stand-in file.
TESSARO_OS_EXPORT QString platformConfigPath();

/// A Windows path as a Linux path ("\" becomes "/", drive and share roots are mapped). A text
/// that holds no "\" and no drive letter is returned as it is.
TESSARO_OS_EXPORT QString toLinuxPath(const QString& windowsPath);
/// A Linux path in the programs' form: an absolute path gets its drive letter (the longest
/// mapped root that holds it), "/" becomes "\". A trailing "/" stays as a trailing "\".
TESSARO_OS_EXPORT QString toWindowsPath(const QString& linuxPath);

/// The path as it exists on disk when it exists with other letter case ("kalvori.ini" finds
/// "kalVORI.ini"); components that exist as given are kept, a missing one ends the search and
/// the rest stays as given.
TESSARO_OS_EXPORT QString resolveCaseInsensitive(const QString& linuxPath);

/// toLinuxPath followed by resolveCaseInsensitive: the path to hand to the file system.
TESSARO_OS_EXPORT QString nativePath(const QString& anyPath);

/// A path as the user sees it: the Linux path where the file goes (toLinuxPath), so that no
/// box or field shows a drive letter of the programs' form.
TESSARO_OS_EXPORT QString displayPath(const QString& anyPath);
/// A path the user typed or was shown, back in the programs' form (toWindowsPath): a path
/// typed in that form already stays as it is.
TESSARO_OS_EXPORT QString programPath(const QString& shownPath);

/// Whether the Windows path is a drive root ("C:", "C:\") or a share root ("\\srv\", "\\srv\x\").
TESSARO_OS_EXPORT bool isRootPath(const QString& windowsPath);

} // namespace platform::os
