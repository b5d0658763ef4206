// SPDX-License-Identifier: GPL-3.0-or-later
// The standing-order program headless against the stand-in in this process: start, search,
// create, change, start now, delete, the password marker and the rights.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dauerauftraege/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/automation/coerce.h"
#include "platform/ui/testing/screenshot.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

// Drives the real form through its buttons and boxes and compares the result with the messages
// shown and with the rows in the database. Each test starts the form with starten, after preparing
// database rows where it needs them. antworten holds the replies to the message boxes in the order
// they appear, and meldungen collects their texts. The helpers read the selection list, choose an
// order and query the server's database directly, bypassing the form.
class Dauerauftraege : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    // The entries keep the order of the combo and read "KENNUNG; Bezeichnung".
    QStringList einträge() const
    {
        QStringList e;
        for (int i = 0; i < ui->comKennung->count(); ++i)
            e << ui->comKennung->itemText(i);
        return e;
    }
    // Chooses an order the way a user does, through the list index of the combo.
    void wählen(const QString& kennung)
    {
        for (int i = 0; i < ui->comKennung->count(); ++i)
            if (ui->comKennung->itemText(i).startsWith(kennung + QStringLiteral(";"))) {
                ui->comKennung->setListIndex(i);
                return;
            }
        // FAIL leaves only this helper; the calling test is marked as failed but runs on.
        FAIL() << "nicht in der Liste: " << kennung.toStdString();
    }
    static platform::server::Datenbank& db() { return platform::server::Server::instanz().db(); }
    // Returns the first column of the first row as text. No row and a null value both give an
    // empty string, so a test for emptiness cannot tell them apart.
    static QString abfrage(const QString& sql)
    {
        QSqlQuery q = db().ausführen(sql);
        return q.next() ? q.value(0).toString() : QString();
    }
};

TEST_F(Dauerauftraege, StartZeigtDieAuftraegeVomTypDA)
{
    starten();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Dauerauftragspflege im Tessaro Server"));
    // Every standing order of the demo of that type, whatever else the demo holds; the locked one comes last.
    const QStringList e = einträge();
    // Compared as text because abfrage returns text; the expected count follows the demo data
    // instead of being fixed here.
    ASSERT_EQ(QString::number(e.size()),
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" WHERE \"Typ\" = 'DA'")))
        << e.join('|').toStdString();
    EXPECT_GT(e.size(), 1);
    EXPECT_TRUE(e.contains(QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN; Alle Nachrichtendateien senden")));
    // Covers the sort direction that ListeAuswählbarerObjekteÖffnen chooses from the first row.
    EXPECT_EQ(e.last(), QStringLiteral("FORMULARE_DRUCKEN; Formulare nachts drucken")) << "unlocked orders come first";
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    platform::ui::testing::saveScreenshot(form, QStringLiteral("dauerauftraege_start"));
}

TEST_F(Dauerauftraege, LesenZeigtDatensatzUndDruckerzeile)
{
    starten();
    wählen(QStringLiteral("FORMULARE_DRUCKEN"));
    EXPECT_EQ(ui->txtBezeichnung->Text(), QStringLiteral("Formulare nachts drucken"));
    EXPECT_EQ(ui->txtZeitberechnung->Text(), QStringLiteral("Stunde = 2"));
    EXPECT_EQ(ui->txtParameter->Text(), QStringLiteral("DR:PRN1"));
    EXPECT_TRUE(ui->optGesperrt_0->Value());
    EXPECT_EQ(ui->comService->Text(), QStringLiteral("FORMULARE_3011"));
    // isVisibleTo takes the parents below the form into account, so the page with the printer line
    // has to be the current one.
    ui->sstDauerauftrag->setTab(1);
    EXPECT_TRUE(ui->comDrucker->isVisibleTo(form));
    platform::ui::testing::saveScreenshot(form, QStringLiteral("dauerauftraege_parameter"));
    wählen(QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN"));
    // The service of this order has no printer line, so reading it must hide the combo that the
    // order before had shown.
    EXPECT_FALSE(ui->comDrucker->isVisibleTo(form));
    EXPECT_EQ(ui->txtLetzterZeitpunkt->Text().size(), 19);
}

TEST_F(Dauerauftraege, StartparameterSuchtDieKennung)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-NKP_ALLE_NACHRICHTENDATEI_SENDEN"));
    EXPECT_EQ(
        einträge(), (QStringList {QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN; Alle Nachrichtendateien senden")}));
    // Nothing was selected by the test: the single hit is read into the form by itself.
    EXPECT_EQ(ui->txtBezeichnung->Text(), QStringLiteral("Alle Nachrichtendateien senden"));
}

// The quotation mark has to stay inside the literal. If it ended the literal, the part with LIKE
// "%" would match the orders of the demo and the list would not be empty.
TEST_F(Dauerauftraege, StartparameterMitAnführungszeichenFindetNichts)
{
    // The identification is a literal of the condition, not a part of it.
    starten(QStringLiteral("ADMIN"), QStringLiteral("-NX\" OR Kennung LIKE \"%"));
    EXPECT_TRUE(einträge().isEmpty()) << einträge().join('|').toStdString();
}

// Saves in three attempts: the first stops at the missing Bezeichnung, the second at the differing
// confirmation, the third succeeds. A second order with the same identification is then refused.
TEST_F(Dauerauftraege, AnlegenPruefenUndSpeichern)
{
    starten();
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    ui->txtKennung->setText(QStringLiteral("neu_test"));
    // Ja answers the question asked before saving, OK closes the error message; that makes the two
    // messages counted below.
    antworten = {A::Ja, A::OK};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Die Bezeichnung muß gefüllt sein!"));
    // Cleared so that the next attempt is counted from zero.
    meldungen.clear();

    ui->txtBezeichnung->setText(QStringLiteral("Neuer Auftrag"));
    ui->txtStartzeitpunkt->setText(QStringLiteral("31.01.2026 06:00"));
    ui->txtZeitberechnung->setText(QStringLiteral("Wochentag = Montag Und Stunde = 6"));
    ui->txtParameter->setText(QStringLiteral("a\r\n\r\nb"));
    ui->txtPasswort_0->setText(QStringLiteral("geheim"));
    // The first password box differs from the empty comparison value of a new order, so the
    // confirmation is checked and fails.
    ui->txtPasswort_1->setText(QStringLiteral("anders"));
    antworten = {A::Ja, A::OK};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Das Passwort und die Bestätigung sind nicht indentisch!"));
    meldungen.clear();

    ui->txtPasswort_1->setText(QStringLiteral("geheim"));
    // One answer is enough now, since no error message follows the question.
    antworten = {A::Ja};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    // Typed as "neu_test", the order is found under "NEU_TEST".
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Passwort\" FROM \"Dauerauftrag\" WHERE \"Kennung\" = 'NEU_TEST'")),
        QStringLiteral("geheim"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Typ\" FROM \"Dauerauftrag\" WHERE \"Kennung\" = 'NEU_TEST'")),
        QStringLiteral("DA"));
    EXPECT_FALSE(
        abfrage(QStringLiteral("SELECT \"ZeitBerechnung\" FROM \"Dauerauftrag\" WHERE \"Kennung\" = 'NEU_TEST'"))
            .isEmpty());
    // The password box shows the server's marker, not the password.
    EXPECT_NE(ui->txtPasswort_0->Text(), QStringLiteral("geheim"));

    // The identification is taken.
    meldungen.clear();
    knopf(QStringLiteral("Anlegen"));
    ui->txtKennung->setText(QStringLiteral("NEU_TEST"));
    // Bezeichnung and start time must be valid here, because ObjektPrüfen looks for a duplicate
    // only after those checks.
    ui->txtBezeichnung->setText(QStringLiteral("Doppelt"));
    ui->txtStartzeitpunkt->setText(QStringLiteral("31.01.2026 06:00"));
    antworten = {A::Ja, A::OK};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."));
}

// The form sends the marker back when the password box is left alone; the stored value must
// survive that.
TEST_F(Dauerauftraege, ÄndernOhnePasswortBehältDasGespeicherte)
{
    // Set before the form starts, so that the record is read with a password in place.
    db().ausführen(QStringLiteral("UPDATE \"Dauerauftrag\" SET \"Passwort\" = 'alt' WHERE \"Kennung\" = "
                                  "'KP_ALLE_NACHRICHTENDATEI_SENDEN'"));
    starten();
    wählen(QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN"));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // Only this field changes, so the password box still equals m_letztesPasswort and no
    // confirmation is asked for.
    ui->txtBezeichnung->setText(QStringLiteral("Geändert"));
    antworten = {A::Ja};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Bezeichnung\" FROM \"Dauerauftrag\" WHERE \"Kennung\" = "
                                     "'KP_ALLE_NACHRICHTENDATEI_SENDEN'")),
        QStringLiteral("Geändert"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Passwort\" FROM \"Dauerauftrag\" WHERE \"Kennung\" = "
                                     "'KP_ALLE_NACHRICHTENDATEI_SENDEN'")),
        QStringLiteral("alt"));
}

TEST_F(Dauerauftraege, JetztAusfuehrenPlantDenAuftragEin)
{
    starten();
    wählen(QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN"));
    // Enabled means that the right, the number and a service are all present; without them the
    // click below would do nothing.
    ASSERT_TRUE(ui->cmdJetztStarten->isEnabled());
    // The line end after y must not count as a third, empty parameter. The text is never saved:
    // the start takes what stands in the box.
    ui->txtParameter->setText(QStringLiteral("x\r\ny\r\n"));
    antworten = {A::OK};
    QTest::mouseClick(ui->cmdJetztStarten, Qt::LeftButton);
    EXPECT_EQ(
        meldungen, (QStringList {QStringLiteral("Der Auftrag 'KP_ALLE_NACHRICHTENDATEI_SENDEN' wurde eingeplant!")}));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" WHERE \"DauerauftragKennung\" = "
                                     "'KP_ALLE_NACHRICHTENDATEI_SENDEN'")),
        QStringLiteral("1"));
    // Counts the whole table, so the 2 stands for x and y and relies on no other order having
    // parameters.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftragsparameter\"")), QStringLiteral("2"));
}

TEST_F(Dauerauftraege, LoeschenFragtUndLoescht)
{
    starten();
    wählen(QStringLiteral("FORMULARE_DRUCKEN"));
    knopf(QStringLiteral("Löschen"));
    // The replies cover the questions asked on the way to the deletion.
    antworten = {A::Ja, A::Ja};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    ASSERT_FALSE(meldungen.isEmpty());
    // The texts are joined because the position of the form's own question among the messages does
    // not matter here.
    EXPECT_TRUE(meldungen.join('\n').contains(QStringLiteral("Wollen Sie diesen Dauerauftrag wirklich löschen?")))
        << meldungen.join('\n').toStdString();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" WHERE \"Kennung\" = 'FORMULARE_DRUCKEN'")),
        QStringLiteral("0"));
}

TEST_F(Dauerauftraege, OhneTerminrechtNurAnsehen)
{
    // Has to happen before the start, since Form_Load hides menu entries and buttons once, by the
    // right held at that moment.
    db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'TerminAnzeigen' WHERE \"Kennung\" = "
                                  "'SACHBEARBEITER'"));
    starten(QStringLiteral("SACHBEARBEITER"));
    // The missing right restricts changes, not the list: all orders of the type are still offered.
    EXPECT_EQ(QString::number(ui->comKennung->count()),
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" WHERE \"Typ\" = 'DA'")));
    wählen(QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN"));
    // Checked after a selection, because reading a record goes through the code that could enable
    // the button again.
    EXPECT_FALSE(ui->cmdJetztStarten->isEnabled());
    EXPECT_FALSE(ui->mnuObjektAnlegen->isVisible());
    EXPECT_FALSE(ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->Visible());
    // "Anzeigen" is not among the toolbar positions that Form_Load hides.
    EXPECT_TRUE(ui->ToolObjekt->Buttons(QStringLiteral("Anzeigen"))->Visible());
}

} // namespace
