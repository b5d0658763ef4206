// SPDX-License-Identifier: GPL-3.0-or-later
// The negative list's grid rows: the row info above the grid, opening a row's message or hospital
// case as the options choose, the list of the shown message numbers that leads to the dispatch
// log, inverting the page's marks ("A") and showing or hiding the case-number search ("+"/"-").
#include "dialogs/overviews/negative_list/frm_dialog.h"
#include "dialogs/overviews/negative_list/frm_dialog_p.h"
#include "dialogs/overviews/shared/formbau.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace negativliste
{

using namespace intern;
using platform::automation::callMethod;
using platform::ui::CommandButton;
using platform::ui::Label;
using platform::ui::Shape;
using platform::ui::TextBox;
using uebersichten::neu;

// Builds the controls for working on the rows and connects them. The grid, its info label, the
// scroll bar, the search frame and the menu bar must exist already, since places and captions are
// taken from them.
void frmDialog::zeilenBedienungBauen()
{
    QFont fett = font();
    fett.setBold(true);
    connect(grdNachrichten, &platform::ui::Grid::Click, this, [this] { ZeilenInfo(); });
    connect(grdNachrichten, &platform::ui::Grid::DblClick, this, [this] { NachrichtOderFallÖffnen(); });

    // The case that was not found: a red light with its text over the grid's head.
    const QPoint kopf = lblGridInfo->pos();
    // The light and its text start at the place of lblGridInfo and cover it while shown. Colours
    // have red in the lowest byte, so 0x0000FF is red.
    shpFallGelöscht = neu<Shape>(frmNachrichten, QStringLiteral("shpFallGelöscht"), kopf.x(), kopf.y() + 2, 12, 12);
    shpFallGelöscht->setShape(3);
    shpFallGelöscht->setFillStyle(0);
    shpFallGelöscht->setFillColor(0x0000FF);
    shpFallGelöscht->hide();
    lblFallGelöscht = neu<Label>(frmNachrichten, QStringLiteral("lblFallGelöscht"), kopf.x() + 16, kopf.y(), 260, 16);
    lblFallGelöscht->setFont(fett);
    lblFallGelöscht->setCaption(QStringLiteral("Fall wurde nicht gefunden!!!"));
    lblFallGelöscht->hide();

    // "A" above the page's check boxes, "+"/"-" beside the grid's head.
    const QRect raster = grdNachrichten->geometry();
    cmdAlleAufSeiteMarkieren = neu<CommandButton>(
        frmNachrichten, QStringLiteral("cmdAlleAufSeiteMarkieren"), 6, raster.y() - 2, 22, raster.y() > 20 ? 18 : 16);
    cmdAlleAufSeiteMarkieren->setCaption(QStringLiteral("A"));
    connect(cmdAlleAufSeiteMarkieren, &CommandButton::Click, this, [this] { AlleAufSeiteUmkehren(); });
    cmdSuchAuswahl = neu<CommandButton>(
        frmNachrichten, QStringLiteral("cmdSuchAuswahl"), scrNachrichten->x() - 4, raster.y() - 24, 22, 20);
    // isHidden tells whether the frame itself was hidden; isVisible would also be false as long as
    // the dialog is not on the screen, and the caption would be wrong.
    cmdSuchAuswahl->setCaption(frmAuswahlSuche->isHidden() ? QStringLiteral("+") : QStringLiteral("-"));
    connect(cmdSuchAuswahl, &CommandButton::Click, this, [this] { SuchAuswahlUmschalten(); });

    // The message numbers of the rows, for the dispatch log: under the grid's left half, so that
    // the activity line in the middle stays readable.
    txtNachrichtenNummern = neu<TextBox>(frmNachrichten,
        QStringLiteral("txtNachrichtenNummern"),
        raster.x(),
        raster.y() + raster.height() + 2,
        raster.width() / 2 - 60,
        22);
    txtNachrichtenNummern->setForeColor(0x800000); // dark blue
    // Stays hidden until NachrichtenNummernZeigen fills it.
    txtNachrichtenNummern->hide();
    connect(txtNachrichtenNummern, &TextBox::DblClick, this, [this] { NachrichtenNummernÖffnen(); });

    // How a row opens: its hospital case or its message, one of the two.
    QMenu* optionen = nullptr;
    // Found by its exact text, with the ampersand of the shortcut; a renamed menu would get none
    // of the entries below.
    for (QAction* a : menuBar()->actions())
        if (a->menu() && a->text() == QLatin1String("&Optionen"))
            optionen = a->menu();
    if (!optionen)
        return;
    optionen->addSeparator();
    mnuFallÖffnen = optionen->addAction(QStringLiteral("Fall öffnen"));
    mnuFallÖffnen->setCheckable(true);
    // One of the two entries must be ticked from the start, because ÖffnenUmschalten only gives
    // the other one the opposite tick.
    mnuFallÖffnen->setChecked(true);
    mnuNachrichtÖffnen = optionen->addAction(QStringLiteral("NachrichtÖffnen"));
    mnuNachrichtÖffnen->setCheckable(true);
    platform::ui::AktionVerbinden(mnuFallÖffnen, this, [this] { ÖffnenUmschalten(mnuFallÖffnen); });
    platform::ui::AktionVerbinden(mnuNachrichtÖffnen, this, [this] { ÖffnenUmschalten(mnuNachrichtÖffnen); });
    mnuNachrichtenNummern = optionen->addAction(QStringLiteral("NachrichtenNummern"));
    platform::ui::AktionVerbinden(mnuNachrichtenNummern, this, [this] { NachrichtenNummernZeigen(); });
}

// Keeps the two ways of opening exclusive. Choosing the entry that is already ticked changes over
// as well: a click on a ticked "Fall öffnen" unticks it and ticks "NachrichtÖffnen".
void frmDialog::ÖffnenUmschalten(QAction* gewählt)
{
    // The action has inverted its own tick; the other gets the opposite one.
    QAction* andere = gewählt == mnuFallÖffnen ? mnuNachrichtÖffnen : mnuFallÖffnen;
    andere->setChecked(!gewählt->isChecked());
    if (m_fallbezogen)
        mnuFallÖffnen->setEnabled(true);
}

// Sets the entries to the procedure's default and so replaces a choice the user made before.
void frmDialog::ÖffnenNachVerfahren()
{
    // A case-based procedure opens cases, the others open messages.
    if (!mnuFallÖffnen)
        return;
    mnuNachrichtÖffnen->setVisible(true);
    mnuFallÖffnen->setVisible(m_fallbezogen);
    mnuFallÖffnen->setChecked(m_fallbezogen);
    mnuNachrichtÖffnen->setChecked(!m_fallbezogen);
}

void frmDialog::fallNichtGefundenZeigen(bool an)
{
    // The light and its label are made together, so one test covers both when this is called
    // before they exist.
    if (!shpFallGelöscht)
        return;
    shpFallGelöscht->setVisible(an);
    lblFallGelöscht->setVisible(an);
    if (an) {
        // Both share their place with lblGridInfo and have to lie above it to be seen.
        shpFallGelöscht->raise();
        lblFallGelöscht->raise();
    }
}

// Shows the clicked row's number, patient and text above the grid, lets the client list follow and
// marks the whole row. It also puts out the red light of an earlier failed opening, even while the
// dialog is not ready.
void frmDialog::ZeilenInfo()
{
    fallNichtGefundenZeigen(false);
    if (!m_bereit)
        return;
    platform::ui::Grid* g = grdNachrichten;
    // A grid of at most two columns holds no list; the label then shows the view's notice, such as
    // the one on messages hidden by their status, or says that the list is empty.
    if (g->Cols() <= 2) {
        lblGridInfo->setCaption(m_ansicht.info.isEmpty() ? QStringLiteral("Liste ist leer!") : m_ansicht.info);
        return;
    }
    const int zeile = g->Row();
    // Remembered here because the selection below spans the columns; setCol puts the current
    // column back at the end.
    const int spalte = g->Col();
    if (g->Cols() > 5 && zeile >= 1) {
        // A column outside the grid reads as empty text, so a role that the list's head does not
        // have leaves its part of the caption blank.
        const auto zelle = [&](int k) { return k >= 1 && k < g->Cols() ? g->TextMatrix(zeile, k) : QString(); };
        QString name, info;
        // The dispatch log's own list ("…Versendeprotokoll…") of 19 columns names its patient in
        // columns 4 and 5 and its text in column 18.
        if (g->Cols() == 19 && StatusBar->Panels(1)->Text().contains(QLatin1String("ersendeprotokoll"))) {
            name = zelle(4) + QStringLiteral(", ") + zelle(5);
            info = zelle(18);
        } else {
            name = zelle(m_rollen.name) + QStringLiteral(", ") + zelle(m_rollen.vorname);
            info = zelle(m_rollen.fehler);
        }
        lblGridInfo->setCaption(QStringLiteral("Nr. ") + QString::number(zeile) + QStringLiteral(":  ") + name
            + QStringLiteral(" / ") + info);
        // Column 1 is taken as the client's number, whichever of the two list forms is shown.
        mandantDerZeileWählen(zelle(1));
    }
    if (zeile >= 1) {
        g->setSelStartRow(zeile);
        g->setSelEndRow(zeile);
    }
    // From column 1 to the last, which leaves out column 0. With 12 columns that is 1 to 11.
    g->setSelStartCol(1);
    g->setSelEndCol(g->Cols() - 1);
    g->setCol(spalte);
}

// Entries are compared by their first nine characters. The choice of all clients stays as it is,
// and so does the present choice when no entry matches; of several matches the first is taken.
void frmDialog::mandantDerZeileWählen(const QString& ik)
{
    // The client list follows the row, without reading the client's lists anew.
    if (ik.isEmpty() || cmbMandanten->Text().toUpper() == QLatin1String("<ALLE MANDANTEN>")
        || cmbMandanten->Text().left(9) == ik)
        return;
    for (int i = 0; i < cmbMandanten->ListCount(); ++i)
        if (cmbMandanten->List(i).left(9) == ik) {
            // The blocked signals and m_bereit together keep the change from being handled as a
            // choice by the user. ZeilenInfo calls this only while m_bereit is true, so setting it
            // to true afterwards restores it.
            const QSignalBlocker still(cmbMandanten);
            m_bereit = false;
            cmbMandanten->setListIndex(i);
            m_bereit = true;
            return;
        }
}

// Takes the current row and the ticked option; without the menu entries a row opens its message.
void frmDialog::NachrichtOderFallÖffnen()
{
    NachrichtOderFallÖffnen(grdNachrichten->Row(), mnuFallÖffnen && mnuFallÖffnen->isChecked());
}

// Opens the hospital case or the message of a grid row. Grid rows count from 1 and the view's from
// 0, so row 1 is zeilen.at(0); the head and rows past the view are turned away first.
void frmDialog::NachrichtOderFallÖffnen(int zeile, bool fall)
{
    fallNichtGefundenZeigen(false);
    if (grdNachrichten->Cols() <= 5 || zeile < 1 || zeile > m_ansicht.zeilen.size())
        return;
    const Zeile& z = m_ansicht.zeilen.at(zeile - 1);
    // AnsichtBauen gives 0 to a row whose number field holds no message number; there is nothing
    // to open for it.
    if (z.nummer <= 0)
        return;
    if (fall) {
        FallÖffnen(z.nummer);
        return;
    }
    // A list without a type column opens nothing.
    if (m_rollen.typ < 1)
        return;
    // The list's own type comes first, and the server is asked only when it is empty. A variant
    // read as a number is looked up for its type name, any other text is used as the type itself.
    QString typ = ZeilenTyp(zeile);
    if (typ.isEmpty()) {
        const QString variante = text(callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("NachrichtenTypVariante")),
                Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(z.nummer))}));
        bool zahl = false;
        // Empty text is no number either, so typ stays empty and the method ends below without
        // opening a dialog.
        const qint32 n = variante.trimmed().toInt(&zahl);
        typ = zahl ? text(element(T::NachrichtenTypVarianteHolen(Variant(n)), 1)) : variante.trimmed();
    }
    if (typ.isEmpty())
        return;
    D::DialogAufrufen(typ, z.nummer, QStringLiteral(" -P:-N") + QString::number(z.nummer));
}

// Goes from the message to its case number and from there to the hospital's IKKH, as the case
// dialog is called with both.
void frmDialog::FallÖffnen(qint32 nummer)
{
    // The hospital case of the row's message; a message without one shows the red light.
    const qint32 fallNr = zahlVon(callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("FallNr")), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))}));
    // The second read is made only with a case number above 0; otherwise the empty text leads to
    // the same end as a case without a hospital.
    const QString ik = fallNr > 0
        ? text(callMethod(D::ServerObjektErzeugen(QStringLiteral("FallKH")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("IKKH")), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fallNr))}))
        : QString();
    if (fallNr <= 0 || ik.trimmed().isEmpty()) {
        fallNichtGefundenZeigen(true);
        return;
    }
    // For hospital 123456789 and case 42 the argument is "-P:-N123456789-F42"; the case number
    // goes in the text, and the number parameter stays 0.
    D::DialogAufrufen(
        QStringLiteral("FallKH"), 0, QStringLiteral("-P:-N") + ik + QStringLiteral("-F") + QString::number(fallNr));
}

// Joins the number column of all grid rows below the head. Rows 101 and 102 give "(101, 102, ",
// the last two characters are cut and the bracket closed: "(101, 102)". A list without rows or
// without a number column gives "()".
void frmDialog::NachrichtenNummernZeigen()
{
    platform::ui::Grid* g = grdNachrichten;
    QString t = QStringLiteral("(");
    if (m_rollen.nummer >= 1 && m_rollen.nummer < g->Cols())
        for (int r = 1; r < g->Rows(); ++r)
            t += g->TextMatrix(r, m_rollen.nummer) + QStringLiteral(", ");
    // A bare "(" is left alone; cutting it would lose the opening bracket.
    if (t.size() > 2)
        t.chop(2);
    txtNachrichtenNummern->setText(t + QLatin1Char(')'));
    txtNachrichtenNummern->show();
    txtNachrichtenNummern->raise();
}

// Passes on the text as it stands in the box at the double click. With 101 and 102 and a procedure
// number of 5 the argument is " -P:-N(101, 102) -GV5"; with 0 the last part is left out.
void frmDialog::NachrichtenNummernÖffnen()
{
    qint32 verfahren = 0;
    try {
        verfahren = zahlVon(element(T::GesetzesVorlageHolen(Variant(m_verfahren)), 0));
    } catch (const platform::automation::AutomationError&) {
        verfahren = 0; // an unknown procedure opens the dispatch log without one
    }
    D::DialogAufrufen(QStringLiteral("dispatch_log"),
        0,
        QStringLiteral(" -P:-N") + txtNachrichtenNummern->Text()
            + (verfahren != 0 ? QStringLiteral(" -GV") + QString::number(verfahren) : QString()));
}

// Inverts each mark of the visible page on its own, so a page with mixed marks stays mixed. Rows
// scrolled out of view keep theirs.
void frmDialog::AlleAufSeiteUmkehren()
{
    if (!m_bereit)
        return;
    for (int i = 0; i < Seite; ++i) {
        platform::ui::CheckBox* c = chkLöschen[size_t(i)];
        // Box i stands for row m_oben + i: with m_oben at 21 the first box belongs to row 21,
        // which is zeilen.at(20). Boxes past the end of the list are skipped.
        const int r = m_oben + i;
        if (c->isHidden() || r < 1 || r > m_ansicht.zeilen.size())
            continue;
        // The box's own signals are held back while its value changes, and the mark is stored by
        // the direct call of MarkeSetzen instead.
        const QSignalBlocker still(c);
        c->setValue(c->Value() == 1 ? 0 : 1);
        MarkeSetzen(m_ansicht.zeilen.at(r - 1).nummer, c->Value() == 1);
    }
}

// Shows or hides the search frame and fits the grid and its neighbours to the new width. The same
// amount is taken and given back, so two calls restore the layout as long as the frame keeps its
// width: a frame of 200 moves the edge by 208.
void frmDialog::SuchAuswahlUmschalten()
{
    // The grid gives the search frame its place, or takes it back.
    const int platz = frmAuswahlSuche->width() + 8;
    // Read before setVisible, since the caption and the sign of the width change both depend on
    // the state before the switch.
    const bool zeigen = frmAuswahlSuche->isHidden();
    frmAuswahlSuche->setVisible(zeigen);
    cmdSuchAuswahl->setCaption(zeigen ? QStringLiteral("-") : QStringLiteral("+"));
    const int breite = grdNachrichten->width() + (zeigen ? -platz : platz);
    grdNachrichten->resize(breite, grdNachrichten->height());
    // The scroll bar goes to the grid's new right edge first, because the button's place is worked
    // out from it.
    scrNachrichten->move(grdNachrichten->x() + breite, scrNachrichten->y());
    cmdSuchAuswahl->move(scrNachrichten->x() - 4, cmdSuchAuswahl->y());
    lblGridInfo->resize(breite + scrNachrichten->width(), lblGridInfo->height());
    lblAktivität->resize(breite + scrNachrichten->width(), lblAktivität->height());
    // The same half width less 60 as when the box was built, so that it still leaves the activity
    // line free.
    txtNachrichtenNummern->resize(breite / 2 - 60, txtNachrichtenNummern->height());
}

} // namespace negativliste
