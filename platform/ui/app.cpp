// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace platform::ui
{

namespace
{

// Empty stands for "not set": setting an empty title brings back the program file's name.
QString g_title;
bool g_prevInstance = false;

// A part that is absent or not a plain number counts as 0: "2.5" gives 2, 5 and 0, and "1.4.3b"
// has revision 0.
int versionPart(int index)
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    return index < parts.size() ? parts.at(index).toInt() : 0;
}

} // namespace

QString App::EXEName()
{
    const QString file = QCoreApplication::applicationFilePath();
    // Only the last extension is dropped, so "a.b.exe" gives "a.b".
    if (!file.isEmpty())
        return QFileInfo(file).completeBaseName();
    return QCoreApplication::applicationName();
}

QString App::Path()
{
    return QCoreApplication::applicationDirPath();
}

QString App::Title()
{
    return g_title.isEmpty() ? EXEName() : g_title;
}

void App::setTitle(const QString& title)
{
    g_title = title;
}

bool App::PrevInstance()
{
    return g_prevInstance;
}

void App::setPrevInstance(bool previous)
{
    g_prevInstance = previous;
}

int App::Major()
{
    return versionPart(0);
}

int App::Minor()
{
    return versionPart(1);
}

int App::Revision()
{
    return versionPart(2);
}

} // namespace platform::ui
