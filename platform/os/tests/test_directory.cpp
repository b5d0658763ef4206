// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/directory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::os;

namespace
{
// Checks wildcard matching and the listing of folders. The pattern cases are rows of a table that
// a parameterized test runs one by one; the listing is checked against real entries in a temporary
// folder.
struct WildcardCase
{
    const char* pattern;
    const char* name;
    bool matches;
};

class Wildcard : public testing::TestWithParam<WildcardCase>
{
};

TEST_P(Wildcard, MatchesLikeTheFileSearch)
{
    EXPECT_EQ(
        matchesWildcard(QString::fromUtf8(GetParam().pattern), QString::fromUtf8(GetParam().name)), GetParam().matches);
}

// The less obvious rules: "*.*" and "name.*" also match names without a dot, case is ignored,
// brackets are ordinary characters, and the pattern must cover the whole name, so "*.xsd" does not
// match "schema.xsd.bak".
INSTANTIATE_TEST_SUITE_P(Faelle,
    Wildcard,
    testing::Values(WildcardCase {"*.*", "ohnepunkt", true},
        WildcardCase {"*abc*", "xxABCyy", true},
        WildcardCase {"*.dbg", "a.app.DBG", true},
        WildcardCase {"a?c", "abc", true},
        WildcardCase {"a?c", "ac", false},
        WildcardCase {"name.*", "name", true},
        WildcardCase {"[a]*", "[a]b", true},
        WildcardCase {"[a]*", "ab", false},
        WildcardCase {"*.xsd", "schema.xsd.bak", false}));

TEST(FindEntries, ListsFilesAndFoldersApartAndHidesDotNames)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("unter"));
    // Created out of order and in mixed case, so that the expected list also shows the sorting.
    for (const char* name : {"b.txt", "a.TXT", ".versteckt.txt", "c.log"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(findEntries(dir.path(), QStringLiteral("*.txt"), FileAttribute::Normal),
        QStringList({QStringLiteral("a.TXT"), QStringLiteral("b.txt")}));
    // Hidden adds to the normal files instead of selecting only hidden ones: a.TXT, b.txt and
    // .versteckt.txt make 3.
    EXPECT_EQ(findEntries(dir.path(), QStringLiteral("*.txt"), FileAttribute::Hidden).size(), 3);
    EXPECT_EQ(findFolders(dir.path(), QString()), QStringList {QStringLiteral("unter")});
    EXPECT_TRUE(findEntries(dir.filePath(QStringLiteral("fehlt")), QString(), 0).isEmpty());
}

} // namespace
