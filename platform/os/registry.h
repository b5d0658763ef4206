// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

#include <optional>

namespace platform::os
{
enum class RegistryHive { CurrentUser, LocalMachine, ClassesRoot };

/// Reads one of the few registry values the programs look up (the places of outside tools).
/// They are kept in the platform configuration file, in a section named after hive and key:
///
///     [HKEY_CURRENT_USER\SOFTWARE\7-Zip]
///     Path=/usr/lib/p7zip
///
/// nullopt when the value is not there. The registry is only ever read.
TESSARO_OS_EXPORT std::optional<QString> readRegistryValue(
    RegistryHive hive, const QString& key, const QString& valueName);

} // namespace platform::os
