// SPDX-License-Identifier: GPL-3.0-or-later
// The one main of every test executable: a QApplication on the offscreen platform (unless the
// environment names another), then GoogleTest. Layers that need more (scripted message boxes)
// add a GoogleTest environment of their own from a static initializer.
#include "testsupport/test_umgebung.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // HOME, the XDG folders and TMPDIR in a folder of the process's own below the build's test
    // folder: no test meets the user's folders, the system's temporary folder or another test.
    testsupport::TestUmgebungEinrichten(QStringLiteral(TESSARO_TEST_UMGEBUNG_ORDNER));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The screen the pictures of the form tests are taken on (scripts/dialog-bilder): CTest
    // hands every test the bare offscreen platform, whose screen is 800 by 800 pixels.
    if (const QByteArray bildschirm = qgetenv("TESSARO_BILDSCHIRM_DATEI");
        !bildschirm.isEmpty() && qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + bildschirm);
    // Every test runs in the same time zone and locale, whatever the machine's. Set here: the
    // test discovery hands only the first variable of the build's environment list on.
    qputenv("TZ", "Europe/Berlin");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    // The stand-in keeps each kind of demo installation it builds and copies it for the next
    // tests of this build, which then start in a tenth of the time (an empty value turns it off).
    if (!qEnvironmentVariableIsSet("TESSARO_DEMO_VORLAGEN"))
        qputenv("TESSARO_DEMO_VORLAGEN", TESSARO_DEMO_VORLAGEN_ORDNER);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
