// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/windows_pfade.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework::base::WindowsPfade;
using platform::automation::Variant;
namespace H = framework::base::HelferVerzeichnisDatei;

namespace
{
// Checks the path helpers against real files in temporary folders: the files are created under
// Linux paths, and the answers are compared in Windows form, which this function produces. The
// fixture points the program folder at a prepared place and saves PATH. The installed readers and
// PATH belong to the whole process, so the fixture puts them back after each of its tests.
QString windows(const QString& linux)
{
    return PfadMitBackslash(platform::os::toWindowsPath(linux));
}

void touch(const QString& linuxPath)
{
    // Opening a QFile for writing creates the file but not its folders, so the parent path has to
    // exist first.
    QDir().mkpath(QFileInfo(linuxPath).absolutePath());
    QFile f(linuxPath);
    // A failed assertion returns from this helper only; the calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(WindowsPfade, PfadMitBackslashEndsFoldersWithOneBackslash)
{
    // The last two rows hold a zero character: one is cut to C:\Temp and then gets its backslash,
    // the other is cut to nothing and stays empty.
    const struct
    {
        QString in, out;
    } cases[] = {
        {QStringLiteral("C:\\Temp"), QStringLiteral("C:\\Temp\\")},
        {QStringLiteral("C:\\Temp\\"), QStringLiteral("C:\\Temp\\")},
        {QString(), QString()},
        {QStringLiteral("C:\\Temp") + QChar(0) + QStringLiteral("Rest"), QStringLiteral("C:\\Temp\\")},
        {QChar(0) + QStringLiteral("Rest"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PfadMitBackslash(c.in), c.out) << c.in.toStdString();
}

TEST(WindowsPfade, DateiImVerzeichnisSuchenDropsLeadingComponents)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("c.exe")));
    const QString folder = platform::os::toWindowsPath(dir.path());
    // Without a trailing "\" the folder gets one; the third try (c.exe alone) finds the file.
    EXPECT_EQ(DateiImVerzeichnisSuchen(QStringLiteral("a\\b\\c.exe"), folder), windows(dir.path()) + "c.exe");
    EXPECT_EQ(DateiImVerzeichnisSuchen(QStringLiteral("a\\b\\d.exe"), folder), QString());
    // Now b\c.exe exists as well and is tried before c.exe, so the second try wins over the third.
    touch(dir.filePath(QStringLiteral("b/c.exe")));
    EXPECT_EQ(DateiImVerzeichnisSuchen(QStringLiteral("a\\b\\c.exe"), folder), windows(dir.path()) + "b\\c.exe");
}

class ProgrammSuche : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldPath = qgetenv("PATH");
        // The reader captures this and uses dir at each call, so TearDown must remove it before
        // the fixture is destroyed. The client folder does not exist until tool() creates it.
        setProgrammVerzeichnisLeser([this] { return windows(dir.filePath(QStringLiteral("client"))); });
    }
    void TearDown() override
    {
        qputenv("PATH", oldPath);
        setProgrammVerzeichnisLeser({});
        setEinstellungLeser({});
    }
    QString tool(const QString& folder)
    {
        const QString p = dir.filePath(folder + QStringLiteral("/tessaro-suchwerkzeug.exe"));
        touch(p);
        return windows(QFileInfo(p).absolutePath()) + QStringLiteral("tessaro-suchwerkzeug.exe");
    }
    QTemporaryDir dir;
    QByteArray oldPath;
};

TEST_F(ProgrammSuche, TheSettingsFolderComesBeforeTheProgramFolder)
{
    const QString inClient = tool(QStringLiteral("client"));
    const QString inSetting = tool(QStringLiteral("einstellung"));
    QString asked;
    setEinstellungLeser([&](const QString& name) {
        asked = name;
        return platform::os::toWindowsPath(dir.filePath(QStringLiteral("einstellung")));
    });
    // No folder here has a Werkzeug subfolder, so both hits come from the second try, without the
    // first component.
    const QString rel = QStringLiteral("Werkzeug\\tessaro-suchwerkzeug.exe");
    EXPECT_EQ(ProgrammSuchen(rel, Variant(QStringLiteral("Pfad_Werkzeug"))), inSetting);
    EXPECT_EQ(asked, QStringLiteral("Pfad_Werkzeug"));
    // Without a setting name the program folder answers.
    EXPECT_EQ(ProgrammSuchen(rel), inClient);
}

TEST_F(ProgrammSuche, SearchPathIsReadFromItsLastEntry)
{
    // Both folders hold the tool, so the result tells which entry was searched first.
    tool(QStringLiteral("pfad1"));
    const QString last = tool(QStringLiteral("pfad2"));
    qputenv("PATH",
        (dir.filePath(QStringLiteral("pfad1")) + QLatin1Char(':') + dir.filePath(QStringLiteral("pfad2")))
            .toLocal8Bit());
    EXPECT_EQ(ProgrammSuchen(QStringLiteral("tessaro-suchwerkzeug.exe")), last);
    // The folder leer is never created, and the client folder holds no tool in this test.
    qputenv("PATH", dir.filePath(QStringLiteral("leer")).toLocal8Bit());
    EXPECT_EQ(ProgrammSuchen(QStringLiteral("tessaro-suchwerkzeug.exe")), QString());
}

TEST(WindowsPfade, ArbeitsVerzeichnisIsTheGivenFolderOnTheServerMachineOnly)
{
    QTemporaryDir dir;
    const QString program = windows(dir.path());
    H::setProgrammVerzeichnis(program, QStringLiteral("test"));
    const QString given = QStringLiteral("D:\\Ausgabe\\");
    // Without the marker file in the program folder the answer is the documents or the temporary
    // folder.
    EXPECT_NE(ArbeitsVerzeichnis(given), given);
    touch(dir.filePath(QStringLiteral("kalVORI Datenbank Management System.exe")));
    EXPECT_EQ(ArbeitsVerzeichnis(given), given);
    H::setProgrammVerzeichnis(QString(), QString());
}

} // namespace
