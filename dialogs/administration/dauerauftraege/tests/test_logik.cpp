// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dauerauftraege/dauerauftraege_logik.h"
#include "platform/automation/safe_array.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

// Checks how DauerauftraegeLogik rewrites a search text, builds a printer parameter and cuts a
// text into a line array. The search cases are rows of a table: the instantiation hands each row
// to the one parameterised test, which compares the answer with the row's expected text. The other
// two tests call their function directly with literals.
struct Suchfall
{
    const char* name;
    const char* text;
    bool aktiv;
    const char* ergebnis;
};

class AktiveSuche : public testing::TestWithParam<Suchfall>
{
};

TEST_P(AktiveSuche, PasstDenSuchtextAn)
{
    EXPECT_EQ(DauerauftraegeLogik::SuchtextAktivAnpassen(QString::fromUtf8(GetParam().text), GetParam().aktiv),
        QString::fromUtf8(GetParam().ergebnis));
}

// On an empty text the filter is a comparison with False, behind other text it is AND NOT, and
// switching off removes either form. A text that already names the field stays as it is, even when
// it asks for True.
INSTANTIATE_TEST_SUITE_P(DauerauftraegeLogik,
    AktiveSuche,
    testing::Values(Suchfall {"LeerUndAktiv", "", true, "SperrKennzeichen = False"},
        Suchfall {"AktivEntfernt", "SperrKennzeichen = False", false, ""},
        Suchfall {"TextUndAktiv", "Kennung LIKE X", true, "Kennung LIKE X AND NOT SperrKennzeichen"},
        Suchfall {"UndNichtEntfernt", "Kennung LIKE X AND NOT SperrKennzeichen", false, "Kennung LIKE X"},
        Suchfall {"SchonErwaehnt", "SperrKennzeichen = True", true, "SperrKennzeichen = True"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DauerauftraegeLogik, DruckerParameter)
{
    EXPECT_EQ(
        DauerauftraegeLogik::DruckerParameter(QStringLiteral("PRN1  --  (Raum 2)"), QStringLiteral("formulare_3011")),
        QStringLiteral("DR:PRN1"));
    EXPECT_EQ(DauerauftraegeLogik::DruckerParameter(QStringLiteral("PRN1"), QStringLiteral("ANDERER")),
        QStringLiteral("PRN1"));
}

TEST(DauerauftraegeLogik, JetztParameter)
{
    // The lambda uses EXPECT_EQ because ASSERT_EQ needs a function that returns void.
    auto zeilen = [](const char* text) {
        QStringList z;
        const auto a = DauerauftraegeLogik::JetztParameter(QString::fromUtf8(text)).asArray();
        EXPECT_EQ(a.lowerBound(), 0);
        for (qint32 i = 1; i <= a.upperBound(); ++i)
            z << a.at(i).asString();
        return z;
    };
    EXPECT_EQ(zeilen("a\r\nb"), (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(zeilen("a\r\nb\r\n"), (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    // A last line of blanks is dropped, while the empty line between a and b in the next case
    // keeps its element.
    EXPECT_EQ(zeilen("a\r\n  \r\n"), QStringList {QStringLiteral("a")});
    EXPECT_EQ(zeilen("a\r\n\r\nb"), (QStringList {QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_EQ(zeilen(""), QStringList());
}

} // namespace
