// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation of the system status over processing-status rows given as tables: counters,
// categories, keys, today and test marks, negative lists, the list views and the e-mail texts.
#include "dialogs/administration/vimo/status_ansicht.h"
#include "dialogs/administration/vimo/status_auswertung.h"

#include <gtest/gtest.h>

using namespace vimo;

namespace
{

// The line end of the evaluation's texts. The tests build expected texts with it and betreff()
// splits on it, so both sides share the one separator.
const QString CRLF = QStringLiteral("\r\n");

/// Rows, detail records and rules from tables; every read is counted.
class TabellenQuelle : public Quelle
{
public:
    // Handed out in insertion order, which also fixes the order of the hints that a test compares.
    std::vector<Zeile> zeilen;
    // Details by row number. The key alone ties a detail to its row, so the leading 0 in most test
    // tables plays no part in the lookup.
    std::map<qint32, std::vector<Detail>> stände;
    std::map<QString, qint32> regeln; ///< condition to the number of rules
    // The time of the evaluation that the rows belong to. As long as it stays the same, the
    // evaluation works on the rows it has already read; one minute more makes it read them again.
    QDateTime datum = QDateTime(QDate(2026, 5, 4), QTime(1, 30));
    // Grows by one for each call of zeilenLesen(). One full evaluation makes three calls, so 3
    // means read once and 6 means read twice.
    int zeilenLesungen = 0;
    QStringList hinweise;

    QDateTime auswertungsDatum() override { return datum; }
    // Stands in for the database without evaluating SQL: it looks for two fragments in the
    // condition. The fragment on suppressed problems is tested first and wins over the type. A
    // condition naming NegativListe gets just those rows, and every other condition gets all rows,
    // closed ones and negative lists included. A reworded condition in the evaluation therefore
    // changes what this source returns.
    std::vector<Zeile> zeilenLesen(const QString& bedingung) override
    {
        ++zeilenLesungen;
        std::vector<Zeile> r;
        for (const Zeile& z : zeilen) {
            const bool negativ = z.typ == QLatin1String("NegativListe");
            if (bedingung.contains(QStringLiteral("AnzahlUnterdrückt > 0"))) {
                if (z.anzahlUnterdrückt > 0)
                    r.push_back(z);
            } else if (bedingung.contains(QLatin1String("NegativListe")) ? negativ : true) {
                r.push_back(z);
            }
        }
        return r;
    }
    // Filters the details of one row by art and keeps their order, which matters for types where
    // the last detail wins. A number without details gives an empty list, because the map access
    // creates an empty entry for it.
    std::vector<Detail> standLesen(qint32 nummer, qint32 art) override
    {
        std::vector<Detail> r;
        for (const Detail& d : stände[nummer])
            if (d.art == art)
                r.push_back(d);
        return r;
    }
    // The condition must match a key of regeln character for character. A condition that is not in
    // the table counts as no rule, so a change of wording in the evaluation shows up as a rule
    // that has no effect.
    qint32 regelnAnzahl(const QString& bedingung) override
    {
        const auto it = regeln.find(bedingung);
        return it == regeln.end() ? 0 : it->second;
    }
    // A number outside the table gives a null string. Number 99 does have a name, so a test can
    // tell a procedure that is named but not evaluated from one without a name.
    QString verfahrenName(qint32 gv) override
    {
        static const std::map<qint32, QString> namen {{1, QStringLiteral("§301 Abs 1 SGB V")},
            {2, QStringLiteral("§302 SGB V")},
            {9, QStringLiteral("PKV 301")},
            {20, QStringLiteral("§301 Abs 1 SGB V DGUV")},
            {99, QStringLiteral("Unbekanntes Verfahren")}};
        const auto it = namen.find(gv);
        return it == namen.end() ? QString() : it->second;
    }
    // One institution has a name. Any other one comes back empty and appears as "<unbekannt>" in
    // the expected gap texts.
    QString ikName(const QString& ik) override
    {
        return ik == QLatin1String("260100013") ? QStringLiteral("Klinikum") : QString();
    }
    // An institution on this list is shown as "<PseudoIK für Annahmestelle>" in place of a
    // looked-up name, as the test of the yellow rows expects.
    QStringList pseudoIKs() override { return {QStringLiteral("109900019")}; }
    QString einstellung(const QString&, const QString&, qint32) override { return {}; }
    // No address is ever found, so the gap texts end their address line right after the colon and
    // the mail texts are filed under the bare prefix.
    QString partnerEmail(const QString&) override { return {}; }
    QString davName(const QString&) override { return QStringLiteral("DAV Nord"); }
    // The letter is repeated in the description, so an expected text such as "U :  Dateistatus U"
    // proves that the description was looked up for that very letter.
    QString dateiStatusText(const QString& b) override { return QStringLiteral("Dateistatus ") + b; }
    QString nachrichtStatusText(const QString& b) override { return QStringLiteral("Nachrichtstatus ") + b; }
    // Collects the hints in the order in which the evaluation gives them, so a test can compare
    // wording and sequence.
    void wartungsHinweis(const QString& text) override { hinweise << text; }
};

// Shared ground of the evaluation tests: zeile() fills the source, auswerten() runs the evaluation
// over it, and schlüssel() reads back the keys of one list. Flags such as wartung and
// expertenansicht have to be set before auswerten(), since the lists are built during that call.
class AuswertungTest : public ::testing::Test
{
protected:
    // Adds one row together with its details and returns the row's number. The default day is
    // three days before the fixed today of auswerten(), so a row gets no today mark unless the
    // test asks for one. Institution and partner are the same for each row; a test that needs
    // others changes quelle.zeilen.back() before it evaluates.
    qint32 zeile(const QString& typ,
        qint32 gv,
        const QString& richtung,
        qint32 fehler,
        std::vector<Detail> details,
        QDate tag = QDate(2026, 5, 1),
        bool test = false)
    {
        Zeile z;
        // Taken before the row is appended, so the first row gets 1 and the numbers run on without
        // gaps.
        z.nummer = qint32(quelle.zeilen.size() + 1);
        z.typ = typ;
        z.gv = gv;
        z.richtung = richtung;
        z.anzahlFehler = fehler;
        z.ik = QStringLiteral("260100013");
        z.ausprägung1 = QStringLiteral("101000015");
        z.tag = tag;
        z.test = test;
        quelle.zeilen.push_back(z);
        // Filed under the new row number; standLesen() finds the details again through it.
        quelle.stände[z.nummer] = std::move(details);
        return z.nummer;
    }
    // Runs the evaluation for all clients. Calling it again on the same object rebuilds the lists
    // with the current flags, which several tests use to compare two settings.
    Auswertung& auswerten()
    {
        // A fixed today keeps the today marks independent of the day the tests run. It has to be
        // set before ermitteln(), which compares the rows' days with it.
        a.heute = QDate(2026, 5, 4);
        a.ermitteln(QStringLiteral("<alle Mandanten>"));
        return a;
    }
    // The keys of one list in the list's own order. Comparing the whole result also catches
    // surplus entries, not just missing ones.
    QStringList schlüssel(const QString& typ)
    {
        QStringList s;
        for (const auto& [k, e] : a.liste(typ))
            s << k;
        return s;
    }
    // Has to be declared before the evaluation: members are initialised in the order of
    // declaration, and the evaluation is constructed from this source.
    TabellenQuelle quelle;
    Auswertung a {quelle};
};

// One row of the category table. The texts are UTF-8 literals and are converted with fromUtf8, as
// they hold umlauts and "ß".
struct Kategoriefall
{
    const char* typ;
    const char* richtung;
    // The status as the detail carries it. It need not be a single letter: "Ausgang" is one of the
    // cases.
    const char* buchstabe;
    bool experte;
    // The expected key: a direction prefix, "aS;" for sent or "bE;" for received, then the
    // category text. The prefixes make sent entries sort before received ones.
    const char* schlüssel;
};

class Kategorien : public AuswertungTest, public ::testing::WithParamInterface<Kategoriefall>
{
};

// Evaluates a single row with a single detail and expects exactly one key. This checks the choice
// of category alone, with no merging of letters and no today or test mark.
TEST_P(Kategorien, SchlüsselDerEinträge)
{
    const Kategoriefall& f = GetParam();
    const QString typ = QString::fromUtf8(f.typ);
    zeile(typ,
        1,
        QString::fromUtf8(f.richtung),
        1,
        {{0, 1, 1, QString::fromUtf8(f.buchstabe), 1, QStringLiteral("7, ")}});
    a.expertenansicht = f.experte;
    auswerten();
    // The list is not always named after the row's type. Messages are filed under the name of
    // their procedure, and error messages under a name made of direction and procedure, here
    // received for procedure 1. File types keep their own name.
    const QString liste = typ == QLatin1String("NTV") ? QStringLiteral("§301 Abs 1 SGB V")
        : typ == QLatin1String("FEHL")                ? QStringLiteral("FEHL_E3011")
                                                      : typ;
    EXPECT_EQ(schlüssel(liste), QStringList {QString::fromUtf8(f.schlüssel)});
}

// The cases show what the category depends on besides the letter. Case counts: "K" is not
// categorised while "k" is not acknowledged. The type counts: "W" waits for the right file order
// at DateiKP but is a processing error at DateiIP. The direction counts: "X" means not encrypted
// when sent and not decrypted when received. The expert view puts letter and description in place
// of the category. The tests are named by index, since the keys contain characters that a test
// name may not have.
INSTANTIATE_TEST_SUITE_P(Vimo,
    Kategorien,
    ::testing::Values(Kategoriefall {"DateiKP", "S", "K", false, "aS;Dateien -- K :  nicht kategorisiert"},
        Kategoriefall {"DateiKP", "S", "k", false, "aS;Dateien -- nicht quittiert"},
        Kategoriefall {"DateiKP", "E", "W", false, "bE;Dateien -- warten auf korrekte Dateifolge"},
        Kategoriefall {"DateiIP", "E", "W", false, "bE;Dateien -- fehlerhaft verarbeitet"},
        Kategoriefall {"DateiIP", "E", "T", false, "bE;Dateien -- technisch abgewiesen"},
        Kategoriefall {"DateiIP", "S", "X", false, "aS;Dateien -- nicht verschlüsselt"},
        Kategoriefall {"DateiIP", "E", "X", false, "bE;Dateien -- nicht entschlüsselt"},
        Kategoriefall {"DateiIP", "E", "ß", false, "bE;Dateien -- fehlerhaft verarbeitet"},
        Kategoriefall {"DateiIP", "S", "U", true, "aS;U :  Dateistatus U"},
        Kategoriefall {"DateiIP", "S", "Ausgang", false, "aS;Dateien -- Ausgang"},
        Kategoriefall {"NTV", "S", "C", false, "aS;Nachrichten -- nicht abgegrenzt"},
        Kategoriefall {"NTV", "E", "R", false, "bE;Nachrichten -- fehlerhaft"},
        Kategoriefall {"NTV", "S", "H", false, "aS;Nachrichten -- Nachrichtstatus H"},
        Kategoriefall {"NTV", "S", "N", false, "aS;Nachrichten -- angehalten, weil Nachrichten-Filter aktiv ist"},
        Kategoriefall {"NTV", "S", "Q", false, "aS;Nachrichten -- Q :  nicht kategorisiert"},
        Kategoriefall {"NTV", "S", "E", true, "aS;E :  Nachrichtstatus E"},
        Kategoriefall {"FEHL", "E", "E", false, "bE;E"}),
    [](const auto& i) { return std::to_string(i.index); });

TEST_F(AuswertungTest, HeuteUndTestAmEndeDesSchlüssels)
{
    // This row's day equals today and it is a test row, so both marks follow the category, the
    // today mark first.
    zeile(QStringLiteral("DateiKP"),
        1,
        QStringLiteral("E"),
        1,
        {{0, 1, 1, QStringLiteral("Q"), 1, {}}},
        QDate(2026, 5, 4),
        true);
    // Yesterday's row without a direction: the key gets neither a prefix nor a today mark, while
    // the test mark stays.
    zeile(QStringLiteral("DateiIP"), 1, QString(), 1, {{0, 1, 1, QStringLiteral("Q"), 1, {}}}, QDate(2026, 5, 3), true);
    auswerten();
    EXPECT_EQ(schlüssel(QStringLiteral("DateiKP")),
        QStringList {QStringLiteral("bE;Dateien -- nicht quittiert -- HEUTE --  (TEST)")});
    EXPECT_EQ(schlüssel(QStringLiteral("DateiIP")), QStringList {QStringLiteral("Dateien -- nicht quittiert  (TEST)")});
}

TEST_F(AuswertungTest, BuchstabenEinerKategorieGebenEinenEintrag)
{
    // Letters U and S share the category "nicht versendet". Their counts add up, 2 + 3 = 5. The
    // second object list ends in "5" without a comma, so that number counts as cut off and is
    // dropped, leaving 1 to 4.
    const qint32 nr = zeile(QStringLiteral("DateiKP"),
        1,
        QStringLiteral("S"),
        5,
        {{0, 1, 1, QStringLiteral("U"), 2, QStringLiteral("1, 2, ")},
            {0, 2, 1, QStringLiteral("S"), 3, QStringLiteral("3, 4, 5")}});
    auswerten();
    ASSERT_EQ(a.liste(QStringLiteral("DateiKP")).size(), 1U);
    const Eintrag& e = a.liste(QStringLiteral("DateiKP")).begin()->second;
    EXPECT_EQ(a.liste(QStringLiteral("DateiKP")).begin()->first, QStringLiteral("aS;Dateien -- nicht versendet"));
    EXPECT_EQ(e.anzahl, 5);
    EXPECT_EQ(e.objekte, QStringLiteral("1, 2, 3, 4, "));
    // The row number is added once for each detail that goes into the entry, so the same row
    // stands here twice.
    EXPECT_EQ(e.nummern, QString::number(nr) + QStringLiteral(", ") + QString::number(nr) + QStringLiteral(", "));
    EXPECT_EQ(a.zähler(QStringLiteral("DateiKP")), 5);
    // Beside the merged entry, the objects stay available by single letter, here those of U alone.
    EXPECT_EQ(a.buchstaben[QStringLiteral("DateiKP")][QStringLiteral("U")], QStringLiteral("1, 2, "));

    // The expert view splits the merged entry into one per letter. The evaluation date is
    // unchanged, so this second run regroups the rows it already has.
    a.expertenansicht = true;
    auswerten();
    EXPECT_EQ(schlüssel(QStringLiteral("DateiKP")),
        (QStringList {QStringLiteral("aS;S :  Dateistatus S"), QStringLiteral("aS;U :  Dateistatus U")}));
}

// A number counts as complete only when a comma follows it, because a stored list may have been
// cut in the middle of a number. So "1, 2, 3" loses its 3 and "12" gives nothing. What remains is
// written uniformly with comma and blank: "1,2" becomes "1, ".
TEST(ObjektListe, AbgeschnitteneNummerFällt)
{
    const std::pair<const char*, const char*> fälle[]
        = {{"", ""}, {"   ", ""}, {"1, 2, ", "1, 2, "}, {"1, 2, 3", "1, 2, "}, {"12", ""}, {"1,2", "1, "}};
    for (const auto& [ein, aus] : fälle)
        EXPECT_EQ(Auswertung::objektListeBereinigen(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

TEST_F(AuswertungTest, NegativlisteGegenOffeneNachrichten)
{
    // Three open messages, of which the negative list below names two. Message 9 is the one left
    // over.
    zeile(QStringLiteral("NTV"),
        1,
        QStringLiteral("S"),
        3,
        {{0, 1, 1, QStringLiteral("C"), 3, QStringLiteral("5, 6, 9, ")}});
    zeile(
        QStringLiteral("NegativListe"), 1, QString(), 2, {{0, 1, 1, QStringLiteral("N"), 2, QStringLiteral("5, 6, ")}});
    // Both runs use the same evaluation object, maintenance first. The second run therefore also
    // shows that the messages found missing from the negative list are cleared again, and not just
    // left uncomputed.
    for (const bool wartung : {true, false}) {
        a.wartung = wartung;
        auswerten();
        // Fetched anew after each run, so that it shows the sums of that run.
        const NegativSumme& s = a.negativ[QStringLiteral("§301 Abs 1 SGB V")];
        EXPECT_EQ(s.anzahl, 2);
        EXPECT_EQ(s.objekte, QStringLiteral("(5, 6)"));
        EXPECT_EQ(s.anzahlNichtEnthalten, wartung ? 1 : 0);
        EXPECT_EQ(s.nichtEnthalten, wartung ? QStringLiteral("(9)") : QString());
    }
}

TEST_F(AuswertungTest, NegativlisteMitZweiDetailsZähltNicht)
{
    // A negative list is expected to have one detail. With two, neither is taken: the sum stays 0
    // although the row reports 2, and a hint is given.
    zeile(QStringLiteral("NegativListe"),
        1,
        QString(),
        2,
        {{0, 1, 1, QStringLiteral("N"), 1, QStringLiteral("5, ")},
            {0, 2, 1, QStringLiteral("N"), 1, QStringLiteral("6, ")}});
    a.wartung = true;
    auswerten();
    EXPECT_EQ(a.negativ[QStringLiteral("§301 Abs 1 SGB V")].anzahl, 0);
    // Stops the test on a missing hint, because front() on an empty list is not allowed.
    ASSERT_EQ(quelle.hinweise.size(), 1);
    EXPECT_TRUE(
        quelle.hinweise.front().startsWith(QStringLiteral("NegativListe GV §301 Abs 1 SGB V hat   2  Einträge")));
}

TEST_F(AuswertungTest, ZählerNachTypUndVerfahren)
{
    // Error messages are counted by direction and procedure: received ones of procedure 2 under
    // FEHL_EPKV, sent ones of procedure 20 under FEHL_SDGUV.
    zeile(QStringLiteral("FEHL"),
        2,
        QStringLiteral("E"),
        2,
        {{0, 1, 1, QStringLiteral("E"), 2, QStringLiteral("1, 2, ")}});
    zeile(
        QStringLiteral("FEHL"), 20, QStringLiteral("S"), 1, {{0, 1, 1, QStringLiteral("E"), 1, QStringLiteral("3, ")}});
    // The procedure of this row has a name but no counter. Its four messages are left out of the
    // total and show up as a hint.
    zeile(
        QStringLiteral("NTV"), 99, QStringLiteral("S"), 4, {{0, 1, 1, QStringLiteral("E"), 4, QStringLiteral("4, ")}});
    zeile(QStringLiteral("NTV-FHL"),
        9,
        QStringLiteral("S"),
        1,
        {{0, 1, 1, QStringLiteral("E"), 1, QStringLiteral("8, ")}});
    // A type that the evaluation does not know gives a hint as well. It needs no details for that.
    zeile(QStringLiteral("Unbekannt"), 1, QString(), 1, {});
    a.wartung = true;
    auswerten();
    EXPECT_EQ(a.zähler(QStringLiteral("FEHL_EPKV")), 2);
    EXPECT_EQ(a.zähler(QStringLiteral("FEHL_SDGUV")), 1);
    // Just the one NTV-FHL message of procedure 9 counts here. The error messages and the four of
    // the unknown procedure do not.
    EXPECT_EQ(a.nachrichten, 1);
    EXPECT_EQ(a.zähler(QStringLiteral("PKV 301")), 1);
    EXPECT_EQ(quelle.hinweise,
        (QStringList {QStringLiteral("Unbekanntes Verfahren GV wird nicht erfasst!"),
            QStringLiteral("Unbekannt Typ nicht bekannt bei Status Rot!")}));
    EXPECT_TRUE(a.roteEinträgeVorhanden());
}

TEST_F(AuswertungTest, VerzeichnisBehältDieLetzteAusprägung)
{
    // For directories the list is keyed by the row number, and anzahl carries that number too. Of
    // the two details the later one replaces the earlier, so the order in which standLesen()
    // returns them decides the text.
    const qint32 nr = zeile(QStringLiteral("VerzeichnisIP"),
        1,
        QString(),
        1,
        {{0, 1, 1, QStringLiteral("alt"), 1, {}}, {0, 2, 1, QStringLiteral("Verzeichnis fehlt"), 1, {}}});
    auswerten();
    const Eintrag& e = a.liste(QStringLiteral("VerzeichnisIP")).at(QString::number(nr));
    EXPECT_EQ(e.anzahl, nr);
    EXPECT_EQ(e.objekte,
        QStringLiteral("Krankenhausgruppe:  260100013; Klinikum") + CRLF + QStringLiteral("Bereich:  101000015") + CRLF
            + QStringLiteral("Verzeichnis fehlt"));
}

TEST_F(AuswertungTest, NeueZeilenNurBeiNeuerAuswertungUndMandantenFilter)
{
    zeile(QStringLiteral("DateiIP"), 1, QStringLiteral("S"), 2, {{0, 1, 1, QStringLiteral("U"), 2, {}}});
    // Moves the first row to another institution, so that a client filter has something to leave
    // out. Its details stay attached, since they are found by number.
    quelle.zeilen.back().ik = QStringLiteral("260100024");
    zeile(QStringLiteral("DateiIP"), 1, QStringLiteral("S"), 3, {{0, 1, 1, QStringLiteral("U"), 3, {}}});
    auswerten();
    EXPECT_EQ(quelle.zeilenLesungen, 3);
    EXPECT_EQ(a.zähler(QStringLiteral("DateiIP")), 5);
    EXPECT_TRUE(a.offeneIKs[QStringLiteral("260100024")]);
    // The client text as the selection shows it, with the institution number in front. The filter
    // works on the rows already held: the counter drops from 5 to 3 and no read is added.
    a.ermitteln(QStringLiteral("260100013; Klinikum    [ KH ]"));
    EXPECT_EQ(quelle.zeilenLesungen, 3);
    EXPECT_EQ(a.zähler(QStringLiteral("DateiIP")), 3);
    // A newer evaluation date invalidates the held rows, so the next run makes its three reads
    // again.
    quelle.datum = quelle.datum.addSecs(60);
    auswerten();
    EXPECT_EQ(quelle.zeilenLesungen, 6);
}

/// A red file gap with a transfer partner: received, the text names the address to ask (none
/// found leaves "EMail: " empty) and the gap goes into the mail text of its prefix and address;
/// sent, it reads "Email: " and goes into no mail; both mark both institutions of the row.
TEST_F(AuswertungTest, DateilueckenExternMitAdresseUndMailtext)
{
    // For a received gap the partner stands left of the arrow and the own institution right of it;
    // the sent row below is the other way round.
    zeile(QStringLiteral("DateiLückenKP"),
        1,
        QStringLiteral("E"),
        2,
        {{0, 1, 1, QString(), 2, QStringLiteral("KK1.004, KK1.005, ")}});
    zeile(QStringLiteral("DateiLückenKP"), 9, QStringLiteral("S"), 1, {{0, 1, 1, QString(), 1, QStringLiteral("7, ")}});
    auswerten();
    EXPECT_EQ(a.zähler(QStringLiteral("DateiLückenKP")), 3);
    // The leading letter depends on the procedure, "A:" for procedure 1 and "C:" for procedure 9,
    // and keeps the gaps of one procedure together in the sorted list.
    EXPECT_EQ(schlüssel(QStringLiteral("DateiLückenKP")),
        (QStringList {QStringLiteral("A:Empfangen  §301 Abs 1 SGB V") + CRLF + QStringLiteral("EMail: ") + CRLF
                + QStringLiteral("101000015; <unbekannt> --> 260100013; Klinikum") + CRLF
                + QStringLiteral("KK1.004, KK1.005, "),
            QStringLiteral("C:Senden  PKV 301") + CRLF + QStringLiteral("Email: ") + CRLF
                + QStringLiteral("260100013; Klinikum --> 101000015; <unbekannt>") + CRLF + QStringLiteral("7, ")}));
    ASSERT_EQ(a.lückenEmail.size(), 1u);
    // The key is prefix plus address; with no address found, the bare "A:" remains. The text
    // repeats the partner line and the numbers and ends in blank lines, which separate it from a
    // further gap under the same key.
    EXPECT_EQ(a.lückenEmail.at(QStringLiteral("A:")),
        QStringLiteral("101000015; <unbekannt> --> 260100013; Klinikum") + CRLF + QStringLiteral("KK1.004, KK1.005, ")
            + CRLF + CRLF + CRLF);
    // The marks are keyed by procedure name, colon and institution. The test names the keys of
    // both rows and then one of a procedure without a gap.
    for (const char* schlüssel : {"§301 Abs 1 SGB V:260100013", "§301 Abs 1 SGB V:101000015", "PKV 301:260100013"})
        EXPECT_TRUE(a.lückenIKs[QString::fromUtf8(schlüssel)]) << schlüssel;
    EXPECT_FALSE(a.lückenIKs[QStringLiteral("§302 SGB V:260100013")]);
}

TEST_F(AuswertungTest, GelbeZeilenUndRegeln)
{
    // Built by hand, because zeile() cannot set a suppressed count or a closed row. The partner is
    // the pseudo institution, so its special name is tested along the way.
    Zeile z;
    z.nummer = 50;
    z.typ = QStringLiteral("DateiLückenKP");
    z.ik = QStringLiteral("260100013");
    z.ausprägung1 = QStringLiteral("109900019");
    z.richtung = QStringLiteral("E");
    z.gv = 1;
    z.anzahlUnterdrückt = 2;
    z.istAbgeschlossen = true;
    quelle.zeilen.push_back(z);
    // The third value is 2 here and 1 in the tables of red rows: suppressed problems have details
    // of their own.
    quelle.stände[50] = {{50, 1, 2, QString(), 2, QStringLiteral("KK1.004, KK1.005")}};
    // The rule that suppresses sent error messages for all clients, in the exact wording the
    // evaluation asks with. Received ones have no rule and stay shown.
    quelle.regeln[QStringLiteral(
        "WHERE Typ IN ('FEHL') AND Richtung = 'S' AND RegelService LIKE '%;unterdrückt;%' AND IK = ''")]
        = 1;
    auswerten();
    EXPECT_FALSE(a.fehlSAnzeigen);
    EXPECT_TRUE(a.fehlEAnzeigen);
    EXPECT_EQ(a.gelbZähler(QStringLiteral("DateiLückenKP")), 2);
    // The yellow text names direction and procedure in a sentence, where the red one uses a prefix
    // and an address line. The last number is kept although no comma follows it, unlike in the
    // cleaned object lists.
    EXPECT_EQ(schlüssel(QStringLiteral("DateiLückenKP")),
        QStringList {QStringLiteral("260100013; Klinikum <-- 109900019; <PseudoIK für Annahmestelle>") + CRLF
            + QStringLiteral("Empfangene Dateinummernfolge nicht korrekt für §301 Abs 1 SGB V") + CRLF
            + QStringLiteral("KK1.004, KK1.005 ")});
}

// --- the list view

Eintrag e(qint32 n)
{
    // An unprocessed entry whose count and only object number are both n, so the sums in the view
    // can be followed by eye.
    return {n, QString::number(n) + QStringLiteral(", "), false, {}};
}

// Reduces the view to its texts, so that a test compares rows and order in one step.
QStringList texte(const std::vector<AnsichtZeile>& zeilen)
{
    QStringList t;
    for (const AnsichtZeile& z : zeilen)
        t << z.text;
    return t;
}

TEST(Listenansicht, SummenzeilenNachRichtung)
{
    // A direction gets a summary line when it has more than one entry. Three sent entries get
    // theirs before the received one starts; the single received entry gets none.
    const StatusListe dreiEins {{QStringLiteral("aS;a"), e(1)},
        {QStringLiteral("aS;b"), e(2)},
        {QStringLiteral("aS;c"), e(3)},
        {QStringLiteral("bE;d"), e(4)}};
    EXPECT_EQ(texte(kategorieZeilen(dreiEins, {})),
        (QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), AlleSenden, QStringLiteral("d")}));
    // The mirrored case: the single sent entry has no summary line, and the one for the received
    // entries closes the list.
    const StatusListe einsZwei {
        {QStringLiteral("aS;a"), e(1)}, {QStringLiteral("bE;b"), e(2)}, {QStringLiteral("bE;c"), e(3)}};
    EXPECT_EQ(texte(kategorieZeilen(einsZwei, {})),
        (QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), AlleEmpfangen}));
    const StatusListe zweiSenden {{QStringLiteral("aS;a"), e(1)}, {QStringLiteral("aS;b"), e(2)}};
    const auto zeilen = kategorieZeilen(zweiSenden, {});
    EXPECT_EQ(texte(zeilen), (QStringList {QStringLiteral("a"), QStringLiteral("b"), AlleSenden}));
    // The summary line carries the sum of its direction, 1 + 2 = 3.
    EXPECT_EQ(zeilen.back().nr, QStringLiteral("3"));
    EXPECT_EQ(zeilen.front().richtung, QStringLiteral("Senden"));
    // A negative sum alone produces a line even when the list itself is empty.
    NegativSumme n;
    n.anzahl = 4;
    EXPECT_EQ(texte(kategorieZeilen({}, n)), QStringList {QStringLiteral("4") + NegativEnthalten});
}

TEST(Listenansicht, TextGridUndNummernlisten)
{
    // A text of several lines becomes one grid row per line. Number and processed mark stand in
    // the first of them.
    StatusListe auftrag {
        {QStringLiteral("7"), {7, QStringLiteral("Dauerauftrag: A") + CRLF + QStringLiteral("Service: B"), true, {}}}};
    const auto zeilen = textZeilen(auftrag);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].anzahl, QStringLiteral("7"));
    EXPECT_EQ(zeilen[0].bearbeitet, QStringLiteral(" -- Ja --"));
    EXPECT_EQ(zeilen[1].text, QStringLiteral("Service: B"));
    // The entry's values are the count, the object numbers, the processed flag and the status row
    // numbers. The second entry has no numbers at all and stands for the empty case.
    const StatusListe liste {{QStringLiteral("aS;x"), {2, QStringLiteral("12, 15, "), false, QStringLiteral("3, ")}},
        {QStringLiteral("bE;y"), {0, QString(), false, {}}}};
    // zeilenSchlüssel() turns the direction and text shown in a grid row back into the key "aS;x".
    // The trailing comma goes and brackets are added, which gives a list that fits an SQL IN.
    EXPECT_EQ(nummernObjekte(liste, zeilenSchlüssel(QStringLiteral("Senden"), QStringLiteral("x"))),
        QStringLiteral("(12, 15)"));
    // No numbers and an unknown key both give "(0)", which keeps the bracket well-formed. The
    // dialog recognises this value as having no objects.
    EXPECT_EQ(nummernObjekte(liste, QStringLiteral("bE;y")), QStringLiteral("(0)"));
    EXPECT_EQ(nummernObjekte(liste, QStringLiteral("fehlt")), QStringLiteral("(0)"));
    EXPECT_EQ(nummernVS(liste, QStringLiteral("aS;x")), QStringLiteral("(3)"));
    // False selects the received entries. Only "y" is received and it has no numbers, so the
    // numbers of "x" must not appear.
    EXPECT_EQ(nummernObjekteRichtung(liste, false), QStringLiteral("(0)"));
    EXPECT_EQ(nummernObjekteAlle(liste), QStringLiteral("(12, 15)"));
}

TEST(Listenansicht, LückentextMitAnweisungen)
{
    // Two gaps of the same procedure in different directions, because the instructions depend on
    // the direction: a received gap is to be requested from the partner, a sent one concerns the
    // own dispatch.
    const StatusListe liste {{QStringLiteral("A:Empfangen  §301 Abs 1 SGB V") + CRLF + QStringLiteral("1"), e(1)},
        {QStringLiteral("A:Senden  §301 Abs 1 SGB V") + CRLF + QStringLiteral("2"), e(1)}};
    const QString t = lückenText(liste, QStringLiteral("DateiLückenKP"), false);
    EXPECT_TRUE(t.startsWith(QStringLiteral("----")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("Fordern Sie bitte die fehlende Dateireferenznummer bei der Krankenkasse nach")));
    // The blocks are numbered in list order, and the sorting prefix "A:" is taken off the heading.
    EXPECT_TRUE(t.contains(QStringLiteral("[1]  Empfangen  §301 Abs 1 SGB V")));
    EXPECT_TRUE(t.contains(QStringLiteral("beim Versand an die Krankenkasse") + CRLF + QStringLiteral("----")));
    EXPECT_TRUE(t.contains(QStringLiteral("[2]  Senden")));
}

// --- the e-mail texts for missing files

QString zeileNach(const QString& ik)
{
    // One gap in the form in which the evaluation collects it for mails: partner line, file
    // numbers, blank lines.
    return QStringLiteral("101000015; Kasse --> ") + ik + QStringLiteral("; Klinik") + CRLF + QStringLiteral("KK.1, ")
        + CRLF + CRLF + CRLF;
}

// The subject is the fifth line: recipient heading, address, blank line, subject heading, subject.
// A shorter text gives an empty string, so the comparison fails without an access out of range.
QString betreff(const QString& text)
{
    return text.split(CRLF).value(4);
}

/// 2,500 object numbers give three in-lists of 1000, 1000 and 500; blanks and empty items of
/// the text are dropped.
TEST(Listenansicht, NummernInBloeckenZuTausend)
{
    QString text;
    for (int n = 1; n <= 2500; ++n)
        text += QString::number(n) + QStringLiteral(", ");
    // Adds items that hold nothing but blanks or are empty. They must not count, or the last block
    // would be larger than 500.
    text += QStringLiteral(" , ,");
    const std::vector<QStringList> blöcke = nummernBlöcke(text);
    ASSERT_EQ(blöcke.size(), 3u);
    EXPECT_EQ(blöcke[0].size(), 1000);
    EXPECT_EQ(blöcke[1].size(), 1000);
    EXPECT_EQ(blöcke[2].size(), 500);
    EXPECT_EQ(blöcke[0].front(), QStringLiteral("1"));
    EXPECT_EQ(blöcke[2].back(), QStringLiteral("2500"));
    // Nothing but separators gives no block at all, so a caller looping over the blocks runs no
    // query with an empty list.
    EXPECT_TRUE(nummernBlöcke(QStringLiteral(" , ")).empty());
}

TEST(EmailTexte, BetreffUndBereich)
{
    std::map<QString, QString> lücken;
    // Two gaps of the same institution: the subject names it once and, as it is the only one, with
    // its name.
    lücken[QStringLiteral("A:kasse@example")]
        = zeileNach(QStringLiteral("260100013")) + zeileNach(QStringLiteral("260100013"));
    QString sechs;
    // Six different institutions, 260100011 to 260100016. The subject then drops the names, lists
    // the first four and ends in dots.
    for (int i = 1; i <= 6; ++i)
        sechs += zeileNach(QStringLiteral("26010001") + QString::number(i));
    lücken[QStringLiteral("B:b@example")] = sechs;
    // A text without an arrow has no institution to take out, so its first line becomes the
    // subject. Its prefix belongs to no procedure, which leaves the area empty.
    lücken[QStringLiteral("Z:z@example")] = QStringLiteral("ohne Pfeil") + CRLF;
    // One text per key in the order of the map, so the indexes 0 to 2 stand for A, B and Z.
    const QStringList t = emailTexte(lücken);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(betreff(t[0]), QStringLiteral("Dateilücken für IK 260100013; Klinik"));
    EXPECT_EQ(betreff(t[1]), QStringLiteral("Dateilücken für IK 260100011, 260100012, 260100013, 260100014, ..."));
    EXPECT_EQ(betreff(t[2]), QStringLiteral("ohne Pfeil"));
    EXPECT_TRUE(t[1].contains(QStringLiteral("für den Bereich §301 Abs 1 SGB V") + CRLF));
    EXPECT_TRUE(t[2].contains(QStringLiteral("für den Bereich ") + CRLF));
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("EMPFÄNGER:") + CRLF + QStringLiteral("kasse@example") + CRLF + CRLF));
    EXPECT_TRUE(t[0].endsWith(QStringLiteral("Mit freundlichen Grüßen") + CRLF));
}

} // namespace
