// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the insurer case dialog that need no form.
#include "dialogs/hospital/fall_krankenkasse/kassenfall_regeln.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace
{

using namespace fallkk;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Each row pairs a start text with the digits expected behind -I and -N. The switch letter may be
// lower case, and the two switches need no blank between them.
TEST(KassenfallRegeln, StartParameterNehmenNurZiffern)
{
    const struct
    {
        const char* text;
        const char* ik;
        // 0 stands for no case number, which is also the result when -N is followed by something
        // other than a digit.
        qint32 nummer;
    } fälle[] = {{"-I101000015 -N4711", "101000015", 4711},
        {"-i101000015-n12", "101000015", 12},
        {"-N7 OR 1=1", "", 7},
        {"-N\" OR \"\"=\"", "", 0},
        {"", "", 0},
        {"-I -N", "", 0}};
    for (const auto& f : fälle) {
        // Reading ends at the first character that is not a digit, so "-N7 OR 1=1" yields 7 and
        // the rest of the text never reaches a condition.
        const StartVorgabe s = StartParameterLesen(QString::fromUtf8(f.text));
        EXPECT_EQ(s.ik, QString::fromUtf8(f.ik)) << f.text;
        EXPECT_EQ(s.nummer, f.nummer) << f.text;
    }
}

TEST(KassenfallRegeln, VersteckteBedingungQuotiertDieKasse)
{
    // A case number above 0 takes precedence, and the insurer passed along with it is left out of
    // the condition.
    EXPECT_EQ(VersteckteBedingung(12, QStringLiteral("101000015")), QStringLiteral("Nummer = 12"));
    // With number 0 the insurer is used, its apostrophe doubled so that it stays inside the SQL
    // literal.
    EXPECT_EQ(VersteckteBedingung(0, QStringLiteral("10'1")), QStringLiteral("IKKK = '10''1'"));
    EXPECT_EQ(VersteckteBedingung(0, QString()), QString());
}

TEST(KassenfallRegeln, MandantenBedingungAusDerBerechtigung)
{
    // The clause is compared as exact text, including the two blanks before ORDER BY in the list
    // form; the form for all clients has just one.
    EXPECT_EQ(MandantenBedingung(QStringLiteral("3,17,20")),
        std::optional<QString>(QStringLiteral("WHERE Nummer IN (3, 17, 20)  ORDER BY IK")));
    EXPECT_EQ(MandantenBedingung(QStringLiteral(">all")),
        std::optional<QString>(QStringLiteral("WHERE Nummer > 0 ORDER BY IK")));
    // Semicolons separate as commas do, and empty pieces between them are dropped, so ">1;;2;"
    // leaves 1 and 2.
    EXPECT_EQ(MandantenBedingung(QStringLiteral(">1;;2;")),
        std::optional<QString>(QStringLiteral("WHERE Nummer IN (1, 2)  ORDER BY IK")));
    // A permission without numbers gives no value at all instead of an empty clause, so a caller
    // can tell it from an unrestricted one.
    EXPECT_FALSE(MandantenBedingung(QStringLiteral("keine")).has_value());
}

TEST(KassenfallRegeln, SucheNimmtGetippteWerteNurAlsLiterale)
{
    Suchfelder f;
    f.name = QStringLiteral("O'Brien");
    f.aufnahmeDatum = QStringLiteral("01.02.2026");
    const QString b = Suchbedingung(f, QStringLiteral("260100013"));
    // The admission date is bound to the first name test only: a case found through the name in
    // FallKH matches whatever its date. The doubled backslashes are C++ escapes, so the SQL holds
    // a single one.
    EXPECT_EQ(b,
        QStringLiteral(
            "((NameVersicherter LIKE '%O''Brien%' ESCAPE '\\' AND AufnahmeDatum >= {ts '2026-02-01 00:00:00'}) "
            "OR EXISTS (SELECT * FROM FallKH WHERE FallKH.Nummer = FallKK.FallNr AND FallKH.Name LIKE "
            "'%O''Brien%' ESCAPE '\\')) AND IKKH = '260100013'"));
    // A numeric case number searches the hospital case number and drops the admission date.
    Suchfelder n;
    n.fallNummer = QStringLiteral("2026");
    n.aufnahmeDatum = QStringLiteral("01.02.2026");
    EXPECT_EQ(
        Suchbedingung(n, QStringLiteral("1")), QStringLiteral("FallNrKH LIKE '%2026%' ESCAPE '\\' AND IKKH = '1'"));
    // With letters: the admission number, the insurer's file reference or the insured's number.
    n.fallNummer = QStringLiteral("AZ_1");
    // The underscore is a LIKE wildcard, so it is escaped to match itself. The admission date
    // still set in n is dropped here too.
    EXPECT_EQ(Suchbedingung(n, QStringLiteral("1")),
        QStringLiteral("(FallNrKH LIKE '%AZ\\_1%' ESCAPE '\\' OR AktenzeichenKK LIKE '%AZ\\_1%' ESCAPE '\\' OR "
                       "KrankenversichertenNr LIKE '%AZ\\_1%' ESCAPE '\\') AND IKKH = '1'"));
}

TEST(KassenfallRegeln, ListenEintragInBeidenFormen)
{
    const ListenEintrag voll = ListenEintragZerlegen(QStringLiteral("A2026001; Maier, Anna"));
    EXPECT_EQ(voll.schlüssel, QStringLiteral("A2026001"));
    EXPECT_EQ(voll.namen, QStringLiteral("Maier, Anna"));
    EXPECT_FALSE(voll.schlüsselAusFallKH);
    EXPECT_FALSE(voll.namenAusFall);
    // Nothing stands before the comma, so the surname is missing and the key is marked as coming
    // from FallKH.
    const ListenEintrag ohneName = ListenEintragZerlegen(QStringLiteral("X; , Anna"));
    EXPECT_TRUE(ohneName.schlüsselAusFallKH);
    // Here only the first name is missing, which sets the other flag; the two cases must stay
    // distinct.
    const ListenEintrag ohneVorname = ListenEintragZerlegen(QStringLiteral("A1; Maier, "));
    EXPECT_TRUE(ohneVorname.namenAusFall);
    EXPECT_FALSE(ohneVorname.schlüsselAusFallKH);
}

TEST(KassenfallRegeln, KlammerListe)
{
    // The first slot of the array is a placeholder and does not appear in the list.
    EXPECT_EQ(
        KlammerListe(Variant(SafeArray::of({Variant::null(), Variant(3), Variant(17)}))), QStringLiteral("(3, 17)"));
    // An element can be an array itself, with its own unused first slot. Texts are quoted and
    // their apostrophes doubled, while numbers stay bare.
    EXPECT_EQ(KlammerListe(Variant(SafeArray::of(
                  {Variant::null(), Variant(SafeArray::of({Variant::null(), Variant(QStringLiteral("O'K"))}))}))),
        QStringLiteral("('O''K')"));
    // Without values the result is empty rather than "()", which would not be a valid IN list.
    EXPECT_EQ(KlammerListe(Variant(SafeArray::of({Variant::null()}))), QString());
}

// The second argument selects the in-house wording. It matters for O, S and W alone in this table;
// a letter without a text in the chosen wording comes back unchanged.
TEST(KassenfallRegeln, DateiStatusJePartnerart)
{
    const struct
    {
        const char* b;
        const char* partner;
        const char* inhaus;
    } fälle[] = {{"P", "geprüft", "geprüft"},
        {"E", "fehlerhaft", "fehlerhaft"},
        {"A", "aktiv", "aktiv"},
        {"O", "versendet", "geprüft"},
        {"T", "Timeout", "Timeout"},
        {"S", "S", "versendet"},
        {"W", "W", "wartet"},
        {"X", "X", "X"}};
    for (const auto& f : fälle) {
        EXPECT_EQ(DateiStatusText(QString::fromUtf8(f.b), false), QString::fromUtf8(f.partner)) << f.b;
        EXPECT_EQ(DateiStatusText(QString::fromUtf8(f.b), true), QString::fromUtf8(f.inhaus)) << f.b;
    }
}

TEST(KassenfallRegeln, KartenDatum)
{
    EXPECT_TRUE(DatumGültigJJMM(QStringLiteral("2612")));
    // The last two digits are the month, so 13 is rejected although all four characters are
    // digits.
    EXPECT_FALSE(DatumGültigJJMM(QStringLiteral("2613")));
    EXPECT_FALSE(DatumGültigJJMM(QStringLiteral("26a1")));
}

TEST(KassenfallRegeln, StatusSchritte)
{
    // The status is cut after two, four and five characters, each step holding everything typed so
    // far.
    EXPECT_EQ(VersichertenstatusSchritte(QStringLiteral("10451")),
        (std::vector<QString> {QStringLiteral("10"), QStringLiteral("1045"), QStringLiteral("10451")}));
    // A half-typed middle pair adds no step: "104" stops at "10".
    EXPECT_EQ(VersichertenstatusSchritte(QStringLiteral("104")), (std::vector<QString> {QStringLiteral("10")}));
}

TEST(KassenfallRegeln, NeueNachrichtenJeKassenart)
{
    EXPECT_EQ(RehaListe(QStringLiteral("KK"), false, true), 'A');
    EXPECT_EQ(RehaListe(QString(), false, false), 'A');
    EXPECT_EQ(RehaListe(QStringLiteral("BS"), false, true), 'B');
    EXPECT_EQ(RehaListe(QStringLiteral("BG"), false, true), 'C');
    // The first flag overrides the insurer type: "KK" alone leads to A, with the flag set to C.
    EXPECT_EQ(RehaListe(QStringLiteral("KK"), true, false), 'C');
    // The list is a sum of blocks: 9 entries for the first flag, 7 for the second and 23 for list
    // A or B.
    EXPECT_EQ(NachrichtenTypenListe(true, true, 'A').size(), 9 + 7 + 23);
    const QStringList b = NachrichtenTypenListe(true, true, 'B');
    // Lists A and B are equally long, so the size cannot tell them apart; the entries checked next
    // do.
    EXPECT_EQ(b.size(), 9 + 7 + 23);
    EXPECT_FALSE(b.contains(QStringLiteral("MEDR01-11; Bewilligung")));
    EXPECT_TRUE(b.contains(QStringLiteral("MEDR01-50; Bewilligung AL")));
    const QStringList c = NachrichtenTypenListe(false, false, 'C');
    EXPECT_EQ(c.size(), 39);
    EXPECT_EQ(c.last(), QStringLiteral("MEDR02-19; Antwort auf Antrag Phasenwechsel"));
    // Letter 0 adds no third block, leaving the 7 entries of the second flag.
    EXPECT_EQ(NachrichtenTypenListe(false, true, 0).size(), 7);
    EXPECT_EQ(NeuerNachrichtenTyp(QStringLiteral("RECH; Rechnung -- 301.1"), {}), QStringLiteral("RECH"));
    // The type ends before the semicolon, and a suffix such as "-19" is cut off as well.
    EXPECT_EQ(NeuerNachrichtenTyp(QStringLiteral("MEDR02-19; Antwort auf Antrag Phasenwechsel"), {}),
        QStringLiteral("MEDR02"));
    // A second argument that is not empty wins over the chosen entry.
    EXPECT_EQ(NeuerNachrichtenTyp(QStringLiteral("RECH"), QStringLiteral("AUFN")), QStringLiteral("AUFN"));
}

// Version digits directly after the name do not matter, as RECH16 shows, but the suffix of MEDR02
// does: -14 has an error variant and -18 has none. An empty result means there is no variant.
TEST(KassenfallRegeln, FehlerVarianteAuchMitVersion)
{
    const struct
    {
        const char* kennung;
        const char* variante;
    } fälle[] = {{"AUFN", "FEHL"},
        {"RECH16", "FEHL"},
        {"PREC06", "FEHLPKV"},
        {"PAUF", "FEHLPKV"},
        {"MEDR02-14", "FEHLREHA"},
        {"MEDR02-18", ""},
        {"SLLA", ""},
        {"", ""}};
    for (const auto& f : fälle)
        EXPECT_EQ(FehlerVariante(QString::fromUtf8(f.kennung)), QString::fromUtf8(f.variante)) << f.kennung;
}

TEST(KassenfallRegeln, KontextZeileUndAbgrenzdienst)
{
    // 8 lines over 160 pixels: line 1 at 20, the header line at 0 stays on row 1.
    EXPECT_EQ(KontextZeile(20, 160, 10, 1), 1);
    EXPECT_EQ(KontextZeile(45, 160, 10, 1), 2);
    EXPECT_EQ(KontextZeile(5, 160, 10, 1), 1);
    EXPECT_EQ(KontextZeile(150, 160, 10, 3), 9);
    EXPECT_EQ(KontextZeile(400, 160, 4, 1), 3); // below the last row
    EXPECT_EQ(AbgrenzServiceKennung(QStringLiteral("PKV 301")), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_PKV"));
    EXPECT_EQ(AbgrenzServiceKennung(QStringLiteral("§301 Abs 4 SGB V XML")),
        QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_3014XML"));
    // A procedure without such a service gives an empty identifier.
    EXPECT_EQ(AbgrenzServiceKennung(QStringLiteral("§302 SGB V")), QString());
}

} // namespace
