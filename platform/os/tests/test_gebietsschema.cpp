// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/gebietsschema.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace platform::os;

// Checks when a process takes its locale from the environment. The first test starts a helper
// program for each case, because the locale has to be read before an application object exists and
// this process already has one. The second runs in this process and expects the call to change
// nothing.
TEST(Gebietsschema, VorDerAnwendungAusDerUmgebung)
{
    struct Fall
    {
        const char* variable;
        const char* wert;
        const char* erwartet;
    };
    // The C library starts in "C"; the environment's locale is taken, by LC_ALL before LANG.
    const Fall fälle[] = {
        {"LC_ALL", "C.UTF-8", "vorher C nachher C.UTF-8\n"},
        {"LANG", "C.UTF-8", "vorher C nachher C.UTF-8\n"},
        {"LANG", "POSIX", "vorher C nachher C\n"},
    };
    for (const Fall& f : fälle) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Inherited variables would distort the case: LC_ALL overrides the single LC_ variables,
        // and those override LANG.
        for (const char* name :
            {"LC_ALL", "LANG", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES"})
            umgebung.remove(QString::fromLatin1(name));
        umgebung.insert(QString::fromLatin1(f.variable), QString::fromLatin1(f.wert));
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        programm.start(QCoreApplication::applicationDirPath() + QStringLiteral("/gebietsschema_start"), {});
        ASSERT_TRUE(programm.waitForFinished(30000)) << f.variable << "=" << f.wert;
        EXPECT_EQ(programm.exitCode(), 0);
        // "POSIX" is another name for "C", which is why that case reports "C" afterwards.
        EXPECT_EQ(programm.readAllStandardOutput().toStdString(), f.erwartet) << f.variable << "=" << f.wert;
    }
}

TEST(Gebietsschema, MitAnwendungBleibtQtsEinstellung)
{
    // The tests' QApplication has taken the locale; what was set after it stays.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    // Copied into a string, since a later setlocale call may overwrite the returned text.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    // Set against the environment on purpose: if the call below took LC_ALL, LC_CTYPE would no
    // longer be "C".
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    qputenv("LC_ALL", "C.UTF-8");
    GebietsschemaÜbernehmen();
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
    std::setlocale(LC_ALL, vorher.c_str());
}
