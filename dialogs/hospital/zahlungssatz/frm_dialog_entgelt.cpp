// SPDX-License-Identifier: GPL-3.0-or-later
// The fee lines of the payment: the edit fields below the grid and its three buttons.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/zahlungssatz/frm_dialog.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/mainform/eintrag_daten.h"

namespace zahlung
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::ui::TextBox;

namespace
{
/// The grid's rows beyond which a new line is only added on the user's word (header included).
constexpr int ErlaubteZeilen = 400;
} // namespace

// Moves fee lines between the edit fields and the grid, one at a time. Taking a row into the
// fields stores its number in EntgeltÄnderungsZeile; accepting writes the fields back to that row,
// or to a new one when the number is 0, and then empties them. Row 0 of the grid is the header and
// column 0 the running number, and the dates in the grid keep their stored form because
// FormfelderAuslesen builds the ENT segments straight from the cells. Column 7 exists only when
// OhneWährung() is false, so code that touches it tests this first.
void frmDialog::EntgeltFelderLeeren()
{
    for (TextBox* t : {ui->txtEntgeltart,
             ui->txtEntgeltbetrag,
             ui->txtAbrechnungVon,
             ui->txtAbrechnungVonAnzeige,
             ui->txtAbrechnungBis,
             ui->txtAbrechnungBisAnzeige,
             ui->txtEntgeltanzahl,
             ui->txtTageOhneBerechnung,
             ui->txtTagWundheilung,
             ui->txtTagWundheilungAnzeige})
        t->setText(QString());
}

void frmDialog::EntgeltGridInitialisieren()
{
    EntgeltFelderLeeren();
    QStringList titel {QString(),
        QStringLiteral("Entgeltart"),
        QStringLiteral("Betrag"),
        QStringLiteral("Von"),
        QStringLiteral("Bis"),
        QStringLiteral("Anzahl"),
        QStringLiteral("ohne Ber.")};
    if (!OhneWährung())
        titel << QStringLiteral("Tag Wundheilung");
    D::GridInitialisieren(ui->grdEntgelt, titel);
    // The loop stops at the grid's own column count, so a grid of seven columns leaves the eighth
    // width unused.
    const int breiten[] = {400, 800, 800, 800, 800, 550, 750, 1500};
    for (int c = 0; c < ui->grdEntgelt->Cols() && c < 8; ++c)
        ui->grdEntgelt->setColWidth(c, breiten[c]);
    ui->cmdEntgeltÜbernehmen->setEnabled(false);
    // A row number from before the reset must not survive, or the next accepted line could
    // overwrite a row of the new grid.
    EntgeltÄnderungsZeile = 0;
}

void frmDialog::EntgeltEingabeGeändert()
{
    const QList<TextBox*> pflicht {
        ui->txtEntgeltart, ui->txtEntgeltbetrag, ui->txtAbrechnungVon, ui->txtAbrechnungBis, ui->txtEntgeltanzahl};
    // The days without charge are optional: they do not count for `alle`, but they do keep `keine`
    // false. With only that field filled the button is disabled, yet the row stays under edit.
    bool alle = true;
    bool keine = ui->txtTageOhneBerechnung->Text().isEmpty();
    for (TextBox* t : pflicht) {
        alle = alle && !t->Text().isEmpty();
        keine = keine && t->Text().isEmpty();
    }
    ui->cmdEntgeltÜbernehmen->setEnabled(alle && ui->fraENT->isEnabled());
    // Emptying these fields by hand ends the edit, so the next accepted line is a new one.
    if (keine)
        EntgeltÄnderungsZeile = 0;
}

void frmDialog::cmdEntgeltÄndern_Click()
{
    auto* g = ui->grdEntgelt;
    // With the header alone there is no row to edit, and the clamp below needs an upper bound of
    // at least 1.
    if (g->Rows() < 2)
        return;
    // The start of the selection wins over the current row, and row 1 stands in when neither is
    // above the header. With Rows() 4 and Row() 7 the clamp gives row 3.
    const int gewählt = g->SelStartRow() > 0 ? g->SelStartRow() : g->Row();
    const int zeile = std::clamp(gewählt > 0 ? gewählt : 1, 1, g->Rows() - 1);
    EntgeltÄnderungsZeile = qint16(zeile);
    auto zelle = [g, zeile](int c) { return c < g->Cols() ? g->TextMatrix(zeile, c) : QString(); };
    auto datum = [](TextBox* gespeichert, TextBox* anzeige, const QString& wert) {
        // The display first: its change handler writes the stored box, which then gets
        // the stored text itself.
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, QStringLiteral("JJJJMMTT")));
        gespeichert->setText(wert);
    };
    ui->txtEntgeltart->setText(zelle(1));
    ui->txtEntgeltbetrag->setText(zelle(2));
    datum(ui->txtAbrechnungVon, ui->txtAbrechnungVonAnzeige, zelle(3));
    datum(ui->txtAbrechnungBis, ui->txtAbrechnungBisAnzeige, zelle(4));
    ui->txtEntgeltanzahl->setText(zelle(5));
    ui->txtTageOhneBerechnung->setText(zelle(6));
    if (!OhneWährung())
        datum(ui->txtTagWundheilung, ui->txtTagWundheilungAnzeige, zelle(7));
    // The row counts as under edit also when the change handlers above cleared it.
    EntgeltÄnderungsZeile = qint16(zeile);
    if (ui->txtEntgeltart->isEnabled())
        ui->txtEntgeltart->setFocus();
}

void frmDialog::cmdEntgeltÜbernehmen_Click()
{
    // Runs before anything is changed, so a refusal leaves the fields, the grid and the row number
    // as they were.
    if (!framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtAbrechnungVon, ui->txtAbrechnungVonAnzeige, QStringLiteral("Abrechnung von")},
                {ui->txtAbrechnungBis, ui->txtAbrechnungBisAnzeige, QStringLiteral("Abrechnung bis")},
                {ui->txtTagWundheilung, ui->txtTagWundheilungAnzeige, QStringLiteral("Tag der Wundheilung")}}))
        return;
    auto* g = ui->grdEntgelt;
    ui->txtEntgeltart->setFocus();
    int zeile = EntgeltÄnderungsZeile;
    bool neu = false;
    bool übernehmen = true;
    // A number outside the data rows means a new line. If the only data row has no fee type, it is
    // filled instead of a second row being appended.
    if (zeile <= 0 || zeile >= g->Rows()) {
        if (g->Rows() == 2 && g->TextMatrix(1, 1).isEmpty()) {
            zeile = 1;
        } else if (g->Rows() > ErlaubteZeilen
            && framework::dialog::Meldung(
                   QStringLiteral("Möchten Sie tatsächlich mehr als die erlaubten 400 Wiederholungen anlegen"),
                   framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::Frage,
                   QStringLiteral("Mehr als 400 Wiederholungen"))
                != framework::dialog::Antwort::Ja) {
            // No adds nothing; the line stays in the fields for the user to keep or change
            // (they used to be emptied, and the line typed was lost).
            übernehmen = false;
        } else {
            // Rows() includes the header: at 400 the 400th line is added without a question, and
            // from 401 on the user is asked first.
            g->setRows(g->Rows() + 1);
            zeile = g->Rows() - 1;
            neu = true;
        }
    }
    if (!übernehmen)
        return;
    if (neu)
        g->setTopRow(std::max(1, zeile - 3));
    // GridZelleSetzen takes the column before the row, whereas setTextMatrix takes the row first.
    D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
    const QList<TextBox*> felder {ui->txtEntgeltart,
        ui->txtEntgeltbetrag,
        ui->txtAbrechnungVon,
        ui->txtAbrechnungBis,
        ui->txtEntgeltanzahl,
        ui->txtTageOhneBerechnung};
    // Field c goes to column c + 1, so the list must keep the order of the titles in
    // EntgeltGridInitialisieren.
    for (int c = 0; c < felder.size(); ++c)
        D::GridZelleSetzen(g, c + 1, zeile, felder[c]->Text());
    if (!OhneWährung() && g->Cols() > 7)
        D::GridZelleSetzen(g, 7, zeile, ui->txtTagWundheilung->Text());
    EntgeltFelderLeeren();
    EntgeltÄnderungsZeile = 0;
}

void frmDialog::cmdEntgeltLöschen_Click()
{
    // Removing a row would shift the rows below it under the remembered number: with row 5 under
    // edit and row 2 deleted, number 5 would point at the former row 6.
    for (TextBox* t : {ui->txtEntgeltart,
             ui->txtEntgeltbetrag,
             ui->txtAbrechnungVon,
             ui->txtAbrechnungBis,
             ui->txtEntgeltanzahl,
             ui->txtTageOhneBerechnung})
        if (!t->Text().isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
                framework::dialog::Knöpfe::Kritisch,
                QStringLiteral("Entgelt löschen"));
            return;
        }
    auto* g = ui->grdEntgelt;
    // The last data row is not removed; the grid is set up afresh instead.
    if (g->Rows() <= 2) {
        EntgeltGridInitialisieren();
        return;
    }
    g->RemoveItem(std::clamp(g->SelStartRow() > 0 ? g->SelStartRow() : g->Row(), 1, g->Rows() - 1));
    // The rows after the removed one have moved up, so column 0 is numbered again from 1.
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

} // namespace zahlung
