// SPDX-License-Identifier: GPL-3.0-or-later
// The entry areas of the prescription billing form: references, totals and their reductions,
// import drugs, single pharmacy invoices and the buttons of the tax sums.
#include "ui_frm_dialog.h"

#include "dialogs/prescription/prescription_300/frm_dialog.h"
#include "dialogs/prescription/prescription_300/gruppen_300.h"
#include "dialogs/prescription/prescription_300/steuersummen.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/safe_array.h"

#include <QApplication>

namespace rezept300
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::dialog::Knöpfe;
namespace G = gruppen;
using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::Grid;
using platform::ui::TextBox;

namespace
{

// Shown when a delete is asked for while the entry boxes still hold text; the references, totals
// and import drugs share it.
const QString Änderungszugriff = QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!");

// The selected data row, or row 1 when the selection is on the header or outside the grid. With
// Rows() 4, rows 1 to 3 come back as they are, while 0 or 4 gives 1. Row 1 is also returned when
// it is blank, so callers must still check that data stands behind it.
int gewählteZeile(const Grid* g)
{
    return g->Row() >= 1 && g->Row() < g->Rows() ? g->Row() : 1;
}

bool irgendeinText(const QList<TextBox*>& felder)
{
    for (const TextBox* t : felder)
        if (!t->Text().isEmpty())
            return true;
    return false;
}

/// Removes a data row; the last data row is emptied instead; column 0 numbered anew.
void zeileEntfernen(Grid* g, int zeile)
{
    // Two rows are the header and one data row. That row stays so that the grid keeps a place for
    // the next entry; column 0 is left out of the emptying and keeps its number.
    if (g->Rows() <= 2) {
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
        return;
    }
    g->RemoveItem(zeile);
    // The numbers must run without gaps again, since the row number is also what the group keys
    // are built from.
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

/// The row a take-over without a row under edit writes: the blank only row, else a new one.
int zielZeile(Grid* g, int ersteSpalten)
{
    // Just the first `ersteSpalten` columns decide whether the single data row counts as blank; a
    // column the grid does not have counts as blank too. Text further right does not prevent the
    // row from being reused.
    bool leer = g->Rows() == 2;
    for (int c = 1; c <= ersteSpalten && leer; ++c)
        leer = c >= g->Cols() || g->TextMatrix(1, c).isEmpty();
    if (leer)
        return 1;
    // With rows 0 to 2 present, Rows() goes from 3 to 4 and the new row 3 is labelled "3" and
    // returned.
    g->setRows(g->Rows() + 1);
    g->setTextMatrix(g->Rows() - 1, 0, QString::number(g->Rows() - 1));
    return g->Rows() - 1;
}

// The part before the first ";" of the selected list entry, so "01;Text" gives "01". It reads the
// list and not the edit text, so something typed without a selection yields "".
QString code(const ComboBox* c)
{
    // Entry 0 stands for no choice and gives the same empty result as no selection at all.
    if (!c || c->ListIndex() <= 0)
        return {};
    return c->List(c->ListIndex()).section(QLatin1Char(';'), 0, 0);
}

/// Where a totals segment lies: the sub-group's index in the group and its index there.
struct Ort
{
    // Stays -1 when nothing was found. The searches start at 1, so a real position can never be
    // mistaken for it.
    qint32 gruppe = -1;
    qint32 element = -1;
    bool gefunden() const { return gruppe >= 0; }
};

/// The `zeile`-th totals segment of the group, counted over its sub-groups in order.
Ort summenOrt(const Variant& g, int zeile)
{
    // The count runs on across sub-groups, in the same order in which SummenAnzeigen fills the
    // grid, so a grid row number can be used directly as `zeile`. If element 2 holds GEP, NPR, GEP
    // and element 3 holds one GEP, row 2 is {2, 3} and row 3 is {3, 1}.
    int zähler = 0;
    for (qint32 i = 1; i <= G::obergrenze(g); ++i) {
        const Variant& u = g.asArray().at(i);
        // Elements that are plain segments, such as the head segment at 1, are passed over here
        // but still use up an index.
        if (!G::istGruppe(u))
            continue;
        for (qint32 k = 1; k <= G::obergrenze(u); ++k)
            if (G::tag(u.asArray().at(k)) == QLatin1String("GEP") && ++zähler == zeile)
                return {i, k};
    }
    return {};
}

/// The reductions that follow the totals segment in its sub-group, up to the next totals.
QList<qint32> abschlagElemente(const Variant& g, const Ort& o)
{
    // Holds element indices within the sub-group in rising order, not the segments themselves.
    // Entry n - 1 belongs to row n of the reductions grid. The indices become stale as soon as an
    // element is inserted or removed before them.
    QList<qint32> l;
    if (!o.gefunden())
        return l;
    const Variant& u = g.asArray().at(o.gruppe);
    for (qint32 k = o.element + 1; k <= G::obergrenze(u); ++k) {
        const QString t = G::tag(u.asArray().at(k));
        if (t == QLatin1String("GEP"))
            break;
        // Segments with other tags are skipped without ending the search, so the indices need not
        // be consecutive.
        if (t == QLatin1String("NPR"))
            l << k;
    }
    return l;
}

// A copy of the array without the elements `von` to `bis`, both included. The lower bound is kept
// and later elements move down: removing 2 to 3 from 1 … 5 leaves 1 … 3, with the old 4 now at 2.
Variant ohne(const Variant& feld, qint32 von, qint32 bis)
{
    std::vector<Variant> e;
    const SafeArray& a = feld.asArray();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
        if (i < von || i > bis)
            e.push_back(a.at(i));
    return Variant(SafeArray::of(std::move(e), a.lowerBound()));
}

// A copy of the array with `wert` placed at index `vor`; the element that was there and those
// after it move up by one.
Variant eingefügt(const Variant& feld, qint32 vor, const Variant& wert)
{
    std::vector<Variant> e;
    const SafeArray& a = feld.asArray();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        if (i == vor)
            e.push_back(wert);
        e.push_back(a.at(i));
    }
    // The loop never reaches an index past the end, so that case is appended here. For elements 1
    // … 3 and `vor` 4 the new value becomes element 4.
    if (vor > a.upperBound())
        e.push_back(wert);
    return Variant(SafeArray::of(std::move(e), a.lowerBound()));
}

} // namespace

// --- Helpers of the two totals sets ---------------------------------------------------------

Grid* frmDialog::gepGrid(int satz) const
{
    return steuer<Grid>(QStringLiteral("grdGEP"), satz);
}

Grid* frmDialog::nprGrid(int satz) const
{
    return steuer<Grid>(QStringLiteral("grdNPR"), satz);
}

// The seven boxes in the order of grid columns 1 to 7. The invoice side numbers its boxes
// backwards: column 1 is txtGEP 13 and column 7 is txtGEP 7, against 0 to 6 on the reference side.
QList<TextBox*> frmDialog::gepFelder(int satz) const
{
    QList<TextBox*> l;
    for (int i = 0; i <= 6; ++i)
        l << steuer<TextBox>(QStringLiteral("txtGEP"), satz == 0 ? i : 13 - i);
    return l;
}

// For the reference side the key follows miReferenzGEP, so that member must be set before the
// totals or reductions are shown or changed.
QString frmDialog::gruppenSchlüssel(int satz) const
{
    return satz == 1 ? QStringLiteral("RES001") : gruppen::zeilenSchlüssel("RFP", miReferenzGEP);
}

framework::base::Mapping& frmDialog::gruppenAblage(int satz) const
{
    return satz == 1 ? *m_resGruppe : *m_rfpGruppen;
}

bool frmDialog::gruppeVorhanden(int satz, const QString& aktion) const
{
    // An upper bound below 1 means there is no head element, and the group is treated as missing.
    if (G::obergrenze(gruppenAblage(satz).Item(gruppenSchlüssel(satz))) >= 1)
        return true;
    framework::dialog::Meldung(satz == 1 ? QStringLiteral("Die Nachricht enthält keine Betragsummen (RES).")
                                         : QStringLiteral("Zu dieser Zeile gibt es keine Referenz (RFP)."),
        K::Ausrufezeichen,
        aktion);
    return false;
}

void frmDialog::SummenAnzeigen(int satz)
{
    Grid* g = gepGrid(satz);
    D::GridLeeren(g);
    // One data row is kept even without totals; the first totals segment fills it and further ones
    // add their own rows.
    g->setRows(2);
    g->setTextMatrix(1, 0, QStringLiteral("1"));
    const Variant gruppe = gruppenAblage(satz).Item(gruppenSchlüssel(satz));
    int zähler = 0;
    for (qint32 i = 1; i <= G::obergrenze(gruppe); ++i) {
        const Variant& u = gruppe.asArray().at(i);
        if (!G::istGruppe(u))
            continue;
        for (qint32 k = 1; k <= G::obergrenze(u); ++k) {
            const Variant& s = u.asArray().at(k);
            if (G::tag(s) != QLatin1String("GEP"))
                continue;
            if (++zähler > 1)
                g->setRows(g->Rows() + 1);
            D::GridZelleSetzen(g, 0, zähler, QString::number(zähler));
            // Column c shows segment element c + 1, so columns 1 to 7 are elements 2 to 8.
            // cmdGEPübernehmen_Click writes with the same offset.
            for (int c = 1; c <= 7; ++c)
                D::GridZelleSetzen(g, c, zähler, G::text(s, c + 1));
        }
    }
    // The selection goes back to the first totals row, so a following ZuAbschlägeAnzeigen lists
    // the reductions of row 1.
    g->setRow(1);
}

void frmDialog::ZuAbschlägeAnzeigen(int satz)
{
    Grid* npr = nprGrid(satz);
    // The grid is cut back to one blank row first, so that reductions of the previously selected
    // totals do not remain when the new ones are fewer or none.
    npr->setRows(2);
    npr->setTextMatrix(1, 0, QStringLiteral("1"));
    npr->setTextMatrix(1, 1, QString());
    npr->setTextMatrix(1, 2, QString());
    const Variant gruppe = gruppenAblage(satz).Item(gruppenSchlüssel(satz));
    // If there is no totals segment for the row, the position is not found, the list of reductions
    // is empty and the group is not accessed below.
    const Ort o = summenOrt(gruppe, gewählteZeile(gepGrid(satz)));
    int n = 0;
    for (qint32 k : abschlagElemente(gruppe, o)) {
        const Variant& s = gruppe.asArray().at(o.gruppe).asArray().at(k);
        if (++n > 1)
            npr->setRows(npr->Rows() + 1);
        D::GridZelleSetzen(npr, 0, n, QString::number(n));
        D::GridZelleSetzen(npr, 1, n, G::text(s, 2));
        D::GridZelleSetzen(npr, 2, n, G::text(s, 3));
    }
    npr->setRow(1);
}

// --- References -----------------------------------------------------------------------------

void frmDialog::cmdRFPändern_Click()
{
    if (!mbEingabeBereit)
        return;
    const int zeile = gewählteZeile(ui->grdRFP);
    // Remembers the row under edit; the take-over overwrites this row instead of looking for a
    // free one.
    miZeileRFP = zeile;
    // The limit is two characters higher just while the grid's texts are put in. Raising and
    // lowering must stay paired, or the limit would drift with every click.
    ui->txtRFP_1->setMaxLength(ui->txtRFP_1->MaxLength() + 2);
    ui->txtRFP_2->setMaxLength(ui->txtRFP_2->MaxLength() + 2);
    ui->txtRFP_0->setText(ui->grdRFP->TextMatrix(zeile, 1));
    ui->txtRFP_1->setText(ui->grdRFP->TextMatrix(zeile, 2));
    ui->txtRFP_2->setText(ui->grdRFP->TextMatrix(zeile, 3));
    ui->txtRFP_1->setMaxLength(ui->txtRFP_1->MaxLength() - 2);
    ui->txtRFP_2->setMaxLength(ui->txtRFP_2->MaxLength() - 2);
    ui->fraRFP->setCaption(QStringLiteral("Zeile: ") + QString::number(zeile));
    ui->cmbRFP_TypNummer->setFocus();
}

void frmDialog::cmdRFPübernehmen_Click()
{
    if (!mbEingabeBereit)
        return;
    // The code comes from the combo box and replaces what the text box held; with entry 0 selected
    // it becomes empty.
    ui->txtRFP_0->setText(code(ui->cmbRFP_TypNummer));
    // Without a valid row under edit, the entry goes to the single blank row or to a new one at
    // the end.
    const int zeile = miZeileRFP > 0 && miZeileRFP < ui->grdRFP->Rows() ? miZeileRFP : zielZeile(ui->grdRFP, 3);
    const QString key = gruppen::zeilenSchlüssel("RFP", zeile);
    Variant g = m_rfpGruppen->Item(key);
    // A row without a group yet gets one holding just a head segment with three empty values, so
    // that element 1 exists for the lines below.
    if (G::obergrenze(g) < 1)
        g = G::gruppe({G::segment(QStringLiteral("2RFP"), {QString(), QString(), QString()})});
    Variant kopf = g.asArray().at(1);
    const QList<TextBox*> felder {ui->txtRFP_0, ui->txtRFP_1, ui->txtRFP_2};
    // Value i goes to grid column i + 1 and segment element i + 2, which keeps the grid and the
    // stored group in step.
    for (int i = 0; i < 3; ++i) {
        D::GridZelleSetzen(ui->grdRFP, i + 1, zeile, felder[i]->Text());
        G::setzen(kopf, i + 2, felder[i]->Text());
    }
    // The changed head goes back into the group and the group back under its key. Totals already
    // in the group stay, because element 1 alone is replaced.
    g.array().set(1, kopf);
    m_rfpGruppen->setItem(key, g);
    miZeileRFP = 0;
    for (TextBox* t : felder)
        t->setText(QString());
    ui->fraRFP->setCaption(QString());
    // The totals grid shows one reference at a time and needs a refresh just when that one was
    // written.
    if (zeile == miReferenzGEP)
        SummenAnzeigen(0);
    QApplication::processEvents();
    ui->sstBenutzer->setTab(2);
    ui->cmbRFP_TypNummer->setFocus();
    ui->cmbRFP_TypNummer->setListIndex(0);
}

void frmDialog::cmdRFPlöschen_Click()
{
    if (!mbEingabeBereit)
        return;
    // A delete shifts the row numbers, and an entry under edit is tied to its row by number, so
    // the delete is refused first.
    if (irgendeinText({ui->txtRFP_0, ui->txtRFP_1, ui->txtRFP_2})) {
        framework::dialog::Meldung(Änderungszugriff, K::Kritisch, QStringLiteral("Diagnose löschen"));
        return;
    }
    const int zeile = gewählteZeile(ui->grdRFP);
    // Read before the grid row is removed, because the keys still follow the old numbering.
    const int letzte = ui->grdRFP->Rows() - 1;
    // With a single data row there is nothing to move up: its group is dropped and zeileEntfernen
    // empties the row.
    if (letzte <= 1) {
        m_rfpGruppen->Remove(gruppen::zeilenSchlüssel("RFP", 1));
    } else {
        // The groups of the following rows move up with their rows.
        for (int r = zeile; r < letzte; ++r)
            m_rfpGruppen->setItem(
                gruppen::zeilenSchlüssel("RFP", r), m_rfpGruppen->Item(gruppen::zeilenSchlüssel("RFP", r + 1)));
        m_rfpGruppen->Remove(gruppen::zeilenSchlüssel("RFP", letzte));
    }
    zeileEntfernen(ui->grdRFP, zeile);
    miZeileRFP = 0;
    // The old number may now mean another reference or none, so the totals side returns to the
    // first one.
    miReferenzGEP = 1;
    SummenAnzeigen(0);
    ZuAbschlägeAnzeigen(0);
}

// --- Totals ---------------------------------------------------------------------------------

void frmDialog::cmdGEPändern_Click(int satz)
{
    if (!mbEingabeBereit)
        return;
    // Set and row belong together: the take-over changes an existing totals segment only if it is
    // called for this same set.
    miSatzGEP = satz;
    Grid* g = gepGrid(satz);
    const int zeile = gewählteZeile(g);
    miZeileGEP = zeile;
    const auto felder = gepFelder(satz);
    for (int c = 1; c <= 7; ++c)
        felder[c - 1]->setText(g->TextMatrix(zeile, c));
    auto* status = steuer<ComboBox>(QStringLiteral("cmbGEP_Status"), satz);
    D::ComboSchlüsselAuswählen(status, felder[0]->Text());
    ComboBoxPos(status, felder[0]->Text());
    steuer<platform::ui::Frame>(QStringLiteral("fraGEP"), satz)
        ->setCaption(QStringLiteral("Zeile: ") + QString::number(zeile));
    status->setFocus();
}

void frmDialog::cmdGEPübernehmen_Click(int satz)
{
    if (!mbEingabeBereit)
        return;
    // Totals are added to and removed from the group of the side (the shown reference or the
    // invoice sums); a missing group is refused.
    if (!gruppeVorhanden(satz, QStringLiteral("Rechnungssummen übernehmen")))
        return;
    auto* status = steuer<ComboBox>(QStringLiteral("cmbGEP_Status"), satz);
    const auto felder = gepFelder(satz);
    // The status code must be in the first box before the values are collected from the boxes.
    felder[0]->setText(code(status));
    QStringList werte;
    for (TextBox* t : felder)
        werte << t->Text();
    const QString key = gruppenSchlüssel(satz);
    Variant g = gruppenAblage(satz).Item(key);
    // An empty position leads to the append branch. That happens without a row under edit, or when
    // the edited row belongs to the other set.
    const Ort o = miZeileGEP > 0 && miSatzGEP == satz ? summenOrt(g, miZeileGEP) : Ort {};
    if (o.gefunden()) {
        // Segment, sub-group and group are put back from the inside out, and setItem then stores
        // the result.
        Variant u = g.asArray().at(o.gruppe);
        Variant s = u.asArray().at(o.element);
        for (int i = 0; i < 7; ++i)
            G::setzen(s, i + 2, werte[i]);
        u.array().set(o.element, s);
        g.array().set(o.gruppe, u);
    } else {
        // New totals get a sub-group of their own at the end of the group, and so appear as the
        // last grid row.
        g.array().append(G::gruppe({G::segment(QStringLiteral("2GEP"), werte)}));
    }
    gruppenAblage(satz).setItem(key, g);
    miZeileGEP = 0;
    for (TextBox* t : felder)
        t->setText(QString());
    steuer<platform::ui::Frame>(QStringLiteral("fraGEP"), satz)->setCaption(QString());
    // The refresh selects row 1, so the reductions shown next are those of the first totals, not
    // necessarily of the row just written.
    SummenAnzeigen(satz);
    ZuAbschlägeAnzeigen(satz);
    status->setFocus();
    status->setListIndex(0);
}

void frmDialog::cmdGEPlöschen_Click(int satz)
{
    if (!mbEingabeBereit)
        return;
    if (irgendeinText(gepFelder(satz))) {
        framework::dialog::Meldung(Änderungszugriff, K::Kritisch, QStringLiteral("Diagnose löschen"));
        return;
    }
    const QString key = gruppenSchlüssel(satz);
    Variant g = gruppenAblage(satz).Item(key);
    const Ort o = summenOrt(g, gewählteZeile(gepGrid(satz)));
    if (!o.gefunden())
        return;
    // The totals go with their reductions; a sub-group left empty goes too.
    const QList<qint32> abschläge = abschlagElemente(g, o);
    // The range runs from the totals to their last reduction. In a sub-group GEP, NPR, NPR, GEP,
    // deleting the first totals removes elements 1 to 3 and leaves the second GEP as element 1.
    const qint32 bis = abschläge.isEmpty() ? o.element : abschläge.last();
    Variant u = ohne(g.asArray().at(o.gruppe), o.element, bis);
    if (G::obergrenze(u) < 1)
        g = ohne(g, o.gruppe, o.gruppe);
    else
        g.array().set(o.gruppe, u);
    gruppenAblage(satz).setItem(key, g);
    miZeileGEP = 0;
    SummenAnzeigen(satz);
    ZuAbschlägeAnzeigen(satz);
}

// --- Reductions -----------------------------------------------------------------------------

void frmDialog::cmdNPR_Click(int index)
{
    if (!mbEingabeBereit)
        return;
    // Buttons 0 to 2 belong to the reference side, the others to the invoice sums. On the invoice
    // side the boxes are swapped: the code is in txtNPR_3 and the amount in txtNPR_2.
    const int satz = index == 0 || index == 1 || index == 2 ? 0 : 1;
    TextBox* codeFeld = satz == 0 ? ui->txtNPR_0 : ui->txtNPR_3;
    TextBox* betragFeld = satz == 0 ? ui->txtNPR_1 : ui->txtNPR_2;
    CommandButton* übernehmen = satz == 0 ? ui->cmdNPR_2 : ui->cmdNPR_3;
    Grid* npr = nprGrid(satz);
    const QString key = gruppenSchlüssel(satz);
    if (index == 1 || index == 5) {
        const int zeile = gewählteZeile(npr);
        codeFeld->setText(npr->TextMatrix(zeile, 1));
        betragFeld->setText(npr->TextMatrix(zeile, 2));
        // The caption doubles as the edit state: the take-over reads it to decide between changing
        // the selected reduction and adding one.
        übernehmen->setCaption(QStringLiteral("ändern"));
        return;
    }
    Variant g = gruppenAblage(satz).Item(key);
    // Reductions have no key of their own; they are found through the selected totals row, which
    // therefore must exist.
    const Ort o = summenOrt(g, gewählteZeile(gepGrid(satz)));
    if (!o.gefunden()) {
        framework::dialog::Meldung(QStringLiteral("Zu- und Abschläge gehören zu einer Zeile der Rechnungssummen."),
            K::Ausrufezeichen,
            QStringLiteral("Zu-/Abschläge"));
        return;
    }
    const QList<qint32> abschläge = abschlagElemente(g, o);
    Variant u = g.asArray().at(o.gruppe);
    if (index == 2 || index == 3) {
        QString betrag = betragFeld->Text();
        // For the listed deductions "12,50" is stored as "-12,50"; an amount that already starts
        // with a minus is left alone.
        if (AbschlagNegativ(codeFeld->Text()) && !betrag.startsWith(QLatin1Char('-')))
            betrag.prepend(QLatin1Char('-'));
        const int zeile = gewählteZeile(npr);
        // The row must also have a reduction behind it. On the blank row of an empty list, row 1
        // is greater than size 0 and the entry is added instead.
        if (übernehmen->Caption() == QStringLiteral("ändern") && zeile <= abschläge.size()) {
            Variant s = u.asArray().at(abschläge[zeile - 1]);
            G::setzen(s, 2, codeFeld->Text());
            G::setzen(s, 3, betrag);
            u.array().set(abschläge[zeile - 1], s);
        } else {
            // A new reduction goes behind the last one, or directly behind the totals, so that it
            // stays ahead of the next totals. With GEP at 1, NPR at 2 and GEP at 3 it is inserted
            // at 3 and the second GEP moves to 4.
            const qint32 nach = abschläge.isEmpty() ? o.element : abschläge.last();
            u = eingefügt(u, nach + 1, G::segment(QStringLiteral("2NPR"), {codeFeld->Text(), betrag}));
        }
        g.array().set(o.gruppe, u);
        gruppenAblage(satz).setItem(key, g);
        codeFeld->setText(QString());
        betragFeld->setText(QString());
        // Ends the edit state, so the next take-over adds a reduction again.
        übernehmen->setCaption(QStringLiteral("übernehmen"));
        ZuAbschlägeAnzeigen(satz);
        return;
    }
    // "löschen": the reduction of the selected row of the reductions list.
    const int zeile = gewählteZeile(npr);
    // The list shows one blank row even without reductions, and there is nothing to delete behind
    // it.
    if (zeile > abschläge.size())
        return;
    u = ohne(u, abschläge[zeile - 1], abschläge[zeile - 1]);
    g.array().set(o.gruppe, u);
    gruppenAblage(satz).setItem(key, g);
    ZuAbschlägeAnzeigen(satz);
}

// --- Import drugs ---------------------------------------------------------------------------

void frmDialog::cmdIMPändern_Click()
{
    if (!mbEingabeBereit)
        return;
    const int zeile = gewählteZeile(ui->grdIMP);
    miZeileIMP = zeile;
    auto* ik = ui->txtIMP_0;
    ik->setMaxLength(ik->MaxLength() + 2);
    // Grid column c belongs to box c - 1, so columns 1 to 10 are boxes 0 to 9.
    for (int c = 1; c <= 10; ++c)
        steuer<TextBox>(QStringLiteral("txtIMP"), c - 1)->setText(ui->grdIMP->TextMatrix(zeile, c));
    ik->setMaxLength(ik->MaxLength() - 2);
    ui->fraIMP->setCaption(QStringLiteral("Zeile: ") + QString::number(zeile));
    ik->setFocus();
}

void frmDialog::cmdIMPübernehmen_Click()
{
    if (!mbEingabeBereit)
        return;
    // The first nine boxes are required and an empty one ends the take-over without a message; the
    // tenth may stay empty.
    for (int k = 0; k <= 8; ++k)
        if (steuer<TextBox>(QStringLiteral("txtIMP"), k)->Text().isEmpty())
            return;
    const int zeile = miZeileIMP > 0 && miZeileIMP < ui->grdIMP->Rows() ? miZeileIMP : zielZeile(ui->grdIMP, 3);
    // The import rows are written to the grid alone; unlike references and totals, no stored group
    // is updated here.
    for (int c = 1; c <= 10; ++c) {
        auto* t = steuer<TextBox>(QStringLiteral("txtIMP"), c - 1);
        D::GridZelleSetzen(ui->grdIMP, c, zeile, t->Text());
    }
    for (int c = 0; c <= 9; ++c)
        steuer<TextBox>(QStringLiteral("txtIMP"), c)->setText(QString());
    miZeileIMP = 0;
    ui->fraIMP->setCaption(QString());
    QApplication::processEvents();
    ui->sstBenutzer->setTab(3);
    // Focus is set only if the box can take it at this point, after the pending events and the
    // change of tab.
    if (ui->txtIMP_0->isVisible() && ui->txtIMP_0->isEnabled())
        ui->txtIMP_0->setFocus();
}

void frmDialog::cmdIMPlöschen_Click()
{
    if (!mbEingabeBereit)
        return;
    QList<TextBox*> felder;
    for (int i = 0; i <= 9; ++i)
        felder << steuer<TextBox>(QStringLiteral("txtIMP"), i);
    if (irgendeinText(felder)) {
        framework::dialog::Meldung(Änderungszugriff, K::Kritisch, QStringLiteral("Diagnose löschen"));
        return;
    }
    zeileEntfernen(ui->grdIMP, gewählteZeile(ui->grdIMP));
    miZeileIMP = 0;
}

// --- Single pharmacy invoices and tax sums -------------------------------------------------

void frmDialog::cmdSER_Click(int index)
{
    const int zeile = gewählteZeile(ui->grdSER);
    // Column 4 is a combo box, so the text box numbers lag by one more after it: column 3 is box
    // 2, column 5 is box 3 and column 14 is box 12. Columns 4 and 15 must not be passed in.
    auto feld = [this](int spalte) -> TextBox* {
        return steuer<TextBox>(QStringLiteral("txtSER"), spalte <= 3 ? spalte - 1 : spalte - 2);
    };
    if (index == 0) {
        for (int c = 1; c <= 15; ++c) {
            const QString t = ui->grdSER->TextMatrix(zeile, c);
            if (c == 4) {
                D::ComboSchlüsselAuswählen(ui->cmbSER_0, t);
                ComboBoxPos(ui->cmbSER_0, t);
            } else if (c == 15) {
                D::ComboSchlüsselAuswählen(ui->cmbSER_1, t);
            } else {
                feld(c)->setText(t);
            }
        }
        return;
    }
    // Button 0 loads the row and button 2 takes it over; other indices do nothing.
    if (index != 2)
        return;
    const QString key = gruppen::zeilenSchlüssel("SER", zeile);
    Variant g = m_steuersummen->Item(key);
    // A row without its single invoice, or a typed flag without its code, is refused before the
    // take-over.
    if (G::obergrenze(g) < 1) {
        framework::dialog::Meldung(QStringLiteral("Zu dieser Zeile gibt es keine Einzelrechnung (SER)."),
            K::Ausrufezeichen,
            QStringLiteral("Einzelrechnung übernehmen"));
        return;
    }
    // Checked before the loop, which empties the inputs as it goes; a refusal there would lose
    // part of the entry.
    if (!ui->cmbSER_1->Text().contains(QLatin1Char(';'))) {
        framework::dialog::Meldung(QStringLiteral("Bitte wählen Sie aus, ob die Rechnung ein Irrläufer ist."),
            K::Ausrufezeichen,
            QStringLiteral("Einzelrechnung übernehmen"));
        return;
    }
    Variant kopf = g.asArray().at(1);
    for (int c = 1; c <= 15; ++c) {
        if (c == 4) {
            // With entry 0 or no selection the grid keeps its old code, and that code is then
            // written to the segment again.
            if (ui->cmbSER_0->ListIndex() > 0)
                D::GridZelleSetzen(ui->grdSER, c, zeile, code(ui->cmbSER_0));
            ui->cmbSER_0->setListIndex(0);
        } else if (c == 15) {
            D::GridZelleSetzen(ui->grdSER, c, zeile, ui->cmbSER_1->Text().section(QLatin1Char(';'), 0, 0));
            ui->cmbSER_1->setListIndex(0);
        } else {
            D::GridZelleSetzen(ui->grdSER, c, zeile, feld(c)->Text());
            feld(c)->setText(QString());
        }
        // Read from the grid because the input has been cleared by now. Column c is element c + 1,
        // so columns 1 to 15 fill elements 2 to 16.
        G::setzen(kopf, c + 1, ui->grdSER->TextMatrix(zeile, c));
    }
    g.array().set(1, kopf);
    // Goes into the same mapping that mSteuersummen() hands out, so the tax sums of this invoice
    // remain in the group beside the changed head.
    m_steuersummen->setItem(key, g);
}

void frmDialog::cmbSteuersummen_Click(int index)
{
    // Button 0 stands for the data centre's invoice, 1 for the collective invoice, and the rest
    // for the selected pharmacy invoice.
    QString key;
    if (index == 0)
        key = QStringLiteral("SRR001");
    else if (index == 1)
        key = QStringLiteral("SSA001");
    else
        key = gruppen::zeilenSchlüssel("SER", gewählteZeile(ui->grdSER));
    // Checked before the tax sums form is requested, so a refused click does not create or raise
    // its window.
    if (G::obergrenze(m_steuersummen->Item(key)) < 1) {
        framework::dialog::Meldung(QStringLiteral("Zu dieser Rechnung sind keine Steuersummen vorhanden."),
            K::Ausrufezeichen,
            QStringLiteral("Steuersummen bearbeiten"));
        return;
    }
    Steuersummen* form = steuersummenForm();
    form->show();
    form->raise();
    form->FormfelderFüllen(key);
}

} // namespace rezept300
