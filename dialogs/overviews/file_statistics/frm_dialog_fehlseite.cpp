// SPDX-License-Identifier: GPL-3.0-or-later
// The error-message page's marks beside the grid: per visible row the direction arrow, the
// status shape and a note icon, moved with the scroll bar, and the note frame over the grid.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "platform/ui/control_error.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"

#include <QPainter>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

/// A small sheet: yellow with lines when a note exists, a pale outline when none does.
QPixmap notizBild(bool vorhanden)
{
    // The rectangle leaves a one-pixel transparent margin: drawRect(1, 1, 10, 10) with a one-pixel
    // pen covers pixels 1 to 11 of the 13. The three text lines at y = 4, 6 and 8 are drawn only
    // for an existing note.
    QPixmap bild(13, 13);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(vorhanden ? QColor(120, 90, 0) : QColor(190, 190, 190));
    p.setBrush(vorhanden ? QColor(255, 230, 90) : QColor(248, 248, 248));
    p.drawRect(1, 1, 10, 10);
    if (vorhanden)
        for (int y = 4; y <= 8; y += 2)
            p.drawLine(3, y, 9, y);
    return bild;
}

// Reads the three note fields of one message from the server. Callers pick them by position, so
// the order of the field list is fixed: 1 is BearbeitungsStatus, 2 HinweisText, 3 SystemHinweis.
Variant notizFelder(qint32 nummer)
{
    return callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true)),
        QStringLiteral("FelderLesen"),
        {feldliste({"BearbeitungsStatus", "HinweisText", "SystemHinweis"}),
            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))});
}

} // namespace

// Needs grdNachrichten to exist with its final position and size, because the marks, the scroll
// bar, the note frame and the page size are all derived from its geometry. The marks get only
// their x here; FehlSeiteAnzeigen sets y.
void frmDialog::fehlSeiteAufbauen(QWidget* eltern)
{
    const QPixmap mit = notizBild(true), ohne = notizBild(false);
    // A 20-pixel strip directly left of the grid, under the note icons. Moving the mouse off an
    // icon onto the strip closes the note again.
    imgNotizNachricht = neu<Image>(eltern,
        QStringLiteral("imgNotizNachricht"),
        grdNachrichten->x() - 20,
        grdNachrichten->y(),
        20,
        grdNachrichten->height());
    connect(imgNotizNachricht, &Image::MouseMove, this, [this](int, int, int, int) {
        frmNotizNachricht->hide();
        lblHinweisNachricht->setCaption(QString());
    });
    // Slots are built once and reused for whatever rows are in view. The 8 must agree with the
    // upper bound of mnFehlSeitenGröße and with the hiding loop in FehlSeiteAnzeigen.
    for (int i = 0; i < 8; ++i) {
        const auto n = size_t(i);
        lblNachrichtRichtung[n]
            = neu<Label>(eltern, QStringLiteral("lblNachrichtRichtung_%1").arg(i), grdNachrichten->x() - 46, 0, 26, 14);
        lblNachrichtRichtung[n]->setCaption(QStringLiteral("-->"));
        shpNachricht[n]
            = neu<Shape>(eltern, QStringLiteral("shpNachricht_%1").arg(i), grdNachrichten->x() - 58, 0, 10, 10);
        shpNachricht[n]->setFillStyle(0);
        imgNotizNachrichtVorhanden[n] = neu<Image>(
            eltern, QStringLiteral("imgNotizNachrichtVorhanden_%1").arg(i), grdNachrichten->x() - 18, 0, 13, 13);
        imgNotizNachrichtVorhanden[n]->setPicture(mit);
        imgNotizNachrichtNichtVorhanden[n] = neu<Image>(
            eltern, QStringLiteral("imgNotizNachrichtNichtVorhanden_%1").arg(i), grdNachrichten->x() - 18, 0, 13, 13);
        imgNotizNachrichtNichtVorhanden[n]->setPicture(ohne);
        for (QWidget* w : {static_cast<QWidget*>(lblNachrichtRichtung[n]),
                 static_cast<QWidget*>(shpNachricht[n]),
                 static_cast<QWidget*>(imgNotizNachrichtVorhanden[n]),
                 static_cast<QWidget*>(imgNotizNachrichtNichtVorhanden[n])})
            w->hide();
        // The handler captures the slot, not a row: the same icon stands for another message after
        // scrolling, and FehlNotizZeigen works out which one at the time of the event.
        connect(imgNotizNachrichtVorhanden[n], &Image::MouseMove, this, [this, i](int, int, int, int) {
            FehlNotizZeigen(i);
        });
        // The note is read anew first, because the value display takes its text and title from the
        // captions that FehlNotizZeigen fills.
        connect(imgNotizNachrichtVorhanden[n], &Image::DblClick, this, [this, i] {
            FehlNotizZeigen(i);
            framework::base::kalVORITesDebug::WertAnzeigen(
                Variant(lblHinweisNachricht->Caption()), Variant(frmNotizNachricht->Caption()));
            frmNotizNachricht->hide();
        });
    }
    scrNachrichten = neu<ScrollBar>(eltern,
        QStringLiteral("scrNachrichten"),
        grdNachrichten->x() + grdNachrichten->width(),
        grdNachrichten->y(),
        16,
        grdNachrichten->height());
    scrNachrichten->setOrientation(1);
    scrNachrichten->setLargeChange(5);
    scrNachrichten->hide();
    connect(scrNachrichten, &ScrollBar::Change, this, [this] { scrNachrichten_Change(); });
    // Lets the scroll bar follow the selected row. The flag is down during setValue so that
    // scrNachrichten_Change returns at once; otherwise a mere selection would also move the grid's
    // top row.
    connect(grdNachrichten, &Grid::RowColChange, this, [this] {
        const int r = grdNachrichten->Row();
        if (m_fehlSeiteAktiv && scrNachrichten->isVisible() && r > 0 && r < scrNachrichten->Max()) {
            m_fehlSeiteAktiv = false;
            scrNachrichten->setValue(r);
            m_fehlSeiteAktiv = true;
        }
    });
    frmNotizNachricht = neu<Frame>(
        eltern, QStringLiteral("frmNotizNachricht"), grdNachrichten->x() + 10, grdNachrichten->y() + 30, 420, 110);
    // A tool-tip coloured sheet over the grid, opaque so that the rows do not show through.
    frmNotizNachricht->setBackColor(0xE1FFFF);
    frmNotizNachricht->setAutoFillBackground(true);
    lblHinweisNachricht = neu<Label>(frmNotizNachricht, QStringLiteral("lblHinweisNachricht"), 8, 18, 404, 86);
    lblHinweisNachricht->setWordWrap(true);
    connect(lblHinweisNachricht, &Label::MouseMove, this, [this](int, int, int, int) { frmNotizNachricht->hide(); });
    frmNotizNachricht->hide();
    // The grid shows its rows from the second one on; the marks follow as many as fit.
    const int zeile = std::max(1, twipsToPixelsY(grdNachrichten->RowHeight(0)));
    // Height in rows less three, held between 1 and 8. With a height of 160 and rows of 20 pixels
    // that is 8 - 3 = 5 marks; a height of 300 gives 12 and is cut to 8, the number of slots. The
    // lower bound of 1 for the row height prevents a division by zero.
    mnFehlSeitenGröße = std::clamp(grdNachrichten->height() / zeile - 3, 1, 8);
}

void frmDialog::scrNachrichten_Change()
{
    // The flag blocks changes made by the code itself. The second test still admits the bar's last
    // position: 20 messages in 21 grid rows and a page of 5 give a maximum of 16, and the limit
    // here is 17.
    if (!m_fehlSeiteAktiv || scrNachrichten->Value() >= grdNachrichten->Rows() - mnFehlSeitenGröße + 1)
        return;
    try {
        grdNachrichten->setTopRow(scrNachrichten->Value());
    } catch (const platform::automation::AutomationError& fehler) {
        // A top row the grid refuses is expected and passed over silently; other errors are
        // logged. In both cases the marks are redrawn below, which is harmless because they follow
        // the rows really visible.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidRow}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Fehlerliste blättern"));
    }
    FehlSeiteAnzeigen(scrNachrichten->Value());
}

void frmDialog::FehlSeiteAnzeigen(qint32 erste)
{
    // Hiding comes before the checks, so that an early return leaves no marks of earlier rows
    // behind.
    for (size_t i = 0; i < 8; ++i)
        for (QWidget* w : {static_cast<QWidget*>(lblNachrichtRichtung[i]),
                 static_cast<QWidget*>(shpNachricht[i]),
                 static_cast<QWidget*>(imgNotizNachrichtVorhanden[i]),
                 static_cast<QWidget*>(imgNotizNachrichtNichtVorhanden[i])})
            w->hide();
    const qint32 anzahl = FehlZeilenAnzahl();
    if (anzahl == 0 || anzahl < grdNachrichten->Rows() - 1)
        return;
    // Setting range and value below can raise Change, which would call this method again; the flag
    // stays down until the marks are placed.
    m_fehlSeiteAktiv = false;
    const int p = mnFehlSeitenGröße;
    erste = std::max<qint32>(1, erste);
    if (anzahl > p) {
        scrNachrichten->setMin(1);
        scrNachrichten->setMax(anzahl - p + 1);
        // The last page stays full: with 20 messages and a page of 5, a request for row 19 becomes
        // 16 and shows 16 to 20.
        erste = std::min<qint32>(erste, anzahl - p + 1);
        scrNachrichten->setValue(erste);
        scrNachrichten->show();
    } else
        scrNachrichten->hide();
    // FehlNotizZeigen adds the slot to this value to find its row, so it must hold the limited
    // start, not the requested one.
    m_fehlErste = erste;
    for (int i = 0; i < p && i < anzahl && erste + i <= anzahl; ++i) {
        const auto n = size_t(i);
        const qint32 r = erste + i;
        const Variant zeile = element(m_fehlZeilen, r);
        // Column 16 is the fill colour of the shape, 18 the text colour of the arrow, 15 the arrow
        // text itself, which replaces the "-->" from the build.
        if (!text(element(zeile, 16)).isEmpty())
            shpNachricht[n]->setFillColor(OleColor(zahlVon(element(zeile, 16))));
        if (!text(element(zeile, 18)).isEmpty())
            lblNachrichtRichtung[n]->setForeColor(OleColor(zahlVon(element(zeile, 18))));
        lblNachrichtRichtung[n]->setCaption(text(element(zeile, 15)));
        // Each mark at the vertical centre of its own grid row; a row the grid does not show
        // (it cannot scroll that far) gets none, so that no mark stands beside another row.
        if (r >= grdNachrichten->Rows() || !grdNachrichten->RowIsVisible(r))
            continue;
        // One server read per visible row, placed after the visibility test so that rows out of
        // view cost none.
        const Variant f = notizFelder(FehlNummer(r));
        const bool notiz = zahlVon(element(f, 1)) > 0 || zahlVon(element(f, 2)) > 0 || zahlVon(element(f, 3)) > 0;
        // The width is set both ways because the slot may have served a row with a different note
        // before.
        imgNotizNachrichtVorhanden[n]->resize(zahlVon(element(f, 2)) != 0 ? 20 : 13, 13);
        // RowPos is relative to the grid and in twips, hence the conversion and the grid's own y.
        // For y = 100, a row at 60 pixels and 20 high the centre is 170, and the offsets 7, 5 and
        // 6 are half the heights 14, 10 and 13.
        const int mitte = grdNachrichten->y() + twipsToPixelsY(grdNachrichten->RowPos(r))
            + twipsToPixelsY(grdNachrichten->RowHeight(r)) / 2;
        lblNachrichtRichtung[n]->move(lblNachrichtRichtung[n]->x(), mitte - 7);
        shpNachricht[n]->move(shpNachricht[n]->x(), mitte - 5);
        imgNotizNachrichtVorhanden[n]->move(imgNotizNachrichtVorhanden[n]->x(), mitte - 6);
        imgNotizNachrichtNichtVorhanden[n]->move(imgNotizNachrichtNichtVorhanden[n]->x(), mitte - 6);
        lblNachrichtRichtung[n]->show();
        shpNachricht[n]->show();
        imgNotizNachrichtVorhanden[n]->setVisible(notiz);
        imgNotizNachrichtNichtVorhanden[n]->setVisible(!notiz);
        // Brings the marks above the strip imgNotizNachricht, which covers the same area and would
        // otherwise take the icons' mouse events.
        for (QWidget* w : {static_cast<QWidget*>(lblNachrichtRichtung[n]),
                 static_cast<QWidget*>(shpNachricht[n]),
                 static_cast<QWidget*>(imgNotizNachrichtVorhanden[n]),
                 static_cast<QWidget*>(imgNotizNachrichtNichtVorhanden[n])})
            w->raise();
    }
    m_fehlSeiteAktiv = true;
}

void frmDialog::FehlNotizZeigen(int i)
{
    if (FehlZeilenAnzahl() < grdNachrichten->Rows() - 1)
        return;
    // Slot 2 on a page starting at row 16 means row 18.
    const qint32 zeile = m_fehlErste + i;
    const Variant f = notizFelder(FehlNummer(zeile));
    // The empty first entry keeps the place before the three fields, so that they follow in the
    // order in which notizFelder read them.
    lblHinweisNachricht->setCaption(
        L::BearbeitungsHinweisText(Variant(SafeArray::of({Variant(), element(f, 1), element(f, 2), element(f, 3)}))));
    frmNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(zeile));
    frmNotizNachricht->show();
    frmNotizNachricht->raise();
}

} // namespace dateistatistik
