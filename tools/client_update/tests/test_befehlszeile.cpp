// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/client_update/befehlszeile.h"

#include <gtest/gtest.h>

using namespace tools::client_update;

namespace
{

// One command line and whether it counts as silent.
struct StillFall
{
    const char* zeile;
    bool still;
};

// Splits at blanks and drops empty pieces, so the line "" becomes an empty argument list.
QStringList argumente(const char* zeile)
{
    return QString::fromUtf8(zeile).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

class Still : public ::testing::TestWithParam<StillFall>
{
};

TEST_P(Still, ErkenntDenStillenLauf)
{
    EXPECT_EQ(istStillerLauf(argumente(GetParam().zeile)), GetParam().still) << GetParam().zeile;
}

// The pairs mark the border of the rule: "/s" counts first, last and in the middle, but "/sx" and
// "x/s" lack a blank on one side. "#S#" counts even inside a word and in small letters.
INSTANTIATE_TEST_SUITE_P(Befehlszeile,
    Still,
    ::testing::Values(StillFall {"/s", true},
        StillFall {"/S -user=a", true},
        StillFall {"-user=a /s", true},
        StillFall {"-user=a /s -p", true},
        StillFall {"/sx", false},
        StillFall {"x/s", false},
        StillFall {"-user=a", false},
        StillFall {"#S#", true},
        StillFall {"abc#s#def", true},
        StillFall {"", false}));

// "#S#" alone changes nothing; only "#ALLEMODULE#" sets off the rewriting.
TEST(Neustart, OhneAlleModuleBleibtDieZeile)
{
    const QStringList a {QStringLiteral("-user=ADMIN"), QStringLiteral("#S#")};
    EXPECT_EQ(neustartArgumente(a), a);
}

TEST(Neustart, EntferntAlleModuleUndMachtAusSRegister)
{
    EXPECT_EQ(neustartArgumente({QStringLiteral("-user=ADMIN"), QStringLiteral("#ALLEMODULE#"), QStringLiteral("#S#")}),
        (QStringList {QStringLiteral("-user=ADMIN"), QStringLiteral("/register")}));
    // Both markers in one argument: what is left after the removal is "#S#", and the empty parts
    // around it are dropped.
    EXPECT_EQ(neustartArgumente({QStringLiteral("#ALLEMODULE##S#")}), (QStringList {QStringLiteral("/register")}));
    // An argument that held nothing but the marker disappears and leaves no empty string behind.
    EXPECT_EQ(neustartArgumente({QStringLiteral("#ALLEMODULE#")}), QStringList());
}

} // namespace
