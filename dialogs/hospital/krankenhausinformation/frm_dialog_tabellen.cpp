// SPDX-License-Identifier: GPL-3.0-or-later
// The information-kind grid `grdIFA`, each row with its text kept as lines in `mvIFTListen` at
// the row's index, and the location grid `grdSTA`, both edited through the fields below them.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/krankenhausinformation/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"

#include <QRegularExpression>

namespace khin
{

using namespace information301::kurznamen;
namespace K = framework::dialog::Knöpfe;

namespace
{

/// The row the selection starts at, row 1 when it starts at the header or beyond the grid.
int auswahlZeile(const Grid* g)
{
    // In a grid with three rows, header included, a start at 0 or 3 gives row 1 and a start at 2
    // gives row 2. The callers have made sure that there are at least two data rows.
    const int z = g->SelStartRow();
    return z > 0 && z < g->Rows() ? z : 1;
}

/// The target of a take-over: the row under edit, else row 1 while it is empty, else a new row.
int zielZeile(Grid* g, int bearbeitet, bool ändern)
{
    // The remembered row counts only in change mode and while it lies inside the grid; otherwise
    // the take-over is treated as a new row.
    if (ändern && bearbeitet > 0 && bearbeitet < g->Rows())
        return bearbeitet;
    if (g->Rows() < 2)
        g->setRows(2);
    // Column 1 alone decides whether row 1 is empty. With three rows, row 1 filled and no change
    // under way, the grid grows to four rows and the result is 3.
    if (g->TextMatrix(1, 1).isEmpty())
        return 1;
    g->setRows(g->Rows() + 1);
    return g->Rows() - 1;
}

// Column 0 shows the row number as text, so removing row 2 of three leaves 1 and 3 until this loop
// makes them 1 and 2.
void neuNummerieren(Grid* g)
{
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

} // namespace

// Judges by the content of the boxes, not by the change flags, so an entry typed for a new row
// blocks the deletion as well. The take-over empties all five boxes and thereby lifts the block.
bool frmDialog::ZeileImÄnderungszugriff(const QString& felder)
{
    bool leer = true;
    for (int i = 0; i < 5; ++i)
        leer = leer && steuer<TextBox>(felder, i)->Text().isEmpty();
    if (!leer)
        framework::dialog::Meldung(QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Tabellenzeile löschen"));
    return !leer;
}

QStringList frmDialog::TextZeilen(const QString& text)
{
    if (text.isEmpty())
        return {};
    // CR LF stands first so that the pair counts as one break; tried after the single CR it would
    // give an extra empty line.
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    const QStringList zeilen = text.split(umbruch);
    // A text without a break is returned whole, even when it is longer than 256 characters.
    if (zeilen.size() < 2)
        return zeilen;
    QStringList r;
    for (const QString& zeile : zeilen) {
        // The cutting loop adds nothing for a line of length 0, so an empty line between two
        // others is kept here.
        if (zeile.isEmpty())
            r << zeile;
        // A line of 600 characters gives pieces of 256, 256 and 88.
        for (qsizetype i = 0; i < zeile.size(); i += 256)
            r << zeile.mid(i, 256);
    }
    return r;
}

// Used by the set-up and also by the delete button when only one data row is left, so it has to
// reset the grid, the edit fields and the text lines together.
void frmDialog::IFAGridInitialisieren()
{
    D::GridInitialisieren(ui->grdIFA,
        {QString(),
            QStringLiteral("Aufnahmetag"),
            QStringLiteral("Art der Information"),
            QStringLiteral("Datum Erklärung"),
            QStringLiteral("Informationstext")});
    for (int i = 0; i < 5; ++i)
        steuer<TextBox>(QStringLiteral("txtIFA"), i)->setText(QString());
    D::ComboSchlüsselAuswählen(ui->cmbArtDerInformation, QString());
    ui->rtfIFT->setText(QString());
    // Two entries for the header and one data row: index 0 stays unused, index 1 belongs to row 1.
    mvIFTListen = {QStringList(), QStringList()};
    // The set-up clears the edit state of the previous message, so that the next take-over cannot
    // hit a row that is gone or belongs to another message.
    mnIFAZeile = 0;
    mbIFAÄndern = false;
}

void frmDialog::STAGridInitialisieren()
{
    D::GridInitialisieren(
        ui->grdSTA, {QString(), QStringLiteral("Standortnr."), QStringLiteral("Ende"), QStringLiteral("Uhrzeit")});
    for (int i = 0; i < 5; ++i)
        steuer<TextBox>(QStringLiteral("txtSTA"), i)->setText(QString());
    mnSTAZeile = 0;
    mbSTAÄndern = false;
}

void frmDialog::cmdIFA_Click(int index)
{
    Grid* g = ui->grdIFA;
    // Remembered so that the take-over puts back the state it found; a caller that had switched
    // the events off keeps them off.
    const bool aktiv = EreignisseAktiv;
    switch (index) {
    case 0: {
        // A current row on the header or outside the grid falls back to row 1.
        mnIFAZeile = g->Row() > 0 && g->Row() < g->Rows() ? g->Row() : 1;
        g->setRow(mnIFAZeile);
        mbIFAÄndern = true;
        // The display boxes first: their change handlers would rewrite the stored boxes.
        ui->txtIFA_3->setText(D::DatumAnzeigeFormatieren(g->TextMatrix(mnIFAZeile, 1), QStringLiteral("JJJJMMTT")));
        ui->txtIFA_0->setText(g->TextMatrix(mnIFAZeile, 1));
        D::ComboSchlüsselAuswählen(ui->cmbArtDerInformation, g->TextMatrix(mnIFAZeile, 2));
        ui->txtIFA_4->setText(D::DatumAnzeigeFormatieren(g->TextMatrix(mnIFAZeile, 3), QStringLiteral("JJJJMMTT")));
        ui->txtIFA_2->setText(g->TextMatrix(mnIFAZeile, 3));
        // Joined with CR LF, which `TextZeilen` splits again at the take-over. A row without an
        // entry in the list shows an empty text.
        ui->rtfIFT->setText(
            mnIFAZeile < mvIFTListen.size() ? mvIFTListen[mnIFAZeile].join(QStringLiteral("\r\n")) : QString());
        break;
    }
    case 1: {
        if (ZeileImÄnderungszugriff(QStringLiteral("txtIFA")))
            return;
        // Header and one data row: the row is emptied rather than removed, so that the grid keeps
        // a row 1.
        if (g->Rows() <= 2) {
            IFAGridInitialisieren();
            return;
        }
        // The text list and the grid lose the same row.
        const int zeile = auswahlZeile(g);
        if (zeile < mvIFTListen.size())
            mvIFTListen.removeAt(zeile);
        g->RemoveItem(zeile);
        neuNummerieren(g);
        mnIFAZeile = 0;
        mbIFAÄndern = false;
        break;
    }
    case 2: {
        if (ui->txtIFA_0->Text().isEmpty())
            return;
        EreignisseAktiv = false;
        // The target must be found before the change flag is cleared, since `zielZeile` decides by
        // it.
        const int zeile = zielZeile(g, mnIFAZeile, mbIFAÄndern);
        mnIFAZeile = zeile;
        mbIFAÄndern = false;
        // A new row can lie beyond the end of the text list; it is filled up so that the index
        // below exists.
        while (mvIFTListen.size() <= zeile)
            mvIFTListen.append(QStringList());
        // `txtIFA_1` carries the key from the list, so that the loop below can copy boxes 0 to 2
        // into columns 1 to 3 alike. List index 0 counts as no choice, like -1, and gives an empty
        // key.
        ui->txtIFA_1->setText(
            ui->cmbArtDerInformation->ListIndex() > 0 ? D::ComboSchlüsselLesen(ui->cmbArtDerInformation) : QString());
        g->setTextMatrix(zeile, 0, QString::number(zeile));
        for (int c = 0; c < 3; ++c)
            D::GridZelleSetzen(g, c + 1, zeile, steuer<TextBox>(QStringLiteral("txtIFA"), c)->Text());
        mvIFTListen[zeile] = TextZeilen(ui->rtfIFT->Text());
        // Column 4 shows only the first line; the whole text lives in `mvIFTListen`. For an empty
        // text `value(0)` gives an empty string instead of reading past the end.
        D::GridZelleSetzen(g, 4, zeile, mvIFTListen[zeile].value(0));
        for (int i = 0; i < 5; ++i)
            steuer<TextBox>(QStringLiteral("txtIFA"), i)->setText(QString());
        D::ComboSchlüsselAuswählen(ui->cmbArtDerInformation, QString());
        ui->rtfIFT->setText(QString());
        mnIFAZeile = 0;
        EreignisseAktiv = aktiv;
        break;
    }
    default:
        break;
    }
}

// Works like `cmdIFA_Click`, but without a text list to keep in step with the rows.
void frmDialog::cmdSTA_Click(int index)
{
    Grid* g = ui->grdSTA;
    const bool aktiv = EreignisseAktiv;
    switch (index) {
    case 0:
        mnSTAZeile = g->Row() > 0 && g->Row() < g->Rows() ? g->Row() : 1;
        g->setRow(mnSTAZeile);
        mbSTAÄndern = true;
        // The display boxes first: their change handlers would rewrite the stored boxes.
        ui->txtSTA_3->setText(D::DatumAnzeigeFormatieren(g->TextMatrix(mnSTAZeile, 2), QStringLiteral("JJJJMMTT")));
        ui->txtSTA_4->setText(D::DatumAnzeigeFormatieren(g->TextMatrix(mnSTAZeile, 3), QStringLiteral("HHMM")));
        // Boxes 0 to 2 take columns 1 to 3 unchanged. They are written last, so the stored grid
        // values stand whatever the display boxes have set off.
        for (int c = 0; c < 3; ++c)
            steuer<TextBox>(QStringLiteral("txtSTA"), c)->setText(g->TextMatrix(mnSTAZeile, c + 1));
        break;
    case 1: {
        if (ZeileImÄnderungszugriff(QStringLiteral("txtSTA")))
            return;
        if (g->Rows() <= 2) {
            STAGridInitialisieren();
            return;
        }
        g->RemoveItem(auswahlZeile(g));
        neuNummerieren(g);
        mnSTAZeile = 0;
        mbSTAÄndern = false;
        break;
    }
    case 2: {
        // A row needs its location number; without it nothing is taken over and the fields stay as
        // typed.
        if (ui->txtSTA_0->Text().isEmpty())
            return;
        // Events stay off until the boxes are empty again, so clearing them does not start the
        // handlers that check `EreignisseAktiv`.
        EreignisseAktiv = false;
        const int zeile = zielZeile(g, mnSTAZeile, mbSTAÄndern);
        mbSTAÄndern = false;
        g->setTextMatrix(zeile, 0, QString::number(zeile));
        for (int c = 0; c < 3; ++c)
            D::GridZelleSetzen(g, c + 1, zeile, steuer<TextBox>(QStringLiteral("txtSTA"), c)->Text());
        for (int i = 0; i < 5; ++i)
            steuer<TextBox>(QStringLiteral("txtSTA"), i)->setText(QString());
        mnSTAZeile = 0;
        EreignisseAktiv = aktiv;
        break;
    }
    default:
        break;
    }
}

} // namespace khin
