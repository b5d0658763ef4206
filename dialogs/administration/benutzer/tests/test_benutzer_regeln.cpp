// SPDX-License-Identifier: GPL-3.0-or-later
// The user maintenance's rules without the form: client rights text, source systems, hidden
// programs, search condition, password check, validity and notes.
#include "dialogs/administration/benutzer/benutzer_regeln.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

using namespace benutzer;
using platform::automation::Variant;

// Checks the rules of the user maintenance as plain functions, with neither form nor database.
// Values go in as text, numbers or a fixed time, and the results are compared literally, because
// the stored texts and the array layouts are what other code reads. Where a rule has a writing and
// a reading side, such as validity and notes, the tests send a value through both. No test shares
// state with another, so their order does not matter.
TEST(BenutzerRegeln, MandantenText)
{
    const struct
    {
        const char* text;
        qint32 nummer;
        bool enthalten;
    } fälle[] = {{">3>17", 3, true},
        {">3>17", 17, true},
        {">3>17", 1, false},
        {">3>17", 31, false},
        {">ALL", 1, false},
        {"", 3, false},
        {">ALL>3", 3, true}};
    // Numbers are compared whole: ">3>17" contains 3 and 17, but neither 1 nor 31. ">ALL" alone
    // does not contain client 1; only a number listed beside it counts.
    for (const auto& f : fälle)
        EXPECT_EQ(MandantEnthalten(QString::fromUtf8(f.text), f.nummer), f.enthalten) << f.text << " " << f.nummer;
    EXPECT_TRUE(AlleMandanten(QStringLiteral(">ALL")));
    EXPECT_FALSE(AlleMandanten(QStringLiteral(">3>17")));
    EXPECT_EQ(MandantenText(true, {QStringLiteral("3")}), QStringLiteral(">ALL>3"));
    // Blanks around a number are cut off and empty entries skipped, so " 3 ", nothing and "17"
    // become ">3>17".
    EXPECT_EQ(MandantenText(false, {QStringLiteral(" 3 "), QString(), QStringLiteral("17")}), QStringLiteral(">3>17"));
    EXPECT_EQ(MandantenText(false, {}), QString());
}

TEST(BenutzerRegeln, MandantenFilterDerSuche)
{
    // The number sought may stand last, with no ">" behind it, and 10 must not pass for 1. Unlike
    // MandantEnthalten, this search filter lets ">ALL" match every client asked for.
    EXPECT_TRUE(HatMandant(QStringLiteral(">10>1"), 1));
    EXPECT_FALSE(HatMandant(QStringLiteral(">10>11"), 1));
    EXPECT_TRUE(HatMandant(QStringLiteral(">ALL"), 7));
    EXPECT_TRUE(HatMandant(QStringLiteral(">1>10"), 1));
    EXPECT_EQ(Ziffernfolgen(QStringLiteral("12,15")), (QList<qint32> {12, 15}));
    EXPECT_TRUE(Ziffernfolgen(QStringLiteral(">ALL")).isEmpty());
}

TEST(BenutzerRegeln, Suchbedingung)
{
    EXPECT_EQ(Suchbedingung({}, {}, {}, {}), QString());
    // In the Kennung the percent sign and the quote are dropped, so "a%b'c" is searched as "abc":
    // anywhere, at the start and at the end.
    const QString k = Suchbedingung(QStringLiteral("a%b'c"), {}, {}, {});
    EXPECT_EQ(k,
        QStringLiteral("(Kennung LIKE '%abc%' ESCAPE '\\' OR Kennung LIKE 'abc%' ESCAPE '\\' OR Kennung LIKE "
                       "'%abc' ESCAPE '\\')"));
    // A quote in the name is part of the literal, doubled.
    EXPECT_EQ(Suchbedingung({}, QStringLiteral("O'Neil"), {}, QStringLiteral("Nummer < 0")),
        QStringLiteral("(Name LIKE '%O''Neil%' ESCAPE '\\' OR Name LIKE 'O''Neil%' ESCAPE '\\' OR Name LIKE "
                       "'%O''Neil' ESCAPE '\\') AND Nummer < 0"));
}

TEST(BenutzerRegeln, VorsystemUndModulZuordnung)
{
    // Each entry is itself an array with the number at index 1 and the name at index 2.
    auto paar = [](const Variant& liste, qint32 i) {
        const auto& p = liste.asArray().at(i).asArray();
        return std::make_pair(p.at(1).asLong(), p.at(2).asString());
    };
    // No source system is not an empty list but one entry with -1.
    const Variant keins = VorsystemZuordnung(false, {});
    ASSERT_EQ(keins.asArray().upperBound(), 1);
    EXPECT_EQ(paar(keins, 1), std::make_pair(-1, QString()));
    // With the flag for all set, the single systems passed in are ignored and one entry with 0
    // remains.
    const Variant alle = VorsystemZuordnung(true, {{2, QStringLiteral("KIS")}});
    ASSERT_EQ(alle.asArray().upperBound(), 1);
    EXPECT_EQ(paar(alle, 1), std::make_pair(0, QString()));
    const Variant zwei = VorsystemZuordnung(false, {{2, QStringLiteral("KIS")}, {4, QStringLiteral("LAB")}});
    EXPECT_EQ(paar(zwei, 2), std::make_pair(4, QStringLiteral("LAB")));

    // The names come out sorted, from index 1 on; index 0 stays Null. An empty list therefore has
    // the upper bound 0.
    const Variant module = ModulZuordnung({QStringLiteral("b"), QStringLiteral("A")});
    ASSERT_EQ(module.asArray().upperBound(), 2);
    EXPECT_TRUE(module.asArray().at(0).isNull());
    EXPECT_EQ(module.asArray().at(1), Variant(QStringLiteral("A")));
    EXPECT_EQ(module.asArray().at(2), Variant(QStringLiteral("b")));
    EXPECT_EQ(ModulZuordnung({}).asArray().upperBound(), 0);
}

TEST(BenutzerRegeln, KennwortUndBestätigungExaktGleich)
{
    const struct
    {
        bool anlegen;
        const char* kennwort;
        const char* bestätigung;
        const char* fehler;
    } fälle[] = {{true, "", "", "Das Kennwort muß gefüllt sein!"},
        {false, "", "", ""},
        {true, "Geheim1", "geheim1", "Das Kennwort muß gleich der Bestätigung sein!"},
        {false, "Geheim1", "GEHEIM1", "Das Kennwort muß gleich der Bestätigung sein!"},
        {true, " Geheim1 ", "Geheim1", ""}};
    // An empty password is an error only when creating; when changing, both fields may stay empty.
    // Letter case counts, outer blanks do not: " Geheim1 " equals "Geheim1".
    for (const auto& f : fälle)
        EXPECT_EQ(KennwortFehler(f.anlegen, QString::fromUtf8(f.kennwort), QString::fromUtf8(f.bestätigung)),
            QString::fromUtf8(f.fehler))
            << f.kennwort << "/" << f.bestätigung;
}

TEST(BenutzerRegeln, GültigkeitBehältDieTage)
{
    // A fixed time keeps the result calculable: 19 December 2026 plus 30 days is 18 January 2027,
    // across the turn of the year.
    const QDateTime jetzt(QDate(2026, 12, 19), QTime(8, 0));
    EXPECT_EQ(GültigkeitLesen(GültigkeitSchreiben(0, 30, jetzt), 30, jetzt), 0);
    EXPECT_EQ(GültigkeitLesen(GültigkeitSchreiben(1, 30, jetzt), 30, jetzt), 1);
    // A validity of some days in the future stays the days entry, not "unbegrenzt".
    const Variant bis = GültigkeitSchreiben(2, 30, jetzt);
    EXPECT_EQ(platform::automation::fromOADate(bis.asDate()).date(), QDate(2027, 1, 18));
    EXPECT_EQ(GültigkeitLesen(bis, 30, jetzt), 2);
    // With a period of 0 days the same date reads as entry 0, since there is no days entry to
    // return to.
    EXPECT_EQ(GültigkeitLesen(bis, 0, jetzt), 0);
}

TEST(BenutzerRegeln, Notizen)
{
    EXPECT_FALSE(HatHinweis(HinweisZeilen(QString())));
    // A lone line break is a note of one empty line, whereas empty text is no note at all.
    const Variant eine = HinweisZeilen(QStringLiteral("\r\n"));
    EXPECT_TRUE(HatHinweis(eine));
    EXPECT_EQ(eine.asArray().upperBound(), 1);
    const Variant zwei = HinweisZeilen(QStringLiteral("a\r\nb"));
    EXPECT_EQ(zwei.asArray().upperBound(), 2);
    EXPECT_EQ(HinweisText(zwei), QStringLiteral("a\r\nb"));
    // The type letter is accepted in lower case; an unknown letter gives empty text instead of an
    // error.
    EXPECT_EQ(ModulTypText(QStringLiteral("s")), QStringLiteral("TolvGate"));
    EXPECT_EQ(ModulTypText(QStringLiteral("Q")), QString());
}
