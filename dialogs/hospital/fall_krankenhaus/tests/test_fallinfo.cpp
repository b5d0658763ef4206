// SPDX-License-Identifier: GPL-3.0-or-later
// The frame "Fallinformation" through the form: a demo case's messages per insurer group.
#include "fall_fixture.h"
#include "platform/ui/check_box.h"
#include "platform/ui/shape.h"

namespace
{

using fallkh::test::FallDialog;

// Adds nothing of its own: the empty subclass only gives the test a suite name, while form, ui,
// wert() and meldungen come from FallDialog.
class FallInfo : public FallDialog
{
};

TEST_F(FallInfo, ZeigtDieNachrichtenJeKassengruppe)
{
    öffnen();
    // A discharged case with an invoice: admission, discharge and invoice from the hospital.
    const QString fallNr
        = wert(QStringLiteral("SELECT k.\"FallNrKH\" FROM \"FallKH\" k WHERE (k.\"Status\" IS NULL OR k.\"Status\" <> "
                              "'L') AND EXISTS (SELECT 1 "
                              "FROM \"Nachricht\" n WHERE n.\"FallNr\" = k.\"Nummer\" AND n.\"NachrichtenKennung\" = "
                              "'RECH') AND (SELECT COUNT(*) "
                              "FROM \"FallKK\" f WHERE f.\"FallNr\" = k.\"Nummer\") = 1 ORDER BY k.\"Nummer\""));
    // The query's last condition, exactly one row in "FallKK", is what lets the insurer combo be
    // checked for exactly one entry further down. Without such a demo case the test stops here
    // instead of failing on a case that was never opened.
    ASSERT_FALSE(fallNr.isEmpty());
    ui->sstObjekt->setTab(2);
    fallÖffnen(fallNr);
    // Entry 0 is passed over and the others are compared by their beginning, since an entry starts
    // with the hospital's IK and goes on with more text.
    for (int i = 1; i < ui->comKrankenhaus->ListCount(); ++i)
        if (ui->comKrankenhaus->List(i).startsWith(
                wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"FallNrKH\" = '") + fallNr + "'")))
            ui->comKrankenhaus->setListIndex(i);
    ASSERT_GT(form->Übersicht().Zeilen(), 0);
    auto* knopf = form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdFallInformation"));
    ASSERT_TRUE(knopf);
    knopf->click();
    auto* rahmen = form->findChild<QWidget*>(QStringLiteral("frmFallInformation"));
    ASSERT_TRUE(rahmen->isVisible());
    auto* kassen = form->findChild<platform::ui::ComboBox*>(QStringLiteral("cmbKostenträger"));
    ASSERT_EQ(kassen->ListCount(), 1) << meldungen.join('|').toStdString();
    // The join yields one row because the case was picked with a single insurer case; with two
    // groups the expected value would depend on the row order.
    const QString gruppe
        = wert(QStringLiteral("SELECT f.\"IKKrankenkassenGruppe\" FROM \"FallKK\" f, \"FallKH\" k WHERE "
                              "f.\"FallNr\" = k.\"Nummer\" AND k.\"FallNrKH\" = '")
            + fallNr + "'");
    EXPECT_TRUE(kassen->List(0).startsWith(gruppe + QStringLiteral("; "))) << kassen->List(0).toStdString();
    // The index is the suffix of the control's name: status(3) reads "lblFallinformationStatus_3".
    const auto status = [&](int i) {
        return form->findChild<platform::ui::Label*>(QStringLiteral("lblFallinformationStatus_") + QString::number(i))
            ->Caption();
    };
    EXPECT_TRUE(status(0).startsWith(QStringLiteral("Nachrichten gesamt: "))) << status(0).toStdString();
    // The invoices of the case, of every version, in the invoice group and the invoice table.
    const QString rechnung
        = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" n, \"FallKH\" k WHERE n.\"FallNr\" = "
                              "k.\"Nummer\" AND n.\"NachrichtenKennung\" IN ('RECH', 'RECH02') AND k.\"FallNrKH\" = '")
            + fallNr + "'");
    // The text ", davon " behind the number closes it off. Without it an expected "1" would also
    // accept "Nachrichten gesamt: 12".
    EXPECT_TRUE(status(3).startsWith(QStringLiteral("Nachrichten gesamt: ") + rechnung + QStringLiteral(", davon ")))
        << status(3).toStdString();
    EXPECT_TRUE(form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkFallinformation_0"))->Value() == 1);
    auto* text = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtFallinformationGesamtstatus"));
    EXPECT_TRUE(text->Text().contains(QStringLiteral("stationärer Fall, Entlassanzeige erforderlich")))
        << text->Text().toStdString();
    auto* grid = form->findChild<platform::ui::Grid*>(QStringLiteral("grdFallinformation"));
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("RechnungsNr"));
    bild(QStringLiteral("fall_krankenhaus_fallinfo"));
    // Row 0 holds the headings, so a case with two invoice messages has to give Rows() == 3.
    EXPECT_EQ(QString::number(grid->Rows() - 1), rechnung) << grid->TextMatrix(1, 1).toStdString();
    form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdFallinfoSchliessen"))->click();
    EXPECT_FALSE(rahmen->isVisible());
}

} // namespace
