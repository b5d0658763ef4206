// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge notice's smaller grid editors: departments (FAB) with copy and insert, Orpha
// codes (OKN), implant reports (IBE) and the rehabilitation proposal (RBG).
#include "ui_frm_dialog.h"

#include "dialogs/hospital/entlassungsanzeige/frm_dialog.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/mainform/eintrag_daten.h"

namespace entlassung
{

using platform::ui::CommandButton;
using namespace information301::kurznamen;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::dialog::Knöpfe;

namespace
{

/// Row 1 of a grid with no cell filled after column `ab` is the placeholder of an empty grid.
/// Tested on every cell, so that a row holding only later columns is never overwritten.
bool platzhalter(const Grid* g, int ab)
{
    // A grid with two or more data rows never counts as empty, even when its cells are blank; only
    // the state left by initialising or by emptying the last row does.
    if (g->Rows() != g->FixedRows() + 1)
        return false;
    // Numbered grids pass 1, because column 0 holds the row number and would otherwise make the
    // placeholder look filled. The rehabilitation grid has no number column and passes 0.
    for (int c = ab; c < g->Cols(); ++c)
        if (!g->TextMatrix(1, c).trimmed().isEmpty())
            return false;
    return true;
}

// An answer other than Ja, such as a dialog that ends with a different result, counts as a
// refusal.
bool frage(const QString& text, const QString& titel)
{
    return framework::dialog::Meldung(text, K::JaNein | K::Frage, titel) == framework::dialog::Antwort::Ja;
}

// The limit is soft: a Ja lets the grid grow beyond it, and the question returns with the next row
// appended.
bool limitBestätigt(int grenze)
{
    return frage(QStringLiteral("Möchten Sie tatsächlich mehr als die erlaubten %1 Wiederholungen anlegen").arg(grenze),
        QStringLiteral("Mehr als %1 Wiederholungen").arg(grenze));
}

// The text is tested untrimmed, so a field holding only spaces counts as filled here, whereas
// platzhalter() treats a cell with only spaces as empty.
bool einerGefüllt(const QList<TextBox*>& felder)
{
    for (const TextBox* t : felder)
        if (!t->Text().isEmpty())
            return true;
    return false;
}

// Rewrites column 0 from 1 upwards after a row was removed or inserted, as the remaining rows
// still carry their former numbers. Row 0 is the heading and stays untouched.
void nummerieren(Grid* g)
{
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

/// A numbered grid edited through fields of its columns 1 … n ("Übernehmen" captioned
/// "Ändern" while a row is under edit). Returns the row written, 0 when nothing was.
int nummerZeileÜbernehmen(Grid* g, const QList<TextBox*>& felder, CommandButton* knopf, int grenze)
{
    // The first field is mandatory. Without it the function leaves before touching the other
    // fields, the caption or the button, so an edit in progress stays open.
    if (felder.value(0)->Text().isEmpty())
        return 0;
    // The button caption is the only record of the mode. A caption other than "Übernehmen"
    // overwrites the grid's current row; otherwise the placeholder is filled first, and only then
    // is a row appended.
    int zeile = 0;
    if (knopf->Caption() != QStringLiteral("Übernehmen"))
        zeile = std::max(1, g->Row());
    else if (platzhalter(g, 1))
        zeile = 1;
    else {
        zeile = g->Rows();
        g->setRows(zeile + 1);
        // Rows() includes the heading, hence the + 1. With a limit of 10 and ten entries the grid
        // has 11 rows; appending makes 12, which is more than 11, so the user is asked. On refusal
        // the added row is taken away again and 0 marks that nothing was written.
        if (g->Rows() > grenze + 1 && !limitBestätigt(grenze)) {
            g->setRows(zeile);
            zeile = 0;
        }
    }
    if (zeile > 0) {
        g->setTextMatrix(zeile, 0, QString::number(zeile));
        // Field 0 belongs to column 1, because column 0 holds the number written just before.
        for (int c = 0; c < felder.size(); ++c)
            D::GridZelleSetzen(g, c + 1, zeile, felder[c]->Text());
    }
    // This also runs after a refused limit question, so the typed values are dropped then too.
    // Callers that still need a field's text must read it before the call.
    for (TextBox* t : felder)
        t->setText(QString());
    // Resetting the caption ends the edit mode; otherwise the next entry would overwrite a row
    // instead of being added.
    knopf->setCaption(QStringLiteral("Übernehmen"));
    knopf->setEnabled(false);
    return zeile;
}

/// Removes the selected row of a numbered grid; the only row is emptied instead. Returns the
/// row removed, 0 when the only row was emptied.
int nummerZeileLöschen(Grid* g)
{
    // Two rows are the heading and one entry. That row has to remain, with its number in column 0,
    // so that platzhalter() recognises it and the next entry reuses it.
    if (g->Rows() <= 2) {
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
        return 0;
    }
    // Without a selected data row the first one is removed. The heading in row 0 can therefore not
    // be chosen.
    const int zeile = g->SelStartRow() > 0 ? g->SelStartRow() : 1;
    g->RemoveItem(zeile);
    nummerieren(g);
    return zeile;
}

/// The element of the grid columns 1 … 20 in the edit fields: field name and index (-1 for a
/// plain field).
struct Feld
{
    // Base name of the control; steuer() receives it together with the index to find the text box.
    const char* name;
    int index;
};
// The position in this table fixes the grid column: entry i belongs to column i + 1, in the order
// of the headings in FachabteilungGridInitialisieren(). Entry 13, txtOperationstag, is thus column
// 14, which the edit handler also addresses by number. A change of order must be made in all of
// these places.
constexpr Feld FABFelder[20] = {{"txtFachabteilung", -1},
    {"txtDiagnose", 0},
    {"txtDiagnose", 1},
    {"txtDiagnose", 2},
    {"txtDiagnose", 3},
    {"txtDiagnose", 4},
    {"txtDiagnose", 5},
    {"txtZusatzschlüsselDiagnose", 0},
    {"txtZusatzschlüsselDiagnose", 1},
    {"txtZusatzschlüsselDiagnose", 2},
    {"txtZusatzschlüsselDiagnose", 3},
    {"txtZusatzschlüsselDiagnose", 4},
    {"txtZusatzschlüsselDiagnose", 5},
    {"txtOperationstag", -1},
    {"txtOperation", -1},
    {"txtOperationLokalisation", 0},
    {"txtZusatzschlüssel1OP", -1},
    {"txtOperationLokalisation", 1},
    {"txtZusatzschlüssel2OP", -1},
    {"txtOperationLokalisation", 2}};

} // namespace

// Connects the buttons, grids and fields of the four editors to their handlers. A double click on
// a grid does the same as its change button, so both ways of starting an edit share one path.
void frmDialog::tabellenVerbinden()
{
    connect(
        ui->cmdFachabteilungÜbernehmen, &CommandButton::Click, this, [this] { cmdFachabteilungÜbernehmen_Click(); });
    connect(ui->cmdFachabteilungÄndern, &CommandButton::Click, this, [this] { cmdFachabteilungÄndern_Click(); });
    connect(ui->cmdFachabteilungLöschen, &CommandButton::Click, this, [this] { cmdFachabteilungLöschen_Click(); });
    connect(ui->grdFachabteilung, &Grid::DblClick, this, [this] { cmdFachabteilungÄndern_Click(); });
    connect(ui->cmdKopie_0, &CommandButton::Click, this, [this] { cmdKopie_Click(0); });
    connect(ui->cmdKopie_1, &CommandButton::Click, this, [this] { cmdKopie_Click(1); });
    // Entry 0 stands for no department. A real choice releases the button only in editing modes 2
    // and 3.
    connect(ui->comFachabteilungETL, &platform::ui::ComboBox::Click, this, [this] {
        ui->cmdFachabteilungÜbernehmen->setEnabled(
            ui->comFachabteilungETL->currentIndex() > 0 && (V::Bearbeitungsmodus == 2 || V::Bearbeitungsmodus == 3));
    });
    // Text and list are kept in step: a key set in the field selects its entry, while
    // cmdFachabteilungÜbernehmen_Click() writes the key of the selected entry back.
    connect(ui->txtFachabteilung, &TextBox::Change, this, [this] {
        D::ComboSchlüsselAuswählen(ui->comFachabteilungETL, ui->txtFachabteilung->Text());
    });
    // This handler only ever releases the button. Emptying the diagnosis does not lock it again.
    connect(ui->txtDiagnose_0, &TextBox::Change, this, [this] {
        if (!ui->txtDiagnose_0->Text().trimmed().isEmpty() && ui->comFachabteilungETL->currentIndex() > 0)
            ui->cmdFachabteilungÜbernehmen->setEnabled(true);
    });

    connect(ui->cmdOKN_0, &CommandButton::Click, this, [this] { OKNÄndern(); });
    connect(ui->cmdOKN_1, &CommandButton::Click, this, [this] { OKNLöschen(); });
    connect(ui->cmdOKN_2, &CommandButton::Click, this, [this] { OKNÜbernehmen(); });
    connect(ui->grdOKN, &Grid::DblClick, this, [this] { OKNÄndern(); });
    connect(
        ui->txtOKN_0, &TextBox::Change, this, [this] { ui->cmdOKN_2->setEnabled(!ui->txtOKN_0->Text().isEmpty()); });

    connect(ui->cmdIBE_0, &CommandButton::Click, this, [this] { IBEÄndern(); });
    connect(ui->cmdIBE_1, &CommandButton::Click, this, [this] { IBELöschen(); });
    connect(ui->cmdIBE_2, &CommandButton::Click, this, [this] { IBEÜbernehmen(); });
    connect(ui->grdIBE, &Grid::DblClick, this, [this] { IBEÄndern(); });
    for (int i = 0; i < 4; ++i) {
        auto* t = steuer<TextBox>(QStringLiteral("txtIBE"), i);
        connect(t, &TextBox::Change, this, [this, t] { ui->cmdIBE_2->setEnabled(!t->Text().isEmpty()); });
    }
    // Choosing a product assignment, and leaving the box, puts its key into the hidden field the
    // grid column reads.
    const auto produktzuordnung = [this] {
        // Entry 0 is skipped, so setting the box back to it leaves the text of the hidden field
        // alone.
        if (ui->cmbProduktzuordnung->currentIndex() > 0)
            ui->txtIBE_2->setText(D::ComboSchlüsselLesen(ui->cmbProduktzuordnung));
    };
    connect(ui->cmbProduktzuordnung, &platform::ui::ComboBox::Click, this, produktzuordnung);
    connect(ui->cmbProduktzuordnung, &platform::ui::ComboBox::LostFocus, this, produktzuordnung);

    connect(ui->cmdDurchgeführteRehaÜbernehmen, &CommandButton::Click, this, [this] {
        cmdDurchgeführteRehaÜbernehmen_Click();
    });
    connect(
        ui->cmdDurchgeführteRehaÄndern, &CommandButton::Click, this, [this] { cmdDurchgeführteRehaÄndern_Click(); });
    connect(
        ui->cmdDurchgeführteRehaLöschen, &CommandButton::Click, this, [this] { cmdDurchgeführteRehaLöschen_Click(); });
    connect(ui->grdDurchgeführteReha, &Grid::DblClick, this, [this] { cmdDurchgeführteRehaÄndern_Click(); });
    // One filled field is enough for a proposal, so a change in one of them triggers a check of
    // all three together.
    for (TextBox* t : {ui->txtDurchgeführteReha, ui->txtVorschlagBehandlung, ui->txtVorschlagEinrichtung})
        connect(t, &TextBox::Change, this, [this] { RehaÜbernehmenFreigeben(); });
}

// --- Departments ---------------------------------------------------------------------------

void frmDialog::FachabteilungGridInitialisieren()
{
    // Column 0 has no heading because it holds the row number. The other twenty headings must keep
    // the order of FABFelder.
    D::GridInitialisieren(ui->grdFachabteilung,
        {QString(),
            QStringLiteral("Fach."),
            QStringLiteral("Prim-Diag"),
            QStringLiteral("Lok."),
            QStringLiteral("Qual."),
            QStringLiteral("Sek-Diag"),
            QStringLiteral("Lok."),
            QStringLiteral("Qual."),
            QStringLiteral("Prim-Zus"),
            QStringLiteral("Lok."),
            QStringLiteral("Qual."),
            QStringLiteral("Sek-Zus"),
            QStringLiteral("Lok."),
            QStringLiteral("Qual."),
            QStringLiteral("OP-Tag"),
            QStringLiteral("Operation"),
            QStringLiteral("Lok."),
            QStringLiteral("Zusatz1"),
            QStringLiteral("Lok."),
            QStringLiteral("Zusatz2"),
            QStringLiteral("Lok.")});
}

// The displayed operation day and the department list are not part of FABFelder and are reset
// separately. The list is only set to entry 0 once it has entries.
void frmDialog::FachabteilungFelderLeeren()
{
    for (const Feld& f : FABFelder)
        steuer<TextBox>(QString::fromUtf8(f.name), f.index)->setText(QString());
    ui->txtOperationstagAnzeige->setText(QString());
    if (ui->comFachabteilungETL->count() > 0)
        ui->comFachabteilungETL->setCurrentIndex(0);
}

void frmDialog::cmdFachabteilungÜbernehmen_Click()
{
    // No entry is written without a department. A key that matches no list entry is discarded,
    // while the other fields keep their content so that the user can choose a department and try
    // again.
    if (ui->comFachabteilungETL->currentIndex() < 1) {
        ui->txtFachabteilung->setText(QString());
        return;
    }
    // The date check comes before the first write, so a failure leaves the grid and the remembered
    // edit row unchanged.
    if (!framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtOperationstag, ui->txtOperationstagAnzeige, QStringLiteral("OP-Tag")}}))
        return;
    // The list decides which key is stored; the field is refreshed from it because grid column 1
    // is filled from the field further down.
    ui->txtFachabteilung->setText(D::ComboSchlüsselLesen(ui->comFachabteilungETL));
    if (ui->txtDiagnose_0->isEnabled())
        ui->txtDiagnose_0->setFocus();
    // Index 0 is the primary and index 3 the secondary code of a pair. Both calls have to precede
    // the copy loop, which transfers the field contents as they stand then.
    S301::DiagnoseKennzeichenErgänzen(ui->txtDiagnose_0, ui->txtDiagnose_3);
    S301::DiagnoseKennzeichenErgänzen(ui->txtZusatzschlüsselDiagnose_0, ui->txtZusatzschlüsselDiagnose_3);
    // An operation needs the OPS version: taken from the admission year when none is given.
    const bool operation = !ui->txtOperation->Text().trimmed().isEmpty()
        || !ui->txtZusatzschlüssel1OP->Text().trimmed().isEmpty()
        || !ui->txtZusatzschlüssel2OP->Text().trimmed().isEmpty();
    // An invalid admission day leaves the version empty, and a version already given is kept. An
    // admission on 20031231 yields "2.0", one on 20050310 yields "2005".
    const QDate aufnahme = QDate::fromString(ui->txtAufnahmeTag->Text(), QStringLiteral("yyyyMMdd"));
    if (operation && ui->txtVersionOPS->Text().isEmpty() && aufnahme.isValid())
        ui->txtVersionOPS->setText(
            aufnahme < QDate(2004, 1, 1) ? QStringLiteral("2.0") : QString::number(aufnahme.year()));
    Grid* g = ui->grdFachabteilung;
    // A remembered row from 1 to Rows() - 1 is overwritten and keeps its number. With 0, or a row
    // beyond the end of the grid, the entry goes into the placeholder or a new last row, which
    // then receives its number.
    int zeile = FachabteilungÄnderungsZeile;
    if (zeile < 1 || zeile >= g->Rows()) {
        if (platzhalter(g, 1)) {
            zeile = 1;
        } else {
            zeile = g->Rows();
            g->setRows(zeile + 1);
        }
        g->setTextMatrix(zeile, 0, QString::number(zeile));
    }
    for (int c = 0; c < 20; ++c)
        D::GridZelleSetzen(
            g, c + 1, zeile, steuer<TextBox>(QString::fromUtf8(FABFelder[c].name), FABFelder[c].index)->Text());
    // Back to 0, so that the next entry is added instead of overwriting the row just written.
    FachabteilungÄnderungsZeile = 0;
    FachabteilungFelderLeeren();
}

void frmDialog::cmdFachabteilungÄndern_Click()
{
    Grid* g = ui->grdFachabteilung;
    const int zeile = g->Row();
    // Row 0 is the heading and cannot be edited.
    if (zeile < 1 || zeile >= g->Rows())
        return;
    // The row is remembered here, so moving the selection during the edit does not change where
    // the result is written.
    FachabteilungÄnderungsZeile = zeile;
    for (int c = 0; c < 20; ++c)
        steuer<TextBox>(QString::fromUtf8(FABFelder[c].name), FABFelder[c].index)->setText(g->TextMatrix(zeile, c + 1));
    D::ComboSchlüsselAuswählen(ui->comFachabteilungETL, g->TextMatrix(zeile, 1));
    // Column 14 holds the stored form of the date. The visible field is not in FABFelder and needs
    // the formatted text.
    ui->txtOperationstagAnzeige->setText(
        D::DatumAnzeigeFormatieren(g->TextMatrix(zeile, 14), QStringLiteral("JJJJMMTT")));
    if (ui->txtDiagnose_0->isEnabled())
        ui->txtDiagnose_0->setFocus();
}

void frmDialog::cmdFachabteilungLöschen_Click()
{
    // Deleting is refused while one of these main fields is filled, because a remembered edit row
    // would then point to the wrong entry: with row 3 under edit, removing row 1 would make 3 mean
    // the former row 4. Localisation and qualifier fields are not considered.
    for (TextBox* t : {ui->txtFachabteilung,
             ui->txtDiagnose_0,
             ui->txtZusatzschlüsselDiagnose_0,
             ui->txtOperationstag,
             ui->txtOperation,
             ui->txtZusatzschlüssel1OP,
             ui->txtZusatzschlüssel2OP})
        if (!t->Text().isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
                K::Kritisch,
                QStringLiteral("Fachabteilung löschen"));
            return;
        }
    Grid* g = ui->grdFachabteilung;
    // The last remaining entry is cleared without a question by building the grid anew, which
    // leaves the placeholder row.
    if (g->Rows() <= 2) {
        FachabteilungGridInitialisieren();
        return;
    }
    if (g->Row() < 1)
        g->setRow(1);
    if (!frage(QStringLiteral("Soll der Eintrag Nr %1 gelöscht werden?").arg(g->TextMatrix(g->Row(), 0)), QString()))
        return;
    // The scroll position is read before the removal and restored afterwards. The loop ends at the
    // old top row, or at the last row if the grid has become shorter than that.
    const int oben = g->TopRow();
    g->RemoveItem(g->Row());
    for (int r = 1; r <= oben && r < g->Rows(); ++r)
        g->setTopRow(r);
}

// Index 0 remembers the current row, the other button inserts the remembered row below the current
// one. The remembered row is kept after inserting and can be inserted repeatedly.
void frmDialog::cmdKopie_Click(int index)
{
    Grid* g = ui->grdFachabteilung;
    const int zeile = std::max(1, g->Row());
    const int spalte = g->Col();
    ui->cmdKopie_1->setVisible(true);
    // The number in column 0 is included, so list positions equal column numbers. A remembered row
    // therefore has more than one element, and a list of at most one means that nothing was copied
    // yet.
    auto zeilenText = [g](int r) {
        QStringList z;
        for (int c = 0; c < g->Cols(); ++c)
            z << g->TextMatrix(r, c).trimmed();
        return z;
    };
    if (index == 0) {
        KopierZeile = zeilenText(zeile);
    } else if (KopierZeile.size() <= 1) {
        framework::dialog::Meldung(QStringLiteral("Keine Zeile zum Kopieren ausgewählt!"));
        return;
    } else {
        QList<QStringList> zeilen;
        // The data rows are read out completely first, because the grid is then rewritten from
        // this list in place.
        for (int r = 1; r < g->Rows(); ++r)
            zeilen << zeilenText(r);
        // List position 0 is grid row 1, so inserting at position zeile lands directly below the
        // current row. With three rows and row 2 current, the copy goes to position 2, which is
        // row 3, and the former row 3 becomes row 4.
        zeilen.insert(std::min(zeile, int(zeilen.size())), KopierZeile);
        g->setRows(int(zeilen.size()) + 1);
        // Column 0 is left out, since the copied number would be a duplicate; nummerieren() sets
        // the numbers afterwards.
        for (int r = 1; r < g->Rows(); ++r)
            for (int c = 1; c < g->Cols(); ++c)
                D::GridZelleSetzen(g, c, r, zeilen[r - 1].value(c));
        nummerieren(g);
    }
    g->setRow(zeile);
    g->setCol(spalte);
}

// --- Orpha codes ---------------------------------------------------------------------------

void frmDialog::OKNGridInitialisieren()
{
    // Field and caption are reset along with the grid, so that an edit begun earlier cannot
    // continue on the new contents.
    D::GridInitialisieren(ui->grdOKN, {QString(), QStringLiteral("Orpha-Kennnummer")});
    ui->txtOKN_0->setText(QString());
    ui->cmdOKN_2->setCaption(QStringLiteral("Übernehmen"));
}

// Loads the current row, or row 1 if the heading is current. The changed caption makes
// nummerZeileÜbernehmen() overwrite a row instead of adding one.
void frmDialog::OKNÄndern()
{
    Grid* g = ui->grdOKN;
    const int zeile = std::max(1, g->Row());
    ui->txtOKN_0->setText(g->TextMatrix(zeile, 1));
    ui->cmdOKN_2->setCaption(QStringLiteral("Ändern"));
    if (ui->cmdOKN_0->isEnabled())
        ui->txtOKN_0->setFocus();
}

void frmDialog::OKNLöschen()
{
    // Text in the field may be an entry under edit or one not yet taken over, so nothing is
    // deleted until it is cleared.
    if (!ui->txtOKN_0->Text().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"), K::Kritisch);
        return;
    }
    if (EreignisseAktiv)
        nummerZeileLöschen(ui->grdOKN);
}

void frmDialog::OKNÜbernehmen()
{
    if (ui->txtOKN_0->isEnabled())
        ui->txtOKN_0->setFocus();
    // Up to 49 codes are accepted without a question; the fiftieth asks first.
    nummerZeileÜbernehmen(ui->grdOKN, {ui->txtOKN_0}, ui->cmdOKN_2, 49);
}

// --- Implant reports -----------------------------------------------------------------------

void frmDialog::IBEGridInitialisieren()
{
    D::GridInitialisieren(ui->grdIBE,
        {QString(),
            QStringLiteral("ID Meldebestätigung"),
            QStringLiteral("Hash-String"),
            QStringLiteral("Pro."),
            QStringLiteral("Hashwert")});
    for (int i = 0; i < 4; ++i)
        steuer<TextBox>(QStringLiteral("txtIBE"), i)->setText(QString());
    if (ui->cmbProduktzuordnung->count() > 0)
        ui->cmbProduktzuordnung->setCurrentIndex(0);
    ui->cmdIBE_2->setCaption(QStringLiteral("Übernehmen"));
    // IBEHashStrings runs parallel to the data rows: element i belongs to grid row i + 1. The
    // single empty element matches the placeholder row.
    IBEHashStrings = {QString()};
}

void frmDialog::IBEÄndern()
{
    Grid* g = ui->grdIBE;
    const int zeile = std::max(1, g->Row());
    for (int c = 1; c < g->Cols(); ++c)
        steuer<TextBox>(QStringLiteral("txtIBE"), c - 1)->setText(g->TextMatrix(zeile, c));
    // The loop has just put the cell text into this field; the string kept in the list replaces
    // it. Row 3 takes element 2, and a row without an element gives an empty text.
    ui->txtIBE_1->setText(IBEHashStrings.value(zeile - 1));
    // Must follow the loop, which fills txtIBE_2 with the key of the row.
    D::ComboSchlüsselAuswählen(ui->cmbProduktzuordnung, ui->txtIBE_2->Text());
    ui->cmdIBE_2->setCaption(QStringLiteral("Ändern"));
    if (ui->cmdIBE_0->isEnabled())
        ui->txtIBE_0->setFocus();
}

void frmDialog::IBELöschen()
{
    QList<TextBox*> felder;
    for (int i = 0; i < 4; ++i)
        felder << steuer<TextBox>(QStringLiteral("txtIBE"), i);
    if (einerGefüllt(felder)) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("implantatbezogene Eingriffe löschen"));
        return;
    }
    if (!EreignisseAktiv)
        return;
    // The row number returned tells which list element has to go, so that the later strings move
    // up with their rows. 0 means the only row was emptied, and the list returns to its initial
    // state.
    const int zeile = nummerZeileLöschen(ui->grdIBE);
    if (zeile == 0)
        IBEHashStrings = {QString()};
    else if (zeile - 1 < IBEHashStrings.size())
        IBEHashStrings.removeAt(zeile - 1);
}

void frmDialog::IBEÜbernehmen()
{
    if (ui->txtIBE_0->isEnabled())
        ui->txtIBE_0->setFocus();
    Grid* g = ui->grdIBE;
    // Mode, placeholder state and hash text are read before nummerZeileÜbernehmen(), which resets
    // the caption, fills the placeholder and clears the fields.
    const bool neu = ui->cmdIBE_2->Caption() == QStringLiteral("Übernehmen");
    const bool ersteZeile = neu && platzhalter(g, 1);
    const QString hash = ui->txtIBE_1->Text();
    QList<TextBox*> felder;
    for (int i = 0; i < 4; ++i)
        felder << steuer<TextBox>(QStringLiteral("txtIBE"), i);
    const int zeile = nummerZeileÜbernehmen(g, felder, ui->cmdIBE_2, 10);
    if (ui->cmbProduktzuordnung->count() > 0)
        ui->cmbProduktzuordnung->setCurrentIndex(0);
    // Nothing was written, either because the first field was empty or because the limit was
    // refused, so the list must stay as it is.
    if (zeile == 0)
        return;
    // The first entry of an empty grid starts a fresh list, so no string of an earlier entry
    // remains.
    if (ersteZeile)
        IBEHashStrings = {QString()};
    // The list may be shorter than the grid. Writing row 4 with two elements present first adds
    // two empty ones, so that index 3 exists for the assignment.
    while (IBEHashStrings.size() < zeile)
        IBEHashStrings << QString();
    IBEHashStrings[zeile - 1] = hash;
}

// --- Rehabilitation proposal ---------------------------------------------------------------

void frmDialog::RehaFelderLeeren()
{
    for (TextBox* t : {ui->txtDurchgeführteReha, ui->txtVorschlagBehandlung, ui->txtVorschlagEinrichtung})
        t->setText(QString());
}

void frmDialog::RehaGridInitialisieren()
{
    RehaFelderLeeren();
    Grid* g = ui->grdDurchgeführteReha;
    // This grid has no number column; its data starts in column 0, which is why platzhalter() is
    // called with 0 for it.
    g->setFixedCols(0);
    g->setRows(2);
    g->setCols(3);
    const QString titel[3] = {QStringLiteral("Reha"), QStringLiteral("Behandlung"), QStringLiteral("Einrichtung")};
    for (int c = 0; c < 3; ++c) {
        g->setTextMatrix(0, c, titel[c]);
        g->setTextMatrix(1, c, QString());
        // The column keeps its width of 1000 twips unless its heading needs more.
        g->setColWidth(c, std::max(1000, g->TextWidth(titel[c]) + 100));
    }
    // platzhalter() compares Rows() with FixedRows() + 1, so one fixed row and two rows in total
    // make up the empty state.
    g->setFixedRows(1);
    g->setEnabled(true);
    RehaÄnderungsZeile = 0;
}

void frmDialog::RehaÜbernehmenFreigeben()
{
    const bool gefüllt
        = einerGefüllt({ui->txtDurchgeführteReha, ui->txtVorschlagBehandlung, ui->txtVorschlagEinrichtung});
    // Only editing mode 3 releases this button, unlike the department list, which also accepts
    // mode 2.
    ui->cmdDurchgeführteRehaÜbernehmen->setEnabled(gefüllt && V::Bearbeitungsmodus == 3);
    // Emptying the three fields by hand abandons an edit: the remembered row is forgotten and the
    // grid, locked during the edit, is released.
    if (!gefüllt) {
        RehaÄnderungsZeile = 0;
        ui->grdDurchgeführteReha->setEnabled(true);
    }
}

void frmDialog::cmdDurchgeführteRehaÜbernehmen_Click()
{
    const QList<TextBox*> felder {ui->txtDurchgeführteReha, ui->txtVorschlagBehandlung, ui->txtVorschlagEinrichtung};
    if (!einerGefüllt(felder))
        return;
    if (ui->txtDurchgeführteReha->isEnabled())
        ui->txtDurchgeführteReha->setFocus();
    Grid* g = ui->grdDurchgeführteReha;
    int zeile = RehaÄnderungsZeile;
    // Without a valid remembered row the entry goes into the placeholder or a new last row. No
    // number has to be written here.
    if (zeile < 1 || zeile >= g->Rows()) {
        if (platzhalter(g, 0)) {
            zeile = 1;
        } else {
            zeile = g->Rows();
            g->setRows(zeile + 1);
        }
    }
    for (int c = 0; c < 3; ++c)
        D::GridZelleSetzen(g, c, zeile, felder[c]->Text());
    // Reset only after the cells are written, and before the next entry, which would otherwise
    // overwrite this row.
    RehaÄnderungsZeile = 0;
    RehaFelderLeeren();
    g->setEnabled(true);
}

void frmDialog::cmdDurchgeführteRehaÄndern_Click()
{
    Grid* g = ui->grdDurchgeführteReha;
    const int zeile = std::max(1, g->Row());
    if (zeile >= g->Rows())
        return;
    const QList<TextBox*> felder {ui->txtDurchgeführteReha, ui->txtVorschlagBehandlung, ui->txtVorschlagEinrichtung};
    for (int c = 0; c < 3; ++c)
        felder[c]->setText(g->TextMatrix(zeile, c));
    // Set after the fields: emptying them ends the edit state.
    RehaÄnderungsZeile = zeile;
    // The grid stays locked while a row is under edit, until the entry is taken over or the fields
    // are emptied.
    g->setEnabled(false);
    ui->fraRBG->setEnabled(true);
    if (ui->txtDurchgeführteReha->isEnabled())
        ui->txtDurchgeführteReha->setFocus();
}

void frmDialog::cmdDurchgeführteRehaLöschen_Click()
{
    // As in the other editors, open input blocks deletion, so a remembered edit row cannot shift
    // to another entry.
    if (einerGefüllt({ui->txtDurchgeführteReha, ui->txtVorschlagBehandlung, ui->txtVorschlagEinrichtung})) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Reha löschen"));
        return;
    }
    Grid* g = ui->grdDurchgeführteReha;
    // The only entry is cleared by initialising the grid again. Otherwise the selected row goes,
    // or row 1 without a selection, and no renumbering is needed.
    if (g->Rows() <= 2)
        RehaGridInitialisieren();
    else
        g->RemoveItem(g->SelStartRow() > 0 ? g->SelStartRow() : 1);
}

} // namespace entlassung
