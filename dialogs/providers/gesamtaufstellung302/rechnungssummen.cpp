// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice sums of a summary statement: the grid of its GES records and the entry below it.
#include "ui_frm_dialog.h"

#include "dialogs/providers/gesamtaufstellung302/frm_dialog.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "framework/dialog/meldung.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace gesamtaufstellung302
{

using platform::ui::TextBox;
namespace K = framework::dialog::Knöpfe;

// Edits the invoice sums row by row: a grid row is loaded into the entry fields and written back,
// or a new entry is appended. SummenZeile links the steps: 0 means the next take-over appends, a
// value from 1 names the row under change. Row 0 holds the captions, and at least one data row
// stays, blank when there are no sums. The edits here change only the controls.
void frmDialog::RechnungsSummenGridInitialisieren()
{
    RechnungsSummenLeeren();
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    g->setRows(2);
    g->setCols(5);
    g->setFixedRows(1);
    g->setFixedCols(0);
    const std::pair<const char*, int> spalten[]
        = {{"Status", 500}, {"Status-Klartext", 3000}, {"Gesamt", 1400}, {"Gesamt Brutto", 1400}, {"Zuzahlung", 1400}};
    for (int s = 0; s < 5; ++s) {
        g->setColWidth(s, spalten[s].second);
        g->setTextMatrix(0, s, QString::fromUtf8(spalten[s].first));
        // Row 1 must be blanked explicitly, since deleting the last sums row comes here with that
        // record still in it.
        g->setTextMatrix(1, s, QString());
        g->setColAlignment(s, 4);
        g->setFixedAlignment(s, 4);
    }
    g->setRow(1);
}

summeneingabe::SummenFelder frmDialog::summenFelder() const
{
    return summeneingabe::FelderDerForm(*ui);
}

void frmDialog::RechnungsSummenLeeren()
{
    summeneingabe::FelderLeeren(summenFelder());
}

void frmDialog::RechnungsSummenEingabeGeändert()
{
    // Status, total and gross are required; the co-payment and the status text may stay empty.
    ui->cmdRechnungsSummenÜbernehmen->setEnabled(!ui->txtSummenStatus->Text().isEmpty()
        && !ui->txtGesamtBetrag->Text().isEmpty() && !ui->txtGesamtBrutto->Text().isEmpty());
    // Emptying all four fields ends a change. Without this, loading row 1, clearing it and typing
    // a new entry would overwrite row 1 instead of appending.
    if ((ui->txtSummenStatus->Text() + ui->txtGesamtBetrag->Text() + ui->txtGesamtBrutto->Text()
            + ui->txtGesamtZuzahlung->Text())
            .isEmpty())
        SummenZeile = 0;
}

void frmDialog::RechnungsSummen_Öffnen()
{
    RechnungsSummenLeeren();
    summeneingabe::EingabeÖffnen(summenFelder());
}

void frmDialog::RechnungsSummen_Schliessen()
{
    RechnungsSummenLeeren();
    // The grid stays usable while the entry is locked, so rows can still be selected.
    ui->grdRechnungsSummen->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdRechnungsSummenÜbernehmen),
             static_cast<QWidget*>(ui->cmdRechnungsSummenÄndern),
             static_cast<QWidget*>(ui->cmdRechnungsSummenLöschen),
             static_cast<QWidget*>(ui->txtSummenStatus),
             static_cast<QWidget*>(ui->txtSummenStatusKlartext),
             static_cast<QWidget*>(ui->txtGesamtBetrag),
             static_cast<QWidget*>(ui->txtGesamtBrutto),
             static_cast<QWidget*>(ui->txtGesamtZuzahlung)})
        w->setEnabled(false);
}

void frmDialog::cmdRechnungsSummenÜbernehmen_Click()
{
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    if (m_art.versioniert)
        ui->txtSummenStatus->setFocus();
    // The order must match the grid columns 0 to 4, as the index is used as the column below.
    const QStringList werte {ui->txtSummenStatus->Text(),
        ui->txtSummenStatusKlartext->Text(),
        ui->txtGesamtBetrag->Text(),
        ui->txtGesamtBrutto->Text(),
        ui->txtGesamtZuzahlung->Text()};
    // A row number of 0, or one past the end of the grid, falls through to appending.
    if (SummenZeile >= 1 && SummenZeile < g->Rows()) {
        for (int s = 0; s < 5; ++s)
            g->setTextMatrix(SummenZeile, s, werte[s]);
    } else {
        g->AddItem(werte.join(QLatin1Char('\t')));
        // The empty row of a fresh grid (or a stored row without status) gives way.
        if (g->Rows() > 2 && g->TextMatrix(1, 0).isEmpty())
            g->RemoveItem(1);
    }
    SummenZeile = 0;
    for (TextBox* t : {ui->txtSummenStatus, ui->txtGesamtBetrag, ui->txtGesamtBrutto, ui->txtGesamtZuzahlung})
        t->setText(QString());
    ui->cmdRechnungsSummenÜbernehmen->setEnabled(false);
}

void frmDialog::cmdRechnungsSummenÄndern_Click()
{
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    // The upper row of a selection counts, whichever way it was drawn: Row 4 with RowSel 2 loads
    // row 2.
    int zeile = std::min(g->Row(), g->RowSel());
    if (zeile < 1 || zeile >= g->Rows())
        zeile = 1;
    SummenZeile = zeile;
    ui->txtSummenStatus->setText(g->TextMatrix(zeile, 0));
    ui->txtGesamtBetrag->setText(g->TextMatrix(zeile, 2));
    ui->txtGesamtBrutto->setText(g->TextMatrix(zeile, 3));
    ui->txtGesamtZuzahlung->setText(g->TextMatrix(zeile, 4));
    // Set after the status, whose change can fill in a text of its own, so that the row's stored
    // text remains.
    ui->txtSummenStatusKlartext->setText(g->TextMatrix(zeile, 1));
    // Set again because the fields can all be empty for a moment during loading, which resets
    // SummenZeile to 0.
    SummenZeile = zeile;
    if (m_art.versioniert)
        ui->txtSummenStatus->setFocus();
}

void frmDialog::cmdRechnungsSummenLöschen_Click()
{
    // Removing a row moves the later ones up, so a pending change would hit the wrong row: with
    // SummenZeile 3, deleting row 1 puts that record in row 2.
    if (!(ui->txtSummenStatus->Text() + ui->txtGesamtBetrag->Text() + ui->txtGesamtBrutto->Text()
            + ui->txtGesamtZuzahlung->Text())
             .isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("RechnungsSummenart löschen"));
        return;
    }
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    if (g->Rows() <= 2) {
        RechnungsSummenGridInitialisieren();
        return;
    }
    int zeile = g->Row() >= 1 ? g->Row() : 1;
    g->RemoveItem(zeile);
    // The same index now holds the following row. After deleting row 3 of a grid with 4 rows, 3
    // remain and the selection falls back to row 2.
    if (zeile >= g->Rows())
        zeile = g->Rows() - 1;
    g->setRow(zeile);
    g->setRowSel(zeile);
    g->setFocus();
}

} // namespace gesamtaufstellung302
