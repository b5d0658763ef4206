// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenhaus/fall_suche.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "platform/automation/variant.h"

#include <gtest/gtest.h>

using namespace fallkh;

namespace
{
// Passed in as today's date, so that the limits and short forms reckoned from it give the same
// result on whatever day the tests run.
const QDate kHeute(2026, 12, 19);
}

// After -N comes the hospital's number and, with -F, the case's Nummer. After A comes hospital and
// FallNrKH split by a comma; without a comma the whole rest is the FallNrKH, as with X1'; DELETE,
// whose apostrophe is doubled and whose trailing blank is dropped.
TEST(FallStartParameter, NFUndABestimmenKrankenhausUndStartbedingung)
{
    const struct
    {
        const char* parameter;
        const char* ik;
        const char* bedingung; // nullptr: the default condition stays
    } fälle[] = {{"", "", nullptr},
        {"-N260100013-F4711 ", "260100013", "Nummer = 4711"},
        {"-N260100013 ", "260100013", nullptr},
        {"A260100013,A2026007 ", "260100013", "IKKH = '260100013' AND FallNrKH = 'A2026007'"},
        {"AX1'; DELETE ", "", "FallNrKH = 'X1''; DELETE'"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.parameter);
        const StartVorgabe s = StartParameterAuswerten(QString::fromUtf8(f.parameter));
        EXPECT_EQ(s.ik, QString::fromUtf8(f.ik));
        // Checks presence in both directions and has to be fatal, since the dereference below is
        // undefined for an empty optional.
        ASSERT_EQ(s.bedingung.has_value(), f.bedingung != nullptr);
        if (f.bedingung) {
            EXPECT_EQ(*s.bedingung, QString::fromUtf8(f.bedingung));
        }
    }
}

TEST(FallSuche, OperatorenUndWerteNurAlsLiterale)
{
    // The value is trimmed and its apostrophe doubled, so " O'Neil " becomes 'O''Neil' and cannot
    // end the literal early.
    EXPECT_EQ(Vergleich("Name", "Gleich", " O'Neil "), "Name = 'O''Neil'");
    EXPECT_EQ(Vergleich("Name", "Beginnt mit", "Mü"), "Name LIKE 'Mü%' ESCAPE '\\'");
    EXPECT_EQ(Vergleich("Name", "Enthält", "x"), "Name LIKE '%x%' ESCAPE '\\'");
    // "Vorläufig" has no comparison of its own for a column and searches like "Enthält".
    EXPECT_EQ(Vergleich("Name", "Vorläufig", "x"), "Name LIKE '%x%' ESCAPE '\\'");
    // A typed wildcard is searched for as itself.
    EXPECT_EQ(Vergleich("Name", "Enthält", "10%_"), "Name LIKE '%10\\%\\_%' ESCAPE '\\'");
}

TEST(FallSuche, NameMitKommaOderSemikolonWirdGeteilt)
{
    Suchfelder f;
    f.name = "Müller , Anna";
    // Splits in place: name keeps the part before the separator, vorname gets the part after it,
    // both without the blanks around them.
    NameTeilen(f);
    EXPECT_EQ(f.name, "Müller");
    EXPECT_EQ(f.vorname, "Anna");
    Suchfelder g;
    g.name = "Meier;Jo";
    NameTeilen(g);
    EXPECT_EQ(g.vorname, "Jo");
}

TEST(FallSuche, ErsterDurchgangBegrenztAufVierJahreMitIsNull)
{
    Suchfelder f;
    f.name = "Mül";
    QString fehler;
    const QString erste = FallKHBedingung(f, true, fehler, kHeute);
    // The limit is 1 January of the year four years back, so 19.12.2026 gives 2022-01-01. The IS
    // NULL branch is needed because a comparison with NULL is never true in SQL and cases without
    // an admission date would drop out.
    EXPECT_TRUE(erste.contains("(AufnahmeDatum >= {ts '2022-01-01 00:00:00'} OR AufnahmeDatum IS NULL)"))
        << erste.toStdString();
    EXPECT_FALSE(erste.contains("= NULL"));
    // A search by name alone may be run again, and the pass with false then carries no limit by
    // year.
    EXPECT_TRUE(ZweiterDurchgang(f));
    EXPECT_FALSE(FallKHBedingung(f, false, fehler, kHeute).contains("2022"));
}

TEST(FallSuche, FallnummerErsetztDasDatumUndSuchtOptionalBeiDenVersicherten)
{
    Suchfelder f;
    f.fallNummer = "A2026";
    f.datum = "01.12.2026";
    f.versicherungsNummer = true;
    QString fehler;
    // Built before the fields change below, so the last check of this test still looks at the
    // search without any limit on the previous system.
    const QString b = FallKHBedingung(f, false, fehler, kHeute);
    EXPECT_FALSE(b.contains("AufnahmeDatum >="));
    f.alleVorsysteme = false;
    // With no system allowed the list becomes (0), as standard SQL knows no empty IN list.
    EXPECT_TRUE(FallKHBedingung(f, false, fehler, kHeute).contains("Vorsystem IN (0)"));
    f.erlaubteVorsysteme = {1, 3};
    EXPECT_TRUE(FallKHBedingung(f, false, fehler, kHeute).contains("Vorsystem IN (1, 3)"));
    f.vorsystem = 3;
    // A single chosen system replaces the list of allowed ones.
    EXPECT_FALSE(FallKHBedingung(f, false, fehler, kHeute).contains("Vorsystem IN"));
    f.fachabteilung = "0100";
    EXPECT_TRUE(FallKHBedingung(f, false, fehler, kHeute).contains("Fachabteilung LIKE '%0100%'"));
    // With versicherungsNummer set, the same text is also looked for as the insured person's
    // number in the case's FallKK rows; either hit is enough.
    EXPECT_TRUE(b.contains("(FallNrKH LIKE 'A2026%' ESCAPE '\\' OR EXISTS (SELECT * FROM FallKK WHERE FallKH.Nummer = "
                           "FallKK.FallNr AND (FallKK.KrankenversichertenNr LIKE 'A2026%' ESCAPE '\\'"))
        << b.toStdString();
}

TEST(FallSuche, DatumsfehlerBeendenDieSuche)
{
    const struct
    {
        const char* datum;
        bool vorläufig;
        const char* meldung;
    } fälle[] = {{"kein Datum", false, "Kein gültiges Aufnahmedatum. Suche wird abgebrochen."},
        {"01.12.2026 10:30", false, "Aufnahmedatum darf keine Uhrzeit enthalten. Suche wird abgebrochen."},
        {"32.13.2026", true, "kein gültiges Datumsformat angegeben. Suche wird abgebrochen."}};
    for (const auto& f : fälle) {
        Suchfelder s;
        s.datum = QString::fromUtf8(f.datum);
        s.vorläufig = f.vorläufig;
        QString fehler;
        // The result is not looked at: a bad date is reported through fehler alone, and the
        // wording depends on vorläufig as well as on the date.
        FallKHBedingung(s, false, fehler, kHeute);
        EXPECT_EQ(fehler, QString::fromUtf8(f.meldung)) << f.datum;
    }
}

TEST(FallSuche, KassenfallAbfrageNachArtDerNummer)
{
    // Thirteen digits lead to the insurer cases only when überFallKK is set. A letter with nine
    // digits, or a short number, is searched there in any case.
    const struct
    {
        const char* nummer;
        bool überKK;
        bool sucht;
    } fälle[] = {{"1234567890123", false, false},
        {"1234567890123", true, true},
        {"A123456789", false, true},
        {"12345", false, true}};
    for (const auto& f : fälle) {
        Suchfelder s;
        s.fallNummer = QString::fromUtf8(f.nummer);
        s.überFallKK = f.überKK;
        EXPECT_EQ(FallKKSuche(s), f.sucht) << f.nummer;
    }
    Suchfelder vnr;
    vnr.fallNummer = "A123456789";
    // The insured person's number is matched anywhere in the column here, although no operator was
    // set.
    EXPECT_TRUE(FallKKBedingung(vnr).contains("KrankenversichertenNr LIKE '%A123456789%'"));
    // The insurer's case number: "Beginnt mit" only as the whole text, the other like
    // operators from its end, "Gleich" as equality; the other two columns follow the operator.
    const struct
    {
        const char* operatorText;
        const char* kk;
        const char* kh;
    } operatoren[] = {{"Beginnt mit", "FallNrKK LIKE 'KK7' OR", "FallNrKH LIKE 'KK7%'"},
        {"Enthält", "FallNrKK LIKE '%KK7' OR", "FallNrKH LIKE '%KK7%'"},
        {"Vorläufig", "FallNrKK LIKE '%KK7' OR", "FallNrKH LIKE '%KK7%'"},
        {"Gleich", "FallNrKK = 'KK7' OR", "FallNrKH = 'KK7'"}};
    for (const auto& o : operatoren) {
        Suchfelder kk;
        kk.fallNummer = "KK7";
        kk.fallOperator = QString::fromUtf8(o.operatorText);
        const QString b = FallKKBedingung(kk);
        EXPECT_TRUE(b.contains(QString::fromUtf8(o.kk))) << o.operatorText << ": " << b.toStdString();
        EXPECT_TRUE(b.contains(QString::fromUtf8(o.kh))) << o.operatorText << ": " << b.toStdString();
    }
}

TEST(FallSuche, FaelleOhneKassenfallWerdenNachNummerGelistet)
{
    // The first list holds FallKK numbers, the second FallKH numbers. Cases from the second are
    // named directly by Nummer, since they have no insurer case to be reached through.
    EXPECT_EQ(SuchbedingungVerbinden({}, {4, 5}, false), "Nummer IN (4, 5)");
    // Two empty lists still give a condition rather than an empty text.
    EXPECT_EQ(SuchbedingungVerbinden({}, {}, false), "Nummer = 0");
    // The framework search takes both forms.
    for (const char* b : {"Nummer IN (4, 5)", "Nummer = 0"})
        EXPECT_FALSE(framework::dialog::kalVORITesVorgabe::VorgabeÜbersetzen(
            platform::automation::Variant(QString::fromUtf8(b)), framework::dialog::KriterienListe {})
                         .isEmpty());
    // The last argument adds the test on the message counters and StatusFalldialog inside the
    // EXISTS, so it applies to the same insurer case that was found.
    EXPECT_EQ(SuchbedingungVerbinden({7}, {}, true),
        " EXISTS( SELECT * FROM FallKK FKK WHERE FKK.Nummer IN ('7') AND FKK.FallNr = FallKH.Nummer AND (AnzahlINKA > "
        "0 "
        "OR AnzahlKAIN > 0 OR StatusFalldialog <> ''))");
    // Hits of both kinds are joined with OR, so a case without an insurer case stays in the list
    // beside the others.
    EXPECT_TRUE(SuchbedingungVerbinden({7}, {4}, false).contains(" OR Nummer IN (4)"));
}

TEST(FallHistorie, JederTextEinmalHoechstensDreissig)
{
    QStringList h;
    // Fills the history with the thirty different texts 0 to 29, which is exactly the limit.
    for (int i = 0; i < 30; ++i)
        h = FallHistorieErgänzen(h, QString::number(i));
    EXPECT_EQ(h.size(), 30);
    // A full history comes back unchanged: the new text is left out and no older one gives way.
    EXPECT_EQ(FallHistorieErgänzen(h, "neu"), h);
    // Blank and repeated entries already in the list are removed too, and adding "a" again does
    // not lengthen it.
    EXPECT_EQ(FallHistorieErgänzen({"a", "", "a", "b"}, "a"), (QStringList {"a", "b"}));
}

TEST(FallEinstellungen, NachrichtengrenzeEingegebenUndGespeichert)
{
    EXPECT_EQ(Nachrichtengrenze("15"), 15);
    // Zero, negative numbers and text that is no number all end at 15, so the caller always gets a
    // usable limit from them.
    EXPECT_EQ(Nachrichtengrenze("0"), 15);
    EXPECT_EQ(Nachrichtengrenze("-4"), 15);
    EXPECT_EQ(Nachrichtengrenze("x"), 15);
    EXPECT_EQ(Nachrichtengrenze("20"), 20);
}

TEST(FallSuche, VorlaeufigOhneFallnummerSuchtOffeneKostenuebernahmen)
{
    Suchfelder f;
    f.fallOperator = QStringLiteral("Vorläufig");
    QString fehler;
    const QString b = FallKHBedingung(f, false, fehler, kHeute);
    // Without a case number, "Vorläufig" looks for cost commitments that run beyond today, hence
    // the date of kHeute in the condition.
    EXPECT_TRUE(
        b.contains("FKK.KostenübernahmeBis > {ts '2026-12-19 00:00:00'} AND (Status IS NULL OR Status <> 'L'))"))
        << b.toStdString();
    // The exclusion of status L must stand in the condition once, not a second time beside the one
    // this branch needs.
    EXPECT_EQ(b.count("Status <> 'L'"), 1);
}

TEST(FallSuche, RechnungEntlassberichtUndFilterDerKassensicht)
{
    Suchfelder f;
    f.datum = "01.12.2026";
    // The apostrophes would close the literal if taken as typed. Doubled and trimmed, the whole
    // text stays one search value: '%R-1'' OR ''1''=''1%'.
    f.rechnungsNr = " R-1' OR '1'='1 ";
    f.ohneEntlassbericht = true;
    f.zulassungsVarianten = {11, 12};
    f.entlassberichtVarianten = {21};
    f.ohneKostenübernahme = true;
    f.ohneZahlungssatz = true;
    QString fehler;
    const QString b = FallKHBedingung(f, false, fehler, kHeute);
    EXPECT_TRUE(b.contains(
        "EXISTS (SELECT * FROM SegmentRechnung SR WHERE SR.RechnungsNr LIKE '%R-1'' OR ''1''=''1%' "
        "ESCAPE '\\' AND SR.Nachricht IN (SELECT N.Nummer FROM Nachricht N WHERE N.FallNr = FallKH.Nummer))"))
        << b.toStdString();
    // A case counts as lacking its discharge report when it has a message of variant 11 or 12 but
    // none of variant 21, both looked for only among messages with status C or S.
    EXPECT_TRUE(b.contains("EXISTS(SELECT * FROM Nachricht N WHERE N.NachrichtenTypVariante IN ('11', '12') AND "
                           "N.FallNr = FallKH.Nummer AND N.NachrichtStatus IN ('C', 'S')) AND NOT EXISTS(SELECT * "
                           "FROM Nachricht N WHERE N.NachrichtenTypVariante IN ('21') AND N.FallNr = FallKH.Nummer "
                           "AND N.NachrichtStatus IN ('C', 'S'))"))
        << b.toStdString();
    EXPECT_TRUE(
        b.contains("EXISTS (SELECT * FROM FallKK WHERE FallKK.FallNr = FallKH.Nummer AND AnzahlKostenübernahmen = 0)"));
    // Invoices must exist before a missing payment counts, so cases that were never billed are not
    // listed.
    EXPECT_TRUE(b.contains("EXISTS (SELECT * FROM FallKK WHERE FallKK.FallNr = FallKH.Nummer AND "
                           "AnzahlRechnungssätze > 0 AND AnzahlZahlungen = 0)"));
    // The list arrives with its brackets and quotes and is placed behind IN as it is; the leading
    // AND lets the result be appended to another condition.
    EXPECT_EQ(KassenSichtBedingung("('101575519', '108018007')"),
        " AND EXISTS (SELECT * FROM FallKK WHERE FallKK.FallNr = FallKH.Nummer AND IKKK IN ('101575519', "
        "'108018007')) ");
    EXPECT_TRUE(KassenSichtBedingung("").contains("IKKK IN ('KeineBerechtigung')"));
}

TEST(FallSuche, DatumsKurzformNachEnter)
{
    // T, W, M and J step by days, weeks, months and years from kHeute: T-3 turns 19.12. into
    // 16.12., W+1 into 26.12. A date written out in full passes through unchanged.
    const struct
    {
        const char* eingabe;
        const char* ergebnis;
    } fälle[] = {{"T-3", "16. 12. 2026"},
        {"W+1", "26. 12. 2026"},
        {"M-1", "19. 11. 2026"},
        {"J-2", "19. 12. 2024"},
        {"01.12.2026", "01.12.2026"},
        {"", ""}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.eingabe);
        EXPECT_EQ(DatumsKurzform(QString::fromUtf8(f.eingabe), kHeute), QString::fromUtf8(f.ergebnis));
    }
    // The search reads what the short form gave.
    Suchfelder s;
    // The short form yields "16. 12. 2026" with blanks after the dots, so the search has to read
    // that spelling as well as 01.12.2026.
    s.datum = DatumsKurzform("T-3", kHeute);
    QString fehler;
    EXPECT_TRUE(FallKHBedingung(s, false, fehler, kHeute).contains("AufnahmeDatum >= {ts '2026-12-16 00:00:00'}"))
        << fehler.toStdString();
}
