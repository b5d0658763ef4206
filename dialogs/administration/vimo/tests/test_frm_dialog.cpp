// SPDX-License-Identifier: GPL-3.0-or-later
// The system status against the demo installation: the rows and lights of the evaluation, the
// start from the workstation's red status light, the actions on the list and the rules form.
#include "ui_frm_dialog.h"
#include "ui_frm_vimo_regeln.h"

#include "dialogs/administration/vimo/frm_dialog.h"
#include "dialogs/administration/vimo/frm_vimo_regeln.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "platform/automation/serialization.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_viewer.h"
#include "workstation/core/programm_tabelle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;

// Runs the real dialog against the demo installation's data. Whatever the start has to see, such
// as changed rows or the command line, must be prepared before starten(); the dialog reads it
// while it opens. The tests put the replies to message boxes into antworten beforehand and find
// the shown texts in meldungen.
class Systemstatus : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    // Delivers the activation straight to the form. sendEvent() returns after the handler has run,
    // so a status check started by it is already visible in the database on the next line.
    void aktivieren()
    {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form, &e);
    }
    // How many orders exist for a standing order. This is the outward sign that a check was really
    // started, whatever the buttons show.
    static int aufträge(const char* kennung)
    {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" WHERE \"DauerauftragKennung\" = '")
            + QString::fromUtf8(kennung) + QLatin1Char('\''))
            .value(0)
            .toInt();
    }
    /// A time of today for a new evaluation, a minute away from the demo's one, which was made
    /// when the test's server started.
    static QString neueAuswertungsZeit()
    {
        // The clock is read once, so the comparison and the result cannot fall on different sides
        // of midnight.
        const QDateTime jetzt = QDateTime::currentDateTime();
        // Close to midnight the time goes back and not forward, so the date stays today's. At
        // 23:57:59 the result is 23:59:00; from 23:58 on it lies 61 seconds in the past.
        return (jetzt.time() < QTime(23, 58) ? jetzt.addSecs(61) : jetzt.addSecs(-61))
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // One grid column without the header row. Index 0 of the result is therefore grid row 1.
    QStringList spalte(int c)
    {
        QStringList t;
        for (int r = 1; r < ui->grdStatus->Rows(); ++r)
            t << ui->grdStatus->TextMatrix(r, c);
        return t;
    }
};

TEST_F(Systemstatus, ZeilenUndLichterDerDemoAuswertung)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Systemstatus im Tessaro Server"));
    // The start on the demo data must bring up no message box; the texts are printed if one came
    // after all.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QStringLiteral(" # ")).toStdString();
    EXPECT_EQ(form->reihe(QStringLiteral("DateiKP"))->licht->FillColor(), 255);
    // The second button of a row carries the count, the first one its name.
    EXPECT_EQ(form->reihe(QStringLiteral("DateiKP"))->knopf[1]->Caption(), QStringLiteral("2"));
    EXPECT_EQ(form->reihe(QStringLiteral("Zertifikat"))->licht->FillColor(), 65535);
    EXPECT_EQ(form->reihe(QStringLiteral("§301 Abs 1 SGB V"))->knopf[1]->Caption(), QStringLiteral("3"));
    EXPECT_TRUE(form->reihe(QStringLiteral("FEHL_E3011"))->knopf[0]->isVisibleTo(form));
    // Sent error messages are suppressed by the demo's rule: that block is not shown at all.
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("fraFEHL_S"))->isVisibleTo(form));
    // The first red row's list is shown.
    EXPECT_EQ(form->msListenTyp, QStringLiteral("DateiIP"));
    EXPECT_EQ(spalte(3), QStringList {QStringLiteral("Dateien -- fehlerhaft verarbeitet -- HEUTE --")});
    EXPECT_EQ(spalte(2), QStringList {QStringLiteral("Empfangen")});
    bild(QStringLiteral("vimo_start"));

    // A typed IK selects its client.
    ui->cmbMandant->setText(QStringLiteral("260100013"));
    EXPECT_TRUE(ui->cmbMandant->Text().startsWith(QStringLiteral("260100013; ")));
    // Back to the first entry, all clients, so that the lists below are not limited to the one
    // just chosen.
    ui->cmbMandant->setListIndex(0);
    form->reihe(QStringLiteral("§301 Abs 1 SGB V"))->knopf[0]->click();
    // Both entries are sent messages, so they get a summary line, while the single file entry
    // above had none.
    EXPECT_EQ(spalte(3),
        (QStringList {QStringLiteral("Nachrichten -- fehlerhaft -- HEUTE --"),
            QStringLiteral("Nachrichten -- nicht abgegrenzt -- HEUTE --"),
            QStringLiteral("Alle -- SENDEN -- anzeigen")}));
    EXPECT_EQ(ui->lblStatusGrid->Caption(), QStringLiteral("Nachrichten  §301 Abs 1 SGB V"));
    form->reihe(QStringLiteral("DateiLückenKP"))->knopf[0]->click();
    // File gaps are shown as running text, not in the grid, and there is no setting them to
    // processed.
    EXPECT_TRUE(ui->txtStatus->isVisibleTo(form));
    EXPECT_TRUE(ui->txtStatus->Text().contains(
        QStringLiteral("Fordern Sie bitte die fehlende Dateireferenznummer bei der Krankenkasse nach")));
    EXPECT_FALSE(ui->cmdBearbeitet->isEnabled());
    bild(QStringLiteral("vimo_luecken"));
}

/// What the buttons under a list allow follows the list shown: certificates allow nothing, file
/// gaps only "Anzeigen" (and the external ones the mail text), files both; the directories of a
/// workstation that is not the server machine are never set processed. A list without processed
/// entries folds its "Bearb." column away.
TEST_F(Systemstatus, KnoepfeUnterDerListeNachIhrerArt)
{
    starten();
    ASSERT_TRUE(form);
    // A precondition: on the server machine itself the expectation for the directories in the
    // table below would differ.
    ASSERT_FALSE(form->mbServerRechner);
    // What each kind of list is expected to allow. The context frame's labels are checked against
    // the same values as the buttons, so the two ways to an action cannot drift apart.
    struct Fall
    {
        const char* typ;
        bool anzeigen, bearbeiten, email;
    };
    for (const Fall& f : {Fall {"Zertifikat", false, false, false},
             Fall {"DateiLückenKP", true, false, true},
             Fall {"DateiKP", true, true, false},
             Fall {"VerzeichnisIP", true, false, false}}) {
        // Names the kind of list in a failure message, which would otherwise be the same for all
        // rounds.
        SCOPED_TRACE(f.typ);
        // Clicks the count button here, where other tests click the name. Both select the row, and
        // the name turns bold.
        form->reihe(QString::fromUtf8(f.typ))->knopf[1]->click();
        EXPECT_EQ(form->msListenTyp, QString::fromUtf8(f.typ));
        EXPECT_TRUE(form->reihe(QString::fromUtf8(f.typ))->knopf[0]->font().bold());
        EXPECT_EQ(ui->cmdAnzeigen->isEnabled(), f.anzeigen);
        EXPECT_EQ(ui->cmdAnzeigenAlle->isEnabled(), f.anzeigen);
        // Asked relative to the frame, because the frame itself is closed here and its labels
        // would count as hidden otherwise.
        EXPECT_EQ(ui->lblKontAnzeigen->isVisibleTo(ui->frmKontext), f.anzeigen);
        EXPECT_EQ(ui->cmdBearbeitet->isEnabled(), f.bearbeiten);
        EXPECT_EQ(ui->cmdBearbeitetAlle->isEnabled(), f.bearbeiten);
        EXPECT_EQ(ui->lblKontBearbeitet->isVisibleTo(ui->frmKontext), f.bearbeiten);
        EXPECT_EQ(ui->cmdEmailText->isVisibleTo(form), f.email);
    }
    // After this click the rows chosen earlier must have lost their bold type, so one row at a
    // time is marked.
    form->reihe(QStringLiteral("DateiKP"))->knopf[0]->click();
    EXPECT_FALSE(form->reihe(QStringLiteral("Zertifikat"))->knopf[0]->font().bold());
    ASSERT_TRUE(ui->grdStatus->isVisibleTo(form));
    // The folded column keeps a width of 1, which the sum below includes.
    EXPECT_EQ(ui->grdStatus->ColWidth(4), 1);
    // All rows in view: the columns fill the grid but for 130 twips.
    ASSERT_TRUE(ui->grdStatus->RowIsVisible(ui->grdStatus->Rows() - 1));
    int summe = 0;
    for (int c = 0; c < ui->grdStatus->Cols(); ++c)
        summe += ui->grdStatus->ColWidth(c);
    EXPECT_EQ(summe, ui->grdStatus->Width() - 130);
    // Another user's context frame ends below "Abbrechen".
    EXPECT_LE(ui->frmKontext->Height(), ui->lblKontNummernObjekte->Top());
    EXPECT_GT(ui->frmKontext->Height(), ui->lblKontAbbruch->Top());
}

/// File gaps that are only suppressed leave the gap light green and the row unselected, while
/// the count shows the suppressed number.
TEST_F(Systemstatus, UnterdrueckteLueckenBleibenGruen)
{
    // Has to happen before the start, since lights and counts are taken from the rows while the
    // dialog opens. The rows are closed and carry two suppressed problems each time the type
    // matches.
    abfrage(QStringLiteral("UPDATE \"VerarbeitungsStatus\" SET \"IstAbgeschlossen\" = ?, \"AnzahlUnterdrückt\" = 2 "
                           "WHERE \"Typ\" = 'DateiLückenKP'"),
        {true});
    starten();
    ASSERT_TRUE(form);
    const auto* lücken = form->reihe(QStringLiteral("DateiLückenKP"));
    EXPECT_EQ(lücken->licht->FillColor(), 65280);
    EXPECT_EQ(lücken->knopf[1]->Caption(), QStringLiteral("2"));
    EXPECT_FALSE(lücken->knopf[0]->font().bold());
    // The list chosen at the start follows the red rows, so a gap that is merely suppressed is not
    // picked.
    EXPECT_NE(form->msListenTyp, QStringLiteral("DateiLückenKP"));
}

TEST_F(Systemstatus, DieGezeigteListeNimmtDenFokus)
{
    starten();
    ASSERT_TRUE(form);
    // The form must be on screen here, as the focus moves between its widgets. Most other tests do
    // without and ask for visibility relative to the form.
    form->show();
    // A click on a row's button moves the focus to the list it shows: grid or text.
    auto* knopf = form->reihe(QStringLiteral("§301 Abs 1 SGB V"))->knopf[0];
    // click() from code does not move the focus, unlike a click with the mouse, so the button is
    // given the focus first. After that, a focus on the grid can come from the dialog alone.
    knopf->setFocus();
    knopf->click();
    EXPECT_EQ(form->focusWidget(), ui->grdStatus);
    form->reihe(QStringLiteral("DateiLückenKP"))->knopf[0]->setFocus();
    form->reihe(QStringLiteral("DateiLückenKP"))->knopf[0]->click();
    // The text view may hand the focus to a widget inside it, so a child counts as well.
    EXPECT_TRUE(form->focusWidget() == ui->txtStatus || ui->txtStatus->isAncestorOf(form->focusWidget()));
    // While the client list has the focus, it keeps it.
    ui->cmbMandant->setFocus();
    // Called directly, because a click would first take the focus from the client list and the
    // case could not arise.
    form->StatusListeZeigen(QStringLiteral("DateiIP"));
    EXPECT_TRUE(form->focusWidget() == ui->cmbMandant || ui->cmbMandant->isAncestorOf(form->focusWidget()));
}

// Name, command line and the number of orders expected after the activation, 1 or 0. The test
// derives the state of timer and button from that number.
struct Startfall
{
    const char* name;
    const char* befehlszeile;
    int aufträge;
};

// Adds the parameter to the fixture, so both starts run through the same steps.
class StartVomStatuslicht : public Systemstatus, public ::testing::WithParamInterface<Startfall>
{
};

// Red counts alone (no shown object changed) start the status check only when the workstation's
// red light started the program with "PRÜFUNGROT".
TEST_P(StartVomStatuslicht, RoteZählerStartenDieStatusprüfung)
{
    // Takes away the rows that refer to files and messages, so a changed object cannot be the
    // reason for a check. The remaining red rows are what is left to react to.
    abfrage(QStringLiteral("DELETE FROM \"VerarbeitungsStatus\" WHERE \"Typ\" IN ('DateiKP', 'DateiIP', 'NTV')"));
    // Read during the start, so it has to be set before starten().
    D::Befehlszeile = QString::fromUtf8(GetParam().befehlszeile);
    starten();
    ASSERT_TRUE(form);
    // The check is started by the activation of the window, not by opening the form.
    aktivieren();
    EXPECT_EQ(aufträge("VERARBEITUNGSSTATUS_ÜBERPRÜFEN"), GetParam().aufträge)
        << meldungen.join(QStringLiteral(" # ")).toStdString() << D::Befehlszeile.toStdString();
    // Waiting and button exclude each other: while the timer runs for a new evaluation, a second
    // check cannot be started.
    EXPECT_EQ(ui->Timer->Enabled(), GetParam().aufträge == 1);
    EXPECT_EQ(ui->cmdStatusÜberprüfen->isEnabled(), GetParam().aufträge == 0);
}

// The two command lines differ in the switch alone, so the different outcome can be put down to
// it. The names are plain ASCII because they become part of the test names.
INSTANTIATE_TEST_SUITE_P(Vimo,
    StartVomStatuslicht,
    ::testing::Values(Startfall {"PruefungRot", "-KALVORI TESSARO CLIENT -P:PRÜFUNGROT", 1},
        Startfall {"OhneSchalter", "-KALVORI TESSARO CLIENT", 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Systemstatus, WartenAufNeueAuswertung)
{
    // The same preparation as for the start from the status light: one check gets started and the
    // dialog is waiting when the test begins.
    abfrage(QStringLiteral("DELETE FROM \"VerarbeitungsStatus\" WHERE \"Typ\" IN ('DateiKP', 'DateiIP', 'NTV')"));
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:PRÜFUNGROT");
    starten();
    ASSERT_TRUE(form);
    aktivieren();
    ASSERT_TRUE(ui->Timer->Enabled());
    // The clerk works in the system status: its questions come.
    form->activateWindow();
    QCoreApplication::processEvents();
    // The questions appear only while this window is the active one, so without it the ticks below
    // would stay silent.
    ASSERT_EQ(QApplication::activeWindow(), form);
    // Runs the timer's handler directly. The test needs no real waiting time and decides itself
    // how many ticks pass.
    auto ticks = [this](int n) {
        for (int i = 0; i < n; ++i)
            form->Timer_Timer();
    };
    const QString zwei = QStringLiteral(
        "Seit über 2 Minuten liegt keine neue Auswertung vor.\r\n\r\nÜberprüfen Sie bitte die Aufträge im Terminplan!");
    meldungen.clear();
    // Moves the start of the waiting 130 seconds back, just past the two-minute limit, instead of
    // letting the time go by.
    form->mdWartenSeit = QDateTime::currentDateTime().addSecs(-130);
    // A single reply for four ticks. The notice must therefore come once and not be repeated by
    // the following ticks, which the count below confirms.
    antworten = {framework::dialog::Antwort::OK};
    ticks(4);
    EXPECT_TRUE(antworten.empty());
    EXPECT_EQ(meldungen.count(zwei), 1);
    // 310 seconds are past the five-minute limit. No to its question means to go on waiting, so
    // the timer has to stay on.
    form->mdWartenSeit = QDateTime::currentDateTime().addSecs(-310);
    antworten = {framework::dialog::Antwort::Nein};
    ticks(4);
    EXPECT_EQ(meldungen.filter(QStringLiteral("Seit über 5 Minuten")).size(), 1);
    EXPECT_TRUE(ui->Timer->Enabled());
    // A new finished evaluation, of today, ends the waiting without a word.
    abfrage(QStringLiteral("UPDATE \"VerarbeitungsStatus\" SET \"ErstellDatum\" = ? WHERE \"Typ\" = 'Meldung'"),
        {neueAuswertungsZeit()});
    meldungen.clear();
    ticks(2);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_FALSE(ui->Timer->Enabled());
    // Asked relative to the form, so the state of the window itself does not enter into it.
    EXPECT_TRUE(ui->cmdStatusÜberprüfen->isEnabledTo(form));
}

// The timer's questions never take the focus from the window the clerk works in: while another
// window is active they wait, and they come once he is back in the system status.
/// "Status überprüfen" starts the check and tells once per run of the program that the dialog
/// stays usable meanwhile; a new evaluation that is not finished yet does not end the waiting,
/// the finished one does.
TEST_F(Systemstatus, StatusUeberpruefenWartetAufDieFertigeAuswertung)
{
    abfrage(QStringLiteral("DELETE FROM \"VerarbeitungsStatus\" WHERE \"Typ\" IN ('DateiKP', 'DateiIP', 'NTV')"));
    // Without the switch the activation starts nothing, so the order counted below can come from
    // the button alone.
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    starten();
    ASSERT_TRUE(form);
    aktivieren();
    form->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui->cmdStatusÜberprüfen->isEnabled());
    const QString hinweis = QStringLiteral("Während die Anwendung auf eine neue Auswertung wartet,\r\nsteht Ihnen "
                                           "weiterhin der Dialog im vollen Umfang zur Verfügung!");
    meldungen.clear();
    // One reply for the one hint. It is compared with the whole list of messages, so any further
    // box would fail the test.
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdStatusÜberprüfen->click();
    EXPECT_EQ(aufträge("VERARBEITUNGSSTATUS_ÜBERPRÜFEN"), 1);
    EXPECT_EQ(meldungen, QStringList {hinweis});
    EXPECT_TRUE(ui->Timer->Enabled());
    EXPECT_FALSE(ui->cmdStatusÜberprüfen->isEnabled());
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QStringLiteral(" Warten auf neue Auswertung:"));

    // A new evaluation still running: the waiting goes on.
    const QString jetzt = neueAuswertungsZeit();
    // A new date with IstAktuell off stands for an evaluation that has started but is still
    // writing its rows.
    abfrage(QStringLiteral("UPDATE \"VerarbeitungsStatus\" SET \"ErstellDatum\" = ?, \"IstAktuell\" = ? WHERE "
                           "\"Typ\" = 'Meldung'"),
        {jetzt, false});
    form->Timer_Timer();
    form->Timer_Timer();
    EXPECT_TRUE(ui->Timer->Enabled());
    // Completes the evaluation. The next ticks stop the timer and release the button.
    abfrage(QStringLiteral("UPDATE \"VerarbeitungsStatus\" SET \"IstAktuell\" = ? WHERE \"Typ\" = 'Meldung'"), {true});
    form->Timer_Timer();
    form->Timer_Timer();
    EXPECT_FALSE(ui->Timer->Enabled());
    EXPECT_TRUE(ui->cmdStatusÜberprüfen->isEnabled());

    // The second check of the run comes without the hint.
    meldungen.clear();
    ui->cmdStatusÜberprüfen->click();
    // Two orders in all: the button works a second time within the same dialog and puts in a new
    // order.
    EXPECT_EQ(aufträge("VERARBEITUNGSSTATUS_ÜBERPRÜFEN"), 2);
    EXPECT_FALSE(meldungen.contains(hinweis)) << meldungen.join('|').toStdString();
    EXPECT_TRUE(ui->Timer->Enabled());
}

TEST_F(Systemstatus, FragenWartenBisDerBenutzerImFensterIst)
{
    abfrage(QStringLiteral("DELETE FROM \"VerarbeitungsStatus\" WHERE \"Typ\" IN ('DateiKP', 'DateiIP', 'NTV')"));
    // Starts the waiting through the status light, so no button click and none of its hints
    // interfere.
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:PRÜFUNGROT");
    starten();
    ASSERT_TRUE(form);
    aktivieren();
    ASSERT_TRUE(ui->Timer->Enabled());
    // A second top-level window stands for another program part the clerk is working in. It
    // disappears at the end of the test.
    QWidget andere;
    andere.setWindowTitle(QStringLiteral("Nachricht bearbeiten"));
    andere.show();
    andere.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &andere);
    meldungen.clear();
    // Both limits are passed at once, so two boxes are due as soon as they may appear.
    form->mdWartenSeit = QDateTime::currentDateTime().addSecs(-310);
    // Eight ticks without a message, though five minutes have passed, show that the boxes are held
    // back and not just late.
    for (int i = 0; i < 8; ++i)
        form->Timer_Timer();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(QApplication::activeWindow(), &andere);
    form->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form);
    // OK for the notice after two minutes, Yes for the question after five. None of the held-back
    // boxes is lost and none comes twice.
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::Ja};
    for (int i = 0; i < 8; ++i)
        form->Timer_Timer();
    EXPECT_EQ(meldungen.filter(QStringLiteral("Seit über 2 Minuten")).size(), 1) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen.filter(QStringLiteral("Seit über 5 Minuten")).size(), 1) << meldungen.join('|').toStdString();
    // Yes ends the waiting, in contrast to No in the test of the new evaluation, which keeps the
    // timer on.
    EXPECT_FALSE(ui->Timer->Enabled());
}

// Ties the workstation's table to the built program: number 215 must lead to a name, and a file of
// that name must lie in the bin folder next to the test's own. The test therefore needs the
// program to be built first.
TEST(Programmtabelle, Programm215IstDerSystemstatus)
{
    const QString name = workstation::programmZuNummer(215, QStringLiteral("KH")).name;
    EXPECT_EQ(name, QStringLiteral("AMD"));
    EXPECT_TRUE(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") + name));
}

TEST_F(Systemstatus, ObjekteEinerZeileOeffnenIhrenDialog)
{
    starten();
    ASSERT_TRUE(form);
    // The started dialogs as pairs of program number and command line. It belongs to the most
    // recent session and can be fetched only once starten() has opened one.
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    // Compares the number of starts before and after the call. Without this, a call that opens
    // nothing would return the previous dialog; so it gives -1.
    const auto öffnen = [&](const QString& art, const QString& nummern, qint32 gv) {
        const size_t vorher = gestartet.size();
        form->ObjekteAnzeigen(art, nummern, gv);
        return gestartet.size() > vorher ? gestartet.back() : std::pair<qint32, QString> {-1, QString()};
    };
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    // No objects, and a list kind the opening does not know, each say so and open nothing.
    EXPECT_EQ(öffnen(QStringLiteral("NTV"), QStringLiteral("(0)"), 1).first, -1);
    EXPECT_EQ(öffnen(QStringLiteral("Zertifikat"), QStringLiteral("(4)"), 0).first, -1);
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Es wurden keine Objekte ermittelt fürs Anzeigen!"),
            QStringLiteral("Zertifikat nicht erfasst beim DialogAufrufen.")}));
    // Messages open the dispatch log with the procedure, without it for procedure 0.
    EXPECT_EQ(öffnen(QStringLiteral("FEHL"), QStringLiteral("(3, 4)"), 7).second, QStringLiteral(" -P:-N(3, 4) -GV7"));
    EXPECT_EQ(öffnen(QStringLiteral("NTV"), QStringLiteral("(3)"), 0).second, QStringLiteral(" -P:-N(3)"));
    // The in-house and the partner files swap their dialogs at an insurer installation.
    const auto inhaus = öffnen(QStringLiteral("DateiIP"), QStringLiteral("(5)"), 0);
    const auto partner = öffnen(QStringLiteral("DateiKP"), QStringLiteral("(6)"), 0);
    // Rules out -1, the value for nothing opened. Otherwise the comparison below could pass with
    // one dialog missing.
    ASSERT_GT(inhaus.first, 0);
    ASSERT_GT(partner.first, 0);
    EXPECT_NE(inhaus.first, partner.first);
    EXPECT_EQ(inhaus.second, QStringLiteral(" -P:(5)"));
    // Set on the open form, as the demo is not an insurer installation. Each kind must now open
    // the dialog that the other one opened before.
    form->mbKrankenkasse = true;
    EXPECT_EQ(öffnen(QStringLiteral("DateiIP"), QStringLiteral("(5)"), 0).first, partner.first);
    EXPECT_EQ(öffnen(QStringLiteral("DateiKP"), QStringLiteral("(6)"), 0).first, inhaus.first);
    form->mbKrankenkasse = false;
    // Still the two messages from the beginning: none of the later openings complained.
    EXPECT_EQ(meldungen.size(), 2);
}

TEST_F(Systemstatus, DateienAufBearbeitetSetzenMitNotiz)
{
    starten();
    ASSERT_TRUE(form);
    form->reihe(QStringLiteral("DateiKP"))->knopf[0]->click();
    ASSERT_EQ(spalte(3).value(0), QStringLiteral("Dateien -- nicht quittiert -- HEUTE --"));
    // Grid row 2 holds the entry with file 2, the one the queries below look at.
    ui->grdStatus->setRow(2);
    antworten = {framework::dialog::Antwort::Ja};
    // The click on "Bearbeitet" does not return before the note prompt is answered. The reply is
    // therefore queued first and runs as soon as the prompt waits for input.
    QTimer::singleShot(0, form, [this] { ui->cmdNotizNein->click(); });
    ui->cmdBearbeitet->click();
    // Just the confirmation was asked; "Nein" to the note brings no further box.
    EXPECT_EQ(meldungen.size(), 1) << meldungen.join(QStringLiteral(" # ")).toStdString();
    EXPECT_EQ(abfrage(QStringLiteral(
                          "SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = 2"))
                  .value(0)
                  .toString(),
        QStringLiteral("B"));
    // The mark appears in the grid at once, without a new evaluation. The lists themselves still
    // rest on the old one, so the dialog remembers that a check is needed.
    EXPECT_EQ(ui->grdStatus->TextMatrix(2, 4), QStringLiteral(" -- Ja --"));
    EXPECT_TRUE(form->mbÜberprüfenNötig);
}

/// "Abbrechen" in the note prompt writes nothing; "Ja" with a blank note sets the file processed
/// without a note line and logs the status it left, with the status's description; a file that
/// is processed already is written again without a second log entry.
TEST_F(Systemstatus, DateiBearbeitetAbbrechenLeereNotizUndProtokoll)
{
    starten();
    ASSERT_TRUE(form);
    form->reihe(QStringLiteral("DateiKP"))->knopf[0]->click();
    ui->grdStatus->setRow(2);
    // Reads the database anew at each call, so the test sees what was written and not what the
    // dialog holds.
    const auto status = [] {
        return abfrage(
            QStringLiteral("SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = 2"))
            .value(0)
            .toString();
    };
    // The log entries for this one file. Differences are compared, not totals, because the demo
    // may already have some.
    const auto einträge = [] {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND \"ObjektTyp\" = 8 "
                                      "AND \"ObjektNr\" = 2"))
            .value(0)
            .toInt();
    };
    const QString vorher = status();
    // A file that is processed already would get no log entry, and the whole sequence would prove
    // nothing.
    ASSERT_NE(vorher, QStringLiteral("B"));
    const int protokolle = einträge();

    antworten = {framework::dialog::Antwort::Ja};
    // The confirmation was answered with Yes, so leaving at the note prompt is what stops the
    // action: status and log stay untouched and the prompt is closed.
    QTimer::singleShot(0, form, [this] { ui->cmdNotizAbbrechen->click(); });
    ui->cmdBearbeitet->click();
    EXPECT_EQ(status(), vorher);
    EXPECT_EQ(einträge(), protokolle);
    EXPECT_FALSE(ui->frmNotiz->isVisibleTo(form));

    antworten = {framework::dialog::Antwort::Ja};
    QTimer::singleShot(0, form, [this] {
        // A note of blanks counts as none although it is saved with the button for a note.
        ui->txtNotiz->setText(QStringLiteral("   "));
        ui->cmdNotizSpeichern->click();
    });
    ui->cmdBearbeitet->click();
    EXPECT_EQ(status(), QStringLiteral("B"));
    ASSERT_EQ(einträge(), protokolle + 1);
    // The newest entry comes first, so the query's first row is the one just written.
    const QString meldung = abfrage(QStringLiteral("SELECT \"Meldung\" FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND "
                                                   "\"ObjektNr\" = 2 ORDER BY \"Nummer\" DESC"))
                                .value(0)
                                .toString();
    // The entry keeps the status letter the file had, followed by its description. The letter
    // comes from the value read before the change.
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Status '") + vorher + QStringLiteral(" :  ")))
        << meldung.toStdString();
    EXPECT_TRUE(meldung.endsWith(QStringLiteral("' auf bearbeitet geändert von Benutzer:ADMIN")))
        << meldung.toStdString();
    // A file without a hint text gives an empty string here, which fits the expectation as well:
    // what matters is that no heading for an added note was written.
    const QString hinweis
        = abfrage(QStringLiteral("SELECT t.\"Text\" FROM \"DateiKommunikationsPartner\" d JOIN "
                                 "\"Texte\" t ON t.\"Nummer\" = d.\"HinweisText\" WHERE d.\"Nummer\" = 2"))
              .value(0)
              .toString();
    EXPECT_FALSE(hinweis.contains(QStringLiteral("-- Anhang --"))) << hinweis.toStdString();

    // Third pass, now on a processed file. The confirmation and the prompt come as before, but the
    // log keeps its single new entry.
    ui->grdStatus->setRow(2);
    antworten = {framework::dialog::Antwort::Ja};
    QTimer::singleShot(0, form, [this] { ui->cmdNotizNein->click(); });
    ui->cmdBearbeitet->click();
    EXPECT_EQ(einträge(), protokolle + 1);
}

// Messages set to processed with a note: the note goes below the note each message has, kept as
// one text as the message list's note form writes it, and the system note says what was done.
TEST_F(Systemstatus, NachrichtenAufBearbeitetSetzenMitNotiz)
{
    starten();
    ASSERT_TRUE(form);
    // The messages the evaluation's lists name, each with a note of a colleague.
    std::vector<qint32> nachrichten;
    // Numbers far above the texts the server hands out.
    qint32 text = 900000;
    // Each message gets a note with its own number in it. If notes were mixed up between messages,
    // the comparison below would show it.
    for (qint32 n = 1; n <= 6; ++n) {
        abfrage(QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\") VALUES (?, ?)"),
            {++text, QStringLiteral("Notiz eines Kollegen zu %1.").arg(n)});
        // Status E and processing status 0: faulty and still open. The system note is 0, so
        // whatever is found there later was written by the action.
        abfrage(QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtStatus\", \"HinweisText\", "
                               "\"SystemHinweis\", \"BearbeitungsStatus\", \"Mandant\") VALUES (?, 'E', ?, 0, 0, 0)"),
            {n, text});
        nachrichten.push_back(n);
    }
    form->reihe(QStringLiteral("§301 Abs 1 SGB V"))->knopf[0]->click();
    ASSERT_EQ(spalte(3).value(0), QStringLiteral("Nachrichten -- fehlerhaft -- HEUTE --"));
    // The first row is the list entry of the faulty messages, which stands for several message
    // numbers at once.
    ui->grdStatus->setRow(1);
    antworten = {framework::dialog::Antwort::Ja};
    QTimer::singleShot(0, form, [this] {
        ui->txtNotiz->setText(QStringLiteral("Erledigt."));
        ui->cmdNotizSpeichern->click();
    });
    ui->cmdBearbeitet->click();

    int bearbeitet = 0;
    for (qint32 n : nachrichten) {
        // Outer joins, so a message still appears when one of its texts is missing. It then fails
        // on the text instead of vanishing from the test.
        QSqlQuery q
            = abfrage(QStringLiteral("SELECT n.\"BearbeitungsStatus\", t.\"Text\", s.\"Text\" FROM \"Nachricht\" n "
                                     "LEFT JOIN \"Texte\" t ON t.\"Nummer\" = n.\"HinweisText\" LEFT JOIN \"Texte\" s "
                                     "ON s.\"Nummer\" = n.\"SystemHinweis\" WHERE n.\"Nummer\" = ?"),
                {n});
        // Messages that the chosen row does not contain stay open and are passed over. The count
        // after the loop makes sure that at least one was processed.
        if (!q.isValid() || q.value(0).toInt() != 2)
            continue;
        ++bearbeitet;
        const QString notiz = q.value(1).toString();
        // The order is fixed: the colleague's note, the heading, the new note and a closing line
        // that starts with dashes. The old note must not be overwritten.
        EXPECT_TRUE(
            notiz.startsWith(QStringLiteral("Notiz eines Kollegen zu %1.\r\n-- Anhang --\r\nErledigt.\r\n-- ").arg(n)))
            << notiz.toStdString();
        EXPECT_TRUE(q.value(2).toString().contains(
            QStringLiteral("Bearbeitungsstatus geändert auf '2; Nachricht bearbeitet'.")))
            << n;
    }
    EXPECT_GT(bearbeitet, 0) << meldungen.join(QStringLiteral(" # ")).toStdString();
}

TEST_F(Systemstatus, KontextrahmenZeigtDieNummernDerZeile)
{
    // The maintenance user is asked whether to check the system status; he answers No.
    const QString frage = QStringLiteral("Systemstatus müsste überprüft werden!?");
    // Has to be set before the start, because the question comes up while the dialog opens. Any
    // other text gives no value here, so it is not answered in advance.
    vorabAntwort = [&frage](const QString& text) -> std::optional<qint32> {
        if (text == frage)
            return framework::dialog::Antwort::Nein;
        return std::nullopt;
    };
    starten(QStringLiteral("WARTUNG"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(ui->mnuWartung->menuAction()->isVisible());
    form->reihe(QStringLiteral("§301 Abs 1 SGB V"))->knopf[0]->click();
    bild(QStringLiteral("vimo_wartung"));
    // A right click below the rows takes the last row (the summary row); on the header row 1.
    form->grdStatus_RechtsKlick(100000);
    EXPECT_EQ(ui->grdStatus->Row(), ui->grdStatus->Rows() - 1);
    // A click on the header selects the first data row, as the actions of the frame need a row to
    // work on.
    form->grdStatus_RechtsKlick(10);
    EXPECT_EQ(ui->grdStatus->Row(), 1);
    EXPECT_TRUE(ui->frmKontext->isVisibleTo(form));
    // The frame opens at the pointer and stays inside the status frame; the maintenance user's
    // frame holds all eight items.
    form->grdStatus_RechtsKlick(10, 300);
    EXPECT_EQ(ui->frmKontext->Left(), ui->grdStatus->Left() + 300);
    // A pointer far to the right must not push the frame out of view. Its right edge stops 60
    // units before that of the surrounding frame.
    form->grdStatus_RechtsKlick(10, 1000000);
    EXPECT_EQ(ui->frmKontext->Left(), ui->fraStatus->Width() - ui->frmKontext->Width() - 60);
    EXPECT_GT(ui->frmKontext->Height(), ui->lblKontAbschließen->Top());
    bild(QStringLiteral("vimo_kontext"));
    // Raises the label's signal directly, as a click on it would. The numbers shown are those of
    // the row selected by the right click before.
    Q_EMIT ui->lblKontNummernObjekte->Click();
    // The maintenance user sees the expert view: the letter C (objects 1 and 2) comes first.
    EXPECT_EQ(ui->txtNummern->Text(), QStringLiteral("(1, 2)"));
    // Choosing an item closes the frame.
    EXPECT_FALSE(ui->frmKontext->isVisibleTo(form));
    ui->grdStatus->setRow(2);
    // Works on the current row even though the frame is closed. The numbers are those of the
    // status rows, not of the objects, so just the form of the bracket is checked.
    Q_EMIT ui->lblKontNummernVS->Click();
    EXPECT_TRUE(ui->txtNummern->Text().startsWith(QLatin1Char('(')));
    EXPECT_EQ(meldungen, QStringList {frage});
}

TEST_F(Systemstatus, EmailTexteFürFehlendeDateien)
{
    QStringList gezeigt;
    // Takes the place of the text window: the text goes into the list and nothing has to be closed
    // by hand.
    platform::ui::setTextHandler([&gezeigt](const QString&, const QString& text) { gezeigt << text; });
    starten();
    ASSERT_TRUE(form);
    // The button for the mail text appears with the list of the external gaps, so that list has to
    // be chosen first.
    form->reihe(QStringLiteral("DateiLückenKP"))->knopf[0]->click();
    ASSERT_TRUE(ui->cmdEmailText->isVisibleTo(form));
    ui->cmdEmailText->click();
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_TRUE(gezeigt.front().startsWith(QStringLiteral("EMPFÄNGER:\r\n")));
    // The line end is part of the comparison: the subject must follow directly below its heading.
    // emailTexte() is tested for the same layout with made-up gaps.
    EXPECT_TRUE(gezeigt.front().contains(QStringLiteral("BETREFF:\r\nDateilücken für IK 260100013; ")));
}

TEST_F(Systemstatus, RegelnUndBenutzervorgabenBleibenGespeichert)
{
    starten();
    ASSERT_TRUE(form);
    ui->mnuVimoRegeln->trigger();
    frmVimoRegeln* regeln = form->regelnForm();
    ASSERT_TRUE(regeln);
    auto* g = regeln->ui->grdStatus;
    // 0 is the header row and thus means not found, since the search starts at row 1.
    int zeile = 0;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 2) == QLatin1String("Zertifikat"))
            zeile = r;
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(g->TextMatrix(zeile, 5), QStringLiteral("anzeigen"));
    // A click in column 5 switches the rule between shown and suppressed. Column 6 marks the
    // change as not yet saved.
    regeln->grdStatus_Click(zeile, 5);
    EXPECT_EQ(g->TextMatrix(zeile, 6), QStringLiteral(" x "));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    regeln->ui->cmdSpeichernStatus->click();
    // The form stands on all clients, so the general rule in column 4 and the rule of the
    // selection in column 5 are the same one. Both follow after saving.
    EXPECT_EQ(g->TextMatrix(zeile, 4), QStringLiteral("unterdrückt"));
    EXPECT_EQ(g->TextMatrix(zeile, 5), QStringLiteral("unterdrückt"));
    EXPECT_EQ(
        meldungen, QStringList {QStringLiteral("Regeln für den Mandanten\r\n<alle Mandanten>\r\nwurden gespeichert.")});
    regeln->show();
    regeln->ui->sstObjekt->setTab(1);
    regeln->grab().save(QDir::tempPath() + QStringLiteral("/vimo_regeln.png"));
    regeln->ui->sstObjekt->setTab(0);
    regeln->grab().save(QDir::tempPath() + QStringLiteral("/vimo_vorgaben.png"));

    // Two of the user's settings are ticked and a third is left alone, so the later check also
    // shows that they are not mixed up.
    regeln->ui->chkNurAdmin->setValue(1);
    regeln->ui->chkVimoAufrufen->setValue(1);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    regeln->ui->cmdSpeichern->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Einstellungen für den Benutzer wurden gespeichert!")});
    // The settings are checked in a newly opened dialog, which proves that they were stored and
    // not just kept in the form.
    this->schließen();
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->gbNurAdmin);
    EXPECT_TRUE(form->gbVimoAufrufen);
    EXPECT_FALSE(form->gbNurFachlich);
}

TEST_F(Systemstatus, VerzeichnisNurAusEinfachenNamen)
{
    // The base path works with and without a trailing slash: this one has none, those below have
    // one, and the result has a single slash at each joint.
    EXPECT_EQ(frmDialog::VerzeichnisPfad(QStringLiteral("/opt/ts"), QStringLiteral("260100013"), QStringLiteral("DTA")),
        QStringLiteral("/opt/ts/Inhauspartner/TS_260100013/DTA/"));
    // Names are put into the path only when they are plain. One that contains a slash or a blank,
    // or is empty, gives an empty path, since it would lead to another directory than the one
    // meant.
    for (const char* typ : {"../etc", "a/b", "", "x y"})
        EXPECT_TRUE(
            frmDialog::VerzeichnisPfad(QStringLiteral("/opt/ts/"), QStringLiteral("260100013"), QString::fromUtf8(typ))
                .isEmpty())
            << typ;
    // The same rule holds for the institution number, not just for the type.
    EXPECT_TRUE(
        frmDialog::VerzeichnisPfad(QStringLiteral("/opt/ts/"), QStringLiteral("26010/013"), QStringLiteral("DTA"))
            .isEmpty());
}

// Finds a rule by type and by the beginning of its status text, so "E :" is enough for "E :
// fehlerhaft". An empty status takes the first row of the type. The result 0 is the header row and
// means that there is none.
int regelZeile(platform::ui::Grid* g, const QString& typ, const QString& status)
{
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 2) == typ && g->TextMatrix(r, 3).startsWith(status))
            return r;
    return 0;
}

/// The installation's key directory of the message statuses (the demo has none).
void nachrichtStatusVerzeichnisAnlegen()
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    // The first element is left missing, and so is that of each entry, so the values begin at
    // index 1.
    SafeArray werte = SafeArray::of({Variant::missing()});
    // S, C and F are entered too, although they get no rule. Only then does their absence from the
    // form prove that they are left out on purpose.
    for (const auto& [teil, bezeichnung] : {std::pair {"C", "geprüft"},
             std::pair {"E", "fehlerhaft"},
             std::pair {"F", "Papierverfahren"},
             std::pair {"H", "angehalten"},
             std::pair {"M", "verändert"},
             std::pair {"S", "abgegrenzt"}})
        werte.append(Variant(SafeArray::of({Variant::missing(),
            Variant(QString::fromUtf8(teil)),
            Variant(false),
            Variant(QString()),
            Variant(QString()),
            Variant(QString()),
            Variant(QString::fromUtf8(bezeichnung))})));
    // Written past the dialog, straight into the test server's database. The number comes from the
    // server's own counter, so it cannot collide with one it hands out later.
    auto& db = platform::server::Server::instanz().db();
    db.ausführen(
        QStringLiteral("INSERT INTO \"SchluesselVerzeichnis\" (\"Nummer\", \"Kennung\", \"SchlüsselPosition\", "
                       "\"SchlüsselLänge\", \"Bezeichnung\", \"Werte\") VALUES (?, 'NachrichtStatus', 1, 1, "
                       "'Nachrichtenstatus', ?)"),
        {qlonglong(db.neueNummer(QStringLiteral("SchluesselVerzeichnis"))),
            platform::automation::serialize(Variant(werte))});
}

TEST_F(Systemstatus, RegelnEinesMandantenJedeZeileGeschrieben)
{
    // Must come before the form is opened: the rows for the message statuses are made from this
    // directory.
    nachrichtStatusVerzeichnisAnlegen();
    starten();
    ASSERT_TRUE(form);
    ui->mnuVimoRegeln->trigger();
    frmVimoRegeln* regeln = form->regelnForm();
    ASSERT_TRUE(regeln);
    regeln->show();
    auto* g = regeln->ui->grdStatus;
    int mandant = -1;
    for (int i = 0; i < regeln->ui->cmbMandant->ListCount(); ++i)
        if (regeln->ui->cmbMandant->List(i).startsWith(QStringLiteral("260100013")))
            mandant = i;
    ASSERT_GE(mandant, 0);
    // Choosing the client loads its rules. Column 4 keeps the general rule, and column 5 now
    // belongs to the client, as its heading says.
    regeln->ui->cmbMandant->setListIndex(mandant);
    EXPECT_EQ(g->TextMatrix(0, 5), QStringLiteral("Regel für IK 260100013"));
    // Every status but S, C and F has its row.
    EXPECT_GT(regelZeile(g, QStringLiteral("Nachrichten"), QStringLiteral("E :  fehlerhaft")), 0);
    EXPECT_GT(regelZeile(g, QStringLiteral("Nachrichten"), QStringLiteral("H :  angehalten")), 0);
    EXPECT_GT(regelZeile(g, QStringLiteral("Nachrichten"), QStringLiteral("M :  verändert")), 0);
    for (const char* ohne : {"S :", "C :", "F :"})
        EXPECT_EQ(regelZeile(g, QStringLiteral("Nachrichten"), QString::fromUtf8(ohne)), 0) << ohne;

    // Sent error messages are suppressed for all clients: the client's column stays as it is.
    const int senden = regelZeile(g, QStringLiteral("FEHL"), QStringLiteral("Senden"));
    ASSERT_GT(senden, 0);
    EXPECT_EQ(g->TextMatrix(senden, 4), QStringLiteral("unterdrückt"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    regeln->grdStatus_Click(senden, 5);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Regel Nr.") + QString::number(senden)
            + QStringLiteral(
                " darf nur geändert werden,\r\nwenn \"Regel für ALLE MANDANTEN\"\r\nauf >anzeigen< steht!")});
    EXPECT_TRUE(g->TextMatrix(senden, 6).isEmpty());
    EXPECT_FALSE(regeln->ui->cmdSpeichernStatus->isEnabled());

    // A change dropped by switching the client with No.
    const int zeile = regelZeile(g, QStringLiteral("Nachrichten"), QStringLiteral("E :"));
    ASSERT_GT(zeile, 0);
    regeln->grdStatus_Click(zeile, 5);
    EXPECT_EQ(g->TextMatrix(zeile, 5), QStringLiteral("unterdrückt"));
    EXPECT_TRUE(regeln->ui->cmdSpeichernStatus->isEnabled());
    meldungen.clear();
    // No drops the pending change. The switch to the other client goes through all the same.
    antworten = {framework::dialog::Antwort::Nein};
    // Any other client will do; the choice avoids setting the index that is already selected.
    regeln->ui->cmbMandant->setListIndex(mandant == 0 ? 1 : 0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Sollen die Änderungen an den Regel für\r\n260100013")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("\r\ngespeichert werden?")));
    meldungen.clear();
    // Nothing is pending now, so going back asks nothing, and the row shows the stored rule again.
    regeln->ui->cmbMandant->setListIndex(mandant);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(g->TextMatrix(zeile, 5), QStringLiteral("anzeigen"));
    const auto anzahl = [](const char* bedingung) {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"VerarbeitungsRegel\" WHERE \"IK\" = '260100013' AND ")
            + QString::fromUtf8(bedingung))
            .value(0)
            .toInt();
    };
    // Neither the clicks nor the dropped change have written anything for this client. The counts
    // further down start from zero.
    EXPECT_EQ(anzahl("1 = 1"), 0);

    // Saved: every row is written for the client, the changed one suppressed.
    regeln->grdStatus_Click(zeile, 5);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    regeln->ui->cmdSpeichernStatus->click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Regeln für den Mandanten\r\n") + regeln->ui->cmbMandant->Text()
            + QStringLiteral("\r\nwurden gespeichert.")});
    int nachrichten = 0;
    // The number of message rows depends on the directory, so it is counted from the form and not
    // fixed in the test.
    for (int r = 1; r < g->Rows(); ++r)
        nachrichten += g->TextMatrix(r, 2) == QLatin1String("Nachrichten");
    ASSERT_GT(nachrichten, 1);
    // Each message row of the form is stored twice, once for NTV and once for NTV-FHL.
    EXPECT_EQ(anzahl("\"Typ\" = 'NTV'"), nachrichten);
    EXPECT_EQ(anzahl("\"Typ\" = 'NTV-FHL'"), nachrichten);
    // Two come from the changed status E, one for each message type. The third is the sent error
    // messages: the general suppression is written for the client as well, although the client's
    // own rule could not be clicked.
    EXPECT_EQ(anzahl("\"RegelService\" = ';unterdrückt;'"), 3);
    EXPECT_EQ(
        anzahl("\"RegelService\" = ';unterdrückt;' AND \"AusprägungStand\" = 'E' AND \"Typ\" IN ('NTV', 'NTV-FHL')"),
        2);
    EXPECT_EQ(anzahl("\"RegelService\" = ';unterdrückt;' AND \"Typ\" = 'FEHL' AND \"Richtung\" = 'S'"), 1);
    EXPECT_EQ(anzahl("\"Typ\" IN ('DateiLückenKP', 'DateiLückenIP', 'Zertifikat', 'FEHL')"), 5);
    // Read again from the server.
    EXPECT_EQ(g->TextMatrix(zeile, 5), QStringLiteral("unterdrückt"));
    EXPECT_TRUE(g->TextMatrix(zeile, 6).isEmpty());
}

TEST_F(Systemstatus, AuskunftÄndertKeineRegeln)
{
    starten(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    // Only users of all clients are offered the rules.
    EXPECT_FALSE(ui->mnuVimoRegeln->isVisible());
    // The form is reached although the menu item is hidden, so the checks inside the form are
    // tested on their own.
    meldungen.clear();
    ui->mnuVimoRegeln->trigger();
    frmVimoRegeln* regeln = form->regelnForm();
    ASSERT_TRUE(regeln);
    auto* g = regeln->ui->grdStatus;
    const int zeile = regelZeile(g, QStringLiteral("Zertifikat"), QString());
    ASSERT_GT(zeile, 0);
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    // The click is refused with a message, the rule keeps its value and there is nothing to save.
    regeln->grdStatus_Click(zeile, 5);
    EXPECT_EQ(g->TextMatrix(zeile, 5), QStringLiteral("anzeigen"));
    EXPECT_FALSE(regeln->ui->cmdSpeichernStatus->isEnabled());
    EXPECT_FALSE(regeln->ui->chkVimoAufrufen->isEnabled());
    regeln->ui->sstObjekt->setTab(0);
    regeln->ui->sstObjekt->setTab(1);
    // Raises the signal of a tab change while tab 1 is in front. The form goes back to tab 0 and
    // gives the reason in the second message.
    Q_EMIT regeln->ui->sstObjekt->Click(0);
    EXPECT_EQ(regeln->ui->sstObjekt->Tab(), 0);
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Sie haben keine Berechtigung Service zu ändern."),
            QStringLiteral("Sie haben keine Berechtigung Service anzuzeigen.")}));
}

TEST_F(Systemstatus, DauerauftragZurückgesetztDannZeileAbgeschlossen)
{
    starten();
    ASSERT_TRUE(form);
    // The demo's status row for this standing order. The method under test takes the number of the
    // status row and finds the standing order through it.
    const int zeile = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"VerarbeitungsStatus\" WHERE \"Typ\" = "
                                             "'Dauerauftrag' AND \"Ausprägung1\" = 'TAGESABSCHLUSS'"))
                          .value(0)
                          .toInt();
    ASSERT_GT(zeile, 0);
    // The standing order's last run failed.
    abfrage(QStringLiteral("UPDATE \"Dauerauftrag\" SET \"StatusService\" = 3 WHERE \"Kennung\" = 'TAGESABSCHLUSS'"));
    const auto statusService = [] {
        return abfrage(
            QStringLiteral("SELECT \"StatusService\" FROM \"Dauerauftrag\" WHERE \"Kennung\" = 'TAGESABSCHLUSS'"))
            .value(0)
            .toInt();
    };
    const auto abgeschlossen = [zeile] {
        return abfrage(
            QStringLiteral("SELECT \"IstAbgeschlossen\" FROM \"VerarbeitungsStatus\" WHERE \"Nummer\" = ?"), {zeile})
            .value(0)
            .toBool();
    };
    // 1 is the state the action is to restore, so it must not be there already.
    ASSERT_NE(statusService(), 1);
    // No leaves everything as it is.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Nein};
    // Called with the row number directly, without the way through list and context frame.
    form->DauerauftragBearbeitetSetzen(zeile, true);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Sollen der Dauerauftrag 'TAGESABSCHLUSS'\r\nauf bearbeitet gesetzt werden?")});
    EXPECT_NE(statusService(), 1);
    // Yes: the standing order is in order again; its status row stays open.
    antworten = {framework::dialog::Antwort::Ja};
    // The first Yes repairs the standing order and goes no further. Closing the row takes a second
    // call, so the two states are checked one after the other.
    form->DauerauftragBearbeitetSetzen(zeile, true);
    EXPECT_EQ(statusService(), 1);
    EXPECT_FALSE(abgeschlossen());
    // Once it is in order, the status row is closed.
    antworten = {framework::dialog::Antwort::Ja};
    form->DauerauftragBearbeitetSetzen(zeile, true);
    EXPECT_TRUE(abgeschlossen());
    // The maintenance user is not asked.
    abfrage(QStringLiteral("UPDATE \"Dauerauftrag\" SET \"StatusService\" = 3 WHERE \"Kennung\" = 'TAGESABSCHLUSS'"));
    form->mbWartung = true;
    meldungen.clear();
    form->DauerauftragBearbeitetSetzen(zeile, true);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // The standing order had failed again, so this call is once more the first of the two steps,
    // now without a question.
    EXPECT_EQ(statusService(), 1);
}

TEST_F(Systemstatus, AbschließenZähltDieGeschlossenenZeilen)
{
    starten();
    ASSERT_TRUE(form);
    // The right clicks and the closing below work on the list in front, so it has to be the one
    // that offen() counts.
    ASSERT_EQ(form->msListenTyp, QStringLiteral("DateiIP"));
    const auto offen = [] {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"VerarbeitungsStatus\" WHERE \"Typ\" = 'DateiIP' AND "
                                      "NOT \"IstAbgeschlossen\""))
            .value(0)
            .toInt();
    };
    ASSERT_EQ(offen(), 1);
    EXPECT_TRUE(ui->lblKontAbschließen->isEnabled());
    // No leaves the row open.
    form->grdStatus_RechtsKlick(10);
    ASSERT_EQ(ui->grdStatus->Row(), 1);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Nein};
    Q_EMIT ui->lblKontAbschließen->Click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Soll der ausgewählte Eintrag abgeschlossen werden?")});
    EXPECT_EQ(offen(), 1);
    // Yes closes it.
    form->grdStatus_RechtsKlick(10);
    meldungen.clear();
    // Two replies: one for the question and one for the box that reports the number of closed
    // rows.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    Q_EMIT ui->lblKontAbschließen->Click();
    // Stops here if the report is missing, because the next line reads the second message.
    ASSERT_GE(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("1 Eintrag wurde auf abgeschlosssen gesetzt."));
    EXPECT_EQ(offen(), 0);
    // A closed row without suppressed problems counts nothing.
    form->grdStatus_RechtsKlick(10);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    Q_EMIT ui->lblKontAbschließen->Click();
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Soll der ausgewählte Eintrag abgeschlossen werden?"),
            QStringLiteral("0 Einträge wurden auf abgeschlosssen gesetzt.")}));
    // One that still has suppressed problems is marked as not current.
    const auto aktuell = [] {
        // The second mark of a row beside IstAbgeschlossen. It decides the case of a row that is
        // closed already.
        return abfrage(QStringLiteral("SELECT \"IstAktuell\" FROM \"VerarbeitungsStatus\" WHERE \"Typ\" = 'DateiIP'"))
            .value(0)
            .toBool();
    };
    ASSERT_TRUE(aktuell());
    // The row is closed by now. With one suppressed problem it can still be taken out, so the
    // report counts 1 again where it counted 0 just before.
    abfrage(QStringLiteral("UPDATE \"VerarbeitungsStatus\" SET \"AnzahlUnterdrückt\" = 1 WHERE \"Typ\" = 'DateiIP'"));
    form->grdStatus_RechtsKlick(10);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    Q_EMIT ui->lblKontAbschließen->Click();
    ASSERT_GE(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("1 Eintrag wurde auf abgeschlosssen gesetzt."));
    EXPECT_FALSE(aktuell());
}

TEST_F(Systemstatus, AuskunftSchließtNichtsAb)
{
    // A user with read access alone. The item is locked in the frame, so the sequence of the test
    // above cannot begin for this user.
    starten(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->lblKontAbschließen->isEnabled());
}

} // namespace

namespace
{

TEST_F(Systemstatus, FilterlisteZeigtNurMandantenMitProblemen)
{
    starten();
    ASSERT_TRUE(form);
    // The form has to be shown because a key press is sent to the filter list later, which needs
    // the focus for it.
    form->show();
    ui->cmdMandantFilter->click();
    // The filter list takes the place of its button and of the refresh button; leaving the filter
    // brings the filter button back.
    EXPECT_TRUE(ui->cmbMandantFilter->isVisibleTo(form));
    EXPECT_FALSE(ui->cmdMandantFilter->isVisibleTo(form));
    EXPECT_FALSE(ui->cmdAktualisieren->isVisibleTo(form));
    ASSERT_GE(ui->cmbMandantFilter->ListCount(), 1);
    // Every entry is a client with its problem counts; the rows carry their codes.
    for (int i = 0; i < ui->cmbMandantFilter->ListCount(); ++i)
        EXPECT_TRUE(ui->cmbMandantFilter->List(i).contains(QStringLiteral("  --  "))) << i;
    EXPECT_EQ(form->reihe(QStringLiteral("DateiIP"))->knopf[0]->Caption(), QStringLiteral("Datei Krankenhaus  -  DKH"));
    // The first entry is shown: the client list stands on that client.
    const QString ik = ui->cmbMandantFilter->List(0).left(9);
    EXPECT_EQ(ui->cmbMandant->Text().left(9), ik);
    // Enter in the filter list shows the chosen client, after the client list was moved away.
    ui->cmbMandant->setListIndex(0);
    ui->cmbMandantFilter->setListIndex(0);
    ui->cmbMandantFilter->setFocus();
    QTest::keyClick(ui->cmbMandantFilter, Qt::Key_Return);
    EXPECT_EQ(ui->cmbMandant->Text().left(9), ik);
    // "X" returns to all clients and to the captions without codes.
    ui->cmdSelektionLöschen->click();
    EXPECT_FALSE(ui->cmbMandantFilter->isVisibleTo(form));
    EXPECT_TRUE(ui->cmdMandantFilter->isVisibleTo(form));
    // Index 0 is the entry for all clients, so leaving the filter also lifts the restriction on
    // the lists.
    EXPECT_EQ(ui->cmbMandant->ListIndex(), 0);
    EXPECT_EQ(form->reihe(QStringLiteral("DateiIP"))->knopf[0]->Caption(), QStringLiteral("Datei Krankenhaus"));
}

} // namespace

namespace
{

TEST_F(Systemstatus, WartungsmenüUndInfoAuswertung)
{
    QStringList gezeigt;
    // Title and text are kept as one string with a bar between them. A comparison that begins with
    // the bar thus tests the very start of the text.
    platform::ui::setTextHandler(
        [&gezeigt](const QString& titel, const QString& text) { gezeigt << titel + "|" + text; });
    // A standing order the installation lacks is named and nothing starts.
    starten(QStringLiteral("WARTUNG"));
    ASSERT_TRUE(form);
    // Deleted after the start, so the menu item must look the standing order up at the moment it
    // is used. The comparison in capitals finds the row however its name is spelled.
    abfrage(QStringLiteral("DELETE FROM \"Dauerauftrag\" WHERE UPPER(\"Kennung\") = 'NEGATIVLISTEASV'"));
    EXPECT_TRUE(ui->mnuWartung->menuAction()->isVisible());
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->mnuNegativListeASV->trigger();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Der Dauerauftrag 'NegativlisteASV' kann nicht ausgeführt werden,\r\nweil nicht "
                                    "vorhanden!")})
        << meldungen.join('|').toStdString();
    // The information text, with the maintenance block for the maintenance user.
    ui->mnuInformation->trigger();
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_TRUE(gezeigt[0].startsWith(QStringLiteral("Info zum Systemstatus-Dialog")));
    EXPECT_TRUE(
        gezeigt[0].contains(QStringLiteral("|Basis für die zeitliche Zuordnung von Dateien und Nachrichten:\r\n")));
    EXPECT_TRUE(gezeigt[0].contains(QStringLiteral("rückwirkend von heute -18h ermittelt\r\n")));
    // Checked at the very end of the text, because the maintenance block is appended as the last
    // part.
    EXPECT_TRUE(
        gezeigt[0].endsWith(QStringLiteral("\r\n- Nur bei Echt-VerzeichnsseIP erfolgt eine Sicherheitsabfrage.")));
}

TEST_F(Systemstatus, InfoAuswertungOhneWartungsblock)
{
    QStringList gezeigt;
    platform::ui::setTextHandler([&gezeigt](const QString&, const QString& text) { gezeigt << text; });
    starten();
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->mnuWartung->menuAction()->isVisible());
    ui->mnuInformation->trigger();
    ASSERT_EQ(gezeigt.size(), 1);
    // For other users the text ends with this sentence, where the maintenance block would follow.
    // The check below makes sure that none of it stands elsewhere.
    EXPECT_TRUE(gezeigt[0].endsWith(QStringLiteral("(täglich 13:30) generiert bzw. aktualisiert.")));
    EXPECT_FALSE(gezeigt[0].contains(QStringLiteral("WARTUNG")));
}

} // namespace
