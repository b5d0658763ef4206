// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's rules without a form: the data tables, the statement text and the
// conditions of the form search and the number search.
#include "dialogs/overviews/dispatch_log/bindung_fhl.h"
#include "dialogs/overviews/dispatch_log/multikopie.h"
#include "dialogs/overviews/dispatch_log/positiv_richtung.h"
#include "dialogs/overviews/dispatch_log/varianten_liste.h"
#include "dialogs/overviews/dispatch_log/versand_daten.h"
#include "dialogs/overviews/dispatch_log/versand_suche.h"
#include "platform/automation/automation_error.h"

#include <gtest/gtest.h>

using namespace versand;

// The positions in Verfahren and Spaltensatz count from 1 while the column vector counts from 0,
// so each lookup below subtracts 1. A procedure names its column set through Satz, and the
// positions of both must point at the right fields. Inserting a column in a set therefore means
// moving the positions behind it, and this loop catches a forgotten one by comparing the field
// names.
TEST(VersandDaten, EinundzwanzigVerfahrenMitIhremSatz)
{
    // The size is pinned, so a new procedure has to change this number too. ASSERT stops here,
    // since the loop says little about a table of the wrong length.
    ASSERT_EQ(Verfahrensliste().size(), 21u);
    for (const Verfahren& v : Verfahrensliste()) {
        const Spaltensatz& s = SpaltensatzNamens(v.Satz);
        // front() and back() on an empty vector are undefined, hence ASSERT before them.
        ASSERT_FALSE(s.spalten.empty()) << v.Name.toStdString();
        EXPECT_EQ(s.spalten.front().Überschrift, "Nachricht") << v.Name.toStdString();
        // The last column shows the message number; it never holds data of its own.
        EXPECT_EQ(s.spalten.back().Überschrift, "Nummer TS") << v.Name.toStdString();
        // Counted from 1, the last column has the position size(), so these limits include it.
        EXPECT_LE(v.VonSpalte, int(s.spalten.size()));
        EXPECT_LE(v.NachSpalte, int(s.spalten.size()));
        EXPECT_LE(v.StatusSpalte, int(s.spalten.size()));
        // Strictly less, because the last position belongs to the message number: in a set of 43
        // columns the processing status can stand at 42 at most.
        EXPECT_LT(s.BearbeitungsstatusSpalte, int(s.spalten.size()));
        EXPECT_EQ(s.spalten[size_t(s.BearbeitungsstatusSpalte - 1)].Feld, "BearbeitungsStatus") << v.Name.toStdString();
        EXPECT_EQ(s.spalten[size_t(v.VonSpalte - 1)].Feld, "Herkunft") << v.Name.toStdString();
        EXPECT_EQ(s.spalten[size_t(v.NachSpalte - 1)].Feld, "Empfänger") << v.Name.toStdString();
        // Position 0 stands for a set without an error text column. Where there is one, its field
        // has to carry the leading '*'.
        if (s.FehlertextSpalte > 0) {
            EXPECT_TRUE(s.spalten[size_t(s.FehlertextSpalte - 1)].Feld.startsWith(QLatin1Char('*')))
                << v.Name.toStdString();
        }
    }
    // VerfahrenNamens hands back a pointer, so it is checked before the preselected message type
    // is read through it.
    const Verfahren* v302 = VerfahrenNamens(QStringLiteral("§302 SGB V"));
    ASSERT_TRUE(v302);
    EXPECT_EQ(v302->NachrichtenTypVorwahl, "SLLA");
    EXPECT_EQ(SpaltensatzNamens(QStringLiteral("301")).spalten.size(), 43u);
    // §302, §105, DICM and LDT close with their own number column: the data columns stay.
    EXPECT_EQ(SpaltensatzNamens(QStringLiteral("302")).spalten[21].Feld, "Eingelesen");
    EXPECT_EQ(SpaltensatzNamens(QStringLiteral("LDT")).spalten[11].Feld, "BearbeitungsStatus");
}

TEST(VersandDaten, PraefixeUndSelectText)
{
    // The lookups are replaced by lambdas with fixed answers, so the prefixes can be checked
    // without a database. Only MEDR05 has a variant here, 77; other names give an empty list.
    Nachschlagen n;
    n.variante
        = [](const QString& name) { return name == QLatin1String("MEDR05") ? QList<qint32> {77} : QList<qint32> {}; };
    n.typVarianten = [](const QString&) { return QList<qint32> {5, 6}; };
    // Two different answers show which names were looked up and in what order: 11 for rxVRS_ALL,
    // 12 for another name.
    n.segmentVariante
        = [](const QString& name) { return QList<qint32> {name == QLatin1String("rxVRS_ALL") ? 11 : 12}; };
    // The chosen type is MEDR01, yet the prefix is 77, which the stub gives for MEDR05 alone: the
    // column looks up MEDR05 by itself, whatever type was passed in this call.
    EXPECT_EQ(SpaltensatzAufbauen(QStringLiteral("3014"), QStringLiteral("MEDR01"), n).spalten[19].Tabelle,
        "[77]SegmentFreiertextReha");
    // With MEDR05 itself chosen the table stands without a prefix. The text behind the semicolon
    // does not disturb the recognition of the type.
    EXPECT_EQ(SpaltensatzAufbauen(QStringLiteral("3014"), QStringLiteral("MEDR05; Fehler"), n).spalten[19].Tabelle,
        "SegmentFreiertextReha");
    const Spaltensatz xml = SpaltensatzAufbauen(QStringLiteral("3014XML"), {}, n);
    // Several variants share one pair of brackets, separated by a comma and a blank.
    EXPECT_EQ(xml.spalten[36].Tabelle, "[5, 6]SegmentREHAXFehlermeldung");
    EXPECT_EQ(xml.spalten[7].Bedingung, " SEGMENTTYPVARIANTE IN(11, 12)");
    // An empty Nachschlagen has no functions to call. The prefix is then written as an empty pair
    // of brackets instead of the call failing.
    EXPECT_EQ(SpaltensatzAufbauen(QStringLiteral("DALE"), {}, {}).spalten[13].Tabelle, "[]SegmentUVAbsenderFehlerinfo");

    // The statement takes its columns in the order of the set and names each one with its heading
    // as the alias.
    const QString s = SelectText(SpaltensatzNamens(QStringLiteral("3014")).spalten);
    EXPECT_TRUE(s.startsWith(
        "SELECT Nachricht.NachrichtenTypVariante AS \"Nachricht\", SegmentBezeichnungBeteiligteReha.IK AS"));
    // A joined table may appear once only, or its name would be ambiguous in the statement. The
    // blank at the end of the pattern keeps out longer table names that begin the same way.
    EXPECT_EQ(s.count(QStringLiteral("LEFT OUTER JOIN SegmentBezeichnungBeteiligteReha ")), 1);
    EXPECT_TRUE(SelectText(SpaltensatzNamens(QStringLiteral("301")).spalten)
                    .contains(" FallKH.Fachabteilung AS \"Fachabteilung\""));
    // Without columns just the frame is left, with neither aliases nor joins.
    EXPECT_EQ(SelectText({}), "SELECT FROM Nachricht");
}

namespace
{

// The starting point of the search tests: one procedure, two variants and the month of January
// 2024. It is returned by value, so a test can change its copy without touching another.
Suchauswahl grund()
{
    Suchauswahl a;
    a.verfahren = QStringLiteral("§302 SGB V");
    a.fallverfahren = false;
    a.varianten = {3, 4};
    a.von = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    a.bis = QDateTime(QDate(2024, 1, 31), QTime(23, 59));
    // The 0 matters: with it in the list, messages whose Vorsystem is NULL are found as well,
    // giving "(Vorsystem IN (1, 0) OR Vorsystem IS NULL)". The list {1} gives a plain "Vorsystem
    // IN (1)".
    a.vorsystemListe = {1, 0};
    return a;
}

} // namespace

TEST(VersandSuche, FormzustaendeAlsBedingung)
{
    // The period has to appear unchanged in every case of the table. BETWEEN includes both ends,
    // but the upper one is 23:59:00, so a message stamped 23:59:30 on the last day lies outside.
    const QString zeit
        = QStringLiteral(" AND (NachrichtDatum BETWEEN {ts '2024-01-01 00:00:00'} AND {ts '2024-01-31 23:59:00'})");
    // A case changes the basic selection in one respect and names a piece the condition must
    // contain, a piece it must not contain, or both; nullptr skips that check. The pieces are
    // compared with regard to case, so "Nachrichtstatus" and "NachrichtStatus" are different texts
    // here and must be spelled as the condition writes them.
    struct Fall
    {
        const char* name;
        std::function<void(Suchauswahl&)> setzen;
        const char* enthalten;
        // The entry "earbeitungs" leaves off the first letter so that it would hit the column name
        // in either spelling of its B.
        const char* nicht;
    } fälle[] = {
        {"Grundform",
            [](Suchauswahl&) {},
            " AND Bearbeitungsstatus = 0 AND Nachrichtstatus <> 'L' AND NachrichtStatus <> 'V' AND (Vorsystem IN (1, "
            "0) OR Vorsystem IS NULL)",
            "Herkunft ="},
        {"nur Senden", [](Suchauswahl& a) { a.empfangen = false; }, " AND (Herkunft = 'KH')", nullptr},
        {"nur Empfangen",
            [](Suchauswahl& a) { a.senden = false; },
            " AND (Herkunft = 'KK' OR Herkunft = 'BS')",
            nullptr},
        {"Testdaten", [](Suchauswahl& a) { a.echtdaten = false; }, " AND Testnachricht", "NOT Testnachricht"},
        {"Echtdaten", [](Suchauswahl& a) { a.testdaten = false; }, " AND NOT Testnachricht", nullptr},
        {"nicht gelöschte und gelöschte",
            [](Suchauswahl& a) { a.gelöschte = true; },
            nullptr,
            "Nachrichtstatus <> 'L'"},
        {"nicht abgegrenzte", [](Suchauswahl& a) { a.alle = false; }, " AND (NachrichtStatus <> 'S')", nullptr},
        {"nur fehlerhafte",
            [](Suchauswahl& a) { a.positiv = false; },
            " AND (EXISTS (Select * FROM SegmentFehlermeldung FS WHERE FS.Nachricht = Nachricht.Nummer) OR "
            "(NachrichtStatus IN ('E', 'D', 'F', 'M')))",
            nullptr},
        {"fehlerhafte abgegrenzte",
            [](Suchauswahl& a) {
                // Status 'S' is then required twice: inside the bracket that looks for error
                // messages, and again as a filter of its own because alle is off.
                a.positiv = false;
                a.abgegrenzt = true;
                a.alle = false;
            },
            "Nachricht.Nummer) AND Nachricht.NachrichtStatus = 'S') AND (NachrichtStatus = 'S')",
            nullptr},
        {"nur positive",
            [](Suchauswahl& a) { a.fehlerhaft = false; },
            " AND (NOT EXISTS (Select * FROM SegmentFehlermeldung FS WHERE FS.Nachricht = Nachricht.Nummer) AND "
            "(NachrichtStatus <> 'V' AND NachrichtStatus <> 'R'",
            nullptr},
        {"versendete",
            [](Suchauswahl& a) {
                // Switching alle off by itself excludes status 'S'. Together with versendet that
                // filter has to stay away, and the end of the transfer is compared with the start
                // of the period instead.
                a.versendet = true;
                a.alle = false;
            },
            "DKP.ÜbertragungEnde > {ts '2024-01-01 00:00:00'}",
            "NachrichtStatus <> 'S'"},
        {"Wiedervorlage",
            [](Suchauswahl& a) { a.wiedervorlage = true; },
            " AND BearbeitungsStatus = 1",
            "Bearbeitungsstatus = 0"},
        {"nur anzeigen", [](Suchauswahl& a) { a.bearbeiteteAnzeigen = true; }, nullptr, "earbeitungs"},
        {"Benutzer O'Brien",
            [](Suchauswahl& a) {
                // The apostrophe in the name is doubled, so O'Brien becomes 'O''Brien' and does
                // not end the SQL literal early.
                a.erweitert = true;
                a.benutzer = QStringLiteral("O'Brien");
            },
            " AND (Benutzer = 'O''Brien')",
            nullptr},
        {"Suchfeld enthält",
            [](Suchauswahl& a) {
                a.erweitert = true;
                // The inner list holds table and column, followed by the comparison in the words
                // of the form and the value. "enthält" puts a % on both sides of the value.
                a.suchfeld = BesonderesSuchfeld {
                    {{QStringLiteral("SegmentNameAdresse302"), QStringLiteral("NameVersicherter"), {}}},
                    QStringLiteral("enthält"),
                    QStringLiteral("O'Br"),
                    {}};
            },
            " AND EXISTS (SELECT * FROM SegmentNameAdresse302 SUCH WHERE SUCH.NameVersicherter  LIKE '%O''Br%' "
            "ESCAPE '\\' AND SUCH.Nachricht = Nachricht.Nummer )",
            nullptr},
        {"Suchfeld mit Platzhaltern",
            [](Suchauswahl& a) {
                // A % or _ typed by the user counts as an ordinary character: 10%_ becomes 10\%\_
                // before the outer % signs are added, and ESCAPE names the backslash. Without this
                // step, _ would match an arbitrary character.
                a.erweitert = true;
                a.suchfeld = BesonderesSuchfeld {{{QStringLiteral("T"), QStringLiteral("F"), {}}},
                    QStringLiteral("enthält nicht"),
                    QStringLiteral("10%_"),
                    {}};
            },
            "SUCH.F NOT LIKE '%10\\%\\_%' ESCAPE '\\'",
            nullptr},
        {"Suchfeld beginnt mit",
            [](Suchauswahl& a) {
                // Here the % follows the value only, so a_ finds texts that begin with exactly
                // these two characters.
                a.erweitert = true;
                a.suchfeld = BesonderesSuchfeld {{{QStringLiteral("T"), QStringLiteral("F"), {}}},
                    QStringLiteral("beginnt mit"),
                    QStringLiteral("a_"),
                    {}};
            },
            "SUCH.F LIKE 'a\\_%' ESCAPE '\\'",
            nullptr},
        {"Suchfeld ohne Wert",
            [](Suchauswahl& a) {
                // A value of blanks counts as none. The whole subquery is left out, rather than
                // comparing the column with a blank.
                a.erweitert = true;
                a.suchfeld = BesonderesSuchfeld {{{QStringLiteral("T"), QStringLiteral("F"), {}}},
                    QStringLiteral("ist gleich"),
                    QStringLiteral(" "),
                    {}};
            },
            nullptr,
            "SUCH"},
        {"Status nicht E",
            [](Suchauswahl& a) {
                // statusNicht turns the comparison round: the same status gives <> instead of =.
                a.erweitert = true;
                a.nachrichtStatus = QStringLiteral("E");
                a.statusNicht = true;
            },
            " AND NachrichtStatus <> 'E'",
            nullptr},
        {"Leistungserbringer",
            [](Suchauswahl& a) {
                // The expected text spells the table name in two ways, as the condition does; the
                // comparison would fail if one were adjusted alone.
                a.leSichtbar = true;
                a.leIK = QStringLiteral("330000001");
            },
            " AND (EXISTS (SELECT * FROM NachrichtenZusatz302 WHERE NachrichtenZusatz302.LeistungsErbringerIK = "
            "'330000001' AND Nachricht.Nummer = Nachrichtenzusatz302.NachrichtNr))",
            nullptr},
        {"Kassengruppe 302",
            [](Suchauswahl& a) { a.kkgIK = QStringLiteral("100000001"); },
            "NachrichtenZusatz302.IKKKG = '100000001'",
            nullptr},
        {"Vorsystem gewählt", [](Suchauswahl& a) { a.vorsystem = 3; }, " AND Vorsystem = 3", "Vorsystem IN"},
        {"nur letzte", [](Suchauswahl& a) { a.nurLetzte = true; }, "N2.FallNrKK = Nachricht.FallNrKK)", nullptr},
        {"keine Varianten",
            [](Suchauswahl& a) { a.varianten.clear(); },
            "WHERE NachrichtenTypVariante IN (0)",
            nullptr},
    };
    for (const Fall& f : fälle) {
        // A fresh selection for each case, otherwise the settings of earlier cases would add up.
        Suchauswahl a = grund();
        f.setzen(a);
        const Suchbedingung s = FormSuche(a);
        // The beginning also holds for the case without variants: its list becomes (0), since an
        // empty IN () is not valid standard SQL.
        EXPECT_TRUE(s.C.startsWith(QStringLiteral("WHERE NachrichtenTypVariante IN "))) << f.name;
        EXPECT_TRUE(s.C.contains(zeit)) << f.name << ": " << s.C.toStdString();
        if (f.enthalten) {
            // The pieces contain umlauts and come from char literals, so they are decoded as
            // UTF-8.
            EXPECT_TRUE(s.C.contains(QString::fromUtf8(f.enthalten))) << f.name << ": " << s.C.toStdString();
        }
        if (f.nicht) {
            EXPECT_FALSE(s.C.contains(QString::fromUtf8(f.nicht))) << f.name << ": " << s.C.toStdString();
        }
    }
}

// For a case procedure with a single client the search is split into two reads, because the
// hospital is reached by a different route depending on whether the message has a case number.
TEST(VersandSuche, FallverfahrenMandantUndDGUV)
{
    Suchauswahl a = grund();
    a.verfahren = QStringLiteral("§301 Abs 1 SGB V DGUV");
    a.fallverfahren = true;
    a.mandant = Suchauswahl::Mandant::Einzeln;
    a.mandantIK = QStringLiteral("260100023");
    const Suchbedingung s = FormSuche(a);
    // ASSERT protects the two index accesses that follow.
    ASSERT_EQ(s.lesungen().size(), 2);
    // Messages with a case number find their hospital through the case in FallKH.
    EXPECT_TRUE(s.lesungen()[0].contains(
        " AND Nachricht.FallNr > 0 AND EXISTS (SELECT * FROM Krankenhaus KH, FallKH FKH WHERE KH.IK = '260100023'"));
    // Messages with case number 0 have no case to go through and find the hospital through
    // NachrichtenBindung. Since > 0 and = 0 exclude each other, a message cannot come back from
    // both reads.
    EXPECT_TRUE(s.lesungen()[1].contains(" AND Nachricht.FallNr = 0 AND EXISTS (SELECT * FROM Krankenhaus KH, "
                                         "NachrichtenBindung NB WHERE KH.IK = '260100023'"));
    // The descending order is what AbsteigendMischen needs to join the results of two reads.
    EXPECT_TRUE(s.lesungen()[0].endsWith(" ORDER BY Nummer DESC"));
    // DGUV and the plain procedure share the same kind of messages and are told apart by the IKs
    // in SegmentFunktion: EXISTS for the one, NOT EXISTS for the other. Both conditions must be
    // changed together, or messages would show up twice or in neither.
    EXPECT_TRUE(s.C.contains(" AND EXISTS (SELECT * FROM SegmentFunktion SF WHERE (SF.AbsenderIK LIKE '12%'"));
    a.verfahren = QStringLiteral("§301 Abs 1 SGB V");
    EXPECT_TRUE(FormSuche(a).C.contains(" AND NOT EXISTS (SELECT * FROM SegmentFunktion SF"));
    // A department for a user who may see every client: no "KH.IK  AND".
    a.erweitert = true;
    a.fachabteilung = QStringLiteral("0100");
    // An empty list stands for no restriction to clients, so the comparison with KH.IK has to
    // disappear along with its AND.
    a.mandantenIKListe.clear();
    const QString c = FormSuche(a).C;
    EXPECT_FALSE(c.contains("KH.IK  AND")) << c.toStdString();
    EXPECT_TRUE(c.contains("FKH.Fachabteilung = '0100'"));
    // The list brings its own operator: "IN (...)" is placed directly behind KH.IK.
    a.mandantenIKListe = QStringLiteral("IN ('260100023')");
    EXPECT_TRUE(FormSuche(a).C.contains("WHERE KH.IK IN ('260100023') AND (EXISTS"));
}

TEST(VersandSuche, ZaehlpassUndMischen)
{
    // The basic search shows unprocessed messages, status 0. The counting condition turns this
    // into > 0 and so counts the processed ones that the search leaves out; the old comparison
    // must be gone, or nothing could satisfy both.
    const Suchbedingung s = FormSuche(grund());
    EXPECT_TRUE(s.zählen);
    EXPECT_TRUE(s.zählBedingung().contains(" AND BearbeitungsStatus > 0"));
    EXPECT_FALSE(s.zählBedingung().contains("Bearbeitungsstatus = 0"));
    // Both inputs must already be descending, as only their heads are compared: 9 against 8 gives
    // 9, then 5 against 8 gives 8, then 7, and the rest follows as 5, 2, 1.
    EXPECT_EQ(AbsteigendMischen({9, 5, 2}, {8, 7, 1}), (QList<qint32> {9, 8, 7, 5, 2, 1}));
    EXPECT_EQ(AbsteigendMischen({}, {3}), (QList<qint32> {3}));
    Suchauswahl a = grund();
    a.vorsystemListe = {1};
    // Expected to be false: the exclusion of IKs starting with 12 belongs to §301 Abs 1 and must
    // not be attached to a §302 search.
    EXPECT_TRUE(FormSuche(a).C.endsWith(
                    " AND Vorsystem IN (1) AND NOT EXISTS (SELECT * FROM SegmentFunktion SF WHERE (SF.AbsenderIK LIKE "
                    "'12%' OR SF.EmpfängerIK LIKE '12%') AND Nachricht.Nummer = SF.Nachricht)")
        == false);
    // Without the 0 in the list there is no branch for NULL, and the condition ends right here.
    EXPECT_TRUE(FormSuche(a).C.endsWith(" AND Vorsystem IN (1)"));
}

TEST(VersandSuche, NummernsucheUndPruefungen)
{
    // Semicolon and colon become commas, the outer blank, the line end and the trailing comma go,
    // and brackets are put around: " 1;2: 3," gives "(1,2, 3)". The blank before the 3 stays.
    EXPECT_EQ(KlammernMe(QStringLiteral(" 1;2: 3,\r\n")), "(1,2, 3)");
    // Brackets with nothing inside count as no input and give an empty text, not "()".
    EXPECT_EQ(KlammernMe(QStringLiteral("()")), "");
    // One pass over the blanks, before the line breaks go.
    EXPECT_EQ(KlammernMe(QStringLiteral("1   2\r\n 3")), "(1  2 3)");
    EXPECT_TRUE(NummernZeichenGültig(QStringLiteral("(1, 2,3)")));
    EXPECT_FALSE(NummernZeichenGültig(QStringLiteral("(1) OR (1=1)")));
    // The semicolon is refused here although KlammernMe accepts it as a separator, so the text has
    // to go through KlammernMe before this check.
    EXPECT_FALSE(NummernZeichenGültig(QStringLiteral("1;2")));
    // The number search refuses such text by throwing instead of returning a condition.
    EXPECT_THROW(NummernSuche(grund(), QStringLiteral("(1 OR 1=1)"), false), platform::automation::AutomationError);
    Suchauswahl a = grund();
    // The form search takes numbers from its selection too and has to refuse them in the same way.
    a.nummern = QStringLiteral("(1) OR (1=1");
    EXPECT_THROW(FormSuche(a), platform::automation::AutomationError);

    QStringList viele;
    for (int i = 1; i <= 2500; ++i)
        viele << QString::number(i);
    // An IN list takes at most 1000 numbers, so 2500 become lists of 1000, 1000 and 500, joined by
    // OR.
    const Nummernsuche n
        = NummernSuche(grund(), QLatin1Char('(') + viele.join(QLatin1Char(',')) + QLatin1Char(')'), false);
    EXPECT_EQ(n.C.count(QStringLiteral(" Nummer IN (")), 3);
    EXPECT_TRUE(n.C.contains(", 1000)OR Nummer IN (1001, "));
    // The check asks for the same numbers with the variant condition negated. It finds numbers
    // that exist but belong to a variant outside the chosen ones.
    EXPECT_TRUE(n.prüfung.startsWith("WHERE NOT NachrichtenTypVariante IN (3, 4) AND ("));
    EXPECT_EQ(NummernGruppieren(viele.join(QLatin1Char(','))).size(), 3);
    EXPECT_EQ(NummernGruppieren(viele.join(QLatin1Char(','))).back().size(), 500);

    // With true as the last argument the entries are texts compared with FallNrKH. Brackets,
    // quotes and blanks are taken out first and new quotes put around: 'A1 2' becomes 'A12' and
    // O'B becomes 'OB'.
    const Nummernsuche auf = NummernSuche(grund(), QStringLiteral("('A1 2', O'B)''"), true);
    EXPECT_TRUE(auf.C.contains("FKH.FallNrKH IN ('A12', 'OB')")) << auf.C.toStdString();
    // This kind of search has no check afterwards, so the text is empty even though no found
    // numbers are passed; in a search by message number the same call gives the full check.
    EXPECT_TRUE(auf.prüfungOhne({}).isEmpty());
}

TEST(VersandSuche, NummernlisteLesen)
{
    // (text, numbers): brackets anywhere count for nothing, blanks and line ends around a
    // number and blanks inside it are dropped, empty pieces skipped.
    const struct
    {
        const char* text;
        QList<qint32> zahlen;
    } fälle[] = {
        {"(1,2, 3)", {1, 2, 3}},
        {" ( 12 ,\t34\r\n, 5 6 ) ", {12, 34, 56}},
        {"1,,2,", {1, 2}},
        {"(1)(2),3", {12, 3}},
        {"-7, +8", {-7, 8}},
        {"", {}},
    };
    // Brackets are removed before the text is split at the commas. "(1)(2),3" is therefore read as
    // "12,3" and gives 12 and 3, not three numbers.
    for (const auto& f : fälle) {
        const QList<QList<qint32>> g = NummernGruppieren(QString::fromUtf8(f.text));
        EXPECT_EQ(g.isEmpty() ? QList<qint32> {} : g.value(0), f.zahlen) << f.text;
        // Up to 1000 numbers fit into a single group, and a text without numbers may give no group
        // at all.
        EXPECT_LE(g.size(), 1) << f.text;
    }
    // One bad piece refuses the whole list, even if the others are valid. 99999999999 consists of
    // digits only but exceeds the qint32 limit of 2147483647.
    for (const char* falsch : {"1,a", "1,2 3x", "1.5", "99999999999"})
        EXPECT_THROW(NummernGruppieren(QString::fromUtf8(falsch)), platform::automation::AutomationError) << falsch;
    // The lists go into the condition as written by QString::number.
    const Nummernsuche n = NummernSuche(grund(), QStringLiteral("(3, 0, 2147483647, 10)"), false);
    // Order and values stay as entered, including 0 and the largest qint32. The second closing
    // bracket ends the group around the IN lists.
    EXPECT_TRUE(n.C.contains(" Nummer IN (3, 0, 2147483647, 10))")) << n.C.toStdString();
    EXPECT_TRUE(n.C.startsWith("WHERE NachrichtenTypVariante IN (3, 4) AND (")) << n.C.toStdString();
}

TEST(VersandSuche, PruefungNurDerNichtGefundenenNummern)
{
    QStringList viele;
    for (int i = 1; i <= 2500; ++i)
        viele << QString::number(i);
    const Nummernsuche n
        = NummernSuche(grund(), QLatin1Char('(') + viele.join(QLatin1Char(',')) + QLatin1Char(')'), false);
    // Nothing found: the check is the full one.
    EXPECT_EQ(n.prüfungOhne({}), n.prüfung);
    QList<qint32> alle;
    for (int i = 1; i <= 2500; ++i)
        alle << i;
    // Once every number has been found there is nothing to check, and the empty text tells the
    // caller so.
    EXPECT_TRUE(n.prüfungOhne(alle).isEmpty());
    // The numbers left keep their order, again in groups of at most 1000.
    QList<qint32> ohneDrei = alle;
    // The list holds the found numbers, so those removed from it are the missing ones. They come
    // from three different groups of the search, yet end up together in one.
    ohneDrei.removeOne(7);
    ohneDrei.removeOne(1500);
    ohneDrei.removeOne(2500);
    EXPECT_EQ(n.prüfungOhne(ohneDrei), "WHERE NOT NachrichtenTypVariante IN (3, 4) AND ( Nummer IN (7, 1500, 2500))");
    // With 1 to 1200 found, 1300 are left. They are grouped anew from 1201: 1000 numbers up to
    // 2200, then 300 from 2201 on.
    const QList<qint32> erste = alle.mid(0, 1200);
    const QString rest = n.prüfungOhne(erste);
    EXPECT_EQ(rest.count(QStringLiteral(" Nummer IN (")), 2);
    EXPECT_TRUE(rest.contains("(1201, ")) << rest.toStdString();
    EXPECT_TRUE(rest.contains(", 2200)OR Nummer IN (2201, ")) << rest.toStdString();
    // A number given twice is checked twice, as in the full check.
    const Nummernsuche doppelt = NummernSuche(grund(), QStringLiteral("(5, 6, 5)"), false);
    EXPECT_EQ(doppelt.prüfungOhne({6}), "WHERE NOT NachrichtenTypVariante IN (3, 4) AND ( Nummer IN (5, 5))");
}

// One input supplies three values. A single digit is filled up on opposite sides: 7 gives the vkz
// 70 and the lfdNr 07, while two digits such as 12 serve for both. Input with a letter, or none,
// falls back to 10 and 01 and leaves the IK empty.
TEST(Multikopie, EingabenUndAenderungen)
{
    struct Fall
    {
        const char* eingabe;
        const char* vkz;
        const char* lfdNr;
        const char* ik;
    };
    const Fall fälle[] = {
        {"1", "10", "01", "1"},
        {"12", "12", "12", "12"},
        {"7", "70", "07", "7"},
        {"x", "10", "01", ""},
        {"", "10", "01", ""},
        {"12345678X", "10", "01", ""},
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(versand::VKZAusEingabe(QString::fromUtf8(f.eingabe)), f.vkz) << f.eingabe;
        EXPECT_EQ(versand::LfdNrAusEingabe(QString::fromUtf8(f.eingabe)), f.lfdNr) << f.eingabe;
        EXPECT_EQ(versand::IKAusEingabe(QString::fromUtf8(f.eingabe)), f.ik) << f.eingabe;
    }
    versand::KopierEintrag e;
    e.lfdNr = QStringLiteral("02");
    e.vkz = QStringLiteral("11");
    // The receiver is given as an entry of a list, IK and name separated by a semicolon. Only the
    // part before it may reach the message.
    e.empfängerIK = QStringLiteral("101000015; Musterkasse");
    e.beschreibung = QStringLiteral("101000015; Musterkasse - 4711 -> Max; Muster");
    const auto a302 = versand::KopierÄnderungen(QStringLiteral("§302 SGB V"), e);
    // The number of changes is asserted because they are addressed by index below.
    ASSERT_EQ(a302.size(), 4u);
    // The IK elements of the function segment get the receiver IK, not the description.
    EXPECT_EQ(a302[0].wert, "101000015");
    EXPECT_EQ(a302[1].wert, "101000015");
    EXPECT_EQ(a302[2].wert, "11");
    EXPECT_EQ(a302[3].schlüssel, "6INV2");
    const auto a301 = versand::KopierÄnderungen(QStringLiteral("§301 Abs 1 SGB V"), e);
    ASSERT_EQ(a301.size(), 3u);
    EXPECT_EQ(a301[0].position, 3);
    EXPECT_EQ(a301[2].wert, "101000015");
    // A procedure without changes of its own yields an empty list, not an error.
    EXPECT_TRUE(versand::KopierÄnderungen(QStringLiteral("TS-FFX"), e).empty());
}

// The direction depends on the exact key as well as on the area: MEDR02-19 and MEDR02-19a point in
// opposite directions, and AUFN11 turns round between KH and KK.
TEST(PositivRichtung, JeNachrichtenTypUndBereich)
{
    struct Fall
    {
        const char* schlüssel;
        const char* bereich;
        const char* quittung;
        const char* richtung;
    };
    for (const Fall& f : {Fall {"MEDR02-19", "KH", "", "KKKH"},
             Fall {"MEDR02-19a", "KH", "", "KHKK"},
             Fall {"MEDR01-11a", "KH", "", "KKKH"},
             Fall {"AUFN11", "KH", "", "KHKK"},
             Fall {"AUFN11", "KK", "", "KKKH"},
             Fall {"ZAHL11", "KH", "", "KKKH"},
             Fall {"ZAHL11", "KK", "", "KHKK"},
             Fall {"FEHL15", "KH", "", "KHKKKH"},
             Fall {"FEH_01", "KH", "", "KHKKKH"},
             Fall {"FEH_01", "KH", "1", "KHKH"},
             Fall {"EDIKBEW", "KH", "", "KKKH"},
             Fall {"EDIKFHL", "KH", "", "KHKKKH"},
             Fall {"EDIKUR", "KH", "", "KHKK"},
             Fall {"BEW_01", "KH", "", "KKKH"},
             Fall {"KKOR", "KH", "", "KKKH"}}) {
        // Reset for every case, so that it reports only the call made for this one.
        bool gefragt = false;
        const QString quittung = QString::fromUtf8(f.quittung);
        // The acknowledgement level is passed as a function, not as a value, so it is fetched only
        // if the key needs it. For FEH_01 the level 1 changes KHKKKH to KHKH.
        EXPECT_EQ(versand::PositivRichtung(QString::fromUtf8(f.schlüssel),
                      QString::fromUtf8(f.bereich),
                      [&] {
                          gefragt = true;
                          return quittung;
                      }),
            QString::fromUtf8(f.richtung))
            << f.schlüssel << " " << f.bereich;
        // Only the error messages "FEH_" ask for their acknowledgement level.
        EXPECT_EQ(gefragt, QString::fromUtf8(f.schlüssel).startsWith(QStringLiteral("FEH_"))) << f.schlüssel;
    }
}

TEST(FhlSegmente, DerLetztenKrankenhausDateiMitFhl)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    // Builds one binding as the function expects it: the file type in element 0 and the segments
    // in element 7 as an array counting from 1. The elements between stay empty.
    const auto bindung = [](const char* typ, std::initializer_list<const char*> segmente) {
        std::vector<Variant> s;
        for (const char* t : segmente)
            s.emplace_back(QString::fromUtf8(t));
        std::vector<Variant> e(8, Variant());
        e[0] = Variant(QString::fromUtf8(typ));
        e[7] = Variant(SafeArray::of(std::move(s), 1));
        return Variant(SafeArray::of(std::move(e)));
    };
    // The walk runs from the last binding to the first. The DateiKK entry has an FHL line but is
    // passed over because of its type.
    const Variant bindungen(SafeArray::of({bindung("DateiKH-301", {"FHL+1", "FKT+2", "FHL+3"}),
                                              bindung("DateiKK-301", {"FHL+9"}),
                                              bindung("DateiKH-301", {"FKT+5"})},
        1));
    // The last file without FHL lines gives nothing; the walk goes on to the first.
    const Variant fhl = versand::FhlSegmenteDerBindungen(bindungen);
    ASSERT_TRUE(fhl.isArray());
    // Counting from 1, the upper bound equals the number of lines. It is 2, since FKT+2 of the
    // same file is left out.
    ASSERT_EQ(fhl.asArray().upperBound(), 2);
    EXPECT_EQ(fhl.asArray().at(1).asString(), "FHL+1");
    EXPECT_EQ(fhl.asArray().at(2).asString(), "FHL+3");
    // Without bindings the result is still an array, with upper bound 0, so a loop from 1 to the
    // upper bound simply does not run.
    EXPECT_EQ(versand::FhlSegmenteDerBindungen(Variant()).asArray().upperBound(), 0);
}

TEST(VersandVarianten, XmlVariantenNachVersion)
{
    using versand::VarianteDerListe;
    // The version is the number at the end of the name, read as a number: RV5 and KV05 are both
    // version 5 and count as equal.
    const QList<VarianteDerListe> ein {{1, "BEW_KV4", "Bewilligung"},
        {2, "BEW_KV11", "Bewilligung"},
        {3, "AUF_GEN11", "Aufnahme"},
        {4, "BEW_RV5", "Bewilligung"},
        {5, "ENT_KV11", "Entlassung"},
        {6, "BEW_KV05", "Bewilligung"}};
    // Collects the numbers of the variants, not their versions, so that the order among equal
    // versions can be seen: 2 before 5 for version 11, 4 before 6 for version 5.
    QList<qint32> nummern;
    for (const VarianteDerListe& v : versand::VariantenNachVersion(ein))
        nummern << v.nummer;
    // Versions up to 04 and generic variants drop out; 11 before 05, each version in input order.
    EXPECT_EQ(nummern, (QList<qint32> {2, 5, 4, 6}));
}
