// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "kriterien_fixture.h"
#include "platform/automation/safe_array.h"
#include "qt_drucken.h"

#include <gtest/gtest.h>

using framework::dialog::KriterienListe;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace Vorgabe = framework::dialog::kalVORITesVorgabe;

namespace
{

// Checks how German search text becomes an SQL condition. Pairs of search text and expected
// condition run through one parameterised test against the shared sample criteria. Separate tests
// then pin the errors thrown for unusable values. The remaining ones exercise the pieces the
// translation relies on or that stand beside it: literals by type name, reading criteria from
// nested arrays, closing brackets and upper-casing.
struct Fall
{
    const char* suchText;
    const char* bedingung;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fall.
// A failing case then shows its search text instead of raw bytes.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.suchText;
}

class VorgabeÜbersetzen : public ::testing::TestWithParam<Fall>
{
};

TEST_P(VorgabeÜbersetzen, ErgibtBedingung)
{
    const Fall& fall = GetParam();
    // Both sides are decoded as UTF-8 because the table holds umlauts, as in Äqv and geprüft, that
    // a Latin-1 conversion would garble.
    EXPECT_EQ(Vorgabe::VorgabeÜbersetzen(Variant(QString::fromUtf8(fall.suchText)), dialogtest::beispielKriterien()),
        QString::fromUtf8(fall.bedingung));
}

// The star is a wildcard only after Wie: "Mei*" gives Like 'Mei%', while = keeps 'Mei*'. A text
// that already holds a percent sign keeps its star too. Doubled quotes inside a value collapse to
// one, and an apostrophe is doubled for SQL, so "O'Brien" becomes 'O''Brien'. The operators =< and
// => come out as <= and >=. An unknown Status value yields '', whereas an unknown Art value is an
// error, tested further down.
INSTANTIATE_TEST_SUITE_P(Tabelle,
    VorgabeÜbersetzen,
    ::testing::Values(Fall {R"(Name Wie "Mei*")", "((NAME_FELD) Like 'Mei%')"},
        Fall {R"(name = "A" Oder Name = "B")", "((NAME_FELD) = 'A' Or (NAME_FELD) = 'B')"},
        Fall {R"(Datum Zwischen "01.01.2020"; "31.12.2020")",
            "((ANLAGE) Between {ts '2020-01-01 00:00:00'} AND {ts '2020-12-31 00:00:00'})"},
        Fall {"Nummer IN (1;2)", "((NUMMER) In (1, 2))"},
        Fall {"Kennung IN (1;2)", "(Kennung In (1, 2))"},
        Fall {"", ""},
        Fall {"   ", ""},
        Fall {R"(Name = "Mei*")", "((NAME_FELD) = 'Mei*')"},
        Fall {R"(Name Wie "M%ei*")", "((NAME_FELD) Like 'M%ei*')"},
        Fall {R"(Name Wie 'Mei*')", "((NAME_FELD) Like 'Mei%')"},
        Fall {"Name = 'O''B'", "((NAME_FELD) = 'O''B')"},
        Fall {R"(Name = "O""Brien")", "((NAME_FELD) = 'O\"Brien')"},
        Fall {R"(Name = "O'Brien")", "((NAME_FELD) = 'O''Brien')"},
        Fall {"EXISTS (SELECT 1)", "EXISTS (SELECT 1)"},
        Fall {R"(Datum Zwischen ("01.01.2020" / "02.01.2020") Und Name = "x")",
            "((ANLAGE) Between {ts '2020-01-01 00:00:00'} AND {ts '2020-01-02 00:00:00'} And (NAME_FELD) = 'x')"},
        Fall {R"(Nicht Aktiv = "Wahr" ExOder Aktiv = "nein")", "(Not (AKTIV) = True Xor (AKTIV) = False)"},
        Fall {R"(Status = "geprüft")", "((STATUS) = 'C')"},
        Fall {R"(Status = "unbekannt")", "((STATUS) = '')"},
        Fall {R"(Art In ["Kasse" \ "Krankenhaus"])", "((ART) In (2, 1))"},
        Fall {R"(Nummer >= "5" Imp Nummer =< "-7" Äqv Nummer => "+8")",
            "((NUMMER) >= 5 Imp (NUMMER) <= -7 Eqv (NUMMER) >= +8)"},
        Fall {R"(Name = ")", "((NAME_FELD) = \")"},
        Fall {R"(Name = "x)", "((NAME_FELD) = \" x)"}));

TEST(VorgabeÜbersetzenFehler, ZahlKriteriumVerlangtZahl)
{
    // EXPECT_THROW would check just the exception type; catching it here lets the number and the
    // message be compared as well.
    try {
        Vorgabe::VorgabeÜbersetzen(Variant(QStringLiteral("Nummer = \"1 OR 1=1\"")), dialogtest::beispielKriterien());
        // Reached only if nothing was thrown; without it a translation that accepts the value
        // would pass unnoticed.
        FAIL() << "kein Fehler";
    } catch (const AutomationError& fehler) {
        EXPECT_EQ(fehler.number(), -90000);
        // The message quotes the value without its quotation marks. The whole value must be
        // numeric: a leading 1 does not suffice, so the rest never gets into the condition.
        EXPECT_EQ(fehler.description(), QStringLiteral("Der Suchwert >1 OR 1=1< für Nummer ist keine Zahl!"));
    }
}

TEST(VorgabeÜbersetzenFehler, UnlesbaresDatumIstFehlerNichtJetzt)
{
    try {
        // 31 February has the form of a date but is no calendar day; it must raise an error
        // instead of being replaced by some other date.
        Vorgabe::VorgabeÜbersetzen(Variant(QStringLiteral("Datum > \"31.02.2020\"")), dialogtest::beispielKriterien());
        FAIL() << "kein Fehler";
    } catch (const AutomationError& fehler) {
        EXPECT_EQ(fehler.number(), -90000);
        EXPECT_EQ(fehler.description(), QStringLiteral("Der Suchwert >31.02.2020< für Datum ist kein gültiges Datum!"));
    }
}

TEST(VorgabeÜbersetzenFehler, ListenwertAusserhalbDerZahlenliste)
{
    EXPECT_THROW(
        Vorgabe::VorgabeÜbersetzen(Variant(QStringLiteral("Art = \"Apotheke\"")), dialogtest::beispielKriterien()),
        AutomationError);
}

TEST(VorgabeWertLiteral, TypenUndUnbekannterTyp)
{
    // An unknown type name falls back to a quoted text with doubled apostrophes.
    EXPECT_EQ(
        Vorgabe::VorgabeWertLiteral(QStringLiteral("Unbekannt"), QStringLiteral("a'b")), QStringLiteral("'a''b'"));
    EXPECT_EQ(Vorgabe::VorgabeWertLiteral(QStringLiteral("Byte"), QStringLiteral(" 7 ")), QStringLiteral("7"));
    EXPECT_EQ(
        Vorgabe::VorgabeWertLiteral(QStringLiteral("ListeBoolean"), QStringLiteral("true")), QStringLiteral("True"));
    EXPECT_EQ(Vorgabe::VorgabeWertLiteral(QStringLiteral("DateTime"), QStringLiteral("2020-05-06 07:08:09")),
        QStringLiteral("{ts '2020-05-06 07:08:09'}"));
    // Short forms are filled up in the literal: year 20 becomes 2020, day and month get two
    // digits, and the missing seconds become 00.
    EXPECT_EQ(Vorgabe::VorgabeWertLiteral(QStringLiteral("Date"), QStringLiteral("6.5.20 7:08")),
        QStringLiteral("{ts '2020-05-06 07:08:00'}"));
}

TEST(KriterienListe, LiestObjektKriterienRobust)
{
    // The leading empty entry is no key and text pair and has to be skipped, which is why the
    // value list below has one entry and not two.
    const SafeArray paare
        = SafeArray::of({Variant(), Variant(SafeArray::of({Variant(1), Variant(QStringLiteral("eins"))}))}, 0);
    // Four parallel arrays, matched by index: field, type, value list and name. Types and value
    // lists are deliberately one shorter than the fields, so the second criterion, G, has neither.
    const Variant kriterien(
        SafeArray::of({Variant(SafeArray::of({Variant(QStringLiteral("F")), Variant(QStringLiteral("G"))})),
            Variant(SafeArray::of({Variant(QStringLiteral("ListeLong"))})),
            Variant(SafeArray::of({Variant(paare)})),
            Variant(SafeArray::of({Variant(QStringLiteral("Feld")), Variant(QStringLiteral("Gold"))}))}));
    const KriterienListe liste = KriterienListe::ausObjektKriterien(kriterien);
    ASSERT_EQ(liste.eintraege().size(), 2u);
    EXPECT_EQ(liste.eintraege()[0].werteListe.size(), 1u);
    // The lookup ignores case, so "f" finds F, and the text "eins" leads back to its key 1.
    EXPECT_EQ(Vorgabe::ListenwertSchlüssel(liste, QStringLiteral("f"), QStringLiteral("eins")), QStringLiteral("1"));
    EXPECT_EQ(liste.eintraege()[1].typName, QString());
    // With an empty type name the value is treated as text, hence the quotes around x.
    EXPECT_EQ(
        Vorgabe::VorgabeÜbersetzen(Variant(QStringLiteral("gold = \"x\"")), liste), QStringLiteral("((G) = 'x')"));
    // Neither a plain number nor an array whose element is no array throws; both give an empty
    // list.
    EXPECT_TRUE(KriterienListe::ausObjektKriterien(Variant(5)).leer());
    EXPECT_TRUE(KriterienListe::ausObjektKriterien(Variant(SafeArray::of({Variant(1)}))).leer());
}

TEST(KlammernSchließen, ErgaenztFehlendeKlammern)
{
    // Brackets are counted as plain characters, including the one inside the quoted 'x('. Four are
    // open, so four closing ones are appended.
    QString text = QStringLiteral("((a = 'x(' Or (b");
    Vorgabe::KlammernSchließen(text);
    EXPECT_EQ(text, QStringLiteral("((a = 'x(' Or (b))))"));
    // One bracket opens and two close: the surplus is neither removed nor balanced at the front.
    QString voll = QStringLiteral("(a))");
    Vorgabe::KlammernSchließen(voll);
    EXPECT_EQ(voll, QStringLiteral("(a))"));
}

TEST(GroßSchreiben, BehaeltEszett)
{
    // QString::toUpper would turn ß into SS and so change both the length and the value searched
    // for.
    EXPECT_EQ(Vorgabe::GroßSchreiben(QStringLiteral("(straße) Like 'Groß%'")), QStringLiteral("(STRAßE) LIKE 'GROß%'"));
}

} // namespace
