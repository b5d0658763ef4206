// SPDX-License-Identifier: GPL-3.0-or-later
// The markers beside the seven visible rows of the message grid: direction arrow, status mark and
// note icon, the scroll bar that moves them, the row's info line and note, and the list of the
// shown message numbers.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"

#include <QHeaderView>

namespace otherprov302
{

namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::zahlVon;
using platform::automation::Variant;
using namespace platform::ui;

namespace
{

// A value that is no array gives 0. Loops from 1 then do nothing, and comparisons with a row
// number fail before asArray is used.
qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

// The Qt parent owns the new widget and deletes it, so the pointers kept in the dialog must not be
// deleted separately.
template <class W> W* neu(QWidget* eltern, const QString& name, int x, int y, int b, int h)
{
    auto* w = new W(eltern);
    w->setObjectName(name);
    w->setGeometry(x, y, b, h);
    return w;
}

// Empty and null are ruled out before the value is turned into text. The colors are converted to a
// number only if this holds.
bool gesetzt(const Variant& v)
{
    return !v.isEmpty() && !v.isNull() && !text(v).isEmpty();
}

} // namespace

// Creates one set of markers for each visible row, not for each message. The sets are reused while
// scrolling, and their height here is only provisional, as ZeilenMarkierungenAnzeigen moves them
// level with the rows.
void frmDialog::zeilenBauen()
{
    // The grid leaves room on its right for the scroll bar and the row markers.
    grdNachrichten->setGeometry(8, 18, 1080, 270);
    scrNachrichten = neu<ScrollBar>(fraNachrichten, QStringLiteral("scrNachrichten"), 1090, 18, 16, 270);
    scrNachrichten->setOrientation(1);
    scrNachrichten->setLargeChange(SichtbareZeilen);
    scrNachrichten->hide();
    connect(scrNachrichten, &ScrollBar::Change, this, [this] {
        const int wert = scrNachrichten->Value();
        // Rows() includes the heading. With 20 messages and seven visible rows the limit is 21 - 7
        // + 1 = 15, so 14 is the last value accepted, the same as the maximum set in
        // ZeilenMarkierungenAnzeigen.
        if (m_bereit && wert < grdNachrichten->Rows() - SichtbareZeilen + 1) {
            grdNachrichten->setTopRow(wert);
            ZeilenMarkierungenAnzeigen(wert);
        }
    });
    for (int i = 0; i < SichtbareZeilen; ++i) {
        const QString n = QStringLiteral("_") + QString::number(i);
        auto* richtung = neu<Label>(fraNachrichten, QStringLiteral("lblNachrichtRichtung") + n, 1108, 40, 28, 16);
        richtung->setCaption(QStringLiteral("-->"));
        QFont f = richtung->font();
        f.setBold(true);
        richtung->setFont(f);
        richtung->hide();
        lblNachrichtRichtung[std::size_t(i)] = richtung;
        auto* status = neu<Shape>(fraNachrichten, QStringLiteral("shpNachricht") + n, 1138, 42, 12, 12);
        status->setShape(4);
        status->setFillStyle(0);
        status->hide();
        shpNachricht[std::size_t(i)] = status;
        auto* mit = neu<Label>(fraNachrichten, QStringLiteral("imgNotizNachrichtVorhanden") + n, 1152, 40, 14, 16);
        mit->setCaption(QStringLiteral("N"));
        mit->setBackColor(qint32(0x80FFFF));
        mit->setAutoFillBackground(true);
        mit->hide();
        // The handler passes the place of the marker, not a message; the message is worked out
        // from the top row when the mouse moves over it.
        connect(mit, &Label::MouseMove, this, [this, i](int, int, int, int) { NachrichtNotizZeigen(i); });
        imgNotizNachrichtVorhanden[std::size_t(i)] = mit;
        auto* ohne
            = neu<Label>(fraNachrichten, QStringLiteral("imgNotizNachrichtNichtVorhanden") + n, 1152, 40, 14, 16);
        ohne->setCaption(QStringLiteral("-"));
        ohne->hide();
        imgNotizNachrichtNichtVorhanden[std::size_t(i)] = ohne;
    }
    lblInfotext = neu<Label>(fraNachrichten, QStringLiteral("lblInfotext"), 8, 324, 1156, 16);
    prgFortschritt = neu<ProgressBar>(fraNachrichten, QStringLiteral("prgFortschritt"), 8, 290, 1080, 4);
    prgFortschritt->hide();

    fraNotizNachricht = neu<Frame>(fraNachrichten, QStringLiteral("fraNotizNachricht"), 760, 40, 300, 160);
    fraNotizNachricht->setCaption(QStringLiteral("Notiz zur Nachricht"));
    lblHinweisNachricht = neu<Label>(fraNotizNachricht, QStringLiteral("lblHinweisNachricht"), 8, 18, 284, 134);
    lblHinweisNachricht->setWordWrap(true);
    lblHinweisNachricht->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Moving the mouse over the open note closes it again.
    connect(lblHinweisNachricht, &Label::MouseMove, this, [this](int, int, int, int) { fraNotizNachricht->hide(); });
    fraNotizNachricht->setAutoFillBackground(true);
    fraNotizNachricht->hide();

    txtNachrichtenNummern = neu<TextBox>(fraNachrichten, QStringLiteral("txtNachrichtenNummern"), 120, 40, 640, 120);
    txtNachrichtenNummern->setMultiLine(true);
    txtNachrichtenNummern->setScrollBars(2);
    txtNachrichtenNummern->setLocked(true);
    txtNachrichtenNummern->hide();
    connect(txtNachrichtenNummern, &TextBox::DblClick, this, [this] { txtNachrichtenNummern->hide(); });
}

// Sets up the columns and clears everything beside the grid. The markers are widgets of their own
// and would stay visible when the rows of the grid go.
void frmDialog::NachrichtenListenKopfSetzen()
{
    const QString art = D::KonfigWert(QStringLiteral("EinrichtungsTyp"));
    D::GridInitialisieren(grdNachrichten,
        {QStringLiteral("Nr"),
            QStringLiteral("Typ"),
            QString::fromUtf8("erstellt/verändert"),
            QStringLiteral("Status"),
            QStringLiteral("Test"),
            QStringLiteral("Von"),
            QStringLiteral("Nach"),
            QStringLiteral("VKZ"),
            QString::fromUtf8("Kostenträger"),
            QStringLiteral("KV-Nr"),
            QStringLiteral("RechnungsNr(") + art + QLatin1Char(')'),
            QStringLiteral("BelegNr(") + art + QLatin1Char(')'),
            QStringLiteral("Name"),
            QStringLiteral("Vorname")},
        1);
    for (int i = 0; i < SichtbareZeilen; ++i) {
        lblNachrichtRichtung[std::size_t(i)]->hide();
        shpNachricht[std::size_t(i)]->hide();
        imgNotizNachrichtVorhanden[std::size_t(i)]->hide();
        imgNotizNachrichtNichtVorhanden[std::size_t(i)]->hide();
    }
    scrNachrichten->hide();
    lblInfotext->setCaption(QString());
}

// Puts the markers beside the rows from erste on and adjusts the scroll bar. It has to be called
// again whenever the top row changes, since the markers do not move with the grid.
void frmDialog::ZeilenMarkierungenAnzeigen(int erste)
{
    const int anzahl = Zeilenzahl();
    if (anzahl < 1)
        return;
    // Row 0 is the heading, so the first message row is 1.
    erste = std::max(1, erste);
    scrNachrichten->setVisible(anzahl >= SichtbareZeilen);
    if (anzahl >= SichtbareZeilen) {
        const bool bereit = m_bereit;
        // Setting the range and value can raise Change, whose handler calls this method again;
        // with m_bereit off it does nothing.
        m_bereit = false;
        scrNachrichten->setMin(1);
        scrNachrichten->setMax(anzahl - SichtbareZeilen + 1);
        // Only the value of the bar is capped. With 20 messages the maximum is 20 - 7 + 1 = 14, so
        // a top row of 16 leaves the bar at 14 while the markers still start at 16.
        scrNachrichten->setValue(std::min(erste, anzahl - SichtbareZeilen + 1));
        m_bereit = bereit;
    }
    // The markers stand level with the grid's rows.
    const int kopf = grdNachrichten->y() + grdNachrichten->viewport()->y();
    // One height is used for all rows: with 24 pixels the third marker set (i = 2) stands 48
    // pixels below the first.
    const int höhe = grdNachrichten->verticalHeader()->defaultSectionSize();
    for (int i = 0; i < SichtbareZeilen; ++i) {
        Label* richtung = lblNachrichtRichtung[std::size_t(i)];
        Shape* status = shpNachricht[std::size_t(i)];
        Label* mit = imgNotizNachrichtVorhanden[std::size_t(i)];
        Label* ohne = imgNotizNachrichtNichtVorhanden[std::size_t(i)];
        // All four are hidden first, so that places past the last message and rows without note
        // data show nothing from an earlier position.
        for (QWidget* w : std::initializer_list<QWidget*> {richtung, status, mit, ohne})
            w->hide();
        const int d = erste + i;
        // With 3 messages and erste at 1, the places from i = 3 on have no row and stay hidden.
        if (d > anzahl)
            continue;
        const int y = kopf + i * höhe;
        richtung->move(richtung->x(), y);
        status->move(status->x(), y + 2);
        mit->move(mit->x(), y);
        ohne->move(ohne->x(), y);
        const Variant zeile = m_zeilen.asArray().at(d);
        richtung->show();
        status->show();
        // Of the row's values, 16 is the fill color of the status mark, 18 the color of the arrow
        // and 15 its text.
        if (const Variant farbe = element(zeile, 16); gesetzt(farbe))
            status->setFillColor(platform::automation::toLong(farbe));
        if (const Variant farbe = element(zeile, 18); gesetzt(farbe))
            richtung->setForeColor(quint32(platform::automation::toLong(farbe)));
        richtung->setCaption(text(element(zeile, 15)));
        // Notes can be missing for a row. Then neither icon appears, which differs from the "-"
        // for a row known to have no note.
        if (d <= obergrenze(m_notizen)) {
            const Variant notiz = m_notizen.asArray().at(d);
            // The note text and the system note are referenced by number; both 0 is no note.
            const bool keine = zahlVon(element(notiz, 2)) == 0 && zahlVon(element(notiz, 3)) == 0;
            (keine ? ohne : mit)->show();
        }
    }
}

// Translates the place of a marker into a message: with top row 5, place 2 belongs to row 7. This
// must match the erste + i in ZeilenMarkierungenAnzeigen, or the note of another row would appear.
void frmDialog::NachrichtNotizZeigen(int i)
{
    // Unless the notes cover all rows, none is shown.
    if (obergrenze(m_notizen) < Zeilenzahl())
        return;
    const int d = i + std::max(1, grdNachrichten->TopRow());
    if (d < 1 || d > obergrenze(m_notizen))
        return;
    // The number in the caption is the position in the list, not the message number.
    fraNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(d));
    lblHinweisNachricht->setCaption(N::BearbeitungsHinweisText(m_notizen.asArray().at(d)));
    fraNotizNachricht->show();
    fraNotizNachricht->raise();
}

void frmDialog::InfoZeileSetzen()
{
    const int zeile = grdNachrichten->Row();
    // The heading has no info, and column 7 exists only with at least eight columns. In both cases
    // the old text stays.
    if (zeile < 1 || grdNachrichten->Cols() <= 7)
        return;
    lblInfotext->setCaption(QStringLiteral("Nr.: ") + QString::number(zeile) + QStringLiteral(" -> ")
        + grdNachrichten->TextMatrix(zeile, 7));
}

// Shows the numbers of all listed messages and also returns them to the caller. The numbers 12 and
// 15 give "(12, 15)"; without rows the result is empty and the text box is not opened.
QString frmDialog::mnuNachrichtenNummern_Click()
{
    if (Zeilenzahl() < 1)
        return {};
    QStringList nummern;
    for (const Zeile& z : ZeilenDaten())
        nummern << QString::number(z.nummer);
    const QString liste = QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')');
    txtNachrichtenNummern->setText(liste);
    txtNachrichtenNummern->show();
    txtNachrichtenNummern->raise();
    return liste;
}

} // namespace otherprov302
