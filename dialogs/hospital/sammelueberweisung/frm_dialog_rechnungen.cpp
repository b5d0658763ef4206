// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice rows of the collective transfer and, per invoice row, its offset rows: the entry
// fields below each grid and their three buttons.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/sammelueberweisung/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"

#include <QCoreApplication>

namespace samu
{

using namespace information301::kurznamen;
namespace K = framework::dialog::Knöpfe;

namespace
{

// The leading empty title belongs to column 0, which holds the row number. Titles 1 to 7 follow
// the order of txtRED_0 to txtRED_6, so entry field c always goes to column c + 1; a title moved
// here needs the field lists below moved with it.
const QStringList& rechnungsTitel()
{
    static const QStringList t {QString(),
        QStringLiteral("Rechnungsnummer"),
        QStringLiteral("Datum"),
        QStringLiteral("Art"),
        QStringLiteral("Rechnungsbetrag"),
        QStringLiteral("Betrag Zahlung"),
        QStringLiteral("Aufnahmenummer"),
        QStringLiteral("Referenznummer KK")};
    return t;
}

// Titles 1 to 6 have the order of txtREL_0 to txtREL_5 and of the texts inside one stored offset
// row.
const QStringList& aufrechnungsTitel()
{
    static const QStringList t {QString(),
        QStringLiteral("Rechnungsnummer"),
        QStringLiteral("Art"),
        QStringLiteral("Rechnungsbetrag"),
        QStringLiteral("Betrag Zahlung"),
        QStringLiteral("Betrag Aufrechnung"),
        QStringLiteral("Aufnahmenummer")};
    return t;
}

// A selection start above 0 wins over the current row, and the result is kept off the title row:
// with 4 grid rows, a current row of 0 gives 1. A grid with titles alone also gives 1, a row it
// does not have, so callers check Rows() first.
int gewählteZeile(const Grid* g)
{
    const int z = g->SelStartRow() > 0 ? g->SelStartRow() : g->Row();
    // The inner max keeps the upper bound at 1 or more, as std::clamp is undefined when its upper
    // bound lies below the lower one.
    return std::clamp(z > 0 ? z : 1, 1, std::max(1, g->Rows() - 1));
}

} // namespace

void frmDialog::RechnungsdatenInitialisieren()
{
    // Invoice row n owns the offset list at index n - 1, so the one empty invoice row starts with
    // one empty list.
    AufrechnungsListen = {AufrechnungsListe {}};
    REDZeileInBearbeitung = 0;
    D::GridInitialisieren(ui->grdRED, rechnungsTitel());
    AufrechnungsGridInitialisieren();
    // The earlier state is restored rather than set to true, so a caller that has already switched
    // events off stays undisturbed.
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    for (TextBox* t : {ui->txtRED_0,
             ui->txtRED_1,
             ui->txtRED_2,
             ui->txtRED_3,
             ui->txtRED_4,
             ui->txtRED_5,
             ui->txtRED_6,
             ui->txtAnzeigeDatum_0})
        t->setText(QString());
    ui->cmbRechnungsart->setCurrentIndex(ui->cmbRechnungsart->count() > 0 ? 0 : -1);
    EreignisseAktiv = aktiv;
    // Must follow the restore, as the check returns at once while events are off. With the fields
    // empty it disables the takeover button.
    RechnungEingabeGeändert();
}

// Resets only the view and the entry fields; the offsets in AufrechnungsListen stay. Even for zero
// offsets one empty row is laid out, which the next takeover fills.
void frmDialog::AufrechnungsGridInitialisieren(int zeilen)
{
    D::GridInitialisieren(ui->grdREL, aufrechnungsTitel(), std::max(1, zeilen));
    RELZeileInBearbeitung = 0;
    for (TextBox* t : {ui->txtREL_0, ui->txtREL_1, ui->txtREL_2, ui->txtREL_3, ui->txtREL_4, ui->txtREL_5})
        t->setText(QString());
    ui->cmbRELRechnungsart->setCurrentIndex(ui->cmbRELRechnungsart->count() > 0 ? 0 : -1);
}

// Redraws the offset grid from the stored list of one invoice row, ending any offset edit. A row
// without a list shows as having no offsets, and an offset row with fewer than six texts is filled
// up with empty cells.
void frmDialog::AufrechnungenAnzeigen(int rechnungsZeile)
{
    const AufrechnungsListe liste = rechnungsZeile >= 1 && rechnungsZeile <= AufrechnungsListen.size()
        ? AufrechnungsListen.at(rechnungsZeile - 1)
        : AufrechnungsListe {};
    AufrechnungsGridInitialisieren(int(liste.size()));
    for (int i = 0; i < liste.size(); ++i) {
        D::GridZelleSetzen(ui->grdREL, 0, i + 1, QString::number(i + 1));
        for (int c = 0; c < 6; ++c)
            D::GridZelleSetzen(ui->grdREL, c + 1, i + 1, c < liste.at(i).size() ? liste.at(i).at(c) : QString());
    }
}

void frmDialog::RechnungEingabeGeändert()
{
    if (!EreignisseAktiv)
        return;
    // The invoice type is asked for only where the layout has it (below version 7 it is hidden
    // and no invoice could be taken over at all).
    const bool mitArt = Version() >= 7;
    // The same mandatory fields are tested again in cmdREDÜbernehmen_Click; both conditions have
    // to change together.
    bool gefüllt
        = !ui->txtRED_0->Text().isEmpty() && !ui->txtRED_1->Text().isEmpty() && !ui->txtRED_3->Text().isEmpty();
    if (mitArt)
        gefüllt = gefüllt && !ui->txtRED_2->Text().isEmpty();
    ui->cmdREDÜbernehmen->setEnabled(gefüllt);
}

void frmDialog::cmdREDÜbernehmen_Click()
{
    const bool mitArt = Version() >= 7;
    if (ui->txtRED_0->Text().isEmpty() || ui->txtRED_1->Text().isEmpty() || ui->txtRED_3->Text().isEmpty()
        || (mitArt && ui->txtRED_2->Text().isEmpty())) {
        framework::dialog::Meldung(QStringLiteral("Mussfelder sind nicht gefüllt!"));
        return;
    }
    Grid* g = ui->grdRED;
    int zeile = REDZeileInBearbeitung;
    // A row under edit is overwritten in place and the edit ends, its offset list untouched.
    if (zeile > 0 && zeile < g->Rows()) {
        REDZeileInBearbeitung = 0;
    } else {
        zeile = g->Rows() - 1;
        // An empty invoice number marks the last row as free. In a new grid of 2 rows the first
        // invoice fills row 1; the second finds it taken, grows the grid to 3 and goes into row 2
        // with a new list.
        if (zeile < 1 || !g->TextMatrix(zeile, 1).isEmpty()) {
            g->setRows(g->Rows() + 1);
            zeile = g->Rows() - 1;
            AufrechnungsListen.append(AufrechnungsListe {});
        }
    }
    // Guarantees an offset list for this row even if the grid had gained rows elsewhere.
    while (AufrechnungsListen.size() < zeile)
        AufrechnungsListen.append(AufrechnungsListe {});
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
    const QList<TextBox*> felder {
        ui->txtRED_0, ui->txtRED_1, ui->txtRED_2, ui->txtRED_3, ui->txtRED_4, ui->txtRED_5, ui->txtRED_6};
    for (int c = 0; c < felder.size(); ++c) {
        D::GridZelleSetzen(g, c + 1, zeile, felder[c]->Text());
        felder[c]->setText(QString());
    }
    ui->txtAnzeigeDatum_0->setText(QString());
    ui->txtRED_1->setText(QString());
    ui->cmbRechnungsart->setCurrentIndex(ui->cmbRechnungsart->count() > 0 ? 0 : -1);
    EreignisseAktiv = aktiv;
    AufrechnungsGridInitialisieren();
    // Set by hand because the fields were cleared with events off, so no change handler did it.
    ui->cmdREDÜbernehmen->setEnabled(false);
    // Pending events run here, after the row is completely stored and before the focus moves.
    QCoreApplication::processEvents();
    ui->txtRED_0->setFocus();
}

void frmDialog::cmdREDÄndern_Click()
{
    Grid* g = ui->grdRED;
    if (g->Rows() < 2)
        return;
    const int zeile = gewählteZeile(g);
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    const QList<TextBox*> felder {
        ui->txtRED_0, ui->txtRED_1, ui->txtRED_2, ui->txtRED_3, ui->txtRED_4, ui->txtRED_5, ui->txtRED_6};
    for (int c = 0; c < felder.size(); ++c)
        felder[c]->setText(c + 1 < g->Cols() ? g->TextMatrix(zeile, c + 1) : QString());
    ui->txtAnzeigeDatum_0->setText(D::DatumAnzeigeFormatieren(ui->txtRED_1->Text(), QStringLiteral("JJJJMMTT")));
    // Column 2 is copied again after the display date was set, so the field holds the stored date
    // text whatever that step did to it.
    ui->txtRED_1->setText(g->TextMatrix(zeile, 2));
    D::ComboSchlüsselAuswählen(ui->cmbRechnungsart, ui->txtRED_2->Text());
    EreignisseAktiv = aktiv;
    // From here on the offset buttons work on this invoice's list, until its takeover sets the
    // number back to 0.
    REDZeileInBearbeitung = zeile;
    AufrechnungenAnzeigen(zeile);
    RechnungEingabeGeändert();
    ui->txtRED_0->setFocus();
}

void frmDialog::cmdREDLöschen_Click()
{
    // Deleting during an edit would shift the rows and leave the remembered number pointing at
    // another invoice.
    if (REDZeileInBearbeitung > 0) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Eintrag löschen"));
        return;
    }
    Grid* g = ui->grdRED;
    // The last invoice row is emptied, not removed, so the grid keeps one free row and one empty
    // list.
    if (g->Rows() <= 2) {
        RechnungsdatenInitialisieren();
        return;
    }
    const int zeile = gewählteZeile(g);
    // List and grid row go together: deleting row 2 of 3 removes index 1, and the former row 3
    // becomes row 2 with its own offsets.
    if (zeile - 1 < AufrechnungsListen.size())
        AufrechnungsListen.removeAt(zeile - 1);
    g->RemoveItem(zeile);
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

void frmDialog::cmdRELÜbernehmen_Click()
{
    if (REDZeileInBearbeitung <= 0) {
        framework::dialog::Meldung(QStringLiteral("Segment RED ist nicht ausgewählt!"));
        return;
    }
    // Has to come before the check below, which also requires the type's text field.
    D::ComboSchlüsselÜbertragen(ui->cmbRELRechnungsart, ui->txtREL_1);
    const QList<TextBox*> felder {ui->txtREL_0, ui->txtREL_1, ui->txtREL_2, ui->txtREL_3, ui->txtREL_4, ui->txtREL_5};
    for (TextBox* t : felder)
        if (t->Text().isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Mussfelder sind nicht gefüllt!"));
            return;
        }
    Grid* g = ui->grdREL;
    int zeile = RELZeileInBearbeitung;
    if (zeile <= 0 || zeile >= g->Rows()) {
        zeile = g->Rows() - 1;
        if (zeile < 1 || !g->TextMatrix(zeile, 1).isEmpty()) {
            g->setRows(g->Rows() + 1);
            zeile = g->Rows() - 1;
        }
    }
    D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
    Aufrechnung zeilenWerte;
    for (int c = 0; c < felder.size(); ++c) {
        D::GridZelleSetzen(g, c + 1, zeile, felder[c]->Text());
        zeilenWerte << felder[c]->Text();
    }
    // Padding comes before the reference is taken, as appending to the outer list could invalidate
    // it.
    while (AufrechnungsListen.size() < REDZeileInBearbeitung)
        AufrechnungsListen.append(AufrechnungsListe {});
    AufrechnungsListe& liste = AufrechnungsListen[REDZeileInBearbeitung - 1];
    // With two offsets stored, a new row 3 is appended, while an edited row 1 replaces index 0.
    // The offset is stored at once and does not wait for the invoice's own takeover.
    if (zeile > liste.size())
        liste.append(zeilenWerte);
    else
        liste[zeile - 1] = zeilenWerte;
    for (TextBox* t : felder)
        t->setText(QString());
    ui->cmbRELRechnungsart->setCurrentIndex(ui->cmbRELRechnungsart->count() > 0 ? 0 : -1);
    RELZeileInBearbeitung = 0;
    ui->txtREL_0->setFocus();
}

void frmDialog::cmdRELÄndern_Click()
{
    Grid* g = ui->grdREL;
    if (g->Rows() < 2)
        return;
    const int zeile = gewählteZeile(g);
    const QList<TextBox*> felder {ui->txtREL_0, ui->txtREL_1, ui->txtREL_2, ui->txtREL_3, ui->txtREL_4, ui->txtREL_5};
    for (int c = 0; c < felder.size(); ++c)
        felder[c]->setText(c + 1 < g->Cols() ? g->TextMatrix(zeile, c + 1) : QString());
    D::ComboSchlüsselAuswählen(ui->cmbRELRechnungsart, ui->txtREL_1->Text());
    // Nothing is stored yet. If the empty row was loaded, row 1 exceeds the list size 0 and the
    // takeover appends it.
    RELZeileInBearbeitung = zeile;
    ui->txtREL_0->setFocus();
}

void frmDialog::cmdRELLöschen_Click()
{
    if (REDZeileInBearbeitung <= 0) {
        framework::dialog::Meldung(QStringLiteral("Segment RED ist nicht ausgewählt!"));
        return;
    }
    if (RELZeileInBearbeitung > 0) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Eintrag löschen"));
        return;
    }
    Grid* g = ui->grdREL;
    while (AufrechnungsListen.size() < REDZeileInBearbeitung)
        AufrechnungsListen.append(AufrechnungsListe {});
    AufrechnungsListe& liste = AufrechnungsListen[REDZeileInBearbeitung - 1];
    if (g->Rows() <= 2) {
        AufrechnungsGridInitialisieren();
        liste.clear();
        return;
    }
    const int zeile = gewählteZeile(g);
    if (zeile - 1 < liste.size())
        liste.removeAt(zeile - 1);
    // Only the list was changed; redrawing from it removes the grid row and renumbers the rest.
    AufrechnungenAnzeigen(REDZeileInBearbeitung);
}

} // namespace samu
