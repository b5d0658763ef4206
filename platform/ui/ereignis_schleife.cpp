// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ereignis_schleife.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace platform::ui
{

namespace
{

constexpr char kOhneGlib[] = "QT_NO_GLIB";

/// Set by EreignisSchleifeWählen, taken back by EreignisSchleifeUmgebungZurücksetzen.
bool g_gesetzt = false;

/// Where Qt looks for plugins: its own folder, QT_PLUGIN_PATH and the program's folder.
QStringList pluginOrdner()
{
    QStringList ordner {QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    ordner += qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    const QFileInfo programm(QStringLiteral("/proc/self/exe"));
    if (programm.exists())
        ordner << QFileInfo(programm.symLinkTarget()).absolutePath();
    return ordner;
}

} // namespace

bool GlibSchleifeNötig(const QString& plattformThema, const QStringList& pluginOrdner)
{
    if (plattformThema.contains(QLatin1String("gtk"), Qt::CaseInsensitive))
        return true;
    for (const QString& ordner : pluginOrdner) {
        const QDir themen(QDir(ordner).filePath(QStringLiteral("platformthemes")));
        if (!themen.entryList({QStringLiteral("*gtk*")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

void EreignisSchleifeWählen()
{
    if (qEnvironmentVariableIsSet(kOhneGlib))
        return;
    if (GlibSchleifeNötig(qEnvironmentVariable("QT_QPA_PLATFORMTHEME"), pluginOrdner()))
        return;
    // Before any thread runs: the environment is not changed under a reader.
    qputenv(kOhneGlib, "1");
    g_gesetzt = true;
}

void EreignisSchleifeUmgebungZurücksetzen()
{
    if (!std::exchange(g_gesetzt, false))
        return;
    // The variable came last into the environment: taking it out moves no other entry under a
    // thread that reads the environment meanwhile.
    qunsetenv(kOhneGlib);
}

} // namespace platform::ui
