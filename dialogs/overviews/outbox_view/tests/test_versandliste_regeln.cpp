// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch list's rules without a form: procedure tables, conditions, batches, texts.
#include "dialogs/overviews/outbox_view/versandliste_regeln.h"

#include <gtest/gtest.h>

namespace
{

using namespace versandliste;

// Checks the rules of the dispatch list and the message list as plain functions, without a form or
// a database. Searches start from the state built by grund(), which a test alters before comparing
// the complete text from Bedingung, so clause order and spacing count as much as content. The
// remaining tests pin the procedure table, the splitting of numbers into batches, and the export
// and result texts. The lookup helper here serves both the table tests and the search states.
const Verfahren& verfahren(const QString& name)
{
    // The loop variable must stay a reference into the static table behind AlleVerfahren: search
    // states store the address of the result, which a copy would leave dangling.
    for (const Verfahren& v : AlleVerfahren())
        if (v.Name == name)
            return v;
    // A misspelt procedure name ends the test with an exception instead of handing out an invalid
    // reference.
    throw std::runtime_error("kein Verfahren");
}

// Both programs draw on one table: the dispatch list shows it whole in file order, the message
// list only rows with a list place, sorted by that place. The DGUV procedure is second in the
// first view and absent from the second.
TEST(VersandlisteTabelle, SiebzehnUndVierzehnInIhrerReihenfolge)
{
    // Must be fatal, because the next line indexes the vector without a bounds check.
    ASSERT_EQ(Verfahrenstabelle(Programm::Versandliste).size(), 17U);
    EXPECT_EQ(Verfahrenstabelle(Programm::Versandliste)[1].Name, "§301 Abs 1 SGB V DGUV");
    const auto& liste = Verfahrenstabelle(Programm::Nachrichtenliste);
    QStringList namen;
    for (const Verfahren& v : liste)
        namen << v.Name;
    // Comparing the whole list catches a missing row as well as a wrong order.
    EXPECT_EQ(namen,
        (QStringList {"§301 Abs 1 SGB V",
            "§301 Abs 4 SGB V",
            "§302 SGB V",
            "§300 SGB V",
            "Statistik BPflV",
            "§105 SGB XI",
            "PKV 301",
            "DALE-UV",
            "§295 SGB V",
            "ASV_TA2a",
            "DICM",
            "§137 SGB V",
            "EDIKUR",
            "§301 Abs 4 SGB V XML"}));
    EXPECT_EQ(verfahren("§301 Abs 1 SGB V DGUV").Strukturname(), "§301 Abs 1 SGB V");
    // The columns are found by their header text, so a renamed header would show up here as an
    // empty field.
    EXPECT_EQ(verfahren("§115f SGB V").Abgrenzkennung, "KP_NACHRICHTEN_ABGRENZEN_115F");
    EXPECT_EQ(verfahren("PKV 301").GruppeKK, "KrankenhausGruppeSendenKH");
    EXPECT_EQ(verfahren("PKV 301").Gruppe, "KrankenkassenGruppePKV");
}

// This lookup is separate from the Abgrenzkennung column of the procedure table. Names outside its
// map give a null string, which Qt treats as equal to "".
TEST(VersandlisteTabelle, ZeilenAbgrenzkennungNurFuerSechsVerfahren)
{
    EXPECT_EQ(ZeilenAbgrenzkennung("§301 Abs 1 SGB V DGUV"), "KP_NACHRICHTEN_ABGRENZEN");
    EXPECT_EQ(ZeilenAbgrenzkennung("§301 Abs 4 SGB V XML"), "KP_NACHRICHTEN_ABGRENZEN_3014XML");
    EXPECT_EQ(ZeilenAbgrenzkennung("§302 SGB V"), "");
}

// Smallest state that yields a condition: two readable dates, a procedure and at least one
// variant. The other members keep their defaults, and the expected texts depend on those too.
Suchzustand grund()
{
    Suchzustand z;
    z.von = "02.05.2024 00:00";
    z.bis = "03.05.2024 23:59";
    z.verfahren = &verfahren("§301 Abs 1 SGB V");
    z.varianten = {3, 4};
    return z;
}

// The typed times carry no seconds, so the expected literals end in :00.
const QString Zeitraum = "WHERE Eingelesen BETWEEN {ts '2024-05-02 00:00:00'} AND {ts '2024-05-03 23:59:00'}";

// One row of the condition table; the setter changes a fresh base state in place.
struct Fall
{
    const char* name;
    std::function<void(Suchzustand&)> setzen;
    QString erwartet; ///< "" for no condition
};

TEST(VersandlisteBedingung, FilterzustaendeErgebenIhreBedingung)
{
    // Kept apart from the period because the client and DGUV clauses are inserted between the two.
    const QString typen = " AND NachrichtenTypVariante IN (3, 4)";
    const QString rest = " AND Nachrichtstatus NOT IN ('S', 'V') AND NOT Testnachricht AND Nachrichtstatus <> 'L'";
    // In the row with the apostrophe, the first nine characters are 26010'012, and quoting doubles
    // the apostrophe to '26010''012'.
    const std::vector<Fall> fälle {
        {"grund", [](Suchzustand&) {}, Zeitraum + typen + rest},
        {"vertauscht", [](Suchzustand& z) { std::swap(z.von, z.bis); }, Zeitraum + typen + rest},
        {"kein Datum", [](Suchzustand& z) { z.von = "gestern"; }, ""},
        {"beide Status",
            [](Suchzustand& z) { z.abgegrenzt = true; },
            Zeitraum + typen + " AND Nachrichtstatus NOT IN ('V') AND NOT Testnachricht AND Nachrichtstatus <> 'L'"},
        {"kein Status",
            [](Suchzustand& z) { z.nichtAbgegrenzt = false; },
            Zeitraum + typen + " AND Nachrichtstatus NOT IN ('V') AND NOT Testnachricht AND Nachrichtstatus <> 'L'"},
        {"nur abgegrenzt",
            [](Suchzustand& z) {
                // The opposite flag is on by default, so it has to be switched off as well; two
                // equal flags would drop the choice and exclude only 'V'.
                z.abgegrenzt = true;
                z.nichtAbgegrenzt = false;
            },
            Zeitraum + typen + " AND Nachrichtstatus = 'S' AND NOT Testnachricht AND Nachrichtstatus <> 'L'"},
        {"Testnachrichten",
            [](Suchzustand& z) { z.test = true; },
            Zeitraum + typen + " AND Nachrichtstatus NOT IN ('S', 'V') AND Testnachricht AND Nachrichtstatus <> 'L'"},
        {"gelöschte und nicht gelöschte",
            [](Suchzustand& z) { z.gelöscht = true; },
            Zeitraum + typen + " AND Nachrichtstatus NOT IN ('S', 'V') AND NOT Testnachricht"},
        {"keine Löschwahl",
            [](Suchzustand& z) { z.nichtGelöscht = false; },
            Zeitraum + typen + " AND Nachrichtstatus NOT IN ('S', 'V') AND NOT Testnachricht"},
        {"nur gelöschte",
            [](Suchzustand& z) {
                // The deletion choice is added to the 'S'/'V' exclusion and does not replace it.
                z.gelöscht = true;
                z.nichtGelöscht = false;
            },
            Zeitraum + typen
                + " AND Nachrichtstatus NOT IN ('S', 'V') AND NOT Testnachricht AND Nachrichtstatus = 'L'"},
        {"DGUV",
            [](Suchzustand& z) {
                // Only the dguv flag brings in the EXISTS clause; choosing the procedure alone
                // would not.
                z.verfahren = &verfahren("§301 Abs 1 SGB V DGUV");
                z.dguv = true;
            },
            Zeitraum
                + " AND EXISTS (SELECT * From SegmentFunktion FKT WHERE FKT.Nachricht = Nachricht.Nummer AND "
                  "(FKT.EmpfängerIK LIKE '12%' OR FKT.AbsenderIK LIKE '12%'))"
                + typen + rest},
        {"Mandant mit Hochkomma",
            [](Suchzustand& z) { z.mandant = "26010'012; Klinik"; },
            Zeitraum
                + " AND EXISTS (SELECT * FROM FallKH F WHERE F.IKKH = '26010''012' AND Nachricht.FallNr = F.Nummer)"
                + typen + rest},
        {"Mandant einer Kasse",
            [](Suchzustand& z) {
                // With kk set, the same procedure looks in FallKK by IKKK instead of in FallKH by
                // IKKH.
                z.kk = true;
                z.mandant = "101234567; AOK";
            },
            Zeitraum
                + " AND EXISTS (SELECT * FROM FallKK F WHERE F.IKKK = '101234567' AND Nachricht.FallNrKK = F.Nummer)"
                + typen + rest},
        {"Mandant ohne Falltabelle",
            [](Suchzustand& z) {
                // This procedure has no case or supplement table, so the number 7 is compared and
                // the nine characters of the client text go unused.
                z.verfahren = &verfahren("§295 SGB V");
                z.mandant = "260100012; Klinik";
                z.mandantNummer = 7;
            },
            Zeitraum + " AND Mandant = 7" + typen + rest},
        {"§105 verbindet die Zusatztabelle",
            [](Suchzustand& z) {
                z.verfahren = &verfahren("§105 SGB XI");
                z.mandant = "460100012; Pflege";
            },
            Zeitraum
                + " AND EXISTS (SELECT * FROM NachrichtenZusatz105 N WHERE N.LeistungsErbringerIK = '460100012' AND "
                  "N.NachrichtNr = Nachricht.Nummer)"
                + typen + rest},
        {"Leistungserbringer statt Mandant",
            [](Suchzustand& z) {
                // The provider 330100099 takes the place of the client 260100012, but it is read
                // only because a client is set.
                z.verfahren = &verfahren("§302 SGB V");
                z.mandant = "260100012; Klinik";
                z.leistungserbringer = "330100099; Physio";
            },
            Zeitraum
                + " AND EXISTS (SELECT * FROM NachrichtenZusatz302 N WHERE N.LeistungsErbringerIK = '330100099' AND "
                  "N.NachrichtNr = Nachricht.Nummer)"
                + typen + rest},
        {"kein Mandant sichtbar", [](Suchzustand& z) { z.keinMandant = true; }, ""},
        {"ohne Varianten", [](Suchzustand& z) { z.varianten.clear(); }, ""},
        {"Vorsystem gewählt", [](Suchzustand& z) { z.vorsystem = 3; }, Zeitraum + typen + rest + " AND Vorsystem = 3"},
        {"Vorsysteme mit allen",
            [](Suchzustand& z) {
                // The 0 in the list is what adds the IS NULL branch; the next row, without 0, gets
                // a plain IN.
                z.vorsystemListe = {1, 2, 0};
            },
            Zeitraum + typen + rest + " AND (Vorsystem IN (1, 2, 0) OR Vorsystem IS NULL)"},
        {"erlaubte Vorsysteme",
            [](Suchzustand& z) { z.vorsystemListe = {2}; },
            Zeitraum + typen + rest + " AND Vorsystem IN (2)"},
    };
    for (const Fall& f : fälle) {
        // A fresh state for each row keeps one case from leaking into the next.
        Suchzustand z = grund();
        f.setzen(z);
        const auto b = Bedingung(z);
        if (f.erwartet.isEmpty())
            EXPECT_FALSE(b.has_value()) << f.name;
        else
            EXPECT_EQ(b.value_or("<keine>"), f.erwartet) << f.name;
    }
}

// A case number replaces both period and name search, and of the status filters only the exclusion
// of 'L' remains.
TEST(VersandlisteBedingung, NachrichtenlisteNachFallnummerUndName)
{
    Suchzustand z = grund();
    z.programm = Programm::Nachrichtenliste;
    z.abgegrenzt = true; // never read by the message list
    z.test = true;
    z.fallNummer = "4711'";
    EXPECT_EQ(Bedingung(z).value_or(""),
        "WHERE EXISTS (SELECT * From FallKH FKH WHERE FKH.FallNrKH = '4711''' AND FKH.Nummer = Nachricht.FallNr)"
        " AND NachrichtenTypVariante IN (3, 4) AND Nachrichtstatus <> 'L'");
    z.von = "kein Datum";
    EXPECT_FALSE(Bedingung(z)) << "the case number needs both dates too";
    // Starting afresh also clears the case number, which would otherwise take precedence over the
    // name.
    z = grund();
    z.programm = Programm::Nachrichtenliste;
    z.name = "O'Ne%l";
    EXPECT_EQ(Bedingung(z).value_or(""), Zeitraum + " AND NachrichtenTypVariante IN (3, 4) AND Nachrichtstatus <> 'L'")
        << "a name without a first name adds nothing";
    // With both name parts set the clause appears. The typed % and _ are escaped to match
    // literally, while the outer % signs stay wildcards.
    z.vorname = "Ann_";
    EXPECT_EQ(Bedingung(z).value_or(""),
        Zeitraum
            + " AND EXISTS (SELECT * From FallKH FKH WHERE FKH.Name LIKE '%O''Ne\\%l%' ESCAPE '\\' AND FKH.Vorname "
              "LIKE "
              "'%Ann\\_%' ESCAPE '\\' AND FKH.Nummer = Nachricht.FallNr) AND NachrichtenTypVariante IN (3, 4) AND "
              "Nachrichtstatus <> 'L'");
}

// Each seven-digit number counts 7 + 2 = 9. After four the sum is 36, still below 37, so a fifth
// joins and brings it to 45; twelve numbers split into 5, 5 and 2.
TEST(VersandlisteAbgrenzen, PaketeUnter37Zeichen)
{
    QList<qint32> zwölf;
    for (int i = 0; i < 12; ++i)
        zwölf << 1000000 + i;
    const auto p = Abgrenzpakete(zwölf);
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].size(), 5);
    EXPECT_EQ(p[1].size(), 5);
    EXPECT_EQ(p[2].size(), 2);
    EXPECT_EQ(p[2], (QList<qint32> {1000010, 1000011}));
    // 9 + 2 = 11 is below 37, so the second number joins the same batch.
    EXPECT_EQ(Abgrenzpakete({123456789, 1}).size(), 1);
    EXPECT_TRUE(Abgrenzpakete({}).isEmpty());
}

// Only cells containing a comma or a line break are quoted, and the note on excluded messages
// appears only when their count is not zero.
TEST(VersandlisteTexte, ExportNummernUndPruefung)
{
    EXPECT_EQ(ExportName(QDateTime(QDate(2024, 5, 3), QTime(14, 5, 9))), "VL03052024 14.05.09");
    EXPECT_EQ(ExportZeile({"Nr", "a,b", "Zeile\nzwei", "x"}), "Nr,\"a,b\",\"Zeile\nzwei\",x");
    EXPECT_EQ(NummernListe({1, 22}), "(1, 22)");
    // An empty list gives bare parentheses, which SQL does not accept after IN, so callers have to
    // rule that case out.
    EXPECT_EQ(NummernListe({}), "()");
    EXPECT_EQ(NeuPrüfenText(3, 2, 1, 0), "Es wurden 3 Nachrichten geprüft. Davon waren 2 ok und 1 fehlerhaft ! ");
    EXPECT_EQ(NeuPrüfenText(3, 1, 0, 2),
        "Es wurden 3 Nachrichten geprüft. Davon waren 1 ok und 0 fehlerhaft ! \r\n\r\nHinweis: 2 Nachrichten wurden "
        "von "
        "der Prüfung ausgenommen!");
}

} // namespace
