// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/registry.h"

#include "platform/os/event_log.h"
#include "platform/os/paths.h"
#include "platform/os/profile_file.h"

namespace platform::os
{
// Answers a registry lookup from the platform configuration file, using hive name, backslash and
// key without leading backslashes as the section; values are cut to 255 characters, and an
// exception is logged and answered as nullopt.
std::optional<QString> readRegistryValue(RegistryHive hive, const QString& key, const QString& valueName)
{
    // Indexed by the enum's number, so the order must match RegistryHive.
    static const char* const hiveNames[] = {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_CLASSES_ROOT"};
    QString k = key;
    while (k.startsWith(QLatin1Char('\\')))
        k.remove(0, 1);
    const QString section = QString::fromLatin1(hiveNames[int(hive)]) + QLatin1Char('\\') + k;
    try {
        return readProfileString(platformConfigPath(), section, valueName, 255);
    } catch (...) {
        platform::os::ausnahmeProtokollieren(QStringLiteral("Wert der Konfiguration"));
        return std::nullopt;
    }
}

} // namespace platform::os
