// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1, the context frame "Auswahl" of the send-job grid: shown at the pointer by the right
// mouse button over a row, its entries run the page's actions for that row.
#include "ui_frm_dialog.h"

#include "dialogs/administration/termine/frm_dialog_p.h"
#include "dialogs/administration/termine/termine_logik.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/maus_filter.h"

#include <QMouseEvent>

// Lets the user pick a grid row with the right mouse button and run one of nine popup entries on
// it. A mouse filter on the grid's viewport moves the grid's current row and opens the frame; a
// label's Click then passes its index to AuswahlEintrag, which reads the row back from the grid.
// The labels' own filters note in m_auswahlRechts which button was pressed, and AuswahlEintrag
// depends on that note being made before the Click arrives.
void frmDialog::verbindenSendeauswahl()
{
    new platform::ui::MausFilter(ui->grdFTAM->viewport(), [this](QMouseEvent* maus) {
        // A press names its button in button(); a move reports none there, so the held buttons are
        // asked instead.
        const bool rechts = maus->type() == QEvent::MouseButtonPress ? maus->button() == Qt::RightButton
                                                                     : bool(maus->buttons() & Qt::RightButton);
        if (!rechts || maus->position().y() <= 0)
            return;
        platform::ui::Grid* grid = ui->grdFTAM;
        // The row under the pointer, the last data row below the rows.
        int zeile = grid->rowAt(int(maus->position().y()));
        // A hit on the heading (0) becomes row 1 and a miss (-1) the last row: with Rows() = 6
        // that is row 5.
        if (zeile < 1)
            zeile = zeile < 0 ? grid->Rows() - 1 : 1;
        // With a heading alone, Rows() is 1 and row 1 falls back to 0, so actions must still check
        // for a data row.
        zeile = qMin(zeile, grid->Rows() - 1);
        grid->setRow(zeile);
        grid->setCol(1);
        grid->setColSel(grid->Cols() - 1);
        const QPoint ort = grid->viewport()->mapTo(ui->frmAuswahl->parentWidget(), maus->position().toPoint());
        // Only x follows the pointer, held back at the right edge: parent 900 wide, frame 200,
        // pointer at 800 gives 700.
        ui->frmAuswahl->move(
            qMin(ort.x(), ui->frmAuswahl->parentWidget()->width() - ui->frmAuswahl->width()), ui->frmAuswahl->y());
        ui->frmAuswahl->show();
        ui->frmAuswahl->raise();
    });
    const std::array<platform::ui::Label*, 9> einträge {ui->lblAuswahl_0,
        ui->lblAuswahl_1,
        ui->lblAuswahl_2,
        ui->lblAuswahl_3,
        ui->lblAuswahl_4,
        ui->lblAuswahl_5,
        ui->lblAuswahl_6,
        ui->lblAuswahl_7,
        ui->lblAuswahl_8};
    ui->frmAuswahl->setAutoFillBackground(true);
    for (platform::ui::Label* eintrag : einträge) {
        eintrag->setFrameShape(QFrame::Box);
        eintrag->setAutoFillBackground(true);
    }
    ui->lblAuswahl_6->setAlignment(2); // centred
    for (int i = 0; i < int(einträge.size()); ++i) {
        new platform::ui::MausFilter(einträge[size_t(i)], [this](QMouseEvent* maus) {
            if (maus->type() == QEvent::MouseButtonPress)
                m_auswahlRechts = maus->button() == Qt::RightButton;
        });
        connect(einträge[size_t(i)], &platform::ui::Label::Click, this, [this, i] { AuswahlEintrag(i); });
    }
}

void frmDialog::AuswahlEintrag(int eintrag)
{
    // A click made with the right mouse button is no choice.
    if (m_auswahlRechts) {
        // The note is used up and the frame stays open, as the return skips hide().
        m_auswahlRechts = false;
        return;
    }
    platform::ui::Grid* grid = ui->grdFTAM;
    // Entry 3 moves the column, so the old one is kept for restoring after the action.
    const int spalte = grid->Col();
    const int zeile = grid->Row();
    // Entries 0 to 4 need darfÄndern(); the others run without asking it.
    const bool ändern = eintrag <= 4;
    try {
        if (!ändern || darfÄndern()) {
            switch (eintrag) {
            case 0:
                alleVersenden();
                break;
            case 1:
                davVersenden();
                break;
            case 2:
                neuAnlegen();
                break;
            case 3:
                grid->setCol(1);
                sendeauftragLöschen();
                break;
            case 4:
                alleSendeaufträgeLöschen();
                break;
            case 5:
                SendeaufträgeAktualisieren();
                break;
            case 7:
                // Text that is no number converts to 0 and opens nothing.
                if (zeile >= 1 && grid->TextMatrix(zeile, 2).trimmed().toInt() > 0)
                    D::DialogAufrufen(mbKrankenkasse ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"),
                        0,
                        QStringLiteral("-P:") + grid->TextMatrix(zeile, 2).trimmed());
                break;
            case 8:
                if (zeile >= 1)
                    D::DialogAufrufen(QStringLiteral("DAV"),
                        0,
                        QStringLiteral("-P:-N") + TermineLogik::DavSchlüssel(grid->TextMatrix(zeile, 3)));
                break;
            default:
                break;
            }
        }
    } catch (const platform::automation::AutomationError& f) {
        fehlerMelden(f.description());
    }
    // An action may have rebuilt the grid, hence the test that the column still exists.
    if (spalte < grid->Cols())
        grid->setCol(spalte);
    ui->frmAuswahl->hide();
}
