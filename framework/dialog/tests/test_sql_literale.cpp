// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/sql_literale.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "qt_drucken.h"

#include <gtest/gtest.h>

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Checks how values become SQL text: single literals, LIKE patterns, SQLWert, which picks the form
// by the kind of the Variant, and IN lists of such values. A table at the end runs typed search
// texts through SQLSuchbedingung. Expectations compare whole strings, so spacing, quoting and the
// order of the parts count, and no database is involved.
TEST(SqlLiterale, EinfacheWerte)
{
    EXPECT_EQ(D::SQLText(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    // A null QString still gives an empty text literal; it does not turn into NULL.
    EXPECT_EQ(D::SQLText(QString()), QStringLiteral("''"));
    EXPECT_EQ(D::SQLZahl(-12), QStringLiteral("-12"));
    EXPECT_EQ(D::SQLBoolean(true), QStringLiteral("TRUE"));
    EXPECT_EQ(D::SQLNull(), QStringLiteral("NULL"));
    EXPECT_EQ(D::SQLDatum(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))), QStringLiteral("{ts '2024-03-05 07:08:09'}"));
}

TEST(SqlLiterale, LikeMusterFürGetipptenText)
{
    EXPECT_EQ(D::SQLLikeMuster(QStringLiteral("Mei")), QStringLiteral("'Mei' ESCAPE '\\'"));
    EXPECT_EQ(D::SQLLikeMuster(QStringLiteral("10%_a\\b"), QStringLiteral("%"), QStringLiteral("%")),
        QStringLiteral("'%10\\%\\_a\\\\b%' ESCAPE '\\'"));
    // A quote cannot end the literal early, also next to the escapes.
    EXPECT_EQ(
        D::SQLLikeMuster(QStringLiteral("O'\\'"), {}, QStringLiteral("%")), QStringLiteral("'O''\\\\''%' ESCAPE '\\'"));
}

TEST(SqlLiterale, WertNachArt)
{
    EXPECT_EQ(D::SQLWert(Variant::date(platform::automation::toOADate(QDate(2020, 1, 2)))),
        QStringLiteral("{ts '2020-01-02 00:00:00'}"));
    EXPECT_EQ(D::SQLWert(Variant(qint16(3))), QStringLiteral("3"));
    EXPECT_EQ(D::SQLWert(Variant::byte(7)), QStringLiteral("7"));
    EXPECT_EQ(D::SQLWert(Variant::null()), QStringLiteral("NULL"));
    EXPECT_EQ(D::SQLWert(Variant()), QStringLiteral("NULL"));
    EXPECT_EQ(D::SQLWert(Variant(false)), QStringLiteral("FALSE"));
    // A fraction is written in quotes, unlike the whole numbers above, which stand as bare digits.
    EXPECT_EQ(D::SQLWert(Variant(1.5)), QStringLiteral("'1.5'"));
}

TEST(SqlLiterale, InListe)
{
    // A list without a value still has to give valid SQL: PostgreSQL rejects IN (), while IN
    // (NULL) is true for no row.
    EXPECT_EQ(D::SQLInListe(Variant(SafeArray(0, 0))), QStringLiteral("IN (NULL)"));
    EXPECT_EQ(D::SQLInListe(Variant(SafeArray::of({Variant(5), Variant(QStringLiteral("a"))}, 1))),
        QStringLiteral("IN (5, 'a')"));
    // Element 0 is a placeholder: rows are counted from 1, so it adds nothing to the list, while
    // the columns within a row start at 0 and column 1 is the text.
    const SafeArray zeilen = SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant(1), Variant(QStringLiteral("x"))})),
        Variant(SafeArray::of({Variant(2), Variant(QStringLiteral("y'"))}))});
    EXPECT_EQ(D::SQLInListeSpalte(1, Variant(zeilen)), QStringLiteral("IN ('x', 'y''')"));
}

TEST(SqlLiterale, InListeJederArtVonWert)
{
    // Whole numbers of every width as digits, the rest as SQLWert writes them.
    const SafeArray werte = SafeArray::of({Variant(-2147483647 - 1),
                                              Variant(qint16(-7)),
                                              Variant::byte(255),
                                              Variant(2147483647),
                                              Variant(0),
                                              Variant::null(),
                                              Variant(),
                                              Variant(true),
                                              Variant(2.5),
                                              Variant(QStringLiteral("O'B"))},
        1);
    EXPECT_EQ(D::SQLInListe(Variant(werte)),
        QStringLiteral("IN (-2147483648, -7, 255, 2147483647, 0, NULL, NULL, TRUE, '2.5', 'O''B')"));
    // A list from element 3 on names its elements only.
    EXPECT_EQ(D::SQLInListe(Variant(SafeArray::of({Variant(30), Variant(40)}, 3))), QStringLiteral("IN (30, 40)"));
    // A column of rows: a row that is no list gives NULL, and so does a row number below the
    // list's first.
    const SafeArray zeilen = SafeArray::of({Variant(SafeArray::of({Variant(), Variant(11)})),
                                               Variant(QStringLiteral("kein Feld")),
                                               Variant(SafeArray::of({Variant(), Variant(qint16(12))}))},
        2);
    // Rows 1 to 4 are read although the list starts at 2: row 1 lies below it and gives NULL, row
    // 2 gives 11, row 3 is a text and gives NULL, row 4 gives 12.
    EXPECT_EQ(D::SQLInListeSpalte(1, Variant(zeilen)), QStringLiteral("IN (NULL, 11, NULL, 12)"));
}

struct Such
{
    const char* suchText;
    // "A" quotes numbers as text too, "N" gives no condition at all once one value is not numeric,
    // and an empty mode decides value by value.
    const char* modus;
    const char* bedingung;
};

class SQLSuchbedingung : public ::testing::TestWithParam<Such>
{
};

TEST_P(SQLSuchbedingung, Ergibt)
{
    const Such& f = GetParam();
    EXPECT_EQ(D::SQLSuchbedingung(QStringLiteral("Nummer"), QString::fromUtf8(f.suchText), QString::fromUtf8(f.modus)),
        QString::fromUtf8(f.bedingung));
}

// Ranges and patterns come before the single values, which are gathered into one IN: 1,3-5,7 gives
// BETWEEN 3 AND 5, then IN(1, 7). Parentheses around the whole search text are dropped.
INSTANTIATE_TEST_SUITE_P(Tabelle,
    SQLSuchbedingung,
    ::testing::Values(Such {"1,3-5,7", "", "(Nummer BETWEEN 3 AND 5 OR Nummer IN(1, 7))"},
        Such {"(1,3-5,7)", "A", "(Nummer BETWEEN '3' AND '5' OR Nummer IN('1', '7'))"},
        Such {"Meier%,5", "N", ""},
        Such {"Meier%,5", "", "(Nummer LIKE 'Meier%' OR Nummer IN(5))"},
        Such {"a-b", "N", ""},
        Such {"x'y", "", "(Nummer IN('x''y'))"},
        Such {"1 OR 1=1", "", "(Nummer IN('1 OR 1=1'))"},
        Such {"", "", ""}));

} // namespace
