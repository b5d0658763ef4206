// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence check, the evaluation and the distribution on small sets of transfer files in the
// stand-in of this process.
#include "dialogs/overviews/file_statistics/backo_funktionen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using namespace BackoFunktionen;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

const QString Mandant = QStringLiteral("260100013");
const QString Kasse = QStringLiteral("109999991");
const QString Schlüssel = QStringLiteral("- 109999991; Testkasse -\r\n- EMPFANGEN:");
const QString Trenner(99, QLatin1Char('-'));
constexpr qint32 Typ = 1; // DateiKK-301-1

// Runs each test against a server of its own in a temporary folder. A test writes files with
// `datei`, calls `prüfen` for March 2026 and compares the report; `gruppen` and `lücken` keep what
// the last call collected, so they can be looked at afterwards.
class Nummernfolge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen o;
        o.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        platform::server::Server::starten(o);
        D::ZustandZurücksetzen();
        D::ProgrammName = QStringLiteral("Backo-") + QString::number(QCoreApplication::applicationPid());
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        // The session class has to be registered before `createObject` asks for it by name.
        D::Sitzung = platform::automation::createObject(QStringLiteral("kalVORITesClient.LocalSession"));
        // The switches are read once per IK and Vorsystem and then kept, so answers of an earlier
        // test in this process must go before a new reader is set.
        LückenSchalterZurücksetzen();
        EinstellungsLeserSetzen([](const QString&, const Variant&, const Variant&) { return Variant(); });
        tabelle = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
        inhaus = D::ServerObjektErzeugen(QStringLiteral("DateiInhausPartner"));
        zähler = D::ServerObjektErzeugen(QStringLiteral("DateiReferenzNummern"));
        von = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        bis = QDateTime(QDate(2026, 3, 31), QTime(23, 59));
    }
    void TearDown() override
    {
        EinstellungsLeserSetzen({});
        LückenSchalterZurücksetzen();
        // The objects are released while the session and the server they came from still exist.
        tabelle.reset();
        inhaus.reset();
        zähler.reset();
        dialogtest::LocalSession::abmelden();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    static platform::server::Datenbank& db() { return platform::server::Server::instanz().db(); }
    /// A received file of the test insurer for the client, provided at the time.
    void datei(qint32 referenz,
        const QDateTime& bereit,
        const char* tabelleName = "DateiKommunikationsPartner",
        qint32 vorsystem = 0,
        const char* status = "O")
    {
        // The table name goes into the text because a placeholder can only carry a value. The
        // sender and the physical receiver differ, as the selection leaves out rows where they are
        // the same, and the type number fits the table: 2 for in-house files, 1 for partner files,
        // as in the procedure entry of `prüfen`.
        db().ausführen(
            QStringLiteral("INSERT INTO \"%1\" (\"Name\", \"EigentümerIK\", \"EmpfängerIK\", \"AbsenderIK\", "
                           "\"PhysikalischerEmpfängerIK\", \"Richtung\", \"StatusVerarbeitung\", "
                           "\"VersandEinheitsTyp\", \"DateiReferenzNr\", \"TestDaten\", \"Bereitstellung\", "
                           "\"Vorsystem\") VALUES (?, ?, ?, ?, ?, 'E', ?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(tabelleName)),
            {QStringLiteral("EAUF%1").arg(referenz),
                Kasse,
                Mandant,
                Kasse,
                Mandant,
                QString::fromUtf8(status),
                QByteArray(tabelleName) == "DateiInhausPartner" ? 2 : Typ,
                referenz,
                db().schreiben(Variant(false), platform::server::Spaltentyp::Boolean),
                db().schreiben(
                    Variant::date(platform::automation::toOADate(bereit)), platform::server::Spaltentyp::Date),
                vorsystem});
    }
    QDateTime tag(int t, int stunde = 10) const { return QDateTime(QDate(2026, 3, t), QTime(stunde, 0)); }
    /// The check rows of the period, grouped for the test insurer, and the report.
    QStringList prüfen(bool alle, const ObjectRef& t = {})
    {
        const ObjectRef objekt = t ? t : tabelle;
        Verfahrenseintrag v {1, 2, Typ};
        const bool intern = objekt == inhaus;
        DateiAuswahl auswahl;
        auswahl.gesendet = auswahl.empfangen = auswahl.prüfung = true;
        auswahl.von = von;
        auswahl.bis = bis;
        auswahl.mandantIK = Mandant;
        auswahl.seite = intern ? "DateiKH" : "DateiKK";
        auswahl.verfahren = v;
        const QString bedingung = DateiBedingungBilden(auswahl);
        std::vector<Variant> felder {Variant(QStringLiteral("DateiReferenzNr")),
            Variant(QStringLiteral("Richtung")),
            Variant(QStringLiteral("EigentümerIK")),
            Variant(QStringLiteral("EmpfängerIK")),
            Variant(QStringLiteral("StatusVerarbeitung"))};
        // The group key of in-house files names the Vorsystem, so the column is read for them in
        // addition.
        if (intern)
            felder.emplace_back(QStringLiteral("Vorsystem"));
        const Variant zeilen = platform::automation::callMethod(objekt,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of(std::move(felder), 1)), Variant(bedingung)});
        QList<Variant> liste;
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i)
            liste << zeilen.asArray().at(i);
        // Both members are filled by the two calls below. Emptying them first keeps a second
        // `prüfen` in the same test from counting the same files twice.
        gruppen.clear();
        DateiNummernSammeln(liste, gruppen, {Kasse, QStringLiteral("Testkasse")});
        lücken.clear();
        return DateiNummernfolgePrüfen(gruppen,
            lücken,
            {Mandant, QStringLiteral("Klinik")},
            objekt,
            alle,
            intern ? 2 : Typ,
            false,
            von,
            bis,
            zähler);
    }
    static QString zeit(const QDateTime& d) { return d.toString(QStringLiteral("dd.MM.yyyy hh:mm")); }

    QTemporaryDir m_ordner;
    ObjectRef tabelle, inhaus, zähler;
    QDateTime von, bis;
    Gruppen gruppen;
    QList<LückenGruppe> lücken;
};

} // namespace

TEST_F(Nummernfolge, EineLückeMitDenZeitenDerNachbarn)
{
    // Numbers 1, 2, 4 and 5 are provided on 2, 3, 5 and 6 March. Missing is 3, so the line names
    // the times of 2 and 4, the nearest numbers present on either side.
    for (int n : {1, 2, 4, 5})
        datei(n, tag(n + 1));
    const QStringList bericht = prüfen(false);
    EXPECT_EQ(bericht,
        QStringList({Schlüssel + " Dateinummernfolge nicht korrekt -",
            "Fehlende Dateinummern: 00003 (zwischen " + zeit(tag(3)) + " - " + zeit(tag(5)) + ")",
            Trenner}));
    ASSERT_EQ(lücken.size(), 1);
    EXPECT_EQ(lücken[0].mandant, Mandant + "; Klinik");
    EXPECT_EQ(lücken[0].schlüssel, Schlüssel);
    EXPECT_EQ(lücken[0].nummern, QStringList {"00003"});
    // A complete sequence is reported only with all lines.
    datei(3, tag(4));
    // Number 3 closes the gap; a correct group then gives no lines at all unless all lines are
    // asked for.
    EXPECT_TRUE(prüfen(false).isEmpty());
    EXPECT_EQ(prüfen(true), QStringList({Schlüssel + " - Dateinummernfolge korrekt -", Trenner}));
}

TEST_F(Nummernfolge, LäufeVonVierUndFünf)
{
    // Between 1 and 6 four numbers are missing and are listed one by one; between 6 and 12 there
    // are five, which are written as a run with their count. Both gaps of a group stand in one
    // report entry, joined by a line break.
    for (int n : {1, 6, 12})
        datei(n, tag(n));
    EXPECT_EQ(prüfen(false),
        QStringList({Schlüssel + " Dateinummernfolge nicht korrekt -",
            "Fehlende Dateinummern: 00002, 00003, 00004, 00005 (zwischen " + zeit(tag(1)) + " - " + zeit(tag(6))
                + ")\r\nFehlende Dateinummern: 00007 bis 00011  (Anzahl:5; zwischen " + zeit(tag(6)) + " - "
                + zeit(tag(12)) + ")",
            Trenner}));
    EXPECT_EQ(lücken.value(0).nummern.size(), 9);
}

TEST_F(Nummernfolge, ÜberlaufAusDenDateienErmittelt)
{
    // In numeric order 2 and 99998 would leave a huge gap. By provision time 99999 on 3 March is
    // followed by 1 on 4 March, so this counts as a wrap and the sequence as complete; the report
    // gives the last number before the wrap with its time, here with seconds.
    datei(99998, tag(2));
    datei(99999, tag(3));
    datei(1, tag(4));
    datei(2, tag(5));
    EXPECT_TRUE(prüfen(false).isEmpty());
    EXPECT_EQ(prüfen(true),
        QStringList({Schlüssel + " - Dateinummernfolge korrekt -  Überlauf bei 99999 vom "
                + tag(3).toString("dd.MM.yyyy hh:mm:ss") + "  (ermittelt)",
            Trenner}));
    EXPECT_TRUE(lücken.isEmpty());
}

// Around a wrap the numbers after it are expected from 1 up to the highest after it, those
// before it from the lowest before it up to the overflow: a gap on either side is missing, in
// numeric order, and a number seen twice across both stretches is seen twice.
TEST_F(Nummernfolge, ÜberlaufMitLückenDavorUndDanach)
{
    // Before the wrap 99997 and 99999 are present, after it 1 and 3. Expected are 1 to 3 and 99997
    // to 99999, which leaves 2 and 99998 missing.
    datei(99997, tag(2));
    datei(99999, tag(3));
    datei(1, tag(4));
    datei(3, tag(5));
    const QString überlauf = "  Überlauf bei 99999 vom " + tag(3).toString("dd.MM.yyyy hh:mm:ss") + "  (ermittelt)";
    EXPECT_EQ(prüfen(false),
        QStringList({Schlüssel + " Dateinummernfolge nicht korrekt -" + überlauf,
            "Fehlende Dateinummern: 00002 (zwischen " + zeit(tag(4)) + " - " + zeit(tag(5))
                + ")\r\nFehlende Dateinummern: 99998 (zwischen " + zeit(tag(2)) + " - " + zeit(tag(3)) + ")",
            Trenner}));
    ASSERT_EQ(lücken.size(), 1);
    EXPECT_EQ(lücken[0].nummern, QStringList({"00002", "99998"}));
    datei(99997, tag(6));
    EXPECT_EQ(prüfen(true).value(0), Schlüssel + " - Dateinummer 99997 doppelt");
}

// The numbers before a wrap may lie further apart than the two sides do: the gap after the
// wrap (2) counts as well when the widest gap lies among the numbers before it.
TEST_F(Nummernfolge, ÜberlaufMitWeiterLückeVorDemÜberlauf)
{
    // Sorted, the numbers are 1, 3, 100, 998 and 999. The widest step is 100 to 998 and not 3 to
    // 100, where the two sides meet. The wrap is still placed after 999, and 101 to 997 are 897
    // missing numbers.
    datei(100, tag(1));
    datei(998, tag(2));
    datei(999, tag(3));
    datei(1, tag(4));
    datei(3, tag(5));
    EXPECT_EQ(prüfen(false),
        QStringList({Schlüssel + " Dateinummernfolge nicht korrekt -  Überlauf bei 00999 vom "
                + tag(3).toString("dd.MM.yyyy hh:mm:ss") + "  (ermittelt)",
            "Fehlende Dateinummern: 00002 (zwischen " + zeit(tag(4)) + " - " + zeit(tag(5))
                + ")\r\nFehlende Dateinummern: 00101 bis 00997  (Anzahl:897; zwischen " + zeit(tag(1)) + " - "
                + zeit(tag(2)) + ")",
            Trenner}));
}

// The numbers after a wrap may lie further apart than the two sides do: then none of the files
// before the wrap lies up to where the widest gap ends, and the lowest of them (900) is found
// among all of them.
TEST_F(Nummernfolge, ÜberlaufMitWeiterLückeNachDemÜberlauf)
{
    // Sorted, the numbers are 1, 500, 900 and 999. Missing are 2 to 499, which is 498 numbers, and
    // 901 to 998, which is 98. The numbers 501 to 899 are not expected, because the stretch after
    // the wrap ends at 500 and the one before it starts at 900.
    datei(900, tag(2));
    datei(999, tag(3));
    datei(1, tag(4));
    datei(500, tag(5));
    EXPECT_EQ(prüfen(false),
        QStringList({Schlüssel + " Dateinummernfolge nicht korrekt -  Überlauf bei 00999 vom "
                + tag(3).toString("dd.MM.yyyy hh:mm:ss") + "  (ermittelt)",
            "Fehlende Dateinummern: 00002 bis 00499  (Anzahl:498; zwischen " + zeit(tag(4)) + " - " + zeit(tag(5))
                + ")\r\nFehlende Dateinummern: 00901 bis 00998  (Anzahl:98; zwischen " + zeit(tag(2)) + " - "
                + zeit(tag(3)) + ")",
            Trenner}));
}

TEST_F(Nummernfolge, GespeicherterÜberlaufVorDemZeitraumZähltNicht)
{
    // The counter record holds a wrap at 99999 dated 26 February, three days before the period. If
    // it were used, the heading would carry the overflow text; the expected line ends right after
    // "korrekt -".
    db().ausführen(QStringLiteral("INSERT INTO \"DateiReferenzNummer\" (\"IKAbsender\", \"IKEmpfänger\", "
                                  "\"VersandEinheitsTypNr\", \"Test\", \"DateiReferenzNr\", \"Vorsystem\", "
                                  "\"UeberlaufReferenzNr\", \"UeberlaufDatum\") VALUES (?, ?, ?, ?, 3, 0, 99999, ?)"),
        {Kasse,
            Mandant,
            Typ,
            db().schreiben(Variant(false), platform::server::Spaltentyp::Boolean),
            db().schreiben(
                Variant::date(platform::automation::toOADate(von.addDays(-3))), platform::server::Spaltentyp::Date)});
    for (int n : {1, 3})
        datei(n, tag(n + 1));
    EXPECT_EQ(prüfen(false).value(0), Schlüssel + " Dateinummernfolge nicht korrekt -");
}

TEST_F(Nummernfolge, DoppelteUndEinzelne)
{
    // Number 2 is there twice, on the same day. A duplicate does not make a sequence incorrect, so
    // it appears only when all lines are asked for, ahead of the line that reports the sequence as
    // correct.
    for (int n : {1, 2, 2, 3})
        datei(n, tag(n + 1));
    EXPECT_TRUE(prüfen(false).isEmpty());
    EXPECT_EQ(prüfen(true),
        QStringList({Schlüssel + " - Dateinummer 2 doppelt", Schlüssel + " - Dateinummernfolge korrekt -", Trenner}));
    // One file alone is always correct.
    db().ausführen(QStringLiteral("DELETE FROM \"DateiKommunikationsPartner\" WHERE \"DateiReferenzNr\" > 1"));
    EXPECT_TRUE(prüfen(false).isEmpty());
}

TEST_F(Nummernfolge, FrühereDateiSchließtDieLückeAus)
{
    for (int n : {1, 2, 4})
        datei(n, tag(n + 1));
    // 1 December 2025 lies before the period, so the selection for March does not read this file;
    // number 3 is found by the wider search for missing numbers.
    datei(3, von.addMonths(-3)); // delivered late within the six months before
    EXPECT_TRUE(prüfen(false).isEmpty());
    EXPECT_TRUE(lücken.isEmpty());
}

// The files of the missing numbers in the wider window and the files beside the gaps: the
// times beside a gap come from the newest file of the neighbour, wherever it lies.
TEST_F(Nummernfolge, FensterUndNachbarzeiten)
{
    struct Fall
    {
        const char* name;
        std::vector<std::pair<qint32, QDateTime>> dateien; // in the order they arrive
        QString gemeldet; // the gap line, empty when the sequence counts as complete
    };
    const QDateTime spät = bis.addMonths(2);
    // The newest file of a neighbour is the one that arrived last, not the one with the latest
    // provision. In the last case number 2 arrives for 1 December 2025 and then for 1 July 2025,
    // and the line names July. In the third case the time named for 1 lies after that of 3, since
    // the later delivery of 31 May is taken.
    const std::vector<Fall> fälle {
        {"Nummer im Monat nach dem Zeitraum", {{1, tag(2)}, {2, tag(3)}, {4, tag(5)}, {3, bis.addDays(20)}}, {}},
        {"Nummer erst zwei Monate nach dem Zeitraum",
            {{1, tag(2)}, {2, tag(3)}, {4, tag(5)}, {3, spät}},
            "Fehlende Dateinummern: 00003 (zwischen " + zeit(tag(3)) + " - " + zeit(tag(5)) + ")"},
        {"Nachbar später noch einmal geliefert",
            {{1, tag(2)}, {3, tag(4)}, {1, spät}},
            "Fehlende Dateinummern: 00002 (zwischen " + zeit(spät) + " - " + zeit(tag(4)) + ")"},
        {"Nachbar im Fenster geschlossen, später außerhalb geliefert",
            {{1, tag(2)}, {4, tag(5)}, {2, von.addMonths(-3)}, {2, von.addMonths(-8)}},
            "Fehlende Dateinummern: 00003 (zwischen " + zeit(von.addMonths(-8)) + " - " + zeit(tag(5)) + ")"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        db().ausführen(QStringLiteral("DELETE FROM \"DateiKommunikationsPartner\""));
        for (const auto& [nummer, bereit] : f.dateien)
            datei(nummer, bereit);
        const QStringList bericht = prüfen(false);
        if (f.gemeldet.isEmpty()) {
            EXPECT_TRUE(bericht.isEmpty()) << bericht.join(QLatin1Char('|')).toStdString();
            continue;
        }
        EXPECT_EQ(bericht, QStringList({Schlüssel + " Dateinummernfolge nicht korrekt -", f.gemeldet, Trenner}));
    }
}

TEST_F(Nummernfolge, AusgeschalteteGruppeZähltNicht)
{
    for (int n : {1, 2, 4})
        datei(n, tag(n + 1), "DateiInhausPartner", 2);
    QStringList gefragt;
    EinstellungsLeserSetzen([&](const QString& kennung, const Variant& ik, const Variant& v) {
        gefragt << kennung + ":" + platform::automation::toText(ik) + "."
                + QString::number(platform::automation::toLong(v));
        return Variant(platform::automation::toText(ik) == Kasse && platform::automation::toLong(v) == 2);
    });
    EXPECT_TRUE(prüfen(true, inhaus).isEmpty());
    // The group is missing from the collected groups too, so it is left out while the rows are
    // gathered and not by the check.
    EXPECT_TRUE(gruppen.empty());
    // Read once per IK and Vorsystem.
    EXPECT_EQ(gefragt, QStringList {"DATEILÜCKENINTERN_AUSSCHALTEN:109999991.2"});

    // The answer of the first reader is still kept; without the reset the new reader would not be
    // asked.
    LückenSchalterZurücksetzen();
    EinstellungsLeserSetzen([](const QString&, const Variant&, const Variant&) { return Variant(false); });
    const QStringList bericht = prüfen(false, inhaus);
    EXPECT_EQ(bericht.value(0),
        "- 109999991; Testkasse -\r\n- Vorsystem: 2 -\r\n- EMPFANGEN: Dateinummernfolge nicht korrekt -");
}

TEST(BackoFunktionen, GruppenSchlüsselUndInListe)
{
    QString s, r;
    qint32 v = -1;
    // For SENDEN the client is the sender and the partner of the key the receiver. The second key
    // has a partner that is not all digits: sender and receiver come back empty and the Vorsystem
    // 0, although the variables still hold the values of the first call.
    GruppenSchlüsselLesen("- 109999991; Kasse -\r\n- Vorsystem: 12 -\r\n- SENDEN:", "260100013", s, r, v);
    EXPECT_EQ(s, "260100013");
    EXPECT_EQ(r, "109999991");
    EXPECT_EQ(v, 12);
    GruppenSchlüsselLesen("- 10999999X; Kasse -\r\n- EMPFANGEN:", "260100013", s, r, v);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(v, 0);
    // An empty list still gives a complete IN clause, with 0 as its one number; leading zeros are
    // dropped from the others.
    EXPECT_EQ(InListeBilden({}), "IN (0)");
    EXPECT_EQ(InListeBilden({"00003", "00017"}), "IN (3, 17)");
}

TEST(BackoFunktionen, Bedingung)
{
    const QDateTime von(QDate(2026, 3, 1), QTime(0, 0));
    const QDateTime bis(QDate(2026, 3, 7), QTime(23, 59));
    const Verfahrenseintrag v {1, 2, 1};
    const QString p = " BETWEEN {ts '2026-03-01 00:00:00'} AND {ts '2026-03-07 23:59:00'} ";
    DateiAuswahl empfangen;
    empfangen.empfangen = true;
    empfangen.von = von;
    empfangen.bis = bis;
    empfangen.mandantIK = "260100013";
    empfangen.gruppeIK = "10'1";
    empfangen.seite = "DateiKH";
    empfangen.verfahren = v;
    empfangen.einschränken = true;
    EXPECT_EQ(DateiBedingungBilden(empfangen),
        "WHERE (( Bereitstellung" + p + "AND Richtung = 'E' ) OR ( EinspielungBeginn " + p
            + "AND Richtung = 'S' )) AND VersandeinheitsTyp = 2 AND PhysikalischerEmpfängerIK <> AbsenderIK AND EXISTS "
              "(SELECT * FROM Verfahren V WHERE V.Nummer = DateiInhausPartner.VerfahrenNr AND V.Typ = 'E') AND "
              "Richtung = 'E' AND (EigentümerIK = '260100013' OR EmpfängerIK = '260100013') AND NOT TestDaten AND "
              "(EigentümerIK = '10''1' OR EmpfängerIK = '10''1') AND StatusVerarbeitung <> 'L' ORDER BY "
              "EigentümerIK, EmpfängerIK");
    // On an insurer installation "DateiKH" is the partner side.
    DateiAuswahl prüfung;
    // With both directions set no Richtung condition is written, and without a client no IK
    // condition; the check of numbers asks for numbers above 0 and goes by the provision time
    // alone. The same "DateiKH" that gave type 2 above gives type 1 here.
    prüfung.gesendet = prüfung.empfangen = prüfung.test = prüfung.prüfung = prüfung.krankenkasse = true;
    prüfung.von = von;
    prüfung.bis = bis;
    prüfung.seite = "DateiKH";
    prüfung.verfahren = v;
    EXPECT_EQ(DateiBedingungBilden(prüfung),
        "WHERE Bereitstellung" + p
            + " AND VersandeinheitsTyp = 1 AND DateiReferenzNr > 0 AND PhysikalischerEmpfängerIK <> AbsenderIK AND "
              "TestDaten AND StatusVerarbeitung <> 'L' ORDER BY EigentümerIK, EmpfängerIK");
}

TEST(BackoFunktionen, AuswertungNachStatusUndSeite)
{
    const auto zeile = [](const char* art, qint32 nr, const char* status, qint32 anzahl, const char* richtung = "S") {
        std::vector<Variant> f(16);
        f[0] = Variant(nr);
        f[2] = Variant(anzahl);
        f[3] = Variant(anzahl);
        f[4] = Variant(0);
        f[7] = Variant(QString::fromUtf8(status));
        f[10] = Variant(QString::fromUtf8(richtung));
        return Dateizeile {QString::fromUtf8(art), Variant(SafeArray::of(std::move(f), 1))};
    };
    // G is processed for the partner file and faulty for the own one, P the other way round; T
    // depends on the predicate. Number 9 is in L and counts nowhere.
    const QList<Dateizeile> zeilen {zeile("DateiKH", 1, "G", 3),
        zeile("DateiKK", 2, "G", 3),
        zeile("DateiKH", 3, "P", 2),
        zeile("DateiKK", 4, "P", 2),
        zeile("DateiKK", 5, "B", 0),
        zeile("DateiKK", 6, "O", 0),
        zeile("DateiKK", 7, "T", 4, "E"),
        zeile("DateiKK", 8, "T", 1, "E"),
        zeile("DateiKH", 9, "L", 9)};
    const Auswertung a = DateienAuswerten(zeilen, "DateiKH", [](qint32 n) { return n == 7; });
    using P = QList<std::pair<QString, qint32>>;
    EXPECT_EQ(a.positiv, P({{"DateiKK", 2}, {"DateiKH", 3}, {"DateiKK", 5}, {"DateiKK", 6}}));
    EXPECT_EQ(a.fehlerhaft, P({{"DateiKH", 1}, {"DateiKK", 4}, {"DateiKK", 8}}));
    EXPECT_EQ(a.leer, P({{"DateiKK", 6}}));
    EXPECT_EQ(a.positivEigen, 1);
    EXPECT_EQ(a.positivPartner, 3);
    EXPECT_EQ(a.nichtVerarbeitet, 3);
    // The totals are messages, not files: 3 + 2 on the own side and 3 + 2 + 1 on the partner's.
    // File 7, in T and accepted by the predicate, is in neither list, and its 4 messages are left
    // out like the 9 of the file in L.
    EXPECT_EQ(a.gesamtEigen, 5);
    EXPECT_EQ(a.gesamtPartner, 6);
    EXPECT_EQ(a.leerPartner, 1);
}

TEST(BackoFunktionen, Verteilung)
{
    const auto zeile = [](const char* art, const char* eigentümer, const char* absender, const char* empfänger, int n) {
        std::vector<Variant> f(16);
        f[2] = Variant(n);
        f[12] = Variant(QString::fromUtf8(eigentümer));
        f[13] = Variant(QString::fromUtf8(absender));
        f[14] = Variant(QString::fromUtf8(empfänger));
        return Dateizeile {QString::fromUtf8(art), Variant(SafeArray::of(std::move(f), 1))};
    };
    // The first and third row have the same kind, sender and receiver and are added up to 2 files
    // with 5 + 1 = 6 messages. The kinds come out in alphabetical order, not in that of the rows.
    const QList<Dateizeile> zeilen {zeile("DateiKK", "111", "", "222", 5),
        zeile("DateiKH", "", "333", "444", 2),
        zeile("DateiKK", "111", "", "222", 1)};
    // Just 111 has a name; a side whose lookup gives nothing is written with the fixed name. For a
    // single client the headings with the line of "=" are left out.
    const auto name = [](const QString& ik) { return ik == "111" ? QString("111 Haus") : QString(); };
    EXPECT_EQ(VerteilungErstellen(zeilen, name, "<alle Mandanten>"),
        "DateiKH\r\n" + QString(65, '=') + "\r\nkalVORI -> kalVORI :   1 Dateien  ;    2 Nachrichten\r\n\r\nDateiKK\r\n"
            + QString(65, '=') + "\r\n111 Haus -> kalVORI :   2 Dateien  ;    6 Nachrichten\r\n");
    EXPECT_EQ(VerteilungErstellen(zeilen, name, "260100013; Klinik"),
        "kalVORI -> kalVORI :   1 Dateien  ;    2 Nachrichten\r\n\r\n111 Haus -> kalVORI :   2 Dateien  ;    6 "
        "Nachrichten\r\n");
}

TEST(BackoFunktionen, QuotenSkala)
{
    // 30 days: g = 3, a = 1; 250 days: g rounds to 0, so a = 2 (2.5 to even) and g = 1.
    const std::tuple<qint64, qint64, qint64> fälle[]
        = {{30, 3, 1}, {250, 1, 2}, {7, 14, 1}, {100, 1, 1}, {201, 0 + 1, 2}, {40, 2, 1}};
    // The expected g are 100 divided by the days, rounded: 100 / 7 = 14.3 gives 14, and 100 / 40 =
    // 2.5 goes to the even 2. For 201 days 0.498 rounds to 0, so g becomes 1 and a becomes 201 /
    // 100, rounded to 2.
    for (const auto& [tage, g, a] : fälle) {
        const QuotenSkala s = QuoteSkalieren(tage);
        EXPECT_EQ(s.g, g) << tage;
        EXPECT_EQ(s.a, a) << tage;
    }
}
