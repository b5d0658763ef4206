// SPDX-License-Identifier: GPL-3.0-or-later
// The production intake through its own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/produktionsaufnahme/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"

#include <QDate>

namespace A = framework::dialog::Antwort;

namespace
{

// Works the dialog through its controls and checks both the grid and the database rows behind it.
// SetUp leaves two intake records for §302 SGB V, one with a known insurer group and one without,
// so that a permitted and a refused change can be compared. Replies are put into antworten before
// a click, and the count of a text in meldungen shows how often the user was asked.
class Produktionsaufnahme : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        const QString kasse = QStringLiteral("101520006");
        // Must be there before the form starts, since the dialog reads the insurer groups only
        // while initialising.
        abfrage(QStringLiteral("INSERT INTO \"KrankenkassenGruppe\" (\"Nummer\", \"IK\", \"Name\") VALUES (900, "
                               "'101520006', 'AOK Testgruppe')"));
        // Looked up by name, so the test does not depend on how the procedures are numbered.
        const int verfahren
            = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"GesetzesVorlage\" WHERE \"Name\" = '§302 SGB V'"))
                  .value(0)
                  .toInt();
        // The test sets its own intake rows; the demo's insurer group brings rows of its own.
        abfrage(QStringLiteral("DELETE FROM \"ProduktionsAufnahme\""));
        // Kennung must have the form ZeileUmschalten builds, IK, client IK and procedure name
        // joined by dots, or the click would not find the record.
        abfrage(
            QStringLiteral("INSERT INTO \"ProduktionsAufnahme\" (\"Nummer\", \"Kennung\", \"Gesetzesvorlage\", "
                           "\"IKKrankenkassenGruppe\", \"IKKH\", \"IsDrucken\", \"IsAktiv\", \"TestVerfahren\") VALUES "
                           "(1, '%1.260100013.§302 SGB V', %2, '%1', '260100013', 0, 0, 0), "
                           "(2, '999999999.260100013.§302 SGB V', %2, '999999999', '260100013', 0, 0, 0)")
                .arg(kasse)
                .arg(verfahren));
    }
    // Finds the client by the start of its entry, which is the IK.
    void mandant(const QString& beginn)
    {
        for (int i = 0; i < ui->cmbMandanten->ListCount(); ++i)
            if (ui->cmbMandanten->List(i).startsWith(beginn)) {
                ui->cmbMandanten->setListIndex(i);
                return;
            }
        // Marks the test as failed but lets it run on.
        ADD_FAILURE() << beginn.toStdString();
    }
    void klicken(int zeile)
    {
        // Row and column are set before the signal because ZeileUmschalten reads them from the
        // grid.
        ui->grdProduktionsaufnahme->setRow(zeile);
        ui->grdProduktionsaufnahme->setCol(2);
        Q_EMIT ui->grdProduktionsaufnahme->Click();
    }
};

} // namespace

TEST_F(Produktionsaufnahme, VerfahrenWählenUndAktivieren)
{
    starten();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->cmbMandanten->List(1), QStringLiteral("<alle Mandanten>"));
    EXPECT_EQ(ui->txtStartDatum->Text(), QDate::currentDate().toString(QStringLiteral("dd.MM. yyyy")));
    mandant(QStringLiteral("260100013"));
    // §301 Abs 1 has no records: the empty grid.
    EXPECT_EQ(ui->grdProduktionsaufnahme->TextMatrix(1, 1), QString());
    // Index 2 is the third procedure, "§302 SGB V", the one both records belong to.
    ui->lstGesetzesvorlage->setListIndex(2);
    Q_EMIT ui->lstGesetzesvorlage->Click();
    EXPECT_EQ(ui->lblGesetzesvorlage->Caption(), QStringLiteral("§302 SGB V"));
    EXPECT_TRUE(ui->mnuGesetzesbereich_2->isChecked());
    EXPECT_FALSE(ui->mnuGesetzesbereich_0->isChecked());
    // An ASSERT, as all later steps click on this row.
    ASSERT_EQ(ui->grdProduktionsaufnahme->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(ui->grdProduktionsaufnahme->TextMatrix(1, 2), QStringLiteral("101520006; AOK Testgruppe"));
    EXPECT_EQ(ui->grdProduktionsaufnahme->TextMatrix(2, 2), QStringLiteral("Krankenkassengruppe unbekannt"));
    EXPECT_EQ(ui->grdProduktionsaufnahme->TextMatrix(1, 7), QStringLiteral("0; keine Überschreibung"));

    // No: nothing changes and the next click asks again.
    ui->optAktivieren->setValue(true);
    antworten = {A::Nein};
    klicken(1);
    EXPECT_FALSE(abfrage(QStringLiteral("SELECT \"IsAktiv\" FROM \"ProduktionsAufnahme\" WHERE \"Nummer\" = 1"))
                     .value(0)
                     .toBool());
    ui->chkTestkennung->setValue(1);
    // The signal runs the handler that enables the two message options.
    Q_EMIT ui->chkTestkennung->Click();
    ui->optTestnachricht->setValue(true);
    antworten = {A::Ja};
    klicken(1);
    QSqlQuery q = abfrage(QStringLiteral(
        "SELECT \"IsAktiv\", \"AktivAb\", \"TestVerfahren\" FROM \"ProduktionsAufnahme\" WHERE \"Nummer\" = 1"));
    EXPECT_TRUE(q.value(0).toBool()) << meldungen.join('\n').toStdString();
    // Compares the date part only, so a time behind it does not matter.
    EXPECT_TRUE(q.value(1).toString().startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(ui->grdProduktionsaufnahme->TextMatrix(1, 5), QStringLiteral("Wahr"));
    EXPECT_EQ(ui->grdProduktionsaufnahme->TextMatrix(1, 7), QStringLiteral("1; Testnachrichten"));
    // Two questions so far: the one answered No and the one answered Yes.
    EXPECT_EQ(meldungen.count(QStringLiteral("Wollen Sie Änderungen an den Startterminen vornehmen?")), 2);

    // Deactivating; the unknown insurer group is left alone.
    ui->optDeaktivieren->setValue(true);
    // No reply is queued, because the earlier Yes still holds for this form.
    klicken(1);
    klicken(2);
    EXPECT_FALSE(abfrage(QStringLiteral("SELECT \"IsAktiv\" FROM \"ProduktionsAufnahme\" WHERE \"Nummer\" = 1"))
                     .value(0)
                     .toBool());
    // Still two: neither click asked again, and row 2 ended at its unknown insurer group.
    EXPECT_EQ(meldungen.count(QStringLiteral("Wollen Sie Änderungen an den Startterminen vornehmen?")), 2);
    bild(QStringLiteral("produktionsaufnahme"));
}

TEST_F(Produktionsaufnahme, MandantenAusDemRechtDesBenutzers)
{
    // Adds to the user's rights before the start, which reads them for the session.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';KrankenkasseAnzeigen' WHERE "
                           "\"Kennung\" = 'SACHBEARBEITER'"));
    starten(QStringLiteral("SACHBEARBEITER"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // The placeholder and one client; without the right to all clients there is no collective
    // entry.
    ASSERT_EQ(ui->cmbMandanten->ListCount(), 2);
    EXPECT_EQ(ui->cmbMandanten->List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_TRUE(ui->cmbMandanten->List(1).endsWith(QStringLiteral("Klinikum Musterstadt")));
}
