// SPDX-License-Identifier: GPL-3.0-or-later
// The form with the shared message list: its set-up, the previous systems, the note frame, the
// copy of the message and the refresh of the stored header, through the form's controls.
#include "eln_fixture.h"
#include "framework/dialog/nachricht_status.h"
#include "platform/ui/toolbar.h"

#include <QAction>

namespace elntest
{

namespace
{
// Plays a user's session on the form: each case stores a demo message, opens the form on it, works
// the toolbar, lists and buttons, and then compares the controls with the stored row. Questions
// and refusals run through two shared lists of the fixture: answers are queued in antworten before
// the action that asks, and texts shown are collected in meldungen, which is cleared first where a
// case checks its exact content. Toolbar actions are triggered by their key, so a hidden one can
// be reached as well.
void taste(Ui::frmDialog* ui, const char* schlüssel)
{
    ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel))->action()->trigger();
}
} // namespace

TEST_F(ElnAbr, NachrichtenlisteUndVorsystem)
{
    const qint32 nr = demoNachricht();
    öffnen(nr);
    // Row 0 of the grid is the heading row, so the titles can be checked whatever messages the
    // list holds.
    EXPECT_EQ(ui->grdNachrichten->Cols(), 13);
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(0, 1), QStringLiteral("Kostenträger"));
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(0, 7), QStringLiteral("Info"));
    // Every previous system behind the default entry; the label names the default system.
    ASSERT_EQ(ui->cmbVorsystem->ListCount(), 3);
    EXPECT_EQ(ui->cmbVorsystem->List(0), QStringLiteral("<Default System>"));
    EXPECT_EQ(ui->cmbVorsystem->List(2), QStringLiteral("2; Manuelle Erfassung"));
    EXPECT_EQ(ui->cmbVorsystem->ListIndex(), 0);
    EXPECT_EQ(ui->lblVorsystem->Caption(), QStringLiteral("KIS : Krankenhausinformationssystem"));
    EXPECT_FALSE(ui->lblVorsystem->isHidden());
    // The chosen system is stored with the message and shown when it is read again.
    V::ModusÄndernSetzen();
    // Entry 2 reads "2; Manuelle Erfassung", and the number before the semicolon is what the row
    // must hold after the save.
    ui->cmbVorsystem->setListIndex(2);
    // click() runs its handler before it returns, so the answers must be queued by then, in the
    // order in which they are used up.
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(platform::automation::toLong(gelesen(nr, "Vorsystem")), 2) << meldungen.join('\n').toStdString();
    // Reading again replaces what the controls still hold from the input, so the next two checks
    // see the stored system.
    form->ObjektLesen();
    EXPECT_EQ(ui->cmbVorsystem->Text(), QStringLiteral("2; Manuelle Erfassung"));
    EXPECT_EQ(ui->lblVorsystem->Caption(), QStringLiteral("KIS : Manuelle Erfassung"));
}

TEST_F(ElnAbr, OhneÄnderungsrechtFehlenDieSchreibendenAktionen)
{
    // The second argument opens the form as AUSKUNFT, under which the writing actions must be
    // missing.
    öffnen(demoNachricht(), QStringLiteral("AUSKUNFT"));
    for (const char* schlüssel : {"Anlegen", "Ändern", "Löschen", "NachrichtKopie", "Export", "Prüfen", "FachPrüfen"})
        EXPECT_FALSE(ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel))->action()->isVisible()) << schlüssel;
    // BearbeitungsStatus stays visible without the right to change, so saving in its frame needs a
    // refusal of its own.
    for (const char* schlüssel : {"Anzeigen", "Drucken", "aktualisieren", "BearbeitungsStatus", "Hilfe"})
        EXPECT_TRUE(ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel))->action()->isVisible()) << schlüssel;
    EXPECT_FALSE(ui->mnuObjektÄndern->isVisible());
    EXPECT_FALSE(ui->mnuObjektLöschen->isVisible());
    EXPECT_FALSE(ui->mnuObjektExportieren->isVisible());
    // The copy refuses all the same when it is called.
    auto anzahlNachrichten
        = [] { return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).value(0).toInt(); };
    const qint32 vorher = anzahlNachrichten();
    meldungen.clear();
    antworten = {A::OK};
    // The action is hidden here, yet the trigger still reaches its handler; the refusal therefore
    // has to come from the copy itself and not from the toolbar.
    taste(ui, "NachrichtKopie");
    EXPECT_EQ(anzahlNachrichten(), vorher);
    // The whole list is compared, so a second message would fail as well; that is why it was
    // emptied after the form had opened.
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu kopieren!")});
}

TEST_F(ElnAbr, NotizUndBearbeitungsstatus)
{
    const qint32 nr = demoNachricht();
    öffnen(nr);
    EXPECT_TRUE(ui->imgNotizVorhanden->isHidden());
    EXPECT_FALSE(ui->imgKeineNotiz->isHidden());
    // isVisibleTo asks whether the frame would show with the form, independent of whether the form
    // itself is on the screen.
    EXPECT_FALSE(ui->frmBearbeitungsStatus->isVisibleTo(form));
    taste(ui, "BearbeitungsStatus");
    ASSERT_TRUE(ui->frmBearbeitungsStatus->isVisibleTo(form));
    ASSERT_EQ(ui->cmbBearbeitungsStatus->ListCount(), 3);
    EXPECT_EQ(ui->cmbBearbeitungsStatus->Text(), QStringLiteral("0; nicht bearbeitet"));
    ui->cmbBearbeitungsStatus->setListIndex(1);
    ui->txtBearbeitungsStatus->setText(QStringLiteral("Rückfrage bei der Pflegekasse"));
    // The buttons of the frame form a row of controls: 0 saves status and note, 1 deletes the
    // note, 2 closes the frame.
    ui->cmdBearbeitungsStatus_0->click();
    EXPECT_FALSE(ui->frmBearbeitungsStatus->isVisibleTo(form));
    EXPECT_EQ(platform::automation::toLong(gelesen(nr, "BearbeitungsStatus")), 1);
    // The row holds the number of a long text, not the text; 0 means that there is no note, and
    // LangtextLesen fetches the words for a number.
    const Variant notiz = gelesen(nr, "HinweisText");
    ASSERT_GT(platform::automation::toLong(notiz), 0);
    // The save adds a line beginning with "-- " below the entered text. What follows that mark is
    // left unchecked, so the comparison stops there.
    EXPECT_TRUE(platform::automation::toText(D::LangtextLesen(notiz))
                    .startsWith(QStringLiteral("Rückfrage bei der Pflegekasse\r\n-- ")));
    EXPECT_FALSE(ui->imgNotizVorhanden->isHidden());
    EXPECT_TRUE(ui->imgKeineNotiz->isHidden());
    // A save of the message afterwards keeps the system note the status change went into.
    ändernUndSpeichern();
    const QString system = platform::automation::toText(D::LangtextLesen(gelesen(nr, "SystemHinweis")));
    EXPECT_TRUE(system.contains(QStringLiteral("Bearbeitungsstatus geändert auf '1; zur Wiedervorlage'.")))
        << system.toStdString();
    // Deleting the note after its question; the frame shows the stored note again first.
    V::ModusAnzeigenSetzen();
    taste(ui, "BearbeitungsStatus");
    EXPECT_TRUE(ui->txtBearbeitungsStatus->Text().startsWith(QStringLiteral("Rückfrage")));
    EXPECT_EQ(ui->cmbBearbeitungsStatus->ListIndex(), 1);
    meldungen.clear();
    antworten = {A::Ja};
    ui->cmdBearbeitungsStatus_1->click();
    // value(0) yields an empty string when no message came, so a missing question fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Soll der Hinweis zu dieser Nachricht gelöscht werden?"));
    EXPECT_EQ(platform::automation::toLong(gelesen(nr, "HinweisText")), 0);
    EXPECT_FALSE(ui->frmBearbeitungsStatus->isVisibleTo(form));
}

TEST_F(ElnAbr, NotizOhneÄnderungsrechtWirdNichtGespeichert)
{
    const qint32 nr = demoNachricht();
    öffnen(nr, QStringLiteral("AUSKUNFT"));
    taste(ui, "BearbeitungsStatus");
    // Entry 2 differs from the stored status 0, so a status written despite the refusal would show
    // below.
    ui->cmbBearbeitungsStatus->setListIndex(2);
    ui->txtBearbeitungsStatus->setText(QStringLiteral("erledigt"));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdBearbeitungsStatus_0->click();
    EXPECT_EQ(
        meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, die Notiz zur Nachricht zu ändern!")});
    EXPECT_EQ(platform::automation::toLong(gelesen(nr, "BearbeitungsStatus")), 0);
    EXPECT_EQ(platform::automation::toLong(gelesen(nr, "HinweisText")), 0);
    // Closing the frame needs no right.
    ui->cmdBearbeitungsStatus_2->click();
    EXPECT_FALSE(ui->frmBearbeitungsStatus->isVisibleTo(form));
}

TEST_F(ElnAbr, KopieDerNachricht)
{
    const qint32 nr = demoNachricht();
    öffnen(nr);
    auto anzahlNachrichten
        = [] { return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).value(0).toInt(); };
    const qint32 vorher = anzahlNachrichten();
    taste(ui, "NachrichtKopie");
    // This must hold before the next line: without a new row, the highest number would belong to a
    // message that already existed, and the later checks would look at the wrong one.
    ASSERT_EQ(anzahlNachrichten(), vorher + 1) << meldungen.join('\n').toStdString();
    const qint32 kopie = abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\"")).value(0).toInt();
    EXPECT_EQ(platform::automation::toText(gelesen(kopie, "NachrichtStatus")), QStringLiteral("M"));
    const Variant bindungen = gelesen(kopie, "Bindungen");
    ASSERT_TRUE(bindungen.isArray());
    // Element 1 of the bindings leads from the copy back to the message it was made from.
    EXPECT_EQ(platform::automation::toLong(bindungen.asArray().at(1)), nr);
    EXPECT_EQ(gelesen(kopie, "Segmente").asArray().upperBound(), gelesen(nr, "Segmente").asArray().upperBound());
    // The copy opens in its dialog.
    ASSERT_TRUE(messagetest::NachrichtenSitzung::zuletzt);
    ASSERT_FALSE(messagetest::NachrichtenSitzung::zuletzt->gestartet.empty());
    // The start arguments end with the number of the copy: for number 12 they would be " -P:-N12".
    EXPECT_EQ(messagetest::NachrichtenSitzung::zuletzt->gestartet.back().second,
        QStringLiteral(" -P:-N") + QString::number(kopie));
    // A save of the original afterwards keeps the note that it was copied.
    ändernUndSpeichern();
    const QString system = platform::automation::toText(D::LangtextLesen(gelesen(nr, "SystemHinweis")));
    EXPECT_TRUE(system.contains(QStringLiteral("Diese Nachricht wurde kopiert in Nachricht ") + QString::number(kopie)))
        << system.toStdString();
}

TEST_F(ElnAbr, AktualisierenZeigtDenGespeichertenKopf)
{
    const qint32 nr = demoNachricht();
    öffnen(nr);
    // The row is changed behind the form's back, so an "F" in the controls can come only from the
    // refresh and not from earlier input.
    abfrage(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'F' WHERE \"Nummer\" = ") + QString::number(nr));
    taste(ui, "aktualisieren");
    EXPECT_EQ(ui->txtStatusAnzeige_5->Text(), QStringLiteral("F"));
    // The refresh has to reach the shared header too, not just the controls, and the status text
    // must match the new code.
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("F"));
    EXPECT_EQ(ui->txtStatus->Text(), framework::dialog::kalVORITesDialog::NachrichtStatusText(QStringLiteral("F")));
    EXPECT_EQ(ui->txtStatusAnzeige_0->Text(), QString::number(nr));
}

} // namespace elntest
