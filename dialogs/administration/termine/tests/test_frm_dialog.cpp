// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule display headless: start, the pages, the refresh, the rights and the actions of
// the job schedule, the send jobs and the mails.
#include "dialogs/partners/channels/kommunikation.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/testing/screenshot.h"
#include "termine_fixture.h"

namespace
{

namespace A = framework::dialog::Antwort;
using platform::automation::Variant;

// Covers what the start alone must load, without a click: job schedule, send jobs, mails, their
// counts in the tab captions and the selection boxes. The jobs are inserted before starten,
// because the dialog reads the database as it opens.
TEST_F(Termine, StartLaedtDieSeiten)
{
    auftragEinfügen(1, QString());
    auftragEinfügen(2, QStringLiteral("A"), 3);
    starten();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Terminanzeige im Tessaro Server"));
    EXPECT_EQ(ui->sstTermine->Tab(), 0);
    EXPECT_EQ(ui->sstTermine->TabCaption(0), QStringLiteral("&Terminplan / 2"));
    // Jobs with a status come first.
    EXPECT_EQ(spalte(ui->grdTerminplan, 5), (QStringList {QStringLiteral("A"), QString()}));
    // One line per service: the two jobs belong to services 1 and 2.
    EXPECT_EQ(ui->lstTypen->ListCount(), 2);
    EXPECT_EQ(ui->sstTermine->TabCaption(1), QStringLiteral("&Sendeaufträge / 2"));
    // The heading and two jobs. Many tests below rely on this arrangement: row 1 is the fetch job,
    // which has no file number, and row 2 is the send job with its file.
    ASSERT_EQ(ui->grdFTAM->Rows(), 3);
    EXPECT_EQ(spalte(ui->grdFTAM, 5), (QStringList {QStringLiteral("Abholauftrag"), QStringLiteral("Datei senden")}));
    EXPECT_EQ(spalte(ui->grdFTAM, 9), (QStringList {QStringLiteral("Wahr"), QString()}));
    EXPECT_EQ(ui->grdFTAM->TextMatrix(2, 3), QStringLiteral("109900019; Datenannahmestelle Nord"));
    EXPECT_EQ(ui->grdFTAM->TextMatrix(2, 8), QStringLiteral("KH260100013.002 / TKH00002"));
    EXPECT_EQ(ui->lstSendeTypen->List(0), QStringLiteral("    2 -> 109900019; Datenannahmestelle Nord"));
    EXPECT_EQ(ui->cmbAuswahl->List(0), QStringLiteral("<keine Auswahl>"));
    // The caption carries two counts, the mails and, among them, those that failed. The part about
    // errors disappears when there are none.
    EXPECT_EQ(ui->sstTermine->TabCaption(2), QStringLiteral("EMail / 2 -- Fehler / 1"));
    EXPECT_TRUE(ui->cmdAbgrenzzeitpunkte->isVisibleTo(form));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    platform::ui::testing::saveScreenshot(form, QStringLiteral("termine_terminplan"));
    for (int seite = 1; seite < 4; ++seite) {
        ui->sstTermine->setTab(seite);
        platform::ui::testing::saveScreenshot(form, QStringLiteral("termine_seite_") + QString::number(seite));
    }
}

// The tick is emitted by hand, so the test need not wait the 60000 ms of the real interval. A job
// inserted after the start becomes visible by the tick.
TEST_F(Termine, ZeitgeberAktualisiertDieGezeigteSeite)
{
    starten();
    EXPECT_EQ(ui->timAktualisieren->Interval(), 60000);
    EXPECT_EQ(ui->sstTermine->TabCaption(0), QStringLiteral("&Terminplan"));
    auftragEinfügen(1, QStringLiteral("W"));
    Q_EMIT ui->timAktualisieren->Tick();
    EXPECT_EQ(ui->sstTermine->TabCaption(0), QStringLiteral("&Terminplan / 1"));
    // The standing-order page is never refreshed by the timer.
    ui->sstTermine->setTab(3);
    auftragEinfügen(1, QStringLiteral("W"));
    Q_EMIT ui->timAktualisieren->Tick();
    // Two jobs are in the database by now, yet the caption still says 1, because page 3 was
    // showing when the tick came.
    EXPECT_EQ(ui->sstTermine->TabCaption(0), QStringLiteral("&Terminplan / 1"));
}

// The switch in the start text overrides the default, which is page 0.
TEST_F(Termine, SchalterTabWaehltDieSeite)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-Tab:1"));
    EXPECT_EQ(ui->sstTermine->Tab(), 1);
}

// Deleting a job asks two questions, and both must be agreed to. The first round stops at the
// second question and must leave the job alone; the second round goes through.
TEST_F(Termine, AuftragLoeschenFragtZweimal)
{
    const qint32 nr = auftragEinfügen(1, QStringLiteral("W"));
    starten();
    const QString zählen = QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"");
    // The answers are used up in order, one per message box, so each click needs as many entries
    // as boxes it opens.
    antworten = {A::Ja, A::Abbrechen};
    zeileDoppelklicken(ui->grdTerminplan, 1);
    EXPECT_EQ(abfrage(zählen), QStringLiteral("1"));
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Soll der Auftrag IP_CRQ_ERZEUGEN (") + QString::number(nr)
            + QStringLiteral(") gelöscht werden?"));
    EXPECT_EQ(titelListe[0], QStringLiteral("Terminplan löschen"));
    // Each box is checked with its own set of buttons: the first is answered with Ja, the second
    // with OK.
    EXPECT_EQ(knopfListe[0], 3 | 48 | 256);
    EXPECT_EQ(knopfListe[1], 1 | 16 | 256);
    antworten = {A::Ja, A::OK};
    // The cancelled round left the job in row 1, so the same row can be used again.
    zeileDoppelklicken(ui->grdTerminplan, 1);
    EXPECT_EQ(abfrage(zählen), QStringLiteral("0"));
    EXPECT_EQ(ui->sstTermine->TabCaption(0), QStringLiteral("&Terminplan"));
}

// Two ways of deleting in bulk: the jobs of the service chosen in the count list, then the whole
// schedule. Three jobs for service 1 and one for service 2 keep the two results apart: first 4 - 3
// = 1 job is left, then 0.
TEST_F(Termine, AuftraegeEinesServiceUndAlle)
{
    for (int i = 0; i < 3; ++i)
        auftragEinfügen(1, QStringLiteral("W"));
    auftragEinfügen(2, QStringLiteral("W"));
    starten();
    QTest::mouseClick(ui->cmdAufträgeZählen, Qt::LeftButton);
    ASSERT_TRUE(ui->lstTypen->isVisibleTo(form));
    ui->lstTypen->setListIndex(0);
    antworten = {A::Ja, A::OK};
    QTest::mouseClick(ui->cmdAuftragLöschen, Qt::LeftButton);
    // The last message is the one that counts; the confirmations come before it in the list.
    EXPECT_EQ(meldungen.last(), QStringLiteral("Anzahl gelöschter Aufträge: 3!"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), QStringLiteral("1"));
    QTest::mouseClick(ui->cmdAufträgeZählen, Qt::LeftButton);
    ui->grdTerminplan->setRow(1);
    antworten = {A::Ja, A::OK};
    QTest::mouseClick(ui->cmdAufträgeLöschen, Qt::LeftButton);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), QStringLiteral("0"));
}

// Two questions follow the click. The first is answered Nein in both rounds, so it is the second
// answer that decides whether the job is changed.
TEST_F(Termine, JetztAusfuehrenSetztPrioritaet)
{
    const qint32 nr = auftragEinfügen(1, QStringLiteral("W"), 5);
    starten();
    ui->grdTerminplan->setRow(1);
    antworten = {A::Nein, A::Nein};
    QTest::mouseClick(ui->cmdAuftragJetztAusführen, Qt::LeftButton);
    const QString sql = QStringLiteral("SELECT \"Priorität\" FROM \"Auftrag\" WHERE \"Nummer\" = ?");
    // Declining both questions leaves the priority at the 5 it was inserted with.
    EXPECT_EQ(abfrage(sql, {qlonglong(nr)}), QStringLiteral("5"));
    antworten = {A::Nein, A::Ja};
    QTest::mouseClick(ui->cmdAuftragJetztAusführen, Qt::LeftButton);
    // Agreeing sets priority 1 and the time rule "immer", so both columns are checked.
    EXPECT_EQ(abfrage(sql, {qlonglong(nr)}), QStringLiteral("1"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Zeitregel\" FROM \"Auftrag\" WHERE \"Nummer\" = ?"), {qlonglong(nr)}),
        QStringLiteral("immer"));
}

// A user who may view but not change finds the changing buttons disabled or hidden.
TEST_F(Termine, OhneTerminrechtNurAnsehen)
{
    rechteSetzen("SACHBEARBEITER", "TerminAnzeigen;KrankenhausAnzeigen;KrankenkasseAnzeigen;NachrichtAnzeigen", ">ALL");
    auftragEinfügen(1, QStringLiteral("W"));
    starten(QStringLiteral("SACHBEARBEITER"));
    EXPECT_FALSE(ui->cmdAuftragLöschen->isEnabled());
    EXPECT_FALSE(ui->cmdAlleDAV->isEnabled());
    EXPECT_FALSE(ui->cmdAktualisierenEMail_5->isEnabled());
    EXPECT_FALSE(ui->ToolObjekt->Buttons(QStringLiteral("Aktualisieren"))->Visible());
    EXPECT_FALSE(ui->cmdAbgrenzzeitpunkte->isVisibleTo(form));
    // For a user with the right, this double click starts the deletion. Here it must do nothing at
    // all: no question appears and the job remains.
    zeileDoppelklicken(ui->grdTerminplan, 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), QStringLiteral("1"));
}

TEST_F(Termine, OhneTerminleserechtOeffnetOhneKastenUndLaesstDieListenLeer)
{
    // The demo clerk: no right to read schedules, partners or mails.
    rechteSetzen("SACHBEARBEITER", "KrankenhausAnzeigen;KatalogAnzeigen;NachrichtAnzeigen", ">1");
    starten(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // The refusal is written into the labels of the pages, where a message box would otherwise
    // interrupt the start.
    EXPECT_EQ(ui->lblDerzeitImVersand->Caption(), QStringLiteral("Keine Berechtigung, Termine anzuzeigen."));
    EXPECT_EQ(ui->lblLetzteAktualisierungEmail->Caption(), QStringLiteral("Keine Berechtigung, Termine anzuzeigen."));
    // The refresh of a page says it again, without a box; the refusal stands whole.
    ui->sstTermine->setTab(1);
    platform::ui::testing::saveScreenshot(form, QStringLiteral("termine_sendeauftraege_ohne_recht"));
    ui->sstTermine->setTab(2);
    platform::ui::testing::saveScreenshot(form, QStringLiteral("termine_email_ohne_recht"));
    // Checked a second time because the first check covers the start alone, while changing the
    // page refreshes it and runs into the refusal again.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// The permission ">2" becomes an SQL condition on the tenant's IK, kept in msMandantenIKs. The
// send jobs and mails of the fixture belong to another tenant, so the captions of both pages show
// no count.
TEST_F(Termine, EingeschraenkterMandantSiehtNurSeineAuftraege)
{
    rechteSetzen("SACHBEARBEITER", "TerminAnzeigen;KrankenhausAnzeigen;KrankenkasseAnzeigen", ">2");
    starten(QStringLiteral("SACHBEARBEITER"));
    EXPECT_EQ(form->msMandantenIKs, QStringLiteral("IN ('260100024')"));
    EXPECT_EQ(ui->sstTermine->TabCaption(1), QStringLiteral("&Sendeaufträge"));
    EXPECT_EQ(ui->sstTermine->TabCaption(2), QStringLiteral("EMail"));
}

TEST_F(Termine, LeereMandantenberechtigungZeigtNichts)
{
    rechteSetzen("SACHBEARBEITER", "TerminAnzeigen;KrankenhausAnzeigen;KrankenkasseAnzeigen", "");
    starten(QStringLiteral("SACHBEARBEITER"));
    // With no permitted tenant the list becomes IN (NULL). A comparison with NULL is never true in
    // SQL, so the statements stay valid and return no rows.
    EXPECT_EQ(form->msMandantenIKs, QStringLiteral("IN (NULL)"));
    EXPECT_EQ(ui->sstTermine->TabCaption(1), QStringLiteral("&Sendeaufträge"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// "Alle versenden" visits every row, also the rows below jobs without a file number.
TEST_F(Termine, AlleVersendenBesuchtJedeZeile)
{
    // A second office that is to receive its own send job. The flag passes through schreiben,
    // which puts the boolean into the form the database expects for that column type.
    db().ausführen(QStringLiteral("INSERT INTO \"DAV\" (\"Nummer\", \"IK\", \"Kennung\", \"Name\", \"IsAnzeige\") "
                                  "VALUES (?, '108800018', '108800018', 'Datenannahmestelle Süd', ?)"),
        {qlonglong(db().neueNummer(QStringLiteral("DAV"))),
            db().schreiben(platform::automation::Variant(true), platform::server::Spaltentyp::Boolean)});
    db().ausführen(QStringLiteral("INSERT INTO \"DateiAnKommunikationsPartner\" (\"Nummer\", \"Typ\", \"Objekt\", "
                                  "\"IKDAV\", \"StatusVerarbeitung\", \"EigentümerIK\") VALUES (?, 'D', 999, "
                                  "'108800018', 'W', '260100013')"),
        {qlonglong(db().neueNummer(QStringLiteral("DateiAnKommunikationsPartner")))});
    starten();
    // The heading, the fetch job without a file number, and two send jobs. The loop must step over
    // the fetch job and still reach the rows below it.
    ASSERT_EQ(ui->grdFTAM->Rows(), 4);
    // This check mark selects the path that plans one job per office. Without it the button starts
    // a single standing order instead.
    ui->chkAktivesAbholen->setValue(1);
    QTest::mouseClick(ui->cmdAlleDAV, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Das Senden für \r\n   109900019 Datenannahmestelle Nord\r\n   108800018 Datenannahmestelle "
                       "Süd\r\n wurde eingeplant!"));
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftragsparameter\" WHERE \"Zeile\" = 1")), QStringLiteral("2"));
    EXPECT_FALSE(ui->prgAlleDaven->isVisible());
}

// The counterpart to the test before: without the check mark no office is handled singly, and one
// job is planned that carries the key of the standing order.
TEST_F(Termine, AlleVersendenOhneAktivesAbholenStartetDenDauerauftrag)
{
    starten();
    QTest::mouseClick(ui->cmdAlleDAV, Qt::LeftButton);
    EXPECT_EQ(
        meldungen, (QStringList {QStringLiteral("Dauerauftrag 'KP_ALLE_NACHRICHTENDATEI_SENDEN' wurde eingeplant!")}));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" WHERE \"DauerauftragKennung\" = "
                                     "'KP_ALLE_NACHRICHTENDATEI_SENDEN'")),
        QStringLiteral("1"));
}

// The office is changed after the dialog has loaded, and the click must still see the change, so
// the channel is checked against the stored office and not against what the grid was filled with.
TEST_F(Termine, DavVersendenPrueftDenKanalDerDatei)
{
    starten();
    // A DAV not shown in the lists with an FTP channel whose receiver parameters are missing.
    Kommunikation kanäle;
    // One key for all calls, so that the channel and its parameters belong together.
    const Kommunikation::Schlüssel alle {QStringLiteral("*"), QStringLiteral("*"), Variant(0), false};
    kanäle.setKommunikationsweg(alle, QStringLiteral("FTP"));
    // The host alone is not enough: user, sending path and receiving path are still missing, which
    // leads to the refusal below.
    kanäle.setParameter(QStringLiteral("FTPHost"), alle, Variant(QStringLiteral("ftp.dav.example")));
    const auto dav = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("DAV"));
    const qint32 nr = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"DAV\" WHERE \"Kennung\" = '109900019'")).toInt();
    // Captures by reference, so a second call stores the parameters that were added to kanäle in
    // between. Element 0 of the array is left missing; the pairs of field name and value start at
    // element 1.
    auto schreiben = [&] {
        platform::automation::callMethod(dav,
            QStringLiteral("FelderUpdaten"),
            {Variant(nr),
                Variant(platform::automation::SafeArray::of({Variant::missing(),
                    Variant(QStringLiteral("IsAnzeige")),
                    Variant(false),
                    Variant(QStringLiteral("Kommunikation")),
                    kanäle.asVariant()}))});
    };
    schreiben();
    ui->grdFTAM->setRow(2);
    QTest::mouseClick(ui->cmdDAVAbgrenzen, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        (QStringList {
            QStringLiteral("Für DAV 109900019 wurden keine vollständige FTP Parameter des Empfängers angegeben!")}));
    // The check comes before the planning, so a refusal leaves no parameters of a half-made job
    // behind.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftragsparameter\"")), QStringLiteral("0"));

    // Adds the three missing parameters. The value "x" is enough, as the check asks for
    // completeness and not for a working connection.
    for (const char* p : {"FTPUser", "FTPPfadSenden", "FTPPfadEmpfangen"})
        kanäle.setParameter(QString::fromUtf8(p), alle, Variant(QStringLiteral("x")));
    schreiben();
    // Emptied so that the comparison below sees just the message of the second click.
    meldungen.clear();
    QTest::mouseClick(ui->cmdDAVAbgrenzen, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        (QStringList {
            QStringLiteral("Der Auftrag 'Datei senden' für 109900019; Datenannahmestelle Nord wurde eingeplant!")}));
}

// The fetch job in row 1 has no file number and is refused; the send job in row 2 is planned.
TEST_F(Termine, DavVersendenUndNeuAnlegen)
{
    starten();
    ui->grdFTAM->setRow(1);
    QTest::mouseClick(ui->cmdDAVAbgrenzen, Qt::LeftButton);
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Ausgewähler Eintrag hat keine Dateinummer!")}));
    meldungen.clear();
    ui->grdFTAM->setRow(2);
    QTest::mouseClick(ui->cmdDAVAbgrenzen, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        (QStringList {
            QStringLiteral("Der Auftrag 'Datei senden' für 109900019; Datenannahmestelle Nord wurde eingeplant!")}));
    // The active-fetch box was not checked, which is passed to the job as its second parameter
    // line.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"ZeilenInhalt\" FROM \"Auftragsparameter\" WHERE \"Zeile\" = 2")),
        QStringLiteral("NichtAbholen"));
    meldungen.clear();
    QTest::mouseClick(ui->cmdNeuEinplanen, Qt::LeftButton);
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Der Sende-Auftrag wird erneut angelegt!")}));
    // Planning anew adds a row and keeps the existing one: one send job before, two after.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\" WHERE \"Typ\" = 'D'")),
        QStringLiteral("2"));
}

// Three boxes: the question in the plural form, the confirmation for the single job, and the
// question whether the file shall be marked. The last Ja is what sets the file to "B".
TEST_F(Termine, SendeauftragLoeschenSetztDieDateiAufBearbeitet)
{
    starten();
    ui->grdFTAM->setRow(2);
    antworten = {A::Ja, A::OK, A::Ja};
    QTest::mouseClick(ui->cmdSendeAuftragLöschen, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join('\n').toStdString();
    EXPECT_EQ(titelListe[0], QStringLiteral("Sendeaufträge löschen"));
    EXPECT_EQ(titelListe[1], QStringLiteral("Sendeauftrag löschen"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\" WHERE \"Typ\" = 'D'")),
        QStringLiteral("0"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE "
                                     "\"Name\" = 'KH260100013.002'")),
        QStringLiteral("B"));
    // Two log entries for one deleted job. This differs from the deletion of all send jobs, where
    // marking the files adds no entry.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND \"ObjektTyp\" = 8")),
        QStringLiteral("2"));
}

// The same button as for send jobs, but a fetch job must be named as such in both titles.
// Cancelling at the second box leaves both jobs in place.
TEST_F(Termine, AbholauftragLoeschenFragtMitAbhol)
{
    starten();
    ui->grdFTAM->setRow(1);
    antworten = {A::Ja, A::Abbrechen};
    QTest::mouseClick(ui->cmdSendeAuftragLöschen, Qt::LeftButton);
    ASSERT_EQ(titelListe.size(), 2);
    EXPECT_EQ(titelListe[0], QStringLiteral("Abholaufträge löschen"));
    EXPECT_EQ(titelListe[1], QStringLiteral("Abholauftrag löschen"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\"")), QStringLiteral("2"));
}

TEST_F(Termine, AuswahlLoeschenTrifftNurDieGewaehltenAuftraege)
{
    starten();
    antworten = {A::OK};
    // Nothing is chosen yet: the click gives a notice and asks nothing.
    ui->cmdAuswahlLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Keine Auswahl getroffen!")});
    int abholen = -1;
    for (int i = 0; i < ui->cmbAuswahl->ListCount(); ++i)
        if (ui->cmbAuswahl->List(i) == QLatin1String("Abholauftrag"))
            abholen = i;
    // Entry 0 is "<keine Auswahl>", so a real kind of job must stand further down; -1 means that
    // it was not found.
    ASSERT_GT(abholen, 0);
    ui->cmbAuswahl->setListIndex(abholen);
    meldungen.clear();
    // One answer is enough here, since this deletion asks a single question.
    antworten = {A::Ja};
    ui->cmdAuswahlLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sollen die entsprechenden Aufträge gelöscht werden?")});
    // The fetch job went, the send job stayed; a fetch job is deleted without a log entry.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\"")), QStringLiteral("1"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\" WHERE \"Typ\" = 'D'")),
        QStringLiteral("1"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Typ\" = 'ND'")), QStringLiteral("0"));
}

// The third box both reports the deletion and asks about the status of the files, so its answer
// takes effect after the jobs are already gone.
TEST_F(Termine, AlleSendeauftraegeLoeschenUndDateienBearbeitet)
{
    starten();
    ui->grdFTAM->setRow(1);
    antworten = {A::Ja, A::OK, A::Ja};
    ui->cmdAlleSendeAufträgeLöschen->click();
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join('\n').toStdString();
    EXPECT_EQ(titelListe[0], QStringLiteral("Terminplan löschen"));
    EXPECT_EQ(meldungen[2],
        QStringLiteral(
            "Alle Sendeaufträge wurden gelöscht.\r\n\r\nSollen alle Dateien den Status 'bearbeitet' erhalten?"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\"")), QStringLiteral("0"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE "
                                     "\"Name\" = 'KH260100013.002'")),
        QStringLiteral("B"));
    // One log entry per deleted job; marking the files writes none.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Typ\" = 'ND'")), QStringLiteral("2"));
}

// First sends a failed mail again, then tries the search with bad and good input.
TEST_F(Termine, EMailErneutVersendenUndSuchen)
{
    starten();
    ui->sstTermine->setTab(2);
    ui->grdEMail->setRow(1);
    antworten = {A::Ja};
    QTest::mouseClick(ui->cmdAktualisierenEMail_3, Qt::LeftButton);
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Soll die EMail in Zeile 1 erneut versendet werden?")}));
    // One mail was waiting from the start; the failed one joins it, which gives 2 and removes the
    // error part from the caption.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Email\" WHERE \"Status\" = 'W'")), QStringLiteral("2"));
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"ObjektTyp\" = 183")), QStringLiteral("1"));
    EXPECT_FALSE(ui->sstTermine->TabCaption(2).contains(QStringLiteral("Fehler")));

    ui->txtEMailDatum_0->setText(QStringLiteral("kein Datum"));
    meldungen.clear();
    QTest::mouseClick(ui->cmdAktualisierenEMail_1, Qt::LeftButton);
    // An unreadable date stops the search with a message.
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Datum von bis nicht korrekt!")}));
    // Resets the search fields. Without this click the unreadable date would still be there and
    // the next search would be refused too.
    QTest::mouseClick(ui->cmdAktualisierenEMail_2, Qt::LeftButton);
    ui->txtEMailThema->setText(QStringLiteral("Fehler"));
    ui->txtEMailNummer->setText(QStringLiteral("abc"));
    meldungen.clear();
    QTest::mouseClick(ui->cmdAktualisierenEMail_1, Qt::LeftButton);
    // Letters in the number field neither raise a message nor narrow the search; the subject alone
    // finds the mail.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(spalte(ui->grdEMail, 2), (QStringList {QStringLiteral("Fehlerprotokoll")}));
    EXPECT_TRUE(ui->lblLetzteAktualisierungEmail->Caption().startsWith(QStringLiteral("Suche: ")));
}

} // namespace

namespace
{

// A right click in the schedule shows the details of the chosen job in a text box laid over the
// page, and a right click on that box closes it again.
TEST_F(Termine, RechteMaustasteZeigtDieParameter)
{
    const qint32 nr = auftragEinfügen(1, QStringLiteral("W"));
    // The parameters are stored as an array in one column. Element 0 is empty and does not appear
    // in the text; "DR:PRN1" at element 1 is the first line shown.
    db().ausführen(QStringLiteral("UPDATE \"Auftrag\" SET \"Parameter\" = ? WHERE \"Nummer\" = ?"),
        {db().schreiben(
             platform::automation::Variant(platform::automation::SafeArray::of(
                 {platform::automation::Variant(), platform::automation::Variant(QStringLiteral("DR:PRN1"))})),
             platform::server::Spaltentyp::Array),
            qlonglong(nr)});
    // Without a status this job is sorted below the one with "W", which puts it in row 2.
    const qint32 weg = auftragEinfügen(2, QString());
    starten();
    ui->grdTerminplan->setRow(1);
    // The click goes to the viewport, because a scrolling widget receives its mouse events there
    // and not on its outer frame.
    QTest::mouseClick(ui->grdTerminplan->viewport(), Qt::RightButton);
    ASSERT_TRUE(ui->txtExe->isVisibleTo(form));
    EXPECT_TRUE(ui->txtExe->Text().endsWith(QStringLiteral("Parameter\r\n=========\r\nDR:PRN1\r\n\r\n")))
        << ui->txtExe->Text().toStdString();
    QTest::mouseClick(ui->txtExe, Qt::RightButton);
    EXPECT_FALSE(ui->txtExe->isVisibleTo(form));

    // A job that is gone meanwhile.
    db().ausführen(QStringLiteral("DELETE FROM \"Auftrag\" WHERE \"Nummer\" = ?"), {qlonglong(weg)});
    ui->grdTerminplan->setRow(2);
    QTest::mouseClick(ui->grdTerminplan->viewport(), Qt::RightButton);
    EXPECT_TRUE(ui->txtExe->Text().endsWith(QStringLiteral("Kein Eintrag")));
    // Finding the job gone also refreshes the page: the caption falls from 2 to the one job that
    // is left.
    EXPECT_EQ(ui->sstTermine->TabCaption(0), QStringLiteral("&Terminplan / 1"));
}

} // namespace

namespace
{

// The frame opened by a right click offers the actions of the page as labels.
TEST_F(Termine, KontextrahmenDerSendeauftraege)
{
    starten();
    ui->sstTermine->setTab(1);
    QTest::mouseClick(ui->grdFTAM->viewport(), Qt::RightButton, {}, QPoint(40, 200));
    ASSERT_TRUE(ui->frmAuswahl->isVisibleTo(form));
    // Below the last row the last row is chosen.
    EXPECT_EQ(ui->grdFTAM->Row(), 2);
    platform::ui::testing::saveScreenshot(form, QStringLiteral("termine_auswahl"));
    // A right click on an entry is no choice.
    QTest::mouseClick(ui->lblAuswahl_2, Qt::RightButton);
    EXPECT_TRUE(meldungen.isEmpty());
    QTest::mouseClick(ui->lblAuswahl_2, Qt::LeftButton);
    // The same message as from the button for planning anew, so the label leads to the same
    // action, and the frame closes after the choice.
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Der Sende-Auftrag wird erneut angelegt!")}));
    EXPECT_FALSE(ui->frmAuswahl->isVisibleTo(form));
}

} // namespace

namespace
{

// Deleting all mails of a search that holds mails already in "L" asks once to remove them.
TEST_F(Termine, EMailsLoeschenUndPhysischEntfernen)
{
    // Prepares three mails: the failed one moved to "L", a new one in "L", and the waiting one.
    // The new row copies owner and date from the waiting mail, so the same search finds it.
    db().ausführen(QStringLiteral("UPDATE \"Email\" SET \"Status\" = 'L' WHERE \"Status\" = 'E'"));
    db().ausführen(QStringLiteral("INSERT INTO \"Email\" (\"Nummer\", \"Status\", \"Thema\", \"Eigentümer\", "
                                  "\"Bereitstellung\") SELECT 3, 'L', 'Alt', \"Eigentümer\", \"Bereitstellung\" FROM "
                                  "\"Email\" WHERE \"Status\" = 'W'"));
    starten();
    ui->sstTermine->setTab(2);
    // The button acts on the result of a search, so the search has to run first; the heading and
    // three mails make 4 rows.
    QTest::mouseClick(ui->cmdAktualisierenEMail_1, Qt::LeftButton);
    ASSERT_EQ(ui->grdEMail->Rows(), 4);
    antworten = {A::Ja, A::Ja};
    QTest::mouseClick(ui->cmdAktualisierenEMail_6, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Sollen alle EMails gelöscht werden?"),
            QStringLiteral("Sollen EMails im Status 'L' physikalisch gelöscht werden?")}));
    // The two mails that were already in "L" are removed, while the waiting one is just set to "L"
    // by this run: 3 - 2 = 1 remains.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Email\"")), QStringLiteral("1"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Status\" FROM \"Email\"")), QStringLiteral("L"));
}

} // namespace

TEST_F(Termine, EinstellungenNurMitBeendenGespeichert)
{
    // The close box ends without storing the settings.
    starten();
    ASSERT_TRUE(ui->mnuEinstellungSpeichern->isChecked());
    ASSERT_TRUE(ui->mnuEinstellungSpeichern->isEnabled());
    // Triggering the entry flips its check mark, which was on at the start.
    ui->mnuEinstellungSpeichern->trigger();
    EXPECT_FALSE(ui->mnuEinstellungSpeichern->isChecked());
    // Taken before the dialog closes, so that the settings can be examined afterwards.
    const auto sitzung = dialogtest::LocalSession::zuletzt;
    ASSERT_TRUE(sitzung);
    form->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sitzung->benutzerEinstellungen.contains(QStringLiteral("Termine")));
    // Closing may already have destroyed the dialog, so it is unloaded just when it still exists.
    if (form)
        platform::ui::Unload(form);
    // Two dialogs are started in one test. The single-instance hold and the static state of the
    // first must be given up before the second start, or they would carry over into it.
    framework::dialog::kalVORITesDialog::EinzelInstanzFreigeben();
    framework::dialog::kalVORITesDialog::ZustandZurücksetzen();

    // "&Beenden" stores them: element 1 the check mark as the menu showed it.
    starten();
    ui->mnuEinstellungSpeichern->trigger();
    const auto zweite = dialogtest::LocalSession::zuletzt;
    QTest::mouseClick(ui->cmdSchließen, Qt::LeftButton);
    QCoreApplication::processEvents();
    const Variant gespeichert = zweite->benutzerEinstellungen.value(QStringLiteral("Termine"));
    ASSERT_TRUE(gespeichert.isArray());
    ASSERT_EQ(gespeichert.asArray().upperBound(), 1);
    // Element 1 is false because the entry was switched off before leaving. A stored true would
    // mean that the state before the click had been saved.
    EXPECT_EQ(gespeichert.asArray().at(1), Variant(false));
}

// Fixes two rules of the schedule page: the count list groups service names without regard to
// letter case, and the grid is filled with 3000 jobs at most.
TEST_F(Termine, ZaehllisteOhneGrossKleinUndHoechstens3000Zeilen)
{
    // Two services whose names differ only in letter case share one line of the count list.
    const QString kennung = abfrage(QStringLiteral("SELECT \"Kennung\" FROM \"Service\" WHERE \"Nummer\" = 1"));
    ASSERT_FALSE(kennung.isEmpty());
    db().ausführen(QStringLiteral("UPDATE \"Service\" SET \"Kennung\" = ? WHERE \"Nummer\" = 2"), {kennung.toLower()});
    // 3000 orders in one statement, alternating between the two services.
    db().ausführen(QStringLiteral(
        "INSERT INTO \"Auftrag\" (\"Nummer\", \"Service\", \"Priorität\", \"Status\", \"Zeitregel\", "
        "\"PlanZeitpunkt\") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) SELECT "
        "500000 + i, 1 + i % 2, 2, 'W', 'immer', '2026-01-15 06:00:00' FROM n"));
    // The 3001st job exceeds the limit by one. Having no status, it sorts behind the others and is
    // the one that is not displayed.
    auftragEinfügen(1, QString());
    antworten = {A::OK};
    starten();
    // The message once; 3000 rows filled; the caption counts every order.
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Anzahl Einträge Terminplan: 3001\r\n\r\nÜberschreitet die Anzahl für die Anzeige "
                                    "von 3000 Einträgen!")});
    // The heading and 3000 filled rows, so this 3001 is not the same figure as the 3001 jobs in
    // the caption.
    EXPECT_EQ(ui->grdTerminplan->Rows(), 3001);
    EXPECT_EQ(ui->sstTermine->TabCaption(0), QStringLiteral("&Terminplan / 3001"));
    ASSERT_EQ(ui->lstTypen->ListCount(), 1);
    // Takes the number in front of the arrow and trims its padding. The 1500 + 1500 jobs of both
    // spellings add up to 3000; the job beyond the limit is not counted here.
    EXPECT_EQ(ui->lstTypen->List(0).section(QStringLiteral(" -> "), 0, 0).trimmed(), QStringLiteral("3000"));
}
