// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ereignis_schleife.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace
{

/// A plugin folder with the given platform themes installed.
QString pluginOrdnerMit(const QTemporaryDir& dir, const QString& name, const QStringList& themen)
{
    const QString ordner = dir.filePath(name);
    QDir().mkpath(ordner + QStringLiteral("/platformthemes"));
    for (const QString& thema : themen) {
        QFile f(ordner + QStringLiteral("/platformthemes/") + thema);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    return ordner;
}

} // namespace

TEST(EreignisSchleife, GlibNurWoEinGtkThemaGeladenWerdenKann)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ohneGtk = pluginOrdnerMit(
        dir, QStringLiteral("ohne"), {QStringLiteral("libqxdgdesktopportal.so"), QStringLiteral("libqt6ct.so")});
    const QString mitGtk = pluginOrdnerMit(dir, QStringLiteral("mit"), {QStringLiteral("libqgtk3.so")});
    const QString leer = dir.filePath(QStringLiteral("fehlt"));
    struct Fall
    {
        QString thema;
        QStringList ordner;
        bool glib;
    };
    const Fall fälle[] = {
        {{}, {}, false},
        {{}, {leer}, false},
        {{}, {ohneGtk}, false},
        {QStringLiteral("xdgdesktopportal"), {ohneGtk}, false},
        // an installed GTK theme may be chosen for a GTK desktop
        {{}, {mitGtk}, true},
        {{}, {ohneGtk, mitGtk}, true},
        // a GTK theme named: glib's loop whether its plugin is found or not
        {QStringLiteral("gtk3"), {}, true},
        {QStringLiteral("GTK2"), {ohneGtk}, true},
    };
    for (const Fall& fall : fälle)
        EXPECT_EQ(GlibSchleifeNötig(fall.thema, fall.ordner), fall.glib)
            << fall.thema.toStdString() << " " << fall.ordner.join(u',').toStdString();
}

TEST(EreignisSchleife, GesetzteWahlBleibtUndUmgebungKommtZurück)
{
    // The test program has no GTK theme beside it; a variable set beforehand is left as it is.
    const QByteArray vorher = qgetenv("QT_NO_GLIB");
    const bool warGesetzt = qEnvironmentVariableIsSet("QT_NO_GLIB");
    qputenv("QT_NO_GLIB", "");
    EreignisSchleifeWählen();
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_NO_GLIB"));
    EreignisSchleifeUmgebungZurücksetzen();
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_NO_GLIB")); // not ours to take back
    qunsetenv("QT_NO_GLIB");
    EreignisSchleifeWählen();
    // Qt's own loop where no GTK theme is installed (as here), else glib's, left unset.
    if (qEnvironmentVariableIsSet("QT_NO_GLIB")) {
        EXPECT_EQ(qgetenv("QT_NO_GLIB"), QByteArray("1"));
    }
    EreignisSchleifeUmgebungZurücksetzen();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
    if (warGesetzt)
        qputenv("QT_NO_GLIB", vorher);
}
