// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog's rules: the search condition of each field state, the unfinished
// and latest-files variants, the working mode, the settings and the texts of the record page.
#include "dialogs/overviews/files/dateien_regeln.h"
#include "dialogs/overviews/files/partner_dialog_art.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace
{

using namespace dateien;
using platform::automation::SafeArray;
using platform::automation::Variant;

// A fixed clock instead of the system time, so that each expected text and status is a constant.
// It also shows up in results: a search with a start but no end closes at this moment, 2026-12-19
// 10:00:00.
const QDateTime Jetzt(QDate(2026, 12, 19), QTime(10, 0));

// The baseline of the search cases: default field states plus the fixed clock. On its own it
// yields "Nummer > 0", a condition that leaves the SQL valid without narrowing the search, so
// whatever else a case produces comes from the fields it sets.
Suchfelder leer()
{
    Suchfelder f;
    f.jetzt = Jetzt;
    return f;
}

// Compares the whole SQL text for each field state, including doubled, leading and trailing
// blanks. A mere change of spacing in the builder therefore fails here as well. Cases that set
// several fields at once pin down which field wins.
TEST(DateienSuche, JederFeldzustandGibtSeineBedingung)
{
    struct Fall
    {
        const char* name;
        std::function<void(Suchfelder&)> setzen;
        // Null stands for the long period text built below, which joins both directions; the loop
        // puts it in.
        const char* bedingung;
    };
    // With both directions selected, a period is tested on a different column per direction: sent
    // files by Bereitstellung, received ones by ÜbertragungBeginn. The entered end 23:59 becomes
    // 23:59:00.
    const QString zeit
        = QStringLiteral("(( Bereitstellung BETWEEN {ts '2026-12-13 00:00:00'} AND {ts '2026-12-19 23:59:00'} "
                         "AND Richtung = 'S')  OR ( ÜbertragungBeginn  BETWEEN {ts '2026-12-13 00:00:00'} AND "
                         "{ts '2026-12-19 23:59:00'} AND Richtung = 'E'))");
    const std::vector<Fall> fälle = {
        {"nichts", [](Suchfelder&) {}, "Nummer > 0"},
        {"Nummer schlägt alles",
            [](Suchfelder& f) {
                // Ranges become BETWEEN and single numbers are gathered into one IN list behind
                // them: "12, 20-22" gives BETWEEN 20 AND 22 OR IN(12).
                f.name = QStringLiteral("12, 20-22");
                // Direction and start date are set only to show that they vanish: numbers identify
                // files by themselves, so the other filters must not hide a hit.
                f.senden = false;
                f.von = QStringLiteral("13.12. 2026 00:00");
            },
            "(Nummer BETWEEN 20 AND 22 OR Nummer IN(12))"},
        {"Liste aus dem Start", [](Suchfelder& f) { f.name = QStringLiteral("(4, 5)"); }, "(Nummer IN(4, 5))"},
        {"Name mit Anführung",
            [](Suchfelder& f) { f.name = QStringLiteral("A'B"); },
            "((Name IN('A''B')) OR (PhysischerDateiName IN('A''B')))"},
        {"Richtung", [](Suchfelder& f) { f.empfangen = false; }, "Richtung = 'S'"},
        {"leerer Mandant findet nichts",
            [](Suchfelder& f) { f.mandant = MandantAuswahl::Leer; },
            "(EmpfängerIK = 'x' OR EigentümerIK = 'x')"},
        {"Gruppe",
            [](Suchfelder& f) {
                f.mandant = MandantAuswahl::Gruppe;
                // Only the part before the semicolon reaches the SQL; the name behind it is for
                // display. The IK is then looked for as receiver or as owner.
                f.mandantEintrag = QStringLiteral("260100013; Klinikum");
            },
            "(EmpfängerIK = '260100013' OR EigentümerIK = '260100013')"},
        {"Referenz schaltet Zeitraum ab",
            [](Suchfelder& f) {
                f.referenz = QStringLiteral("7");
                // Would produce a period condition by itself; the expected text has none because
                // the reference takes precedence.
                f.von = QStringLiteral("13.12. 2026 00:00");
            },
            "(DateiReferenzNr IN(7))"},
        {"Referenz nur Ziffern", [](Suchfelder& f) { f.referenz = QStringLiteral("7' OR 1=1"); }, "Nummer > 0"},
        {"nicht versendet",
            [](Suchfelder& f) {
                f.nichtVersendet = true;
                // The reverse of the reference case: here the reference is the field that is
                // dropped, since the view of unsent files replaces the other conditions set here.
                f.referenz = QStringLiteral("7");
            },
            " Richtung = 'S' AND StatusVerarbeitung IN ('X', 'U', 'E')"},
        {"nicht versendet in-house",
            [](Suchfelder& f) {
                f.nichtVersendet = true;
                // In-house mode turns the direction round, so the files still to be sent are those
                // marked 'E', and status 'S' takes the place of 'X' in the list.
                f.inhaus = true;
            },
            " Richtung = 'E' AND StatusVerarbeitung IN  ('S', 'U', 'E')"},
        {"bearbeitet nur mit Optionen", [](Suchfelder& f) { f.bearbeitet = true; }, "Nummer > 0"},
        {"bearbeitet", [](Suchfelder& f) { f.bearbeitet = f.erweitert = true; }, " StatusVerarbeitung = 'B'"},
        {"gelöschte", [](Suchfelder& f) { f.gelöschte = true; }, " StatusVerarbeitung = 'L'"},
        {"beide Löschmenüs", [](Suchfelder& f) { f.gelöschte = f.nichtGelöschte = true; }, "Nummer > 0"},
        {"Typen",
            [](Suchfelder& f) {
                f.typen = {1, 3};
            },
            "VersandEinheitsTyp IN (1, 3)"},
        {"IK kurz",
            [](Suchfelder& f) {
                f.erweitert = true;
                // Four digits are a fragment of an IK and are searched anywhere in the column with
                // LIKE. The complete nine-digit number further down is compared with equality
                // instead.
                f.eigentümer = QStringLiteral("2601");
            },
            "EigentümerIK LIKE '%2601%' ESCAPE '\\'"},
        {"IK mit Platzhaltern",
            [](Suchfelder& f) {
                f.erweitert = true;
                // Typed wildcards must match literally, so each gets a backslash: 26_1% becomes
                // 26\_1\%. The outer percent signs in the expected text are the builder's own.
                f.empfänger = QStringLiteral("26_1%");
            },
            "EmpfängerIK LIKE '%26\\_1\\%%' ESCAPE '\\'"},
        {"IK ganz",
            [](Suchfelder& f) {
                f.erweitert = true;
                f.empfänger = QStringLiteral("101000015");
            },
            "EmpfängerIK = '101000015'"},
        {"Zeitraum",
            [](Suchfelder& f) {
                f.von = QStringLiteral("13.12. 2026 00:00");
                f.bis = QStringLiteral("19.12. 2026 23:59");
            },
            nullptr},
        {"Abgrenzung",
            [](Suchfelder& f) {
                // This mode tests Bereitstellung alone, whatever the direction, and ends the
                // condition with a blank. As no end is set, the fixed clock supplies 10:00:00 as
                // the upper bound.
                f.abgrenzung = true;
                f.von = QStringLiteral("13.12. 2026 00:00");
            },
            "Bereitstellung  BETWEEN {ts '2026-12-13 00:00:00'} AND {ts '2026-12-19 10:00:00'} "},
        {"vor dem Jahr 1000",
            [](Suchfelder& f) {
                f.abgrenzung = true;
                // The year 900 is raised to 1000-01-01 in the result, while the end in the year
                // 2000 passes unchanged.
                f.von = QStringLiteral("1.1. 0900 00:00");
                f.bis = QStringLiteral("1.1. 2000 00:00");
            },
            "Bereitstellung  BETWEEN {ts '1000-01-01 00:00:00'} AND {ts '2000-01-01 00:00:00'} "},
        {"Mandantenrechte",
            [](Suchfelder& f) { f.mandantenIKListe = QStringLiteral("('260100013')"); },
            " AND (EigentümerIK IN ('260100013') OR AbsenderIK IN ('260100013') OR EmpfängerIK IN ('260100013') OR "
            "PhysikalischerEmpfängerIK IN ('260100013'))"},
        {"eingeschränkt ohne Häuser",
            [](Suchfelder& f) {
                f.verfahren = QStringLiteral("§301 Abs 1 SGB V");
                // Restricted rights with no permitted hospitals given, although the entry says all
                // hospitals. The filter must not drop out then: the IN list is filled with
                // 'KeineBerechtigung' in place of an IK, so the entry does not widen the search.
                f.alleMandanten = false;
                f.krankenhausEintrag = QStringLiteral("<Alle Krankenhäuser>");
            },
            "EXISTS (SELECT * FROM NachrichtenZuordnung NZU WHERE NZU.VersandeinheitsTyp = "
            "DateiKommunikationsPartner.VersandEinheitsTyp AND NZU.DateiNr = DateiKommunikationsPartner.Nummer AND "
            "EXISTS (SELECT * FROM FallKH FKH , Nachricht N WHERE FKH.IKKH IN ('KeineBerechtigung') AND N.FallNr = "
            "FKH.Nummer AND N.Nummer = NZU.Nachricht))"},
        {"Leistungserbringer",
            [](Suchfelder& f) {
                // The procedure decides which table is joined: under §302 the provider's IK is
                // looked up in NachrichtenZusatz302, not through the hospital cases used for §301.
                f.verfahren = QStringLiteral("§302 SGB V");
                f.leistungserbringerEintrag = QStringLiteral("330100022; Sanitätshaus");
            },
            "EXISTS (SELECT * FROM NachrichtenZuordnung NZU WHERE NZU.VersandeinheitsTyp = "
            "DateiKommunikationsPartner.VersandEinheitsTyp AND NZU.DateiNr = DateiKommunikationsPartner.Nummer AND "
            "EXISTS (SELECT * FROM NachrichtenZusatz302 NZ WHERE NZ.LeistungsErbringerIK = '330100022' AND "
            "NZ.NachrichtNr = NZU.Nachricht))"},
    };
    for (const Fall& fall : fälle) {
        // Fresh fields for each case, so no setting leaks into the next one.
        Suchfelder f = leer();
        fall.setzen(f);
        const QString erwartet = fall.bedingung ? QString::fromUtf8(fall.bedingung) : zeit;
        EXPECT_EQ(SuchbedingungBilden(f).toStdString(), erwartet.toStdString()) << fall.name;
    }
}

// The same field object is passed through several calls and altered in between, so the order of
// the statements matters.
TEST(DateienSuche, UnfertigeLetzteUndVersion)
{
    Suchfelder f = leer();
    bool zuviele = false;
    // One enclosing pair of parentheses is taken off before the status filter is appended; the
    // inner pair around NUMMER stays.
    EXPECT_EQ(UnfertigeDateienBedingung(QStringLiteral("((NUMMER) = 5)"), f, zuviele),
        "(NUMMER) = 5 AND StatusVerarbeitung NOT IN ('L', 'B', 'O', 'U', 'E', 'G', 'I' )");
    EXPECT_FALSE(zuviele);
    // A closing parenthesis without an opening one is reported through the last argument; the
    // returned text is not looked at here.
    UnfertigeDateienBedingung(QStringLiteral("A)"), f, zuviele);
    EXPECT_TRUE(zuviele);
    f.inhaus = true;
    // In-house the excluded states differ: 'S' and 'P' replace 'E' and 'G'. Only the end of the
    // text is compared.
    EXPECT_TRUE(UnfertigeDateienBedingung(QStringLiteral("X"), f, zuviele)
                    .endsWith(QLatin1String(" AND StatusVerarbeitung NOT IN ('L', 'B', 'O', 'U', 'S', 'P', 'I')")));
    // Back to the normal mode, so that the direction set next is the only difference from the
    // baseline.
    f.inhaus = false;
    f.empfangen = false;
    // The second argument opens a window of 50 numbers below it, floored at zero: 30 - 50 would be
    // negative and gives 0, while 130 in the next check gives 80.
    EXPECT_EQ(
        LetzteDateienBedingung(QStringLiteral("Nummer > 0"), 30, f), "Nummer > 0 AND Nummer > 0 AND Richtung = 'S'");
    EXPECT_EQ(LetzteDateienBedingung(QStringLiteral("X"), 130, leer()), "X AND Nummer > 80");
    // The quote in the version is doubled for SQL. Only the beginning of the subquery is fixed by
    // this check.
    EXPECT_TRUE(VersionsBedingung(QStringLiteral("1'2"))
                    .startsWith(QStringLiteral(
                        " EXISTS (SELECT * FROM SegmentNachrichtKopf SNK WHERE SNK.Version = '1''2' AND")));
}

TEST(DateienModus, BauwortBereichUndEinstellung)
{
    struct Fall
    {
        const char *bau, *bereich, *art;
        bool inhaus;
        const char* einstellung;
    };
    // The mode follows from all three words together. Krankenkasse is in-house in area KK but not
    // in KH; Krankenhaus in KH is in-house with "P" but not with "T". The settings name then
    // depends on the area only in-house: KK gives DateienRehaklinik, KH gives DateienKrankenhaus.
    for (const Fall& f : {Fall {"Krankenkasse", "KK", "P", true, "DateienRehaklinik"},
             Fall {"Krankenkasse", "KH", "P", false, "DateienKrankenkasse"},
             Fall {"Rehaklinik", "KH", "P", true, "DateienKrankenhaus"},
             Fall {"Rehaklinik", "KL", "P", false, "DateienKrankenkasse"},
             Fall {"Krankenhaus", "KH", "T", false, "DateienKrankenkasse"},
             Fall {"Krankenhaus", "KH", "P", true, "DateienKrankenhaus"}}) {
        const bool i
            = InhausModusErmitteln(QString::fromUtf8(f.bau), QString::fromUtf8(f.bereich), QString::fromUtf8(f.art));
        EXPECT_EQ(i, f.inhaus) << f.bau << " " << f.bereich;
        // Takes the mode just computed, not the expected one, so a wrong mode can make this check
        // fail too.
        EXPECT_EQ(EinstellungsName(i, QString::fromUtf8(f.bereich)), QString::fromUtf8(f.einstellung));
    }
    // Values up to 15 as well as an empty setting fall back to 100; 16 is the first value kept as
    // entered. 250 shows that 100 is a default and not an upper limit.
    for (const auto& [wert, grenze] : {std::pair {"15", 100},
             std::pair {"0", 100},
             std::pair {"-3", 100},
             std::pair {"", 100},
             std::pair {"250", 250},
             std::pair {"16", 16}})
        EXPECT_EQ(NachrichtengrenzeAusEinstellung(Variant(QString::fromUtf8(wert))), grenze) << wert;
}

TEST(DateienSeite, StatusProtokollUndSicherheit)
{
    const QDateTime später = Jetzt.addSecs(60);
    EXPECT_EQ(StatusText(QStringLiteral("B"), QStringLiteral("bereitgestellt"), {}, Jetzt), "B :  bereitgestellt");
    EXPECT_EQ(StatusText(QStringLiteral("L"), {}, {}, Jetzt), "L");
    // A time still ahead means the step is running: the stored ending "abgebrochen" is replaced by
    // "wird ausgeführt". Once the time has passed, as in the next check, it reads "nicht beendet".
    EXPECT_EQ(StatusText(QStringLiteral("e"), QStringLiteral("Einlesen - abgebrochen"), später, Jetzt),
        "e :  Einlesen - wird ausgeführt");
    EXPECT_EQ(StatusText(QStringLiteral("e"), QStringLiteral("Einlesen"), Jetzt.addSecs(-60), Jetzt),
        "e :  Einlesen - nicht beendet");

    // Builds a log of the given length. Row 2 carries the success text, which makes the formatter
    // add a ruled line behind it, so each log of two or more rows yields one extra line.
    const auto protokoll = [](int zeilen) {
        // The bounds start at 0 but the rows are filled from 1, so slot 0 stays empty and must not
        // appear as a line.
        SafeArray a(0, zeilen);
        for (int i = 1; i <= zeilen; ++i)
            a(i) = SafeArray::of({Variant(),
                Variant(QString::number(i)),
                Variant(),
                Variant(i == 2 ? QStringLiteral("Datei wurde ohne Fehler verschickt") : QStringLiteral("Text")),
                Variant(),
                Variant(),
                Variant(QStringLiteral("Service: Versenden "))});
        return Variant(a);
    };
    const QStringList kurz = ProtokollZeilen(protokoll(2));
    // Two rows plus the rule. An assertion, because the checks below index into the list.
    ASSERT_EQ(kurz.size(), 3);
    EXPECT_EQ(kurz[0], "1  Versenden - Text");
    EXPECT_EQ(kurz[2], QString(62, QLatin1Char('=')));
    // 250 rows are the longest log shown in full: 250 lines and the rule.
    EXPECT_EQ(ProtokollZeilen(protokoll(250)).size(), 251);
    const QStringList lang = ProtokollZeilen(protokoll(251));
    // From 251 rows on the middle is cut: the first 100 rows with their rule, three marker lines,
    // then rows 151 to 251, which are 101. Rows 101 to 150 are left out, 205 lines in total.
    ASSERT_EQ(lang.size(), 1 + 100 + 3 + 101);
    // Indexes 0 to 100 hold the first 100 rows and the rule, so the marker block takes 101 to 103
    // and row 151 follows at 104.
    EXPECT_EQ(lang[101], "[Protokoll verkürzt]");
    EXPECT_TRUE(lang[104].startsWith(QLatin1String("151  ")));
    EXPECT_TRUE(lang.last().startsWith(QLatin1String("251  ")));

    // The type is recognised regardless of case. A known type without a longer name, such as pem
    // below, comes back as written, and only an unknown one gets the suffix.
    EXPECT_EQ(SecurityTypText(QStringLiteral("secon2.0")), "PKCS#7 (SECON2.0/SHA-256)");
    EXPECT_EQ(SecurityTypText(QStringLiteral("PKCS#7")), "PKCS#7 (SHA-1)");
    EXPECT_EQ(SecurityTypText(QStringLiteral("pem")), "pem");
    EXPECT_EQ(SecurityTypText(QStringLiteral("X")), "X (unbekannt)");
    // Zero is the origin of automation dates, 30 December 1899, and is treated as no date.
    EXPECT_EQ(DatumText(Variant::date(0)), "<unbekannt>");
}

// The first argument turns the meaning of the direction round: with true, 'S' is the side to be
// read and 'E' the one to be sent; with false it is the opposite.
TEST(DateienSeite, FreigabenNachArtUndRichtung)
{
    const Freigaben s = FreigabenErmitteln(true, QStringLiteral("S"), true, QStringLiteral("B"));
    EXPECT_TRUE(s.einlesen);
    EXPECT_FALSE(s.vorprüfung);
    EXPECT_FALSE(s.versenden);
    // Differs from the call above only in the third argument, which withdraws reading in and opens
    // the pre-check and the specialist procedure.
    const Freigaben gelesen = FreigabenErmitteln(true, QStringLiteral("S"), false, QStringLiteral("B"));
    EXPECT_TRUE(gelesen.vorprüfung && gelesen.fachverfahren && !gelesen.einlesen);
    EXPECT_TRUE(FreigabenErmitteln(true, QStringLiteral("E"), false, {}).versenden);
    const Freigaben gesendet = FreigabenErmitteln(false, QStringLiteral("S"), false, QStringLiteral("O"));
    EXPECT_TRUE(
        gesendet.versenden && gesendet.verschlüsseln && !gesendet.einlesen && gesendet.fachverfahrenUnverändert);
    const Freigaben wartet = FreigabenErmitteln(false, QStringLiteral("E"), false, QStringLiteral("W"));
    EXPECT_TRUE(
        wartet.einlesen && wartet.vorprüfung && wartet.fehlnachrichtenEinlesen && wartet.lücken && !wartet.versenden);
}

TEST(DateienSeite, PartnerDialogNachRichtungUndNutzerbereich)
{
    // Per partner: sent at a hospital, received at a hospital, sent at an insurer, received there.
    struct Fall
    {
        Partner partner;
        const char* art[4];
    };
    const Fall fälle[] = {
        {Partner::LogischerAbsender,
            {"KrankenhausGruppe", "KrankenkassenGruppe", "KrankenkassenGruppe", "KrankenhausGruppe"}},
        {Partner::LogischerEmpfänger,
            {"KrankenkassenGruppe", "KrankenhausGruppe", "KrankenhausGruppe", "KrankenkassenGruppe"}},
        {Partner::PhysikalischerAbsender, {"Rechenzentrum", "DAV", "Rechenzentrum", "DAV"}},
        {Partner::PhysikalischerEmpfänger, {"DAV", "Rechenzentrum", "DAV", "Rechenzentrum"}},
    };
    // The index encodes the column: even means sent, odd received; the first two are area KH, the
    // last two KK. The physical partners repeat their pair because the area does not matter for
    // them.
    for (const Fall& f : fälle)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(PartnerDialogArt(f.partner, i % 2 == 0, i < 2 ? QStringLiteral("KH") : QStringLiteral("KK")),
                QString::fromUtf8(f.art[i]))
                << int(f.partner) << " " << i;
}

TEST(DateienZeilenMenue, AbgrenzDienstUndPartnerQuelle)
{
    // An empty service name means the procedure offers none; TS-MMR and an unknown name are
    // answered alike.
    const struct
    {
        const char* verfahren;
        const char* dienst;
    } dienste[] = {{"§301 Abs 1 SGB V", "KP_NACHRICHTEN_ABGRENZEN"},
        {"PKV 301", "KP_NACHRICHTEN_ABGRENZEN_PKV"},
        {"§301 Abs 4 SGB V XML", "KP_NACHRICHTEN_ABGRENZEN_3014XML"},
        {"§302 SGB V", "KP_NACHRICHTEN_ABGRENZEN_302"},
        {"§115f SGB V", "KP_NACHRICHTEN_ABGRENZEN_115F"},
        {"ASV_TA2a", "KP_NACHRICHTEN_ABGRENZEN_ASV"},
        {"DICM", "KP_NACHRICHTEN_ABGRENZEN_DICM"},
        {"TS-MMR", ""},
        {"unbekannt", ""}};
    for (const auto& d : dienste)
        EXPECT_EQ(AbgrenzDienst(QString::fromUtf8(d.verfahren)), QString::fromUtf8(d.dienst)) << d.verfahren;

    EXPECT_TRUE(AbgrenzQuelleFür(QStringLiteral("EDIKUR"), true).fall);
    // The second argument chooses between the partner (true) and a single message (false), and the
    // field to read can change with it.
    const AbgrenzQuelle z300 = AbgrenzQuelleFür(QStringLiteral("§300 SGB V"), true);
    EXPECT_EQ(z300.klasse, QStringLiteral("Nachrichtenzusatz300"));
    EXPECT_EQ(z300.feld, QStringLiteral("IKKKG"));
    EXPECT_EQ(AbgrenzQuelleFür(QStringLiteral("§295 SGB V"), true).feld, QStringLiteral("IKKrankenkassengruppe"));
    // The quality-assurance procedures read the receiver for the partner, the group for one message.
    EXPECT_EQ(AbgrenzQuelleFür(QStringLiteral("TS-FFX"), true).feld, QStringLiteral("EmpfängerIK"));
    EXPECT_EQ(AbgrenzQuelleFür(QStringLiteral("TS-FFX"), false).feld, QStringLiteral("KKGIK"));
    EXPECT_EQ(AbgrenzQuelleFür(QStringLiteral("§115f SGB V"), true).kassenFeld, QStringLiteral("KrankenkassenIK"));
    // For a single message the additional insurer field stays empty, so a caller has to expect
    // that.
    EXPECT_TRUE(AbgrenzQuelleFür(QStringLiteral("§115f SGB V"), false).kassenFeld.isEmpty());
    const AbgrenzQuelle ldt = AbgrenzQuelleFür(QStringLiteral("LDT"), true);
    // Neither a case nor a class: for this procedure there is no source to read from.
    EXPECT_FALSE(ldt.fall);
    EXPECT_TRUE(ldt.klasse.isEmpty());
}

} // namespace

// From here on the tests stand outside the unnamed namespace. The using directives inside it still
// apply, as its names are visible in the rest of the file.
TEST(DateienZeilenMenue, KopieFehlerhafterKassenmeldungen)
{
    struct Fall
    {
        const char* typ;
        const char* von;
        const char* nach;
        const char* fehler;
        bool verweigert;
    };
    // A copy is refused only when several things coincide: sent by KK, a non-empty error text and
    // a type that is not exempt. KOUB is refused towards KH and KL, but passes without errors or
    // when sent by KH. The AUF and ENT types pass despite the error.
    for (const Fall& f : {Fall {"KOUB", "KK", "KH", "E001\r\n", true},
             Fall {"KOUB", "KK", "KL", "E001\r\n", true},
             Fall {"KOUB", "KK", "KH", "", false},
             Fall {"KOUB", "KH", "KK", "E001\r\n", false},
             Fall {"AUF_KV", "KK", "KH", "E001\r\n", false},
             Fall {"ENT_RV", "KK", "KH", "E001\r\n", false},
             Fall {"ENT_KVX", "KK", "KH", "E001\r\n", false}})
        EXPECT_EQ(KopieVerweigert(QString::fromUtf8(f.typ),
                      QString::fromUtf8(f.von),
                      QString::fromUtf8(f.nach),
                      QString::fromUtf8(f.fehler)),
            f.verweigert)
            << f.typ << " " << f.von << ">" << f.nach;
}

TEST(DateienSchluessel, VerfahrenSchluesselUndStornoName)
{
    const QDate heute(2026, 12, 30);
    struct Fall
    {
        const char* typ;
        QDate stichtag;
        const char* verfahren;
    };
    // An empty date means no key date. For SECON2.0 the date is compared with today: a key date of
    // today already gives AES256-CBC, one still ahead, 2027-01-01 against 2026-12-30, gives
    // DES-EDE3-CBC.
    for (const Fall& f : {Fall {"SEC-2019", {}, "AES256-CBC"},
             Fall {"PKCS#7", {}, "DES-EDE3-CBC"},
             Fall {"PEM", {}, "DES-CBC"},
             Fall {"SECON2.0", {}, "AES256-CBC"},
             Fall {"SECON2.0", QDate(2027, 1, 1), "DES-EDE3-CBC"},
             Fall {"SECON2.0", heute, "AES256-CBC"},
             Fall {"KALVORI", {}, ""}})
        EXPECT_EQ(
            VerschlüsselungsVerfahren(QString::fromUtf8(f.typ), heute, f.stichtag), QString::fromUtf8(f.verfahren))
            << f.typ << " " << f.stichtag.toString().toStdString();
    // A key number from 0 upwards is reset to 0, whereas the negative value is kept, so -1 stays
    // distinguishable from 0.
    EXPECT_EQ(SchlüsselNeuErmittelt(17), 0);
    EXPECT_EQ(SchlüsselNeuErmittelt(0), 0);
    EXPECT_EQ(SchlüsselNeuErmittelt(-1), -1);
    // The fifth character is replaced by 1. A name too short to have one gets the 1 appended
    // without padding, as ABC1 shows.
    EXPECT_EQ(StornoName(QStringLiteral("ABCD0XYZ")), QStringLiteral("ABCD1XYZ"));
    EXPECT_EQ(StornoName(QStringLiteral("ABC")), QStringLiteral("ABC1"));
}

TEST(DateienSeite, ZeilenJeSeiteAusZeilenhoehe)
{
    // 19 rows of 240 twips in a grid of 4800 twips: 20 fit, minus 3, at most 18.
    EXPECT_EQ(SeitenZeilen(4800, 240, 1, 18), 17);
    // 9000 / 240 is 37 whole rows, less 3 gives 34, so the upper limit of 18 applies.
    EXPECT_EQ(SeitenZeilen(9000, 240, 1, 18), 18);
    EXPECT_EQ(SeitenZeilen(9000, 240, 1, 13), 13);
    // Only 2 whole rows fit and 2 - 3 is negative; the result is raised to 1 so that a page is
    // never without a row.
    EXPECT_EQ(SeitenZeilen(600, 240, 1, 18), 1);
}
