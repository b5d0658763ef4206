// SPDX-License-Identifier: GPL-3.0-or-later
// The review-procedure tab: the information entries in `grdPVV` and, per entry, its texts in
// `grdPVT`, edited through the fields below each grid. `mvPVTListen` holds the texts of every
// `grdPVV` row at the row's index.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/information301/nachrichtenformular_301.h"
#include "dialogs/hospital/krankenkasseninformation/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"

namespace kasseninfo
{

using namespace information301::kurznamen;
namespace K = framework::dialog::Knöpfe;

namespace
{

const QString OhnePVV = QStringLiteral("Segment PVV ist nicht ausgewählt!");

// Only reports; both delete handlers return right after it, so the entry being edited and its row
// stay as they are.
void imÄnderungszugriff()
{
    framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
        K::Kritisch,
        QStringLiteral("Eintrag löschen"));
}

} // namespace

// Back to the state without entries: the lists hold just the unused index 0, while the grid still
// shows one empty row. A list size of 1 therefore means "no entry yet", which `PVTAnzeigen` relies
// on.
void frmDialog::PVVGridInitialisieren()
{
    information301::PrüfverfahrenGridInitialisieren(this);
    mvPVTListen = {QList<QStringList>()};
    mnPVVZeile = 0;
}

// Rebuilds the grid and empties the fields below it, but leaves `mvPVTListen` alone. Column 0 is
// the row number; column c + 1 shows value c of an entry, so the text (value 0) stands in column 1
// and the last of the ten values in column 11.
void frmDialog::PVTGridInitialisieren(int zeilen)
{
    D::GridInitialisieren(ui->grdPVT,
        {QString(),
            QStringLiteral("Text"),
            QStringLiteral("HD-Diagnose"),
            QStringLiteral("HD-Lok"),
            QStringLiteral("HD-Sekundärdi."),
            QStringLiteral("HD-Lok"),
            QStringLiteral("PrüfvV-Nebendi."),
            QStringLiteral("ND-Lok"),
            QStringLiteral("ND-Sekundärdi."),
            QStringLiteral("ND-Lok"),
            QStringLiteral("OPS-Schlüssel"),
            QStringLiteral("Lok")},
        zeilen);
    PVTFelderLeeren();
}

void frmDialog::PVTFelderLeeren()
{
    ui->rtfPVT->setText(QString());
    for (int i = 0; i < 10; ++i)
        steuer<TextBox>(QStringLiteral("txtPVT"), i)->setText(QString());
    for (int i = 0; i < 5; ++i)
        D::ComboSchlüsselAuswählen(steuer<platform::ui::ComboBox>(QStringLiteral("cmbLokalisation"), i), QString());
}

// Redraws the text grid from the list of one `grdPVV` row; a row number without a list gives one
// empty row.
void frmDialog::PVTAnzeigen(int zeile)
{
    // Without any entry nothing is redrawn, so a text already typed into the field survives.
    if (mvPVTListen.size() <= 1)
        return;
    const bool dahinter = zeile < 1 || zeile >= mvPVTListen.size();
    // At least one row even for an empty list, since `cmdPVTÜbernehmen_Click` looks for an empty
    // row to fill first.
    const int zeilen = dahinter ? 1 : std::max<int>(1, int(mvPVTListen[zeile].size()));
    PVTGridInitialisieren(zeilen);
    if (dahinter)
        return;
    const QList<QStringList>& liste = mvPVTListen[zeile];
    for (int j = 0; j < liste.size(); ++j) {
        ui->grdPVT->setTextMatrix(j + 1, 0, QString::number(j + 1));
        for (int c = 0; c < 11 && c < liste[j].size(); ++c)
            D::GridZelleSetzen(ui->grdPVT, c + 1, j + 1, liste[j][c]);
    }
}

// Writes the edit fields to the row that "Ändern" put into `mnPVVZeile`, or appends a row when
// that is 0 or past the grid.
void frmDialog::cmdPVVÜbernehmen_Click()
{
    auto* code = ui->txtPVV_0;
    // The chooser's first entry (index 0) counts as no choice: the code becomes empty and nothing
    // is taken over.
    code->setText(ui->cmbPrüfung->ListIndex() > 0 ? D::ComboSchlüsselLesen(ui->cmbPrüfung) : QString());
    if (code->Text().isEmpty())
        return;
    // The previous value is put back at the end, not simply true, so a caller that had switched
    // events off finds them still off.
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    Grid* g = ui->grdPVV;
    const QString werte[3] = {code->Text(), ui->txtPVV_1->Text(), ui->txtPVV_2->Text()};
    if (mnPVVZeile > 0 && mnPVVZeile < g->Rows()) {
        for (int c = 0; c < 3; ++c)
            D::GridZelleSetzen(g, c + 1, mnPVVZeile, werte[c]);
        // Column 4 previews the row's first text. The text handlers change only the lists and
        // `grdPVT`, so the preview catches up here.
        const QString erster = mnPVVZeile < mvPVTListen.size() && !mvPVTListen[mnPVVZeile].isEmpty()
            ? mvPVTListen[mnPVVZeile].first().value(0)
            : QString();
        D::GridZelleSetzen(g, 4, mnPVVZeile, erster);
    } else {
        // A new row is numbered by the new last index of the lists; rows keep their numbers.
        mvPVTListen.append(QList<QStringList>());
        // Column 0 is a label, not an index: with rows 1, 2, 3 and the second deleted, the labels
        // read 1 and 3, and the next row is labelled 3 again. The lists go by row position.
        g->AddItem(QString::number(mvPVTListen.size() - 1) + QLatin1Char('\t') + werte[0] + QLatin1Char('\t') + werte[1]
            + QLatin1Char('\t') + werte[2] + QLatin1Char('\t'));
        if (g->TextMatrix(1, 1).isEmpty() && g->Rows() > 2) {
            // The empty row of a fresh grid gives way to the first entry.
            g->RemoveItem(1);
            g->setTextMatrix(1, 0, QStringLiteral("1"));
            mvPVTListen = {QList<QStringList>(), QList<QStringList>()};
        }
    }
    // No row is selected any more: the next "Übernehmen" appends, and the text buttons ask for a
    // row until "Ändern" is used again.
    mnPVVZeile = 0;
    code->setText(QString());
    ui->txtPVV_1->setText(QString());
    ui->txtPVV_2->setText(QString());
    ui->txtRechnungsdatumAnzeige->setText(QString());
    D::ComboSchlüsselAuswählen(ui->cmbPrüfung, QString());
    ui->cmbPrüfung->setFocus();
    EreignisseAktiv = aktiv;
}

void frmDialog::cmdPVVÄndern_Click()
{
    Grid* g = ui->grdPVV;
    mnPVVZeile = g->SelStartRow() > 0 ? g->SelStartRow() : 1;
    if (mnPVVZeile >= g->Rows())
        mnPVVZeile = g->Rows() - 1;
    information301::PrüfverfahrenZeileBearbeiten(this, mnPVVZeile);
    // An empty row of a fresh grid has no list behind it: none is made up for it here.
    if (mnPVVZeile >= mvPVTListen.size() && g->TextMatrix(mnPVVZeile, 1).isEmpty())
        mnPVVZeile = 0;
    PVTAnzeigen(mnPVVZeile);
    if (ui->cmdPVVÄndern->isEnabled())
        ui->cmbPrüfung->setFocus();
}

// A code in `txtPVV_0` marks an entry in editing and blocks the deletion.
void frmDialog::cmdPVVLöschen_Click()
{
    if (!ui->txtPVV_0->Text().isEmpty()) {
        imÄnderungszugriff();
        return;
    }
    Grid* g = ui->grdPVV;
    // Header plus one row: the last entry is reset rather than removed, which keeps the empty row
    // and clears the texts too.
    if (g->Rows() <= 2) {
        PVVGridInitialisieren();
        PVTGridInitialisieren();
        return;
    }
    // One row number for the grid row and its texts: the list of the row removed goes with it.
    const int zeile = g->SelStartRow() > 0 && g->SelStartRow() < g->Rows() ? g->SelStartRow() : 1;
    if (zeile < mvPVTListen.size())
        mvPVTListen.removeAt(zeile);
    mnPVVZeile = 0;
    g->RemoveItem(zeile);
}

// Stores the text in the list at once, without waiting for the "Übernehmen" of the entry above.
void frmDialog::cmdPVTÜbernehmen_Click()
{
    if (ui->rtfPVT->Text().isEmpty())
        return;
    if (mnPVVZeile <= 0) {
        framework::dialog::Meldung(OhnePVV, K::NurOK);
        return;
    }
    // The localisation keys belong in the odd fields (combo 2 goes to `txtPVT_5`) and must be
    // there before the entry is read from the fields below.
    for (int i = 0; i < 5; ++i)
        D::ComboSchlüsselÜbertragen(steuer<platform::ui::ComboBox>(QStringLiteral("cmbLokalisation"), i),
            steuer<TextBox>(QStringLiteral("txtPVT"), 2 * i + 1));
    Grid* g = ui->grdPVT;
    int ziel = mnPVTZeile;
    // With no row in editing, the first row without text is used, else a new one: on a fresh grid
    // the first text goes to row 1, the second makes row 2.
    if (ziel <= 0 || ziel >= g->Rows()) {
        ziel = 0;
        for (int r = 1; r < g->Rows() && ziel == 0; ++r)
            if (g->TextMatrix(r, 1).isEmpty())
                ziel = r;
        if (ziel == 0) {
            g->setRows(g->Rows() + 1);
            ziel = g->Rows() - 1;
            g->setTextMatrix(ziel, 0, QString::number(ziel));
        }
    }
    QStringList eintrag {ui->rtfPVT->Text()};
    for (int i = 0; i < 10; ++i)
        eintrag << steuer<TextBox>(QStringLiteral("txtPVT"), i)->Text();
    for (int c = 0; c < 11; ++c)
        D::GridZelleSetzen(g, c + 1, ziel, eintrag[c]);
    // The list reference is taken only after this loop, because appending to the outer list can
    // invalidate it.
    while (mvPVTListen.size() <= mnPVVZeile)
        mvPVTListen.append(QList<QStringList>());
    QList<QStringList>& liste = mvPVTListen[mnPVVZeile];
    // Never past the end of the list: a row beyond it is appended.
    if (ziel > liste.size())
        liste.append(eintrag);
    else
        liste[ziel - 1] = eintrag;
    mnPVTZeile = 0;
    PVTFelderLeeren();
    ui->rtfPVT->setFocus();
}

void frmDialog::cmdPVTÄndern_Click()
{
    if (mnPVVZeile <= 0) {
        framework::dialog::Meldung(OhnePVV, K::NurOK);
        return;
    }
    Grid* g = ui->grdPVT;
    mnPVTZeile = g->SelStartRow() > 0 ? g->SelStartRow() : 1;
    PVTFelderLeeren();
    // A row without an entry leaves the fields empty but stays the target, so "Übernehmen" fills
    // that row.
    if (mnPVVZeile < mvPVTListen.size() && mnPVTZeile <= mvPVTListen[mnPVVZeile].size()) {
        const QStringList& e = mvPVTListen[mnPVVZeile][mnPVTZeile - 1];
        ui->rtfPVT->setText(e.value(0));
        for (int i = 0; i < 10 && i + 1 < e.size(); ++i)
            steuer<TextBox>(QStringLiteral("txtPVT"), i)->setText(e[i + 1]);
        // Runs after the text fields are filled, as the combos take their keys from them.
        for (int i = 0; i < 5; ++i)
            D::ComboSchlüsselAuswählen(steuer<platform::ui::ComboBox>(QStringLiteral("cmbLokalisation"), i),
                steuer<TextBox>(QStringLiteral("txtPVT"), 2 * i + 1)->Text());
    }
    if (ui->cmdPVTÄndern->isEnabled())
        ui->rtfPVT->setFocus();
}

void frmDialog::cmdPVTLöschen_Click()
{
    if (mnPVVZeile <= 0) {
        framework::dialog::Meldung(OhnePVV, K::NurOK);
        return;
    }
    if (!ui->rtfPVT->Text().isEmpty()) {
        imÄnderungszugriff();
        return;
    }
    while (mvPVTListen.size() <= mnPVVZeile)
        mvPVTListen.append(QList<QStringList>());
    QList<QStringList>& liste = mvPVTListen[mnPVVZeile];
    if (ui->grdPVT->Rows() <= 2) {
        PVTGridInitialisieren();
        // The list is emptied, not removed: removing it would shift the texts of all later
        // `grdPVV` rows.
        liste.clear();
        return;
    }
    const int zeile = ui->grdPVT->Row() > 0 ? ui->grdPVT->Row() : 1;
    if (zeile <= liste.size())
        liste.removeAt(zeile - 1);
    // Redrawing from the list renumbers the remaining texts from 1, unlike the rows of `grdPVV`.
    PVTAnzeigen(mnPVVZeile);
}

} // namespace kasseninfo
