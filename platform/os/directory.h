// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>
#include <QStringList>

namespace platform::os
{
/// The platform's file attribute bits as the programs pass them.
namespace FileAttribute
{
constexpr int Normal = 0;
constexpr int ReadOnly = 1;
constexpr int Hidden = 2; ///< names that begin with "."
constexpr int System = 4;
constexpr int Directory = 16;
} // namespace FileAttribute

/// Whether a name matches a Windows wildcard pattern ("*", "?"; without regard to case; "*.*"
/// matches every name and "name.*" also the name without extension). Other characters, "["
/// included, stand for themselves.
TESSARO_OS_EXPORT bool matchesWildcard(const QString& pattern, const QString& name);

/// The names in a folder that match the pattern (an empty pattern matches all), sorted by name:
/// files, and with FileAttribute::Directory in `attributes` folders too; hidden names only with
/// FileAttribute::Hidden. "." and ".." are never listed. A missing folder gives no names.
TESSARO_OS_EXPORT QStringList findEntries(const QString& linuxFolder, const QString& pattern, int attributes);
/// The subfolders only.
TESSARO_OS_EXPORT QStringList findFolders(const QString& linuxFolder, const QString& pattern);

} // namespace platform::os
