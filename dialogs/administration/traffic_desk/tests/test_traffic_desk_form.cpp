// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre against the stand-in's demo: procedures and partners by rights, the cut-off
// and send orders it writes, the file search, reference numbers, send jobs and resending.

#include "ui_frm_dialog.h"

#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/uebersetzung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QSqlQuery>
#include <QVariant>

using platform::automation::SafeArray;
using platform::automation::Variant;
using namespace TrafficDesk;
namespace D = framework::dialog::kalVORITesDialog;
namespace Antwort = framework::dialog::Antwort;

namespace
{

// Drives the real form against the demo server and compares what the user sees with what lands in
// the database. SetUp adds partner files before each test; a test then writes further rows or
// changes settings, calls starten, operates widgets and reads the results back. The list antworten
// holds the replies for coming message boxes and meldungen collects their texts, so both have to
// match the boxes a step opens. Data the form reads at its start must be written before starten.
// The helpers write rows directly into tables and read orders back as priority, time-out and jobs.
class Verkehr : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    // The base class goes first, because the files are written into the server's database. The
    // form is not started here, so that a test can still add its own rows.
    void SetUp() override
    {
        DialogTest::SetUp();
        partnerDateienAnlegen();
    }
    // Counts days back and hours forward: vorTagen(1, 2) is this time yesterday plus two hours.
    // The text has the form in which the tests write times into the tables.
    static QString vorTagen(int tage, int stunden = 0)
    {
        return QDateTime::currentDateTime()
            .addDays(-tage)
            .addSecs(stunden * 3600)
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    /// Files exchanged through the demo's acceptance office, and a log entry of the first.
    static void partnerDateienAnlegen()
    {
        // Many expectations rest on these rows. Sorted by descending reference number, the
        // production files come as 421, 17 and 16, which makes TKH00017 grid row 2. TKH00005 is
        // test data and stays out of a search for production data.
        const struct
        {
            const char* name;
            const char* richtung;
            const char* empfänger;
            int referenz;
            int tage;
            const char* status;
            bool test;
        } dateien[] = {{"TKH00017", "S", "107299005", 17, 1, "B", false},
            {"TKH00016", "S", "107299005", 16, 3, "W", false},
            {"EKK00421", "E", "260100013", 421, 2, "P", false},
            {"TKH00005", "S", "108036123", 5, 4, "B", true}};
        // Keeps the number of the first file, TKH00017, for the log entry below.
        qint32 erste = 0;
        for (const auto& d : dateien) {
            // The direction decides who owns, sends and receives the file: for "S" the office
            // 105830016 is the physical receiver, for "E" it is the sender.
            const bool senden = QByteArray(d.richtung) == "S";
            const qint32 nr = zeile("DateiKommunikationsPartner",
                {{"Name", QString::fromUtf8(d.name)},
                    {"PhysischerDateiName", QString::fromUtf8(d.name)},
                    {"Verzeichnis", senden ? QStringLiteral("/daten/senden") : QStringLiteral("/daten/empfang")},
                    {"EigentümerIK", senden ? QStringLiteral("260100013") : QStringLiteral("107299005")},
                    {"EmpfängerIK", QString::fromUtf8(d.empfänger)},
                    {"AbsenderIK", senden ? QStringLiteral("260100013") : QStringLiteral("105830016")},
                    {"PhysikalischerEmpfängerIK", senden ? QStringLiteral("105830016") : QStringLiteral("260100013")},
                    {"Richtung", QString::fromUtf8(d.richtung)},
                    {"StatusVerarbeitung", QString::fromUtf8(d.status)},
                    {"VersandEinheitsTyp", 1},
                    {"DateiReferenzNr", d.referenz},
                    {"TestDaten", d.test},
                    {"AnzahlNachrichten", 12},
                    {"Bereitstellung", vorTagen(d.tage)},
                    {"ÜbertragungBeginn", vorTagen(d.tage, 1)},
                    {"ÜbertragungEnde", vorTagen(d.tage, 2)}});
            if (!erste)
                erste = nr;
        }
        // ObjektNr ties the entry to TKH00017. The other files get no log entry here, and the log
        // test counts on exactly one for that file.
        zeile("Protokoll",
            {{"Typ", QStringLiteral("I")},
                {"Code", 0},
                {"ObjektTyp", 8},
                {"ObjektNr", erste},
                {"Benutzer", QStringLiteral("Service")},
                {"Meldung", QStringLiteral("Datei an die Datenannahmestelle übertragen.")},
                {"Zeitpunkt", vorTagen(1, 2)}});
    }
    /// The orders written since the start: (service Kennung, priority, time-out, parameter).
    struct Auftrag
    {
        QString dienst;
        qint32 priorität;
        qint32 timeout;
        Variant parameter;
    };
    // Finds orders by the beginning of the service's Kennung and sorts them by number, so the
    // order written last is at the end. A short prefix such as KP_ covers several services at
    // once.
    std::vector<Auftrag> aufträge(const QString& dienstPräfix)
    {
        std::vector<Auftrag> a;
        for (const Variant& z : ZeilenLesen(QStringLiteral("Auftrag"),
                 {QStringLiteral("Service"),
                     QStringLiteral("Priorität"),
                     QStringLiteral("Timeout"),
                     QStringLiteral("Parameter")},
                 QStringLiteral("WHERE Service IN (SELECT Nummer FROM Service WHERE Kennung LIKE '") + dienstPräfix
                     + QStringLiteral("%') ORDER BY Nummer"))) {
            // The order holds only the service's number, so the Kennung is read separately for
            // each order.
            const QString dienst = platform::automation::toText(FeldLesen(QStringLiteral("Service"),
                QStringLiteral("Kennung"),
                QStringLiteral("WHERE Nummer = ") + FeldText(z, 1)));
            a.push_back({dienst, FeldZahl(z, 2), FeldZahl(z, 3), Feld(z, 4)});
        }
        return a;
    }
    /// Job i (from 1) of an order's parameter as texts from -2 on.
    static QStringList job(const Variant& parameter, int i)
    {
        // A missing job gives an empty list, so a comparison fails visibly instead of reading
        // outside the array.
        const Variant j = Feld(parameter, i);
        QStringList t;
        if (!j.isArray())
            return t;
        const SafeArray& a = j.asArray();
        // Null is written as "<Null>" to keep it apart from an empty text. Since the jobs start at
        // index -2, position 3 of the list is index 1 of the job; that is why tests skip the
        // leading entries with mid(3).
        for (qint32 k = a.lowerBound(); k <= a.upperBound(); ++k)
            t << (a.at(k).isNull() ? QStringLiteral("<Null>") : platform::automation::toText(a.at(k)));
        return t;
    }
    static void sql(const QString& befehl) { platform::server::Server::instanz().db().ausführen(befehl); }
    /// Writes a row straight into a table and answers its number.
    static qint32 zeile(const char* tabelle, const std::vector<std::pair<const char*, QVariant>>& werte)
    {
        // The number is drawn before the insert and returned, so that other rows can refer to this
        // one.
        platform::server::Datenbank& db = platform::server::Server::instanz().db();
        const QString t = QString::fromUtf8(tabelle);
        const qint32 nr = db.neueNummer(t);
        // Names, placeholders and values grow in step, with the drawn number first. Values are
        // bound, while table and column names are quoted because they contain capitals and
        // umlauts.
        QStringList namen {QStringLiteral("\"Nummer\"")};
        QStringList fragen {QStringLiteral("?")};
        QVariantList w {nr};
        for (const auto& [name, wert] : werte) {
            namen << QLatin1Char('"') + QString::fromUtf8(name) + QLatin1Char('"');
            fragen << QStringLiteral("?");
            w << wert;
        }
        db.ausführen(QStringLiteral("INSERT INTO \"") + t + QStringLiteral("\" (") + namen.join(QStringLiteral(", "))
                + QStringLiteral(") VALUES (") + fragen.join(QStringLiteral(", ")) + QLatin1Char(')'),
            w);
        return nr;
    }
    static qint32 nummer(const QString& sqlAbfrage) { return abfrage(sqlAbfrage).value(0).toInt(); }
    /// A send job to the demo's insurer group through its office, provided that many days ago.
    static void sendeauftrag(int tage)
    {
        // The time of day is fixed at 08:00, so the age of the job depends on the day count and
        // not on the hour of the test run.
        zeile("DateiAnKommunikationsPartner",
            {{"Typ", QStringLiteral("D")},
                {"IKDAV", QStringLiteral("105830016")},
                {"NameDV", QStringLiteral("TKH00016")},
                {"StatusVerarbeitung", QStringLiteral("W")},
                {"Bereitstellung",
                    QDateTime(QDate::currentDate().addDays(-tage), QTime(8, 0))
                        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                {"EigentümerIK", QStringLiteral("260100013")},
                {"EmpfängerIK", QStringLiteral("107299005")},
                {"PhysikalischerEmpfängerIK", QStringLiteral("105830016")}});
    }
    /// A standing order of a service for an object.
    static void dauerauftrag(const char* kennung, const char* typ, const char* dienst, qint32 objekt)
    {
        // Written unlocked. An object number of 0 stands for an order that belongs to no single
        // partner.
        zeile("Dauerauftrag",
            {{"Typ", QString::fromUtf8(typ)},
                {"Kennung", QString::fromUtf8(kennung)},
                {"Bezeichnung", QString::fromUtf8(kennung)},
                {"ObjektNr", objekt},
                {"SperrKennzeichen", false},
                {"Service",
                    nummer(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = '")
                        + QString::fromUtf8(dienst) + QLatin1Char('\''))}});
    }
    // Triggers the menu entry as a click would. The name must belong to an existing action,
    // because the pointer found is used directly.
    void verfahren(const char* menü) { form->findChild<QAction*>(QString::fromUtf8(menü))->trigger(); }
};

TEST_F(Verkehr, StartZeigtVerfahrenPartnerUndSendeauftraege)
{
    // Must be written before the start, which already counts the send jobs; three days old, it is
    // the one job the label reports below.
    sendeauftrag(3);
    starten();
    EXPECT_EQ(meldungen, QStringList());
    EXPECT_EQ(ui->lblGestzesVorlage->Caption(), QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_EQ(ui->lblRichtung->Caption(), QStringLiteral("Senden/Empfangen"));
    EXPECT_EQ(ui->lblTestNachrichten->Caption(), QStringLiteral("Echtdaten"));
    EXPECT_EQ(ui->lstGV->ListCount(), 16);
    EXPECT_EQ(ui->cmbMandanten->List(0), QStringLiteral("<alle Mandanten>"));
    // The offices with insurer groups of the procedure; the groups by their latest reference number.
    ASSERT_EQ(ui->cmbDAV->ListCount(), 1);
    EXPECT_EQ(ui->cmbDAV->List(0), QStringLiteral("105830016; Datenannahmestelle der Ersatzkassen"));
    ASSERT_EQ(ui->cmbKKG->ListCount(), 2);
    // The preselected group is the one with the latest reference number, and the preview further
    // down shows its address data.
    EXPECT_EQ(ui->cmbKKG->List(0), QStringLiteral("107299005; Ersatzkassen Nord"));
    EXPECT_TRUE(ui->txtVorschauDAV->Text().contains(QStringLiteral("Ansprechpartner:  Frau Behrens (0201 12345)\r\n")));
    EXPECT_EQ(ui->lblSendeAufträgeVorhanden->Caption(), QStringLiteral("1 Sendeaufträge vorhanden"));
    EXPECT_TRUE(ui->txtVorschauKKG->Text().contains(QStringLiteral("Mail:  datenaustausch@107299005.example\r\n")))
        << ui->txtVorschauKKG->Text().toStdString();
    EXPECT_TRUE(ui->cmdKKGAbgrenzen->isEnabled());
    bild(QStringLiteral("traffic_desk"));
}

TEST_F(Verkehr, KrankenkassenInstallation)
{
    // The user area is read at the start, so it is changed beforehand. At an insurer the in-house
    // tab disappears, the groups are called hospital groups, and the procedure list has 15 entries
    // instead of 16.
    sql(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'KK' WHERE \"Kennung\" = 'INSTALLATION_NUTZERBEREICH'"));
    starten();
    EXPECT_FALSE(ui->SSTab1->TabVisible(1));
    EXPECT_EQ(ui->lblKKG->Caption(), QStringLiteral("Krankenhausgruppen"));
    EXPECT_EQ(ui->cmdAlleKKGAbgrenzen->Caption(), QStringLiteral("alle KHG abgrenzen"));
    EXPECT_EQ(ui->lstGV->ListCount(), 15);
    EXPECT_FALSE(ui->mnuKTS->isVisible());
}

TEST_F(Verkehr, BeimVersichererFuehrtDieMandantenkarteDieKassen)
{
    // At an insurer the clients are the insurers: the client map the send-job list takes its
    // owners' IKs from holds the insurer of each number, not the hospital of the same number.
    sql(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'KK' WHERE \"Kennung\" = 'INSTALLATION_NUTZERBEREICH'"));
    // Looks for a number that an insurer and a hospital share while their IKs differ. With equal
    // IKs the test could not tell which of the two the map holds.
    QSqlQuery kasse
        = abfrage(QStringLiteral("SELECT k.\"Nummer\", k.\"IK\" FROM \"Krankenkasse\" k JOIN \"Krankenhaus\" h ON "
                                 "h.\"Nummer\" = k.\"Nummer\" WHERE k.\"IK\" <> h.\"IK\" ORDER BY 1"));
    // Ends the test if the demo data has no such pair, before values are read from an empty
    // result.
    ASSERT_TRUE(kasse.next());
    const QString nummer = kasse.value(0).toString();
    // Limits ADMIN to this one client; the map built at the start must then contain its number.
    sql(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = '>") + nummer
        + QStringLiteral(">' WHERE \"Kennung\" = 'ADMIN'"));
    starten();
    EXPECT_EQ(meldungen, QStringList());
    framework::base::Mapping& karte = framework::messagelist::kalVORITesDialogNachrichten::MandantenBerechtigungen();
    ASSERT_TRUE(karte.HasKey(nummer));
    // Field 2 of the map's entry is the IK, which must be that of the insurer.
    EXPECT_EQ(FeldText(karte.Item(nummer), 2), kasse.value(1).toString());
}

TEST_F(Verkehr, OhneTerminrechtKeinAuftrag)
{
    // The list contains TerminAnzeigen but no right to schedule: the clerk may see the schedule
    // and still must not add to it.
    sql(QStringLiteral(
        "UPDATE \"Benutzer\" SET \"Rechte\" = 'KrankenhausAnzeigen;KrankenkasseAnzeigen;NachrichtAnzeigen;"
        "TerminAnzeigen;KatalogAnzeigen' WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    // The clerk's client without a sending group (the demo gives its hospitals one for the
    // overall billing).
    sql(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = NULL WHERE \"IK\" = '260100013'"));
    starten(QStringLiteral("SACHBEARBEITER"));
    // Button state is checked first; the handlers are then called directly, which goes past the
    // disabled buttons.
    for (QWidget* knopf : {static_cast<QWidget*>(ui->cmdKKGAbgrenzen),
             static_cast<QWidget*>(ui->cmdDAVSenden),
             static_cast<QWidget*>(ui->cmdAlleAbgrenzen),
             static_cast<QWidget*>(ui->cmdSendeProtokoll)})
        EXPECT_FALSE(knopf->isEnabled()) << knopf->objectName().toStdString();
    // The routines check the right themselves, not only the buttons; the client has no insurer
    // group to cut off, so that routine ends before it asks for the right.
    meldungen.clear();
    // Two replies for three calls: the first two handlers each open the refusal box, the third
    // ends without one.
    antworten = {Antwort::OK, Antwort::OK};
    form->cmdKKGAbgrenzen_Click();
    form->cmdDAVSenden_Click();
    form->cmdAlleKKGAbgrenzen_Click();
    // The prefix covers the partner services, so neither a cut-off order nor a send order may have
    // been written.
    EXPECT_TRUE(aufträge(QStringLiteral("KP_")).empty());
    EXPECT_EQ(meldungen, QStringList(2, QStringLiteral("Sie haben keine Berechtigung, Aufträge einzuplanen!")));
    // One client: its IK is kept, and without a sending group the client list stays empty.
    EXPECT_EQ(form->MandantIK, QStringLiteral("260100013"));
    EXPECT_EQ(ui->cmbMandanten->ListCount(), 0);
}

// Walks through the ways to change procedure, direction and kind of data, and checks what follows
// from each: labels, menu marks, the default period and the client condition.
TEST_F(Verkehr, VerfahrenWechseln)
{
    // German dates, as the program's start sets them whatever the machine's locale.
    platform::ui::deutscheOberflaecheLaden();
    starten();
    verfahren("mnu302");
    EXPECT_EQ(ui->lblGestzesVorlage->Caption(), QStringLiteral("§302 SGB V"));
    EXPECT_FALSE(ui->mnuEmpfangen->isEnabled());
    EXPECT_FALSE(ui->mnuEmpfangen->isChecked());
    // The period starts 35 days back at midnight. The test works the date out from today, so it
    // does not age.
    EXPECT_EQ(ui->txtDatumVon->Text(),
        QDate::currentDate().addDays(-35).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00:00"));
    // The client condition follows the file table of the partner tab.
    EXPECT_TRUE(form->MandantBedingung.contains(QStringLiteral("NZU.DateiNr = DateiKommunikationsPartner.Nummer")));
    // A right click on the direction checks both, also with "Empfangen" disabled.
    form->lblRichtung_MouseDown(2);
    EXPECT_EQ(ui->lblRichtung->Caption(), QStringLiteral("Senden/Empfangen"));
    // Stepping from the last procedure wraps to the first.
    form->GesetzesvorlageIndex = ui->lstGV->ListCount() - 1;
    // Button 1 steps one procedure on. The index was set to the last entry, so the step has to
    // land on the first, not behind the end of the list.
    form->lblGestzesVorlage_MouseDown(1);
    EXPECT_EQ(ui->lblGestzesVorlage->Caption(), QStringLiteral("§301 Abs 1 SGB V"));
    // A left click switches the kind of data, here from production to test data.
    form->lblTestNachrichten_MouseDown(1);
    EXPECT_EQ(ui->lblTestNachrichten->Caption(), QStringLiteral("Testdaten"));
}

TEST_F(Verkehr, KassenAbgrenzenNurMitAktivemDauerauftrag)
{
    // Only the first of the two groups gets a standing order of the cut-off service. That lets one
    // run show both the successful and the refused case.
    dauerauftrag("KP.ABGRENZEN.PROD",
        "KP",
        "KP_NACHRICHTEN_ABGRENZEN",
        nummer(QStringLiteral("SELECT \"Nummer\" FROM \"KommunikationsPartner\" WHERE \"IK\" = '107299005'")));
    starten();
    antworten = {Antwort::OK};
    ui->cmdKKGAbgrenzen->click();
    auto a = aufträge(QStringLiteral("KP_NACHRICHTEN_ABGRENZEN"));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].priorität, 4);
    EXPECT_EQ(a[0].timeout, 6000);
    // The entries run from index -2 to 4: an empty text, 0, Null, the kind of data at index 1, the
    // group's IK at 2, an empty text at 3 and the user at 4.
    EXPECT_EQ(job(a[0].parameter, 1),
        QStringList({QString(),
            QStringLiteral("0"),
            QStringLiteral("<Null>"),
            QStringLiteral("ECHT"),
            QStringLiteral("107299005"),
            QString(),
            QStringLiteral("BEN:ADMIN")}));
    EXPECT_EQ(
        meldungen.last(), QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenkasse 107299005 wurde eingeplant."));
    // The second group has no standing order of the service.
    ui->cmbKKG->setListIndex(1);
    antworten = {Antwort::OK};
    ui->cmdKKGAbgrenzen->click();
    EXPECT_EQ(meldungen.last(), QStringLiteral("Es konnten keine aktiven Aufträge zum Abgrenzen ermittelt werden!"));
    // The count is still one: the refusal did not write an order without jobs.
    EXPECT_EQ(aufträge(QStringLiteral("KP_NACHRICHTEN_ABGRENZEN")).size(), 1u);
    // All groups, both kinds of data: a test and a production job each, test first.
    ui->mnuAlleKKGen->trigger();
    // The two menu entries exclude each other, so choosing all groups clears the mark for the
    // active ones.
    EXPECT_FALSE(ui->mnuAktiveKKGen->isChecked());
    // The click switches to test data and the menu entry then adds production data, so both kinds
    // are chosen.
    form->lblTestNachrichten_MouseDown(1);
    ui->mnuEchtdaten->trigger();
    antworten = {Antwort::OK};
    ui->cmdAlleKKGAbgrenzen->click();
    a = aufträge(QStringLiteral("KP_NACHRICHTEN_ABGRENZEN"));
    ASSERT_EQ(a.size(), 2u);
    // The order of jobs matters: the first two belong to the first group, with test data before
    // production data.
    EXPECT_EQ(job(a[1].parameter, 1).value(3), QStringLiteral("TEST"));
    EXPECT_EQ(job(a[1].parameter, 2).value(3), QStringLiteral("ECHT"));
    // Two groups with two kinds of data give four jobs, held in a single order.
    EXPECT_EQ(FeldAnzahl(a[1].parameter), 4);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Das Abgrenzen aller aktiven Krankenkassengruppen wurde eingeplant."));
}

/// With "mit aktivierter Abgrenzung" ticked the insurer groups of the office are only those
/// whose partner owns an unlocked cut-off standing order of the procedure and kind of data.
TEST_F(Verkehr, MitAktivierterAbgrenzungNurKassenMitIhremDauerauftrag)
{
    // Gives only the group 107299005 a cut-off order, so the filter has one group to keep and one
    // to drop.
    dauerauftrag("KP.ABGRENZEN.PROD",
        "KP",
        "KP_NACHRICHTEN_ABGRENZEN",
        nummer(QStringLiteral("SELECT \"Nummer\" FROM \"KommunikationsPartner\" WHERE \"IK\" = '107299005'")));
    starten();
    ASSERT_EQ(ui->cmbKKG->ListCount(), 2);
    // Ticking the box reads the list anew, and the group without a standing order drops out.
    ui->chkAbgrenzenAktiv->click();
    ASSERT_EQ(ui->chkAbgrenzenAktiv->Value(), 1);
    ASSERT_EQ(ui->cmbKKG->ListCount(), 1);
    EXPECT_EQ(ui->cmbKKG->List(0), QStringLiteral("107299005; Ersatzkassen Nord"));

    // A locked order counts as none.
    abfrage(QStringLiteral("UPDATE \"Dauerauftrag\" SET \"SperrKennzeichen\" = 1 WHERE \"Kennung\" = "
                           "'KP.ABGRENZEN.PROD'"));
    // Two clicks untick and tick the box again. This makes the form read the groups anew, now with
    // the locked order, while the box ends up ticked as before.
    ui->chkAbgrenzenAktiv->click();
    ui->chkAbgrenzenAktiv->click();
    ASSERT_EQ(ui->chkAbgrenzenAktiv->Value(), 1);
    // The count is 1 again, but the entry is the placeholder for an empty result. Only its text
    // tells it from a real hit.
    ASSERT_EQ(ui->cmbKKG->ListCount(), 1);
    EXPECT_EQ(ui->cmbKKG->List(0), QStringLiteral("<keine Treffer>"));
    ui->chkAbgrenzenAktiv->click();
    EXPECT_EQ(ui->cmbKKG->ListCount(), 2);
}

TEST_F(Verkehr, AlleKassenStartetDenDauerauftrag)
{
    // Object 0, since this order stands for all groups and not for one partner.
    dauerauftrag("KP_ALLE_ABGRENZEN_3011", "DA", "KP_NACHRICHTEN_ABGRENZEN", 0);
    starten();
    antworten = {Antwort::OK};
    // The choice of groups stays as it is after the start. The button then launches this one
    // standing order, whereas with all groups chosen from the menu it writes an order with
    // separate jobs.
    ui->cmdAlleKKGAbgrenzen->click();
    EXPECT_EQ(meldungen.last(), QStringLiteral("Dauerauftrag 'KP_ALLE_ABGRENZEN_3011' wurde eingeplant!"));
}

TEST_F(Verkehr, HausgruppeAbgrenzen)
{
    starten();
    // The in-house tab has its own lists of data centres and hospital groups, each with one entry
    // in the demo.
    ui->SSTab1->setTab(1);
    ASSERT_EQ(ui->cmbRZ->ListCount(), 1);
    ASSERT_EQ(ui->cmbKHG->ListCount(), 1);
    EXPECT_TRUE(ui->txtVorschauKHG->Text().contains(QStringLiteral("Ansprechpartner :Frau Albers")));
    bild(QStringLiteral("traffic_desk_inhaus"));
    form->cmdInfoIP_Click();
    bild(QStringLiteral("traffic_desk_info_inhaus"));
    // Closing the information frame must bring back the file view whose place it had taken.
    form->cmdKPInfoSchließen_Click(3);
    EXPECT_TRUE(ui->frmDateiAnzeige->isVisible());
    antworten = {Antwort::OK};
    ui->cmdKHGAbgrenzen->click();
    const auto a = aufträge(QStringLiteral("IP_NACHRICHTEN_ABGRENZEN"));
    ASSERT_EQ(a.size(), 1u);
    // The time-out is 600 here, against 6000 for cutting off the insurer groups.
    EXPECT_EQ(a[0].timeout, 600);
    // After the three leading entries come an empty text and the IK of the hospital group.
    EXPECT_EQ(job(a[0].parameter, 1).mid(3), QStringList({QString(), QStringLiteral("260100046")}));
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenhausgruppe 260100046 wird eingeplant!"));
    // "DALE-UV" has no hospital-group service: no order.
    verfahren("mnuDALE");
    antworten = {Antwort::OK};
    ui->cmdKHGAbgrenzen->click();
    // The prefix IP_ finds just the order written before the change of procedure, so the second
    // click added none.
    EXPECT_EQ(aufträge(QStringLiteral("IP_")).size(), 1u);
    EXPECT_EQ(meldungen.last(),
        QStringLiteral(
            "Für das gewählte Verfahren gibt es keinen Dienst zum Abgrenzen der Krankenhausgruppen. Es wurde "
            "kein Auftrag eingeplant!"));
}

// Covers plain sending and fetching by request number with the same service. The two kinds of
// order differ in the entries that follow the office's IK.
TEST_F(Verkehr, SendenUndAbholen)
{
    // The data office of the pension insurance, the only one that fetches by request number.
    const qint32 dsrv = zeile("DAV",
        {{"IK", QStringLiteral("110999007")},
            {"Kennung", QStringLiteral("110999007")},
            {"Name", QStringLiteral("DSRV")},
            {"IsAnzeige", true}});
    // The office list takes offices that have insurer groups, so the new office needs a group and
    // a partner row that links the two.
    zeile("KrankenkassenGruppe",
        {{"IK", QStringLiteral("109905003")}, {"Name", QStringLiteral("Rentenversicherung")}, {"IsAnzeige", true}});
    zeile("KommunikationsPartner", {{"IK", QStringLiteral("109905003")}, {"DAV", dsrv}});
    starten();
    antworten = {Antwort::OK};
    ui->cmdDAVSenden->click();
    auto a = aufträge(QStringLiteral("KP_NACHRICHTENDATEI_SENDEN"));
    ASSERT_EQ(a.size(), 1u);
    // Sending goes out with priority 2, the cut-off orders with 4.
    EXPECT_EQ(a[0].priorität, 2);
    EXPECT_EQ(
        job(a[0].parameter, 1).mid(3), QStringList({QStringLiteral("105830016"), QStringLiteral("NichtAbholen")}));
    EXPECT_EQ(meldungen.last(), QStringLiteral("Der Auftrag zum Senden an die DAV 105830016 wird eingeplant!"));
    // Fetching: the request number is trimmed and checked, and only the DSRV serves it.
    ui->cmdVergrößern_5->click();
    EXPECT_TRUE(ui->frmDAVAbholen->isVisible());
    EXPECT_EQ(ui->cmbRZAbholen->ListCount(), 1);
    bild(QStringLiteral("traffic_desk_abholen"));
    // The cases fail one after the other in the order of the checks: blanks count as empty, a
    // decimal comma or point is not numeric, and 4711 passes both checks but is refused for the
    // selected office.
    const struct
    {
        const char* eingabe;
        const char* meldung;
    } fälle[] = {{"   ", "RequestID unzulässig leer!"},
        {" 12,5 ", "RequestID muss nummerisch sein!"},
        {"12.5", "RequestID muss nummerisch sein!"},
        {"4711", "RequestID abholen nur zulässing für die DSRV (Kommunikation:eXTra)!"}};
    for (const auto& f : fälle) {
        ui->txtDAVAbholen->setText(QString::fromUtf8(f.eingabe));
        antworten = {Antwort::OK};
        ui->cmdDAVAbholen->click();
        EXPECT_EQ(meldungen.last(), QString::fromUtf8(f.meldung));
    }
    // The refusal leaves the number in the field, so the next click can use it for the other
    // office.
    EXPECT_EQ(ui->txtDAVAbholen->Text(), QStringLiteral("4711"));
    // Selects the office added above; with it the same number is accepted.
    ui->cmbDAV->setListIndex(1);
    antworten = {Antwort::OK};
    ui->cmdDAVAbholen->click();
    EXPECT_EQ(meldungen.last(), QStringLiteral("Der Auftrag zum Senden an die DAV 110999007 wird eingeplant!"));
    a = aufträge(QStringLiteral("KP_NACHRICHTENDATEI_SENDEN"));
    ASSERT_EQ(a.size(), 2u);
    // A fetching job carries more entries than a plain send: the request number 4711 is the fourth
    // after the three leading ones.
    EXPECT_EQ(job(a[1].parameter, 1).mid(3),
        QStringList({QStringLiteral("110999007"),
            QString(),
            QStringLiteral("661430046"),
            QStringLiteral("4711"),
            QStringLiteral("False")}));
}

TEST_F(Verkehr, AlleDavenVersendenMitAktivemAbholenSchreibtEinenAuftrag)
{
    // A second office with its own group, so that an order for all offices has more than one job
    // to hold.
    const qint32 zweite = zeile("DAV",
        {{"IK", QStringLiteral("109910000")},
            {"Kennung", QStringLiteral("109910000")},
            {"Name", QStringLiteral("Zweite DAV")},
            {"IsAnzeige", true}});
    zeile("KrankenkassenGruppe",
        {{"IK", QStringLiteral("109910001")}, {"Name", QStringLiteral("Kassen Süd")}, {"IsAnzeige", true}});
    zeile("KommunikationsPartner", {{"IK", QStringLiteral("109910001")}, {"DAV", zweite}});
    starten();
    ASSERT_EQ(ui->cmbDAV->ListCount(), 2);
    ui->chkAktivesAbholen->setValue(1);
    // Emptied so that the comparison with the whole list proves that this click opened one box and
    // no other.
    meldungen.clear();
    antworten = {Antwort::OK};
    ui->cmdAlleDAVenSenden->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Der Auftrag zum Senden aller DAVen wurde eingeplant.")});
    const auto a = aufträge(QStringLiteral("KP_NACHRICHTENDATEI_SENDEN"));
    ASSERT_EQ(a.size(), 1u);
    // Both offices share one order with a job each. The entry after the IK is empty here, where a
    // send without active fetching carries "NichtAbholen".
    EXPECT_EQ(FeldAnzahl(a[0].parameter), 2);
    EXPECT_EQ(job(a[0].parameter, 1).mid(3), QStringList({QStringLiteral("105830016"), QString()}));
    EXPECT_EQ(job(a[0].parameter, 2).mid(3), QStringList({QStringLiteral("109910000"), QString()}));
    // Without "Aktives Abholen" the standing order for all offices runs instead of an order.
    ui->chkAktivesAbholen->setValue(0);
    meldungen.clear();
    antworten = {Antwort::OK};
    ui->cmdAlleDAVenSenden->click();
    EXPECT_EQ(
        meldungen, QStringList {QStringLiteral("Dauerauftrag 'KP_ALLE_NACHRICHTENDATEI_SENDEN' wurde eingeplant!")});
}

TEST_F(Verkehr, UebertragungsendeVorDemBeginnWirdGetauschtGezeigt)
{
    // The end lies about a day before the beginning, so the swap is visible in both lines of the
    // preview.
    sql(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"ÜbertragungBeginn\" = '2026-03-02 10:00:00', "
                       "\"ÜbertragungEnde\" = '2026-03-01 09:00:00' WHERE \"Name\" = 'TKH00017'"));
    // The expected texts contain German dates, so the format must not depend on the machine.
    platform::ui::deutscheOberflaecheLaden();
    starten();
    ui->cmdDateienSuchen->click();
    ASSERT_EQ(ui->grdDateien->TextMatrix(2, 3), QStringLiteral("TKH00017"));
    ui->grdDateien->setRow(2);
    // Raises the signal a mouse click would send, so that the preview is built for row 2.
    Q_EMIT ui->grdDateien->Click();
    const QString t = ui->txtDateiVorschau->Text();
    EXPECT_TRUE(t.contains(QStringLiteral("Übertragung Beginn : 01.03.2026 09:00:00\r\nÜbertragung Ende : "
                                          "02.03.2026 10:00:00\r\n")))
        << t.toStdString();
    // "Dateinummern anzeigen" lists the file numbers of every row.
    form->mnuDateinummern_Click();
    // Column 9 holds the file number. The three rows appear in grid order, separated by commas and
    // enclosed in brackets.
    EXPECT_EQ(ui->txtDateiNummern->Text(),
        QStringLiteral("(") + ui->grdDateien->TextMatrix(1, 9) + QStringLiteral(", ") + ui->grdDateien->TextMatrix(2, 9)
            + QStringLiteral(", ") + ui->grdDateien->TextMatrix(3, 9) + QStringLiteral(")"));
}

// Follows one search through grid, preview, messages and log, and then repeats it with a name that
// finds nothing and with no criteria at all.
TEST_F(Verkehr, DateienSuchenUndZeigen)
{
    starten();
    ui->cmdDateienSuchen->click();
    // The production files through the office, the latest reference number first.
    ASSERT_EQ(ui->grdDateien->Rows(), 4);
    // Header plus three files: TKH00005 is missing because it is test data. The received file with
    // number 421 comes before 17.
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 1), QStringLiteral("421"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 2), QStringLiteral("Empfangen"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(2, 3), QStringLiteral("TKH00017"));
    // The last column names the table the row came from.
    EXPECT_EQ(ui->grdDateien->TextMatrix(2, 10), QStringLiteral("DateiKommunikationsPartner"));
    EXPECT_TRUE(ui->txtDateiVorschau->Text().startsWith(QStringLiteral("Nummer : ")));
    EXPECT_TRUE(ui->cmdVersenden->isVisible());
    // The messages of a file come from the shared list; a file without any leaves it empty.
    ui->sstDateiInfo->setTab(1);
    EXPECT_EQ(ui->txtNachrichtenNummern->Text(), QStringLiteral("()"));
    // The log of a file.
    ui->grdDateien->setRow(2);
    ui->sstDateiInfo->setTab(2);
    // This is the log entry written in SetUp for TKH00017. Its beginning contains a time that
    // varies with the run, so only the end of the line is compared.
    ASSERT_EQ(ui->lstProtokoll->ListCount(), 1);
    EXPECT_TRUE(ui->lstProtokoll->List(0).endsWith(QStringLiteral("   Datei an die Datenannahmestelle übertragen.")));
    form->mnuDateinummern_Click();
    EXPECT_TRUE(ui->txtDateiNummern->Text().startsWith(QStringLiteral("(")));
    bild(QStringLiteral("traffic_desk_dateien"));
    // A name that tries to leave its literal only finds nothing.
    ui->txtDatumVon->setText(QString());
    // If the quotes ended the literal, the condition would be true for every row and the grid
    // would fill up. The period is emptied as well, so the name is the only limit given by the
    // user.
    ui->txtDateiname->setText(QStringLiteral("x' OR '1'='1"));
    // The message about the empty result is a question; the reply "Nein" ends the search there.
    antworten = {Antwort::Nein};
    ui->cmdDateienSuchen->click();
    EXPECT_TRUE(
        meldungen.last().startsWith(QStringLiteral("Im ausgewählten Zeitfenster wurden keine Daten gefunden!")));
    // Unlike a refused search, one that ran and found nothing empties the grid.
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 1), QString());
    // Neither a period nor a number nor a name: no search.
    ui->txtDateiname->setText(QString());
    antworten = {Antwort::OK};
    ui->cmdDateienSuchen->click();
    EXPECT_TRUE(meldungen.last().startsWith(QStringLiteral("Kein gültiges Datumsformat für Zeitraum angegeben")));
}

/// The search fields' keys and buttons: a refused search keeps the grid it had and still narrows
/// the folder column; Enter in "bis" turns a short date into the day's last minute and searches;
/// the date picker writes its day with the last second; "X" empties number and name; the two
/// sort entries always carry opposite marks.
TEST_F(Verkehr, SuchfelderTastenUndKnoepfe)
{
    starten();
    ui->cmdDateienSuchen->click();
    ASSERT_EQ(ui->grdDateien->Rows(), 4);
    // The headers name what the rows hold: the reference number first, the file number and
    // table last.
    const QStringList kopf {QStringLiteral("Nr"),
        QStringLiteral("RefNr"),
        QStringLiteral("Richtung"),
        QStringLiteral("Name"),
        QStringLiteral("Verzeichnis"),
        QStringLiteral("Verarbeitung"),
        QStringLiteral("Bereitstellung"),
        QStringLiteral("Status"),
        QStringLiteral("Test"),
        QStringLiteral("TS DateiNr."),
        QStringLiteral("DateiTyp")};
    // Compares the count first: a column added or removed fails here before the texts are compared
    // one by one.
    ASSERT_EQ(ui->grdDateien->Cols(), kopf.size());
    for (int spalte = 0; spalte < kopf.size(); ++spalte)
        EXPECT_EQ(ui->grdDateien->TextMatrix(0, spalte), kopf.at(spalte)) << spalte;
    // Kept so that a valid beginning can be put back after the refused search.
    const QString von = ui->txtDatumVon->Text();

    // Widened on purpose, since only then does a width of 30 show that the search narrowed the
    // column again.
    ui->grdDateien->setColWidth(4, 900);
    ui->txtDatumVon->setText(QString());
    antworten = {Antwort::OK};
    ui->cmdDateienSuchen->click();
    EXPECT_TRUE(meldungen.last().startsWith(QStringLiteral("Kein gültiges Datumsformat für Zeitraum angegeben")));
    EXPECT_EQ(ui->grdDateien->Rows(), 4);
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 1), QStringLiteral("421"));
    EXPECT_EQ(ui->grdDateien->ColWidth(4), 30);

    ui->txtDatumVon->setText(von);
    // "T+1" is the short form for today plus one day. The full date with 23:59 must stand in its
    // place after Enter.
    ui->txtDatumBis->setText(QStringLiteral("T+1"));
    ui->grdDateien->setColWidth(4, 900);
    // The number of messages before Enter. If it is unchanged afterwards, the short date was
    // accepted and the search ran without a box.
    const auto vorher = meldungen.size();
    // 13 is the key code of Enter.
    int enter = 13;
    Q_EMIT ui->txtDatumBis->KeyDown(enter, 0);
    EXPECT_EQ(ui->txtDatumBis->Text(),
        QDate::currentDate().addDays(1).toString(QStringLiteral("dd. MM. yyyy")) + QStringLiteral(" 23:59"));
    EXPECT_EQ(meldungen.size(), vorher) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->grdDateien->Rows(), 4);
    EXPECT_EQ(ui->grdDateien->ColWidth(4), 30);

    // The picker for the end adds the day's last second, the one for the beginning midnight, so
    // both chosen days lie fully within the period.
    ui->ccrDatumBis->setDate(QDate(2024, 3, 5));
    EXPECT_EQ(ui->txtDatumBis->Text(), QStringLiteral("05.03.2024 23:59:59"));
    ui->ccrDatumVon->setDate(QDate(2024, 2, 1));
    EXPECT_EQ(ui->txtDatumVon->Text(), QStringLiteral("01.02.2024 00:00:00"));

    ui->txtRefNr->setText(QStringLiteral("12"));
    ui->txtRefNrBis->setText(QStringLiteral("20"));
    ui->txtDateiname->setText(QStringLiteral("TKH"));
    ui->cmdRefNrlöschen->click();
    EXPECT_TRUE(ui->txtRefNr->Text().isEmpty());
    EXPECT_TRUE(ui->txtRefNrBis->Text().isEmpty());
    EXPECT_TRUE(ui->txtDateiname->Text().isEmpty());

    EXPECT_TRUE(ui->mnuSortierungReferenzNummer->isChecked());
    EXPECT_FALSE(ui->mnuSortierungChronologisch->isChecked());
    ui->mnuSortierungChronologisch->trigger();
    EXPECT_TRUE(ui->mnuSortierungChronologisch->isChecked());
    EXPECT_FALSE(ui->mnuSortierungReferenzNummer->isChecked());
    // Triggering the entry that is already marked does not leave it marked but hands the mark to
    // the other one.
    ui->mnuSortierungChronologisch->trigger();
    EXPECT_FALSE(ui->mnuSortierungChronologisch->isChecked());
    EXPECT_TRUE(ui->mnuSortierungReferenzNummer->isChecked());
}

// Takes a reference number from the grid into the field, changes it and stores it. The result is
// checked in the grid and in the table, because either alone could be out of date.
TEST_F(Verkehr, ReferenznummernAnzeigenUndSetzen)
{
    starten();
    form->cmdInfoKP_Click();
    EXPECT_EQ(ui->cmdInfoKP->Caption(), QStringLiteral("<<"));
    bild(QStringLiteral("traffic_desk_info"));
    EXPECT_FALSE(ui->frmDateiAnzeige->isVisible());
    ui->sstInfoKP->setTab(1);
    platform::ui::Grid* g = ui->grdReferenzNummern;
    // Header plus two rows: the received file's number and the one for sending.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Empfangen"));
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("421"));
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral("Senden"));
    EXPECT_EQ(g->TextMatrix(2, 7), QStringLiteral("frei"));
    bild(QStringLiteral("traffic_desk_refnr"));
    g->setRow(2);
    form->grdReferenzNummern_Click();
    EXPECT_EQ(ui->txtRefNrÜbernehmen->Text(), QStringLiteral("17"));
    EXPECT_TRUE(ui->cmdRefNrÜbernehmen->isEnabled());
    // The button follows the text as it is typed: a letter behind the digits is enough to disable
    // it.
    ui->txtRefNrÜbernehmen->setText(QStringLiteral("17a"));
    EXPECT_FALSE(ui->cmdRefNrÜbernehmen->isEnabled());
    ui->txtRefNrÜbernehmen->setText(QStringLiteral("500"));
    ui->cmdRefNrÜbernehmen->click();
    // After storing, the field is emptied and the button disabled, so a second click cannot store
    // the number again.
    EXPECT_EQ(ui->txtRefNrÜbernehmen->Text(), QString());
    EXPECT_FALSE(ui->cmdRefNrÜbernehmen->isEnabled());
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("500"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"DateiReferenzNr\" FROM \"DateiReferenzNummer\" WHERE \"IKEmpfänger\" = "
                                     "'107299005'"))
                  .value(0)
                  .toInt(),
        500);
    // Closing undoes both changes made by opening: the file view returns and the button shows the
    // opening arrows again.
    ui->cmdKPInfoSchließen_1->click();
    EXPECT_TRUE(ui->frmDateiAnzeige->isVisible());
    EXPECT_EQ(ui->cmdInfoKP->Caption(), QStringLiteral(">>"));
}

TEST_F(Verkehr, AuskunftSetztKeineReferenznummer)
{
    starten(QStringLiteral("AUSKUNFT"));
    form->cmdInfoKP_Click();
    ui->sstInfoKP->setTab(1);
    platform::ui::Grid* g = ui->grdReferenzNummern;
    ASSERT_GE(g->Rows(), 2);
    // Looks for the sending row by its text. 0 is the header row and therefore means that none was
    // found.
    int senden = 0;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 3) == QLatin1String("Senden"))
            senden = r;
    ASSERT_GT(senden, 0);
    // The number as shown before the attempt; the table must still hold it at the end.
    const QString bisher = g->TextMatrix(senden, 4);
    g->setRow(senden);
    form->grdReferenzNummern_Click();
    ui->txtRefNrÜbernehmen->setText(QStringLiteral("500"));
    meldungen.clear();
    // One reply for the refusal box. It must have been used up by the end, which proves that the
    // box really appeared.
    antworten = {Antwort::OK};
    ui->cmdRefNrÜbernehmen->click();
    // Looks only at messages about reference numbers, so another message would not disturb the
    // comparison.
    EXPECT_EQ(meldungen.filter(QStringLiteral("Dateireferenznummern")),
        QStringList {QStringLiteral("Sie haben keine Berechtigung, Dateireferenznummern zu ändern!")});
    EXPECT_TRUE(antworten.empty());
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"DateiReferenzNr\" FROM \"DateiReferenzNummer\" WHERE \"IKEmpfänger\" = "
                                     "'107299005'"))
                  .value(0)
                  .toString(),
        bisher);
}

TEST_F(Verkehr, OhneTerminrechtKeineSendeauftraegeUndKeinFehler)
{
    // The information user may not see the schedule: the send jobs are not read, neither at the
    // start nor at the minute's refresh, and no box tells him of a class he never asked for.
    sendeauftrag(3);
    starten(QStringLiteral("AUSKUNFT"));
    EXPECT_EQ(meldungen, QStringList());
    EXPECT_EQ(ui->lblSendeAufträgeVorhanden->Caption(), QStringLiteral("keine Berechtigung für Sendeaufträge"));
    // Grey stands in for the traffic light, as the form does not know the number of send jobs.
    EXPECT_EQ(ui->shpSendeAufträge->FillColor(), platform::ui::OleColor(0xC0C0C0));
    EXPECT_FALSE(ui->cmdSendeAufträge->isEnabled());
    // A grid without data keeps its header and one blank row, hence two rows and an empty cell.
    EXPECT_EQ(ui->grdSendeAufträge->Rows(), 2);
    EXPECT_EQ(ui->grdSendeAufträge->TextMatrix(1, 1), QString());
    form->cmdInfoKP_Click();
    bild(QStringLiteral("traffic_desk_ohne_terminrecht"));
    // Raises the timer's signal by hand, so the refresh is tested without waiting for it.
    Q_EMIT ui->tmSendeAufträge->Tick();
    EXPECT_EQ(meldungen, QStringList());
}

TEST_F(Verkehr, MitTerminrechtSiehtAuchDieAuskunftDieSendeauftraege)
{
    sendeauftrag(3);
    // Appends one right to the existing list and leaves the others as they are. The right alone
    // must make the difference from the test before.
    sql(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';TerminAnzeigen' WHERE \"Kennung\" = "
                       "'AUSKUNFT'"));
    starten(QStringLiteral("AUSKUNFT"));
    EXPECT_EQ(meldungen, QStringList());
    EXPECT_EQ(ui->lblSendeAufträgeVorhanden->Caption(), QStringLiteral("1 Sendeaufträge vorhanden"));
    EXPECT_TRUE(ui->cmdSendeAufträge->isEnabled());
    // The job itself is in the grid, not just counted in the label.
    EXPECT_EQ(ui->grdSendeAufträge->TextMatrix(1, 3), QStringLiteral("TKH00016"));
}

TEST_F(Verkehr, SendeauftraegeAmpelUndTimer)
{
    sendeauftrag(3);
    starten();
    struct Fall
    {
        int tage;
        platform::ui::OleColor farbe;
    };
    // The two cases lie on either side of the limit: 31 days gives red, 30 days still yellow. OLE
    // colours hold red in the lowest byte, so 0x0000FF is red and 0x00FFFF is yellow.
    for (const Fall& f : {Fall {31, 0x0000FF}, Fall {30, 0x00FFFF}}) {
        // Changes the row behind the running form, so the new colour can only come from the
        // refresh on the next tick.
        sql(QStringLiteral("UPDATE \"DateiAnKommunikationsPartner\" SET \"Bereitstellung\" = '")
            + QDateTime(QDate::currentDate().addDays(-f.tage), QTime(8, 0))
                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            + QStringLiteral("' WHERE \"NameDV\" = 'TKH00016'"));
        Q_EMIT ui->tmSendeAufträge->Tick();
        EXPECT_EQ(ui->shpSendeAufträge->FillColor(), f.farbe) << f.tage;
    }
    // 60000 milliseconds are one minute.
    EXPECT_EQ(ui->tmSendeAufträge->Interval(), 60000);
    sql(QStringLiteral("DELETE FROM \"DateiAnKommunikationsPartner\""));
    Q_EMIT ui->tmSendeAufträge->Tick();
    EXPECT_EQ(ui->lblSendeAufträgeVorhanden->Caption(), QStringLiteral("keine Sendeaufträge vorhanden"));
}

// Takes the way over the list with one file that may be resent and one that may not, and checks
// the message, the number of send jobs and the changed record.
TEST_F(Verkehr, MehrereDateienErneutVersenden)
{
    starten();
    ui->cmdDateienSuchen->click();
    ui->cmdAlleDateienVersenden->click();
    ASSERT_TRUE(ui->frmDateienVersenden->isVisible());
    ASSERT_EQ(ui->lstDateien->ListCount(), 3);
    EXPECT_EQ(ui->lstDateien->ItemData(0), 0); // received from the partner
    // List entry 1 is grid row 2, TKH00017, because the list has no header. It was sent to the
    // partner and therefore carries its number.
    EXPECT_GT(ui->lstDateien->ItemData(1), 0);
    const int vorher
        = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\"")).value(0).toInt();
    // Marks the received file too, so that both counters of the handler end up at 1.
    ui->lstDateien->setSelected(0, true);
    ui->lstDateien->setSelected(1, true);
    ui->chkNeueAuftragsdatei->setValue(1);
    ui->chkSecurityTyp->setValue(1);
    bild(QStringLiteral("traffic_desk_versenden"));
    // "Ja" answers the question before the run, "OK" closes the result message.
    antworten = {Antwort::Ja, Antwort::OK};
    ui->cmdMehrereDateienVersenden->click();
    EXPECT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(meldungen.last(),
        QStringLiteral(
            "Es wurden 1 Dateien für ein erneutes Versenden eingeplant ! 1 Dateien wurden nicht versendet, da "
            "Dateien von Kostenträger!"));
    // Two files were marked but just one job was added, so the refused file did not reach the
    // server.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\"")).value(0).toInt(), vorher + 1);
    EXPECT_FALSE(ui->frmDateienVersenden->isVisible());
    EXPECT_TRUE(ui->frmDateiAnzeige->isVisible());
    // The security option must have been stored in the record of the file itself, found by its
    // number in column 9.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"SecurityTyp\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ")
                  + ui->grdDateien->TextMatrix(2, 9))
                  .value(0)
                  .toString(),
        QStringLiteral("DEFAULT"));
}

// Prints the send protocol of one file twice, the second time without the service the order needs.
TEST_F(Verkehr, ProtokollDruckenUndUnbekannterDienst)
{
    starten();
    ui->cmdDateienSuchen->click();
    ui->grdDateien->setRow(2);
    const QString nummer = ui->grdDateien->TextMatrix(2, 9);
    antworten = {Antwort::OK};
    ui->cmdSendeProtokoll->click();
    auto a = aufträge(QStringLiteral("IP_KP_SENDEPROTOKOLL"));
    ASSERT_EQ(a.size(), 1u);
    // The prefix DKP stands for the partner tab. The last entry, the printer, is empty for this
    // user.
    EXPECT_EQ(job(a[0].parameter, 1).mid(3),
        QStringList({QStringLiteral("DKP") + nummer, QString(), QStringLiteral("P"), QString()}));
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Der Auftrag zum Drucken des Versendeprotokolls für Datei ") + nummer
            + QStringLiteral(" wurde eingeplant!"));
    // Without the service no order for a service 0 is written.
    sql(QStringLiteral("DELETE FROM \"Service\" WHERE \"Kennung\" = 'IP_KP_SENDEPROTOKOLL_DRUCKEN'"));
    antworten = {Antwort::OK};
    ui->cmdSendeProtokoll->click();
    // The missing service is reported in place of the confirmation, so the last message shows that
    // no order was announced.
    EXPECT_EQ(meldungen.last(),
        QStringLiteral(
            "Der Dienst 'IP_KP_SENDEPROTOKOLL_DRUCKEN' ist auf dem Tessaro Server nicht eingerichtet. Es wurde "
            "kein Auftrag eingeplant!"));
    // An order without a valid service would show up here with number 0 or Null.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" WHERE \"Service\" = 0 OR \"Service\" IS NULL"))
                  .value(0)
                  .toInt(),
        0);
}

TEST_F(Verkehr, EinstellungenUndSuchenImKombifeld)
{
    starten();
    Variant gespeichert = form->AppIni();
    ASSERT_EQ(gespeichert.asArray().upperBound(), 15);
    // Works on an array taken from the saved settings, so the entries not changed here go back
    // with the values the form gave.
    SafeArray a = gespeichert.asArray();
    // Entry 2 is the procedure, 9 the kind of data and 10 the direction. All three labels must
    // follow once the settings are put back.
    a.set(2, Variant(QStringLiteral("§302 SGB V")));
    a.set(9, Variant(QStringLiteral("Testdaten")));
    a.set(10, Variant(QStringLiteral("Senden")));
    form->setAppIni(Variant(a));
    EXPECT_EQ(ui->lblGestzesVorlage->Caption(), QStringLiteral("§302 SGB V"));
    EXPECT_EQ(ui->lblTestNachrichten->Caption(), QStringLiteral("Testdaten"));
    EXPECT_EQ(ui->lblRichtung->Caption(), QStringLiteral("Senden"));
    // Type-ahead: from the entry after the selected one, then once more from the first.
    form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V"));
    // Starts at the last of the two entries. The search for "nord" finds nothing behind it, begins
    // again at the top and stops at entry 0, regardless of upper and lower case.
    ui->cmbKKG->setListIndex(1);
    EXPECT_TRUE(form->ComboSuchen(ui->cmbKKG, QStringLiteral("nord")));
    EXPECT_EQ(ui->cmbKKG->ListIndex(), 0);
    EXPECT_FALSE(form->ComboSuchen(ui->cmbKKG, QStringLiteral("keine solche")));
    // Events must be active again after a search without a hit as well, or the form would stop
    // reacting to its lists.
    EXPECT_TRUE(form->EreignisseAktiv);
}

TEST_F(Verkehr, TastenImKombifeldUndVerfahrenOhneAnnahmestelle)
{
    starten();
    form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GE(ui->cmbKKG->ListCount(), 2);
    // Sends the key straight to the widget, so the test does not depend on which window has the
    // focus.
    const auto taste = [](QWidget* w, Qt::Key key, Qt::KeyboardModifiers mod, const QString& text) {
        QKeyEvent drücken(QEvent::KeyPress, key, mod, text);
        QCoreApplication::sendEvent(w, &drücken);
    };
    // Ctrl+W without a stored text takes the entry after the selected one and shows it.
    ui->cmbKKG->setListIndex(0);
    // The character with code 23 is what Ctrl+W yields, W being the 23rd letter.
    taste(ui->cmbKKG, Qt::Key_W, Qt::ControlModifier, QString(QChar(23)));
    EXPECT_EQ(ui->cmbKKG->ListIndex(), 1);
    EXPECT_TRUE(ui->txtVorschauKKG->Text().startsWith(ui->cmbKKG->List(1) + "\r\n"))
        << ui->txtVorschauKKG->Text().toStdString();
    // Enter stores the shown text: from the last entry the search starts again at the first.
    taste(ui->cmbKKG, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // The search text is that of entry 1 itself. Starting behind it, the search goes once round
    // the list and ends at the same entry.
    EXPECT_EQ(ui->cmbKKG->ListIndex(), 1);
    // A procedure without acceptance offices shows "<keine Treffer>" in both lists.
    bool gefunden = false;
    // Tries the procedures one after another until one has no acceptance office, so the test does
    // not depend on the name of a particular one.
    for (int i = 0; i < ui->lstGV->ListCount() && !gefunden; ++i) {
        form->VerfahrenWählen(ui->lstGV->List(i));
        if (ui->cmbDAV->List(0) != QStringLiteral("<keine Treffer>"))
            continue;
        gefunden = true;
        EXPECT_EQ(ui->cmbDAV->ListCount(), 1);
        EXPECT_EQ(ui->cmbKKG->ListCount(), 1);
        EXPECT_EQ(ui->cmbKKG->List(0), QStringLiteral("<keine Treffer>"));
        const QString vorher = ui->txtVorschauDAV->Text();
        ui->cmbDAV->setListIndex(0);
        // The placeholder is no office: clicking it must leave the preview as it was.
        form->cmbDAV_Click();
        EXPECT_EQ(ui->txtVorschauDAV->Text(), vorher);
    }
    // Without this check the test would pass even if no procedure had reached the block above.
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(meldungen, QStringList());
}

TEST_F(Verkehr, DateienFeldVergroessern)
{
    starten();
    // Measured before the first click, as the reference for the enlarged width.
    const int breite = ui->frmDateiAnzeige->Width();
    ui->cmdVergrößern_0->click();
    EXPECT_FALSE(ui->sstDateiInfo->isVisible());
    EXPECT_GT(ui->frmDateiAnzeige->Width(), breite);
    EXPECT_EQ(ui->cmdVergrößern_0->Caption(), QStringLiteral("-"));
    ui->cmdVergrößern_0->click();
    // The second click brings the frame back to half the width of the form. Widths are in twips,
    // and the tolerance of 15 is one pixel at 96 dpi.
    EXPECT_NEAR(ui->frmDateiAnzeige->Width(), platform::ui::pixelsToTwipsX(ui->centralwidget->width()) / 2, 15);
    // Buttons 1, 3 and 4 share one state: clicking one changes the caption of all three.
    ui->cmdVergrößern_3->click();
    for (platform::ui::CommandButton* k : {ui->cmdVergrößern_1, ui->cmdVergrößern_3, ui->cmdVergrößern_4})
        EXPECT_EQ(k->Caption(), QStringLiteral("-"));
    bild(QStringLiteral("traffic_desk_gross"));
    // The partner information frame over the partner tabs, and back to its saved measures.
    const int links = ui->frmInfoKP->Left();
    // Together with the left edge, these are the measures the second click has to restore.
    const int infoBreite = ui->frmInfoKP->Width();
    const int tabBreite = ui->sstInfoKP->Width();
    ui->cmdVergrößern_2->click();
    EXPECT_EQ(ui->frmInfoKP->Left(), 0);
    EXPECT_NEAR(ui->frmInfoKP->Width(), ui->SSTab1->Width(), 15);
    // The inner controls grow with the frame: the tabs stay 100 twips narrower, and the preview
    // leaves two button widths free.
    EXPECT_NEAR(ui->sstInfoKP->Width(), ui->frmInfoKP->Width() - 100, 15);
    EXPECT_NEAR(platform::ui::Width(ui->txtVorschauDAV), ui->frmInfoKP->Width() - 2 * ui->cmdVergrößern_2->Width(), 15);
    EXPECT_EQ(ui->cmdVergrößern_2->Caption(), QStringLiteral("-"));
    ui->cmdVergrößern_2->click();
    // Compared with the measures taken before enlarging, so a frame that returned to some fixed
    // size instead would fail.
    EXPECT_NEAR(ui->frmInfoKP->Left(), links, 15);
    EXPECT_NEAR(ui->frmInfoKP->Width(), infoBreite, 15);
    EXPECT_NEAR(ui->sstInfoKP->Width(), tabBreite, 15);
}

} // namespace
