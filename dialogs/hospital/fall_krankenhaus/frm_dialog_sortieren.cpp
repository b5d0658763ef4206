// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting and filtering the message overview from the action frame: the rows, their files,
// errors and notes move together, and the grid is written anew from the row data.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/aktionen_regeln.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_aktionen_p.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/label.h"

namespace fallkh
{

namespace
{

/// The entries of an array from 1 in the given order (indexes from 0); a missing entry stays Empty.
Variant umgeordnet(const Variant& feld, const std::vector<int>& folge)
{
    // Position 0 is a Null filler and the entries follow from 1. From a, b, c and the order {2, 0}
    // comes Null, c, a; an empty order leaves only the filler, which counts as no rows.
    SafeArray neu(0, qint32(folge.size()));
    neu(0) = Variant::null();
    const qint32 ende = D::ArrayObergrenze(feld);
    for (size_t k = 0; k < folge.size(); ++k) {
        const qint32 alt = folge[k] + 1;
        // An array shorter than the rows, or no array at all, gives Empty entries instead of an
        // access out of bounds, so the result still has one entry per row.
        if (feld.isArray() && alt >= feld.asArray().lowerBound() && alt <= ende)
            neu(qint32(k + 1)) = feld.asArray().at(alt);
    }
    return Variant(neu);
}

// This caption on label 19 is what tells NachrichtenFiltern to restore the full list instead of
// filtering.
const QString KomplettText = QStringLiteral("Nachrichten komplett");

} // namespace

// Writes the grid from the row data and leaves that data unchanged. The shortening and additions
// below exist only in the grid, so repeated sorting never cuts or appends twice.
void frmDialog::zeilenSchreiben(bool gefiltert)
{
    ÜbersichtsZustand& ü = Übersicht();
    platform::ui::Grid* grid = ui->grdNachrichten;
    const int anzahl = ü.Zeilen();
    // Must follow the new row order: entry 0 belongs to row 1.
    ü.nummern.clear();
    for (int r = 1; r <= anzahl; ++r)
        ü.nummern.push_back(ZeilenElement(ü.Zeile(r), 17).toInt());
    // At least one row remains below the fixed ones; it is blanked next, so an empty overview
    // shows no old text.
    grid->setRows(std::max(anzahl, 1) + grid->FixedRows());
    for (int c = 0; c < grid->Cols(); ++c)
        grid->setTextMatrix(1, c, QString());
    for (int r = 1; r <= anzahl; ++r) {
        const Variant d = ü.Zeile(r);
        for (int c = 0; c < grid->Cols(); ++c) {
            QString t = ZeilenElement(d, c);
            if (c == 0) {
                // The part up to the separator is dropped, "A: B" becoming "B". After filtering
                // only a colon followed by a blank separates, so "A:B" stays whole; text without a
                // separator is kept as it is.
                const qsizetype p = t.indexOf(gefiltert ? QStringLiteral(": ") : QStringLiteral(":"));
                t = p < 0 ? t : t.mid(p + 1).trimmed();
            } else if (c == 1 && !gefiltert) {
                t = t.left(25);
            } else if (c == 4) {
                // The lookup takes the text before the addition, since the right-hand side is
                // evaluated first.
                t += QStringLiteral("; ") + ZeilenElement(T::NachrichtenTypVarianteHolen(Variant(t)), 5);
            }
            grid->setTextMatrix(r, c, t);
        }
    }
}

void frmDialog::sortieren(bool absteigend)
{
    ÜbersichtsZustand& ü = Übersicht();
    platform::ui::Grid* grid = ui->grdNachrichten;
    const int anzahl = ü.Zeilen();
    if (anzahl < 1)
        return;
    // The current column is the sort key. Column and row are noted because rewriting the grid can
    // move them.
    const int spalte = grid->Col();
    const int zeile = grid->Row();
    // NachrichtenFiltern returns at once while this is false, so it cannot work on half-moved
    // data.
    ü.listeBereit = false;
    std::vector<Variant> zeilen;
    for (int r = 1; r <= anzahl; ++r)
        zeilen.push_back(ü.Zeile(r));
    const std::vector<int> folge = SortierFolge(zeilen, spalte, absteigend);
    // The same order must be applied to all four arrays, because index r in each of them belongs
    // to the same message.
    ü.zeilen = umgeordnet(ü.zeilen, folge);
    ü.dateien = umgeordnet(ü.dateien, folge);
    ü.fehler = umgeordnet(ü.fehler, folge);
    ü.notizen = umgeordnet(ü.notizen, folge);
    zeilenSchreiben(false);
    MarkierungenEintragen(1);
    if (spalte < grid->Cols())
        grid->setCol(spalte);
    // The row position is restored, not the message: after sorting, another message may stand
    // there.
    if (zeile < grid->Rows())
        grid->setRow(zeile);
    ü.listeBereit = true;
}

void frmDialog::NachrichtenFiltern()
{
    ÜbersichtsZustand& ü = Übersicht();
    if (!ü.listeBereit)
        return;
    platform::ui::Grid* grid = ui->grdNachrichten;
    // The comparison value is the text as shown in the grid, including any shortening or addition
    // by zeilenSchreiben.
    const QString zelle = grid->TextMatrix(grid->Row(), grid->Col());
    const bool gefiltert = m_aktionen->lblAuswahl.at(19)->Caption() == KomplettText;
    // Without a kept copy of at least one row there is nothing to restore, so the list is filtered
    // whatever the caption says.
    if (!gefiltert || D::ArrayObergrenze(ü.komplett.zeilen) < 1) {
        std::vector<int> behalten;
        // Rows are compared only if rows and notes have the same upper bound; otherwise behalten
        // stays empty and the overview ends up without rows.
        if (D::ArrayObergrenze(ü.zeilen) == D::ArrayObergrenze(ü.notizen)) {
            std::vector<Variant> zeilen;
            for (int r = 1; r <= ü.Zeilen(); ++r)
                zeilen.push_back(ü.Zeile(r));
            behalten = FilterZeilen(zeilen, grid->Col(), zelle);
        }
        ü.zeilen = umgeordnet(ü.zeilen, behalten);
        ü.dateien = umgeordnet(ü.dateien, behalten);
        ü.fehler = umgeordnet(ü.fehler, behalten);
        ü.notizen = umgeordnet(ü.notizen, behalten);
    } else {
        ü.KopieWiederherstellen();
    }
    ü.listeBereit = false;
    zeilenSchreiben(true);
    MarkierungenEintragen(1);
    ü.listeBereit = true;
    // Filtering can leave fewer rows than the selected position. With row 8 selected and 4 grid
    // rows left, row 3 is selected.
    if (grid->Row() >= grid->Rows())
        grid->setRow(grid->Rows() - 1);
    // Emitted last, once listeBereit is true again, so the connected slots meet the finished list.
    Q_EMIT grid->Click();
}

} // namespace fallkh
