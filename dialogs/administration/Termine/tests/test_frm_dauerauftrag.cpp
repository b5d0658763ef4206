// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3 of the schedule display and its standing-order editor.
#include "ui_frm_dauerauftrag.h"

#include "dialogs/administration/Termine/frm_dauerauftrag.h"
#include "platform/ui/testing/screenshot.h"
#include "termine_fixture.h"

namespace
{

namespace A = framework::dialog::Antwort;

// Drives the standing-order page and the editor behind it through their real controls, then checks
// the messages, the grid and the database. allgemeineListe() brings the form to the list of
// general orders; a double-click on a grid row opens the editor, which editor() fetches from the
// form. The order matters: starten() comes before the controls are touched, and the tests assert
// the editor pointer before they use it. Row 2 of the grid is the order the editor tests work on.
class TermineDauerauftraege : public Termine
{
protected:
    void allgemeineListe()
    {
        starten();
        ui->sstTermine->setTab(3);
        // The entry is looked up by its text, so its position in the list may change. If none
        // matches, nothing is selected here and the test goes on with the selection as it was.
        for (int i = 0; i < ui->comVerfahren->ListCount(); ++i)
            if (ui->comVerfahren->List(i) == QStringLiteral("Daueraufträge"))
                ui->comVerfahren->setListIndex(i);
    }
    frmDauerauftrag* editor() const { return form->Editor(); }
};

TEST_F(TermineDauerauftraege, VerfahrenswahlFuelltDiePartner)
{
    starten();
    ui->sstTermine->setTab(3);
    EXPECT_EQ(ui->comVerfahren->List(0), QStringLiteral("<bitte Verfahren auswählen>"));
    EXPECT_EQ(ui->comVerfahren->ListCount(), 15);
    // Entry 0 is the prompt, so 1 is the first real procedure.
    ui->comVerfahren->setListIndex(1);
    EXPECT_TRUE(ui->comDAV->isVisibleTo(form));
    EXPECT_EQ(ui->comDAV->List(0), QStringLiteral("<bitte RZ oder DAV auswählen>"));
    EXPECT_TRUE(ui->comDAV->List(ui->comDAV->ListCount() - 1).startsWith(QStringLiteral("DAV - 109900019;")));
    ui->comDAV->setListIndex(ui->comDAV->ListCount() - 1);
    EXPECT_TRUE(ui->grxDaueraufträge->isVisibleTo(form));
    EXPECT_EQ(ui->grxDaueraufträge->TextMatrix(0, 3), QStringLiteral("Dauerauftrag"));
}

TEST_F(TermineDauerauftraege, AllgemeineListeUndEditor)
{
    allgemeineListe();
    platform::ui::Grid* grid = ui->grxDaueraufträge;
    ASSERT_TRUE(grid->isVisibleTo(form));
    // spalte() yields the data rows without the title row, so the second element of these lists is
    // grid row 2: the KP order, active, at "Stunde = 6".
    EXPECT_EQ(spalte(grid, 0),
        (QStringList {QStringLiteral("FORMULARE_DRUCKEN"), QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN")}));
    EXPECT_EQ(spalte(grid, 2), (QStringList {QStringLiteral("inaktiv"), QStringLiteral("aktiv")}));
    EXPECT_EQ(grid->TextMatrix(2, 4), QStringLiteral("Stunde = 6"));
    platform::ui::testing::saveScreenshot(form, QStringLiteral("termine_dauerauftraege"));

    zeileDoppelklicken(grid, 2);
    frmDauerauftrag* e = editor();
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->isVisible());
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(e->ui->lblKennung_0->Caption(), QStringLiteral("Kennung"));
    EXPECT_EQ(e->ui->txtEinrichtung->Text(), QStringLiteral("Dauerauftrag KP_ALLE_NACHRICHTENDATEI_SENDEN"));
    EXPECT_FALSE(e->ui->txtParameter->Locked());
    EXPECT_EQ(e->ui->chkAktiv->Value(), 1);
    platform::ui::testing::saveScreenshot(e, QStringLiteral("termine_editor"));

    // Three edits go into one save: the box cleared, a text with an empty line between CRLF
    // breaks, and a start time that is no date. The bad date must neither stop the save nor add a
    // message.
    e->ui->chkAktiv->setValue(0);
    e->ui->txtParameter->setText(QStringLiteral("a\r\n\r\nb"));
    e->ui->txtStartZeitpunkt->setText(QStringLiteral("kein Datum"));
    QTest::mouseClick(e->ui->cmdSpeichern, Qt::LeftButton);
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Der Dauerauftrag wurde gespeichert!")}));
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("inaktiv"));
    EXPECT_FALSE(grid->TextMatrix(2, 3).isEmpty()) << "the stored start time stays";
    // The pointer e is used again without asking editor() a second time, so this relies on the
    // form keeping one editor object between openings.
    zeileDoppelklicken(grid, 2);
    EXPECT_EQ(e->ui->txtParameter->Text(), QStringLiteral("a\r\n\r\nb"));
    QTest::mouseClick(e->ui->cmdSchließen, Qt::LeftButton);
}

TEST_F(TermineDauerauftraege, JetztAusfuehrenMeldetEinenVerschwundenenAuftrag)
{
    allgemeineListe();
    zeileDoppelklicken(ui->grxDaueraufträge, 2);
    frmDauerauftrag* e = editor();
    ASSERT_TRUE(e);
    // Read before the row is deleted, since the expected message quotes this number.
    const QString nummer = e->ui->txtNummer->Text();
    db().ausführen(QStringLiteral("DELETE FROM \"Dauerauftrag\" WHERE \"Nummer\" = ?"), {nummer.toLongLong()});
    QTest::mouseClick(e->ui->cmdJetztStarten, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        (QStringList {
            QStringLiteral("Der Dauerauftrag Nummer ") + nummer + QStringLiteral(" konnte nicht gefunden werden!")}));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), QStringLiteral("0"));
}

TEST_F(TermineDauerauftraege, JetztAusfuehrenPlantEin)
{
    allgemeineListe();
    zeileDoppelklicken(ui->grxDaueraufträge, 2);
    frmDauerauftrag* e = editor();
    ASSERT_TRUE(e);
    QTest::mouseClick(e->ui->cmdJetztStarten, Qt::LeftButton);
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Der Auftrag wurde eingeplant!")}));
    // The count covers the whole table, so it holds as long as the fixture starts with no rows in
    // "Auftrag".
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), QStringLiteral("1"));
}

} // namespace
