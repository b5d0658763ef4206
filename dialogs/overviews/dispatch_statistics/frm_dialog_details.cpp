// SPDX-License-Identifier: GPL-3.0-or-later
// The details list of the dispatch statistics: the messages of one error in the layout of the
// shared message list, with a status mark, a direction arrow and a note picture beside each
// visible row, and its own scroll bar over the rows.
#include "dialogs/overviews/dispatch_statistics/frm_dialog.h"
#include "dialogs/overviews/dispatch_statistics/frm_dialog_p.h"
#include "dialogs/overviews/shared/formbau.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/ui/colors.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QStyle>

namespace versandstatistik
{

using namespace intern;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;
using uebersichten::neu;

namespace
{

/// The titles the details list is laid out with before its messages come in.
const QStringList Listentitel {QStringLiteral("Nr"),
    QStringLiteral("Kostenträger"),
    QStringLiteral("Int.KZ"),
    QStringLiteral("Typ"),
    QStringLiteral("Krankenhaus"),
    QStringLiteral("Datum"),
    QStringLiteral("Info"),
    QStringLiteral("Von"),
    QStringLiteral("Nach"),
    QStringLiteral("Test"),
    QStringLiteral("NummerKTS")};

/// Rows of 18 pixels: the header and the rows the side slots stand beside.
constexpr int Zeilenhöhe = 18;

/// A colour of the message list's row record; an empty one stands for the button face.
OleColor farbe(const Variant& v)
{
    // The test for an empty value comes before the conversion, so a field without a colour never
    // reaches zahlVon and takes the button face instead. Anything else passes through as its
    // number: 255 stays the colour value 255.
    if (v.isNull() || v.isEmpty() || v.isMissing() || text(v).isEmpty())
        return SystemColor::ButtonFace;
    return OleColor(zahlVon(v));
}

} // namespace

// Creates the slots, the scroll bar and the text fields once and wires their events. The tab, the
// grid and txtNachrichtenNummern must exist already, as they are only placed here. It has to run
// before Details or any symbol method, which use the slot arrays without a check.
void frmDialog::detailsBauen()
{
    // Left of the grid the slots: the mark, the arrow with its "!" and the note picture; right of
    // it the scroll bar over the rows.
    const int pfeilBreite = 44, notizX = 13 + pfeilBreite + 1, gx = notizX + 13 + 6;
    // High enough for the header, the 18 rows and the grid's own bar for its columns.
    const int gy = 20, gb = SSTab1->width() - gx - 8 - 18, gh = Zeilenhöhe * (Seitenplätze + 1) + 4 + 16;
    // The slots take up the left 77 pixels: notizX = 13 + 44 + 1 = 58 and gx = 58 + 13 + 6 = 77.
    // The grid gives up 18 pixels on the right for the scroll bar, which then starts exactly at
    // its edge. With 18 slots the height is 18 * 19 + 4 + 16 = 362.
    grdNachrichten->setGeometry(gx, gy, gb, gh);
    grdNachrichten->setScrollBars(1); // the rows scroll by the bar beside them
    scrNachrichten = neu<ScrollBar>(SSTab1, QStringLiteral("scrNachrichten"), gx + gb, gy, 18, gh);
    scrNachrichten->hide();
    connect(scrNachrichten, &ScrollBar::Change, this, [this] { scrNachrichten_Change(); });
    const QPixmap mitNotiz = style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(13, 13);
    const QPixmap ohneNotiz = style()->standardIcon(QStyle::SP_FileIcon).pixmap(13, 13);
    for (int i = 0; i < Seitenplätze; ++i) {
        // A starting position only: slot 0 lies at 20 + 18 + 2 = 40, slot 1 at 58.
        // ZeilenSymboleAnzeigen later moves the slots up or down to the real rows but keeps each
        // x, so the horizontal layout is decided here.
        const int y = gy + Zeilenhöhe * (i + 1) + 2;
        shpNachricht[size_t(i)] = neu<Shape>(SSTab1, QStringLiteral("shpNachricht_%1").arg(i), 2, y + 2, 9, 10);
        shpNachricht[size_t(i)]->setShape(3);
        shpNachricht[size_t(i)]->setFillStyle(0);
        lblNachrichtRichtung[size_t(i)]
            = neu<Label>(SSTab1, QStringLiteral("lblNachrichtRichtung_%1").arg(i), 13, y, pfeilBreite, 14);
        imgNotizNachrichtVorhanden[size_t(i)]
            = neu<Image>(SSTab1, QStringLiteral("imgNotizNachrichtVorhanden_%1").arg(i), notizX, y, 13, 14);
        imgNotizNachrichtVorhanden[size_t(i)]->setPicture(mitNotiz);
        imgNotizNachrichtVorhanden[size_t(i)]->setStretch(true);
        imgNotizNachrichtNichtVorhanden[size_t(i)]
            = neu<Image>(SSTab1, QStringLiteral("imgNotizNachrichtNichtVorhanden_%1").arg(i), notizX, y, 13, 14);
        imgNotizNachrichtNichtVorhanden[size_t(i)]->setPicture(ohneNotiz);
        imgNotizNachrichtNichtVorhanden[size_t(i)]->setStretch(true);
    }
    // Must follow the loop, since it touches every slot of all four arrays.
    ZeilenSymboleAusblenden();
    lblInfotext = neu<Label>(SSTab1, QStringLiteral("lblInfotext"), 300, 2, 600, 16);
    txtFehlerZeile = neu<TextBox>(SSTab1, QStringLiteral("txtFehlerZeile"), gx, gy + gh + 2, gb + 18, 22);
    txtFehlerZeile->setLocked(true);
    txtNachrichtenNummern->setGeometry(8, gy + gh + 28, SSTab1->width() - 16, 22);
    // The colour is ordered blue, green, red, so 0x800000 is a half blue and not a red.
    txtNachrichtenNummern->setForeColor(0x800000); // dark blue
    connect(txtNachrichtenNummern, &TextBox::DblClick, this, [this] { txtNachrichtenNummern_DblClick(); });
    // Has the same place and size as txtNachrichtenNummern. Only one of the two may be visible at
    // a time; FallnummernZeigen makes the change.
    txtFallnummern = neu<TextBox>(SSTab1, QStringLiteral("txtFallnummern"), 8, gy + gh + 28, SSTab1->width() - 16, 22);
    txtFallnummern->setForeColor(0x800000);
    txtFallnummern->hide();
    connect(grdNachrichten, &Grid::Click, this, [this] { grdNachrichten_Click(); });
    connect(grdNachrichten, &Grid::DblClick, this, [this] { grdNachrichten_DblClick(); });
}

qint32 frmDialog::Zeilenzahl() const
{
    // Rows count from 1, so the upper bound is their number; index 0 is no message. Before the
    // first filling there is no array and the result is 0, and a negative bound is raised to 0 as
    // well. The grid's own Rows() is no substitute, because it includes the header.
    return m_zeilendaten.isArray() ? std::max(0, m_zeilendaten.asArray().upperBound()) : 0;
}

void frmDialog::Details()
{
    // Everything of the previous error is cleared before the selection is checked, so that an
    // early return leaves an empty list and not the messages of another error.
    ZeilenSymboleAusblenden();
    m_zeilendaten = Variant();
    D::GridInitialisieren(grdNachrichten, Listentitel, 1);
    m_detailNummern.clear();
    txtNachrichtenNummern->setText(QString());
    // Row 0 of the error grid is its header, hence row 1 belongs to m_fehler entry 0.
    const int r = grdFehler->Row();
    if (r < 1 || r > m_fehler.size())
        return;
    m_detailNummern = m_fehler.at(r - 1).nachrichten;
    // Starts with one unused entry at index 0, so that the first appended note lands at 1 and the
    // index equals the row number that ZeilenSymboleAnzeigen asks for.
    m_zeilenHinweise = Variant(SafeArray(0, 0));
    m_zeilenFehler = Variant();
    SafeArray vorsysteme(1, 0);
    for (qint32 v : std::as_const(m_vorsystemliste))
        vorsysteme.append(Variant(v));
    QStringList nummern;
    Variant speicher;
    {
        // Ends with the enclosing block, before the symbols are drawn. The single calls are made
        // with beschäftigt off, as this object spans the whole loop.
        const D::Beschäftigt busy;
        // One message at a time, each appended to the list; one that cannot be listed is left out.
        for (qint32 n : std::as_const(m_detailNummern)) {
            // Built anew for each message, but speicher and m_zeilenFehler are handed over by
            // address and so carry on from one call to the next. They must outlive the loop.
            N::ListenFüllung f;
            f.listenSpeicher = &speicher;
            f.fehlerTexte = &m_zeilenFehler;
            f.beschäftigt = false;
            Variant status;
            f.bearbeitungsInfo = &status;
            f.mandantenSpalte = true;
            // A 0 among the entries replaces the whole list by a missing value: {0, 3} passes
            // nothing, {3, 5} passes both numbers.
            f.erlaubteVorsysteme = m_vorsystemliste.contains(0) ? Variant::missing() : Variant(vorsysteme);
            // Read before the number is added, so only the first message starts a list and the
            // later ones continue it. Swapping this line with the next would make the first a
            // continuation too.
            f.fortsetzung = !nummern.isEmpty();
            nummern << QString::number(n);
            try {
                // The row count before and after tells whether the message got a row, and only
                // then is its note appended. If 7, 8 and 9 are asked for and 8 yields no row, the
                // notes of 7 and 9 stand at 1 and 2, in step with the rows.
                const qint32 vorher = Zeilenzahl();
                m_zeilendaten
                    = N::NachrichtenListeFüllen(grdNachrichten, Variant(SafeArray::of({Variant(n)}, 1)), false, 0, f);
                if (Zeilenzahl() > vorher)
                    m_zeilenHinweise.array().append(element(status, 1));
            } catch (const platform::automation::AutomationError& fehler) {
                // When the call throws, the assignment has not happened: the rows listed so far
                // stay and the loop goes on. The number remains in the text below the list.
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachricht in die Liste eintragen"));
                continue;
            }
        }
    }
    ZeilenSymboleAnzeigen(grdNachrichten->TopRow());
    // Gives for example "(7, 8, 9)". The brackets belong to the value, as
    // txtNachrichtenNummern_DblClick passes the text on unchanged.
    txtNachrichtenNummern->setText(QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
    SSTab1->move(6, 16);
    // The first message is selected before the click handler is called by hand, because that
    // handler reads the current row for the info text and the error line.
    if (grdNachrichten->Rows() > 1)
        grdNachrichten->setRow(1);
    grdNachrichten_Click();
    SSTab1->show();
    SSTab1->raise();
    mnuNachrichtenFormulare->setEnabled(true);
}

void frmDialog::ZeilenSymboleAusblenden()
{
    for (int s = 0; s < Seitenplätze; ++s) {
        shpNachricht[size_t(s)]->hide();
        lblNachrichtRichtung[size_t(s)]->hide();
        imgNotizNachrichtVorhanden[size_t(s)]->hide();
        imgNotizNachrichtNichtVorhanden[size_t(s)]->hide();
    }
}

// ersteZeile is the list row, counted from 1, that slot 0 stands beside. The grid must already be
// scrolled to it, since the positions are read from the grid.
void frmDialog::ZeilenSymboleAnzeigen(int ersteZeile)
{
    const qint32 n = Zeilenzahl();
    if (n == 0)
        return;
    {
        // Setting the bar's range and value can raise its Change event. While this flag is set
        // scrNachrichten_Change returns at once, which keeps the two methods from calling each
        // other. The old value comes back at the end of the block.
        const QScopedValueRollback blättern(m_blättern, true);
        if (n < Seitenplätze) {
            scrNachrichten->hide();
        } else {
            scrNachrichten->setMin(1);
            // The highest value is the first row of the last full page: 40 rows and 18 slots give
            // 40 - 17 = 23, showing rows 23 to 40.
            scrNachrichten->setMax(n - (Seitenplätze - 1));
            scrNachrichten->setValue(std::clamp(ersteZeile, 1, n - (Seitenplätze - 1)));
            scrNachrichten->show();
        }
    }
    ZeilenSymboleAusblenden();
    // Each slot stands centred beside its row: the rows' own heights and the grid lines decide.
    const int kopf = grdNachrichten->y() + grdNachrichten->viewport()->y();
    // Slots without a row stay hidden from the call above. With 20 rows and ersteZeile 10, slots 0
    // to 10 show rows 10 to 20, and row 21 ends the loop.
    for (int s = 0; s < Seitenplätze && s < n; ++s) {
        const qint32 c = ersteZeile + s;
        if (c > n)
            break;
        // The view counts its rows without the fixed ones, so with one header row list row 5 is
        // view row 4.
        const int zeile = int(c) - grdNachrichten->FixedRows();
        // With kopf 40, a row position of 36 and a height of 18 the middle is 85; a mark 10 high
        // then moves to y 80, a label 14 high to 78.
        const int mitte = kopf + grdNachrichten->rowViewportPosition(zeile) + grdNachrichten->rowHeight(zeile) / 2;
        const Variant satz = element(m_zeilendaten, c);
        Shape* mark = shpNachricht[size_t(s)];
        Label* richtung = lblNachrichtRichtung[size_t(s)];
        Image* mit = imgNotizNachrichtVorhanden[size_t(s)];
        Image* ohne = imgNotizNachrichtNichtVorhanden[size_t(s)];
        for (QWidget* w : std::initializer_list<QWidget*> {mark, richtung, mit, ohne})
            w->move(w->x(), mitte - w->height() / 2);
        // 15, 16, 18 and 19 are fixed places in the row record that NachrichtenListeFüllen
        // returns; a change of that layout must be followed here.
        mark->setFillColor(farbe(element(satz, 16)));
        QString pfeil = text(element(satz, 15));
        richtung->setForeColor(farbe(element(satz, 18)));
        // A message with a note: "!" before its arrow and a wider border around its mark.
        const bool notiz = zahlVon(element(element(satz, 19), 1)) > 0;
        if (notiz)
            pfeil = QLatin1Char('!') + pfeil;
        mark->setBorderWidth(notiz ? 2 : 1);
        richtung->setCaption(pfeil);
        mark->show();
        richtung->show();
        // Both pictures lie on the same spot, so exactly one of them is shown.
        if (zahlVon(element(element(m_zeilenHinweise, c), 2)) == 0)
            ohne->show();
        else
            mit->show();
    }
}

void frmDialog::scrNachrichten_Change()
{
    if (!m_bereit || m_blättern)
        return;
    const int wert = scrNachrichten->Value();
    // Rows() includes the header: 40 messages give 41 - 17 = 24, so the bar's values 1 to 23 pass.
    if (wert >= grdNachrichten->Rows() - (Seitenplätze - 1))
        return;
    // The grid scrolls first, because the slots are then placed by where its rows stand.
    grdNachrichten->setTopRow(wert);
    ZeilenSymboleAnzeigen(wert);
}

void frmDialog::grdNachrichten_Click()
{
    if (!m_bereit)
        return;
    const int r = grdNachrichten->Row();
    grdNachrichten->setCol(0);
    QString info = QStringLiteral("Nr.: ") + QString::number(r);
    if (grdNachrichten->Cols() > 6 && r >= 0 && r < grdNachrichten->Rows())
        info += QStringLiteral(" -> ") + grdNachrichten->TextMatrix(r, 7);
    lblInfotext->setCaption(info);
    QString zeilen;
    // The header has no error entry. A list of texts is joined with blanks and its empty ones are
    // skipped, so "A", "" and "B" become "A B"; a single value is shown as it is.
    const Variant texte = r >= 1 ? element(m_zeilenFehler, r) : Variant();
    if (texte.isArray()) {
        for (qint32 k = texte.asArray().lowerBound(); k <= texte.asArray().upperBound(); ++k)
            if (!text(texte.asArray().at(k)).isEmpty())
                zeilen += text(texte.asArray().at(k)) + QLatin1Char(' ');
    } else {
        zeilen = text(texte);
    }
    txtFehlerZeile->setText(zeilen.trimmed());
}

void frmDialog::grdNachrichten_DblClick()
{
    const int r = grdNachrichten->Row();
    if (r < 1 || r > Zeilenzahl())
        return;
    // Only the part before the first "; " is the key of the dialog: "ABC; DEF" opens "ABC".
    // Without a key or a positive number nothing is opened.
    const QString schlüssel = grdNachrichten->TextMatrix(r, 4).section(QStringLiteral("; "), 0, 0).trimmed();
    const qint32 nummer = zahlVon(element(element(m_zeilendaten, r), 17));
    if (schlüssel.isEmpty() || nummer <= 0)
        return;
    try {
        D::DialogAufrufen(schlüssel, nummer, QStringLiteral(" -P:-N") + QString::number(nummer));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch);
    }
}

void frmDialog::NachrichtenformulareDrucken()
{
    if (Zeilenzahl() == 0) {
        Meldung(QStringLiteral("Es sind keine Nachrichten in der Nachrichtenübersicht eingetragen!"));
        return;
    }
    // The rows taken for the print; without any, every row.
    std::vector<Variant> liste {Variant(SafeArray::of({Variant(windowTitle())}))};
    for (qint32 r = 1; r <= Zeilenzahl(); ++r)
        if (zahlVon(element(element(m_zeilendaten, r), 13)) != 0)
            liste.emplace_back(element(element(m_zeilendaten, r), 17));
    // The title is always the first entry, so a size of 1 means that no row had a value in field
    // 13. With three rows and only the second marked, one number follows the title; with none
    // marked, all three do.
    if (liste.size() == 1)
        for (qint32 r = 1; r <= Zeilenzahl(); ++r)
            liste.emplace_back(element(element(m_zeilendaten, r), 17));
    try {
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("DokumentAusgabe"),
            {Variant(QStringLiteral("Nachrichtenformulare")), Variant(SafeArray::of(std::move(liste)))});
    } catch (const platform::automation::AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch);
    }
}

void frmDialog::FallnummernZeigen()
{
    // Handlers that test m_bereit, such as grdNachrichten_Click, do nothing until this method
    // returns.
    const QScopedValueRollback bereit(m_bereit, false);
    QStringList fälle;
    for (int r = 1; r < grdNachrichten->Rows(); ++r)
        fälle << grdNachrichten->TextMatrix(r, 2);
    txtFallnummern->setText(QLatin1Char('(') + fälle.join(QStringLiteral(", ")) + QLatin1Char(')'));
    txtNachrichtenNummern->hide();
    txtFallnummern->show();
}

void frmDialog::txtNachrichtenNummern_DblClick()
{
    // Without a current procedure, or with one that has no number, this is 0 and the -GV part is
    // left out. Messages 7 and 8 of procedure 3 give " -P:-N(7, 8) -GV3".
    const qint32 verfahren = m_aktuell >= 0 ? m_nummern.value(AktuellesVerfahren()) : 0;
    try {
        D::DialogAufrufen(QStringLiteral("dispatch_log"),
            0,
            QStringLiteral(" -P:-N") + txtNachrichtenNummern->Text()
                + (verfahren != 0 ? QStringLiteral(" -GV") + QString::number(verfahren) : QString()));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch);
    }
}

} // namespace versandstatistik
