// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::os;

namespace
{
// Checks how Windows paths as the programs write them turn into Linux paths and back, using a
// small table of drives and shares. The fixture writes that table to an ini file in a temporary
// folder before each test and names the file in an environment variable, through which the path
// functions find it. The parameterized cases run both ways over one pair of spellings, while the
// tests of the case-insensitive lookup work on real files in the same temporary folder.
class Paths : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString ini = m_dir.filePath(QStringLiteral("plattform.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Laufwerke]\nD=/srv/daten/\n[Freigaben]\n\\\\srv\\kalvori=/mnt/kalvori\n");
        f.close();
        qputenv("TESSARO_PLATFORM_INI", QFile::encodeName(ini));
    }
    // The variable belongs to the whole process: left set, it would name a file that is deleted
    // together with m_dir.
    void TearDown() override { qunsetenv("TESSARO_PLATFORM_INI"); }
    QTemporaryDir m_dir;
};

struct PathCase
{
    const char* windows;
    const char* linux;
};

class PathConversion : public Paths, public testing::WithParamInterface<PathCase>
{
};

// Each pair must be the one spelling its path has on either side. A lower-case drive, for example,
// converts to Linux but does not come back as typed, so it is tested elsewhere.
TEST_P(PathConversion, GoesBothWays)
{
    EXPECT_EQ(toLinuxPath(QString::fromUtf8(GetParam().windows)), QString::fromUtf8(GetParam().linux));
    EXPECT_EQ(toWindowsPath(QString::fromUtf8(GetParam().linux)), QString::fromUtf8(GetParam().windows));
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    PathConversion,
    testing::Values(PathCase {"C:\\Inst\\kalVORI.ini", "/Inst/kalVORI.ini"},
        PathCase {"C:\\", "/"},
        PathCase {"D:\\Export\\", "/srv/daten/Export/"},
        PathCase {"D:\\", "/srv/daten/"},
        PathCase {"\\\\srv\\kalvori\\Programme", "/mnt/kalvori/Programme"},
        PathCase {"relativ\\datei.txt", "relativ/datei.txt"}));

TEST_F(Paths, ShownPathIsTheLinuxPathAndComesBackInTheProgramsForm)
{
    EXPECT_EQ(displayPath(QStringLiteral("D:\\Export\\a.exp")), QStringLiteral("/srv/daten/Export/a.exp"));
    EXPECT_EQ(programPath(QStringLiteral("/srv/daten/Export/a.exp")), QStringLiteral("D:\\Export\\a.exp"));
    // What the user typed in the programs' form or as a relative name stays as it is.
    EXPECT_EQ(programPath(QStringLiteral("D:\\x\\")), QStringLiteral("D:\\x\\"));
    EXPECT_EQ(programPath(QStringLiteral("name.exp")), QStringLiteral("name.exp"));
}

TEST_F(Paths, LeavesLinuxPathsAndMapsUnknownShares)
{
    EXPECT_EQ(toLinuxPath(QStringLiteral("/home/a/b.txt")), QStringLiteral("/home/a/b.txt"));
    EXPECT_EQ(toLinuxPath(QStringLiteral("d:\\x")), QStringLiteral("/srv/daten/x"));
    // A share missing from the table goes below /net as host, share and rest.
    EXPECT_EQ(toLinuxPath(QStringLiteral("\\\\andere\\f\\x")), QStringLiteral("/net/andere/f/x"));
    EXPECT_EQ(toLinuxPath(QStringLiteral("C:")), QStringLiteral("/"));
}

TEST_F(Paths, FindsNamesWithoutCase)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("Programme/Hilfen"));
    QFile f(m_dir.filePath(QStringLiteral("Programme/kalVORI.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(resolveCaseInsensitive(m_dir.filePath(QStringLiteral("programme/KALVORI.INI"))),
        m_dir.filePath(QStringLiteral("Programme/kalVORI.ini")));
    // Parts that exist get their real spelling; from the first missing one on, the name stays as
    // asked.
    EXPECT_EQ(resolveCaseInsensitive(m_dir.filePath(QStringLiteral("PROGRAMME/fehlt/x.txt"))),
        m_dir.filePath(QStringLiteral("Programme/fehlt/x.txt")));
    EXPECT_EQ(nativePath(toWindowsPath(m_dir.filePath(QStringLiteral("programme/hilfen/")))),
        m_dir.filePath(QStringLiteral("Programme/Hilfen/")));
    // Names that differ only in case: the first of the folder's sorted list.
    for (const char* name : {"Doppelt.txt", "DOPPELT.txt"}) {
        QFile d(m_dir.filePath(QStringLiteral("Programme/") + QLatin1String(name)));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    }
    // The expected name is taken from the folder listing itself, because which of the two
    // spellings sorts first is not fixed here.
    QString erster;
    for (const QString& e : QDir(m_dir.filePath(QStringLiteral("Programme"))).entryList(QDir::Files))
        if (erster.isEmpty() && e.compare(QStringLiteral("doppelt.txt"), Qt::CaseInsensitive) == 0)
            erster = e;
    EXPECT_EQ(resolveCaseInsensitive(m_dir.filePath(QStringLiteral("programme/doppelt.txt"))),
        m_dir.filePath(QStringLiteral("Programme/") + erster));
}

TEST_F(Paths, KnowsRoots)
{
    EXPECT_TRUE(isRootPath(QStringLiteral("C:\\")));
    EXPECT_TRUE(isRootPath(QStringLiteral("C:")));
    EXPECT_TRUE(isRootPath(QStringLiteral("\\\\srv\\")));
    EXPECT_FALSE(isRootPath(QStringLiteral("C:\\a")));
    EXPECT_FALSE(isRootPath(QStringLiteral("\\\\srv\\x\\y")));
}

} // namespace
