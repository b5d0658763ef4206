// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/zeichencode/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/zeichencode/zeichencode_logik.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/hilfe.h"

#include <QMouseEvent>

#include <cmath>

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using framework::dialog::Meldung;

namespace
{

using feldwert::text;

// Built once on the first call and handed out by reference, so the list stays valid for as long as
// the program runs.
const QStringList& schnellsuche()
{
    // The quick search looks in "Kennung", always as a partial match.
    static const QStringList s {QStringLiteral("A"), QStringLiteral("Kennung")};
    return s;
}

} // namespace

// Both tables start as the identity, so the grid has a target for each code before anything is
// read or created.
frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent,
        {QStringLiteral(" zu Löschen ausgewählt."),
            QStringLiteral("Wollen Sie diesen Zeichencode wirklich löschen?"),
            QStringLiteral("Zeichencode löschen"),
            QStringLiteral("Wollen Sie die Änderungen für diesen Zeichencode verwerfen?"),
            QStringLiteral("Zeichencode pflegen"),
            QStringLiteral("Sie haben keinen Zeichencode ausgewählt!")})
    , ui(std::make_unique<Ui::frmDialog>())
{
    standardEinrichten(ui.get(), schnellsuche());
    // Qt delivers the mouse events of a scrolling widget to its viewport, so the filter sits there
    // and not on the grid itself.
    ui->grdZeichentabelle->viewport()->installEventFilter(this);
    m_tabelle = m_rück = zeichencode::Identität();
}

frmDialog::~frmDialog() = default;

// Has to run before the first read or write: gitterAnordnen gives the grid the 17 × 17 cells that
// zelleZeigen fills, and D::DialogObjekt is the object that ObjektLesen and ObjektSchreiben call.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Zeichencode pflegen.htm"));
    D::VerweiseLesen = false;
    gitterAnordnen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Zeichencode"));
}

void frmDialog::gitterAnordnen()
{
    platform::ui::Grid* g = ui->grdZeichentabelle;
    g->setRows(17);
    g->setCols(17);
    g->setFixedRows(1);
    g->setFixedCols(1);
    // Every cell gets the same share of the grid, 3 pixels left for the border.
    const double breite = (g->width() - 3) * 15.0 / 17;
    // Grid sizes count 15 units to a pixel, hence the factor here and the divisions by 15 in
    // eventFilter.
    const double höhe = (g->height() - 3) * 15.0 / 17;
    for (int i = 0; i < 17; ++i) {
        // Each width is the difference of two rounded running totals, so rounding errors never add
        // up. With a grid 600 pixels wide, 8955 units are shared out: the first columns get 527,
        // 527 and 526, and all 17 together exactly 8955.
        g->setColWidth(i, int(std::lround(breite * (i + 1)) - std::lround(breite * i)));
        g->setRowHeight(i, int(std::lround(höhe * (i + 1)) - std::lround(höhe * i)));
        g->setColAlignment(i, 4);
        g->setFixedAlignment(i, 4);
    }
    // The headers are the two hex halves of a code: code 65 (hex 41) stands in the row "40" and
    // the column "01". Row 1 is set apart because the number 0 would give just "0".
    for (int c = 1; c <= 16; ++c)
        g->setTextMatrix(0, c, QStringLiteral("0") + QString::number(c - 1, 16).toUpper());
    for (int r = 1; r <= 16; ++r)
        g->setTextMatrix(r, 0, r == 1 ? QStringLiteral("00") : QString::number((r - 1) * 16, 16).toUpper());
}

// Shows the target of a code, not the code itself. Row and column 0 hold the headers, hence the +
// 1: code 65 goes to row 65 / 16 + 1 = 5, column 65 % 16 + 1 = 2. Codes outside the grid or past
// the end of the table are ignored.
void frmDialog::zelleZeigen(int code)
{
    if (code < 0 || code > 255 || code >= m_tabelle.size())
        return;
    ui->grdZeichentabelle->setTextMatrix(
        code / 16 + 1, code % 16 + 1, zeichencode::ZeichenName(zeichencode::Code(m_tabelle[code])));
}

QString frmDialog::meldungsKopf() const
{
    return QStringLiteral("Sie haben den Zeichencode ") + ui->txtBezeichnung->Text().trimmed() + CRLF
        + QStringLiteral("mit der Kennung ") + ui->txtKennung->Text().trimmed().toUpper();
}

void frmDialog::ObjektInitialisieren()
{
    ui->fraHistorie->setVisible(false);
    ui->txtKennung->setText(QString());
    ui->txtBezeichnung->setText(QString());
    ui->txtNummer->setText(QString());
    // The identity is its own inverse, so the two tables agree from the start; a new character
    // code is built up from here by dragging.
    m_tabelle = m_rück = zeichencode::Identität();
    for (int k = 0; k < 256; ++k)
        zelleZeigen(k);
}

void frmDialog::ObjektÖffnen()
{
    ui->txtKennung->setLocked(false);
    ui->txtBezeichnung->setLocked(false);
    ui->grdZeichentabelle->setEnabled(true);
}

// An unfinished drag is dropped here. A source left in m_quelle would otherwise still count in the
// next create or change mode, where a mere release could swap two cells.
void frmDialog::ObjektSchließen()
{
    ui->txtKennung->setLocked(true);
    ui->txtBezeichnung->setLocked(true);
    // The grid stays readable; dragging needs create or change mode.
    m_quelle = -1;
    ui->lblZiehen->setVisible(false);
}

void frmDialog::ObjektLesen()
{
    // The server method returns its results through its arguments: number, Kennung, Bezeichnung,
    // table and reverse table, in this order. Each must be marked by reference before the call and
    // is read from a.positional after it.
    platform::automation::Args a {Variant(), Variant(), Variant(), Variant(), Variant()};
    for (size_t i = 0; i < 5; ++i)
        a.markByRef(i);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("ZeichencodeLesen"), platform::automation::InvokeKind::Method, a);
    ui->txtNummer->setText(text(a.positional[0]));
    ui->txtKennung->setText(text(a.positional[1]));
    ui->txtBezeichnung->setText(text(a.positional[2]));
    // A table of the wrong length fills what it has; the rest of the grid stays as it was.
    const QString gelesen = text(a.positional[3]);
    for (int k = 0; k < 256 && k < gelesen.size(); ++k) {
        m_tabelle[k] = gelesen[k];
        zelleZeigen(k);
    }
    // Taken as delivered; ObjektSchreiben computes it anew from m_tabelle before saving.
    m_rück = text(a.positional[4]);
    if (ui->comKennung->ListIndex() >= 0)
        historieErgänzen(ui->comKennung->List(ui->comKennung->ListIndex()));
}

// Create and change send the same call, so the parameter is not used. The reverse table is rebuilt
// first, so that what is stored follows from m_tabelle even if the reverse table read earlier did
// not match it.
void frmDialog::ObjektSchreiben(bool)
{
    m_rück = zeichencode::RückTabelle(m_tabelle);
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("ZeichencodeSchreiben"),
        {Variant(ui->txtKennung->Text()), Variant(ui->txtBezeichnung->Text()), Variant(m_tabelle), Variant(m_rück)});
}

// Stops at the first failed check with its message. The query for a duplicate comes last, so empty
// fields are refused without asking the server.
bool frmDialog::ObjektPrüfen()
{
    auto fehler = [this](const QString& t) {
        prüfMeldung(t);
        return false;
    };
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    if (kennung.isEmpty())
        return fehler(QStringLiteral("Die Zeichencode-Kennung muß gefüllt sein!"));
    if (ui->txtBezeichnung->Text().trimmed().isEmpty())
        return fehler(QStringLiteral("Die Bezeichnung muß gefüllt sein!"));
    const int gewählt = ui->comKennung->ListIndex();
    // The list entry carries the Kennung before its first semicolon: "ALT;Altes System" gives
    // "ALT".
    const QString bisher
        = gewählt >= 0 ? ui->comKennung->List(gewählt).trimmed().toUpper().section(QLatin1Char(';'), 0, 0) : QString();
    // In change mode an unchanged Kennung must not be looked up, because the query would find the
    // record being edited and refuse it as a duplicate.
    const bool prüfen = V::Bearbeitungsmodus == V::Anlegen
        || (V::Bearbeitungsmodus == V::Ändern && ui->comKennung->ListCount() > 0 && kennung != bisher.trimmed());
    if (prüfen) {
        // An object of its own, so the search opens no record set on D::DialogObjekt.
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Zeichencode"));
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = ") + D::SQLText(kennung))});
        // EOF directly after opening means that no record has this Kennung.
        const bool leer = platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")));
        if (!leer)
            return fehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
                + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
    }
    return true;
}

// The point is scaled to grid units before the comparison. The first start is fixed at 0, the
// others come from the grid. Returns row, then column; a 0 in either means a header or a point
// outside.
std::pair<int, int> frmDialog::zelleBei(const QPoint& punkt) const
{
    const platform::ui::Grid* g = ui->grdZeichentabelle;
    std::vector<int> spalten, zeilen;
    for (int i = 0; i < 17; ++i) {
        spalten.push_back(i == 0 ? 0 : g->ColPos(i));
        zeilen.push_back(i == 0 ? 0 : g->RowPos(i));
    }
    const auto z = zeichencode::ZelleAnPosition(
        spalten, zeilen, g->width() * 15, g->height() * 15, punkt.x() * 15, punkt.y() * 15);
    return {z.zeile, z.spalte};
}

// Runs a drag in three steps: the press stores the source code in m_quelle, moves carry the label
// along, the release swaps. True keeps the event from the grid, false lets the grid handle it.
bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != ui->grdZeichentabelle->viewport())
        return Form::eventFilter(objekt, ereignis);
    const auto typ = ereignis->type();
    if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseMove && typ != QEvent::MouseButtonRelease)
        return false;
    // Dragging swaps targets: only in create and change mode.
    if (V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern)
        return false;
    auto* maus = static_cast<QMouseEvent*>(ereignis);
    // Event positions are relative to the viewport, while zelleBei and the label's placement start
    // from the grid.
    const QPoint imGitter = ui->grdZeichentabelle->viewport()->mapTo(ui->grdZeichentabelle, maus->position().toPoint());
    platform::ui::Label* bild = ui->lblZiehen;
    auto bildSetzen = [&] {
        const QPoint p = ui->grdZeichentabelle->mapTo(bild->parentWidget(), imGitter);
        bild->move(p.x() - bild->width() / 2, p.y() - bild->height() / 2);
        bild->raise();
    };
    if (typ == QEvent::MouseButtonPress && maus->button() == Qt::LeftButton) {
        const auto [zeile, spalte] = zelleBei(imGitter);
        if (zeile < 1 || spalte < 1)
            return true;
        // The reverse of zelleZeigen: row 5, column 2 gives 4 * 16 + 1 = 65.
        m_quelle = (zeile - 1) * 16 + (spalte - 1);
        bild->resize(ui->grdZeichentabelle->ColWidth(spalte) / 15, ui->grdZeichentabelle->RowHeight(zeile) / 15);
        bild->setCaption(ui->grdZeichentabelle->TextMatrix(zeile, spalte));
        bild->setVisible(true);
        bildSetzen();
        return true;
    }
    if (m_quelle < 0)
        return false;
    if (typ == QEvent::MouseMove) {
        bildSetzen();
        return true;
    }
    if (typ == QEvent::MouseButtonRelease) {
        const auto [zeile, spalte] = zelleBei(imGitter);
        bild->setVisible(false);
        // The source is cleared before the target is checked, so a release ends the drag even
        // where nothing is swapped.
        const int quelle = m_quelle;
        m_quelle = -1;
        // Qt keeps sending mouse events to the pressed widget when the pointer leaves it, so the
        // release can lie outside the grid or on a header; both leave the tables alone.
        if (zeile >= 1 && spalte >= 1 && ui->grdZeichentabelle->rect().contains(imGitter)) {
            const int ziel = (zeile - 1) * 16 + (spalte - 1);
            // Swaps the targets and carries the reverse table along. Dragging 65 onto 97 in the
            // identity makes code 65 yield 'a' and code 97 yield 'A', so both cells are drawn
            // again.
            zeichencode::ZeichenTauschen(m_tabelle, m_rück, ziel, quelle);
            zelleZeigen(ziel);
            zelleZeigen(quelle);
        }
        ui->grdZeichentabelle->viewport()->update();
        return true;
    }
    return false;
}
