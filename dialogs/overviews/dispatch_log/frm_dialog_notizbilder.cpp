// SPDX-License-Identifier: GPL-3.0-or-later
// The note pictures of the dispatch log: beside each visible row of the message grid and on the
// file tab, each showing its note in a small frame while the pointer rests on it.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "platform/ui/bild_datei.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_viewer.h"

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include <functional>

namespace versand
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

constexpr int NotizStreifen = 18; // pixels right of the message grid

/// The pictures of a note and of none.
QPixmap mitNotiz()
{
    return platform::ui::Bild(QStringLiteral(":/qt-project.org/styles/commonstyle/images/newdirectory-16.png"));
}
QPixmap ohneNotiz()
{
    // An empty sheet, drawn here: no style or theme offers one everywhere.
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setPen(QColor(0x90, 0x90, 0x90));
    maler.setBrush(Qt::white);
    maler.drawRect(3, 1, 9, 13);
    return bild;
}

/// A hidden note frame at its place with a word-wrapped label of the width below its caption;
/// answers the label.
platform::ui::Label* hinweisRahmen(platform::ui::Frame*& rahmen,
    QWidget* eltern,
    const char* name,
    const QString& titel,
    const QRect& ort,
    const char* labelName,
    int labelBreite)
{
    rahmen = new platform::ui::Frame(eltern);
    rahmen->setObjectName(QString::fromUtf8(name));
    rahmen->setCaption(titel);
    rahmen->setAutoFillBackground(true);
    rahmen->setGeometry(ort);
    auto* label = new platform::ui::Label(rahmen);
    label->setObjectName(QString::fromUtf8(labelName));
    label->setGeometry(6, 18, labelBreite, ort.height() - 24);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMouseTracking(true);
    rahmen->hide();
    return label;
}

/// Runs a routine when the watched widget is shown or changes its size.
class AnzeigeFilter final : public QObject
{
public:
    AnzeigeFilter(QObject* ziel, std::function<void()> routine)
        : QObject(ziel)
        , m_routine(std::move(routine))
    { }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Resize)
            m_routine();
        return false;
    }

private:
    std::function<void()> m_routine;
};

} // namespace

void frmDialog::notizBilderBauen()
{
    if (imgNotizNachrichtVorhanden[0])
        return;
    QWidget* rahmen = ui->grdNachrichten->parentWidget();
    const QPixmap mit = mitNotiz(), ohne = ohneNotiz(); // one picture each for all rows
    for (int i = 0; i < NotizPlätze; ++i) {
        imgNotizNachrichtVorhanden[i] = new platform::ui::Image(rahmen);
        imgNotizNachrichtVorhanden[i]->setObjectName(
            QStringLiteral("imgNotizNachrichtVorhanden_") + QString::number(i));
        imgNotizNachrichtVorhanden[i]->setPicture(mit);
        imgNotizNachrichtNichtVorhanden[i] = new platform::ui::Image(rahmen);
        imgNotizNachrichtNichtVorhanden[i]->setObjectName(
            QStringLiteral("imgNotizNachrichtNichtVorhanden_") + QString::number(i));
        imgNotizNachrichtNichtVorhanden[i]->setPicture(ohne);
        for (platform::ui::Image* bild : {imgNotizNachrichtVorhanden[i], imgNotizNachrichtNichtVorhanden[i]}) {
            bild->setStretch(true);
            bild->setMouseTracking(true);
            bild->hide();
            // Where they stood when they were made with the strip: just below the note's frame.
            bild->stackUnder(frmNotizNachricht);
        }
        connect(imgNotizNachrichtVorhanden[i], &platform::ui::Image::MouseMove, this, [this, i](int, int, int, int) {
            imgNotizNachrichtVorhanden_MouseMove(i);
        });
        connect(imgNotizNachrichtVorhanden[i], &platform::ui::Image::DblClick, this, [this, i] {
            imgNotizNachrichtVorhanden_MouseMove(i);
            if (frmNotizNachricht->isHidden())
                return;
            const QString inhalt = lblHinweisNachricht->Caption();
            frmNotizNachricht->hide();
            platform::ui::showText(frmNotizNachricht->Caption(), inhalt);
        });
        connect(imgNotizNachrichtNichtVorhanden[i], &platform::ui::Image::MouseMove, this, [this](int, int, int, int) {
            NachrichtNotizSchließen();
        });
    }
}

void frmDialog::notizNachrichtBauen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    QWidget* rahmen = g->parentWidget();
    // The note pictures stand in a strip right of the message grid, one beside each visible row;
    // they are made when the first row is shown (notizBilderBauen).
    g->resize(g->width() - NotizStreifen, g->height());
    lblHinweisNachricht = hinweisRahmen(frmNotizNachricht,
        rahmen,
        "frmNotizNachricht",
        QStringLiteral("Notiz zur Nachricht"),
        QRect(0, 0, 300, 110),
        "lblHinweisNachricht",
        262);
    auto* schließen = new platform::ui::CommandButton(frmNotizNachricht);
    schließen->setObjectName(QStringLiteral("cmdNotizNachrichtSchließen"));
    schließen->setCaption(QStringLiteral("X"));
    schließen->setGeometry(272, 16, 22, 20);
    connect(schließen, &platform::ui::CommandButton::Click, this, [this] { NachrichtNotizSchließen(); });
    connect(lblHinweisNachricht, &platform::ui::Label::MouseMove, this, [this](int, int, int, int) {
        NachrichtNotizSchließen();
    });
    frmNotizNachricht->hide();
    connect(g, &platform::ui::Grid::Scroll, this, [this] { NotizBilderAnzeigen(); });
    // The rows' places are known once the grid is shown.
    g->installEventFilter(new AnzeigeFilter(g, [this] { NotizBilderAnzeigen(); }));
}

void frmDialog::NotizBilderAnzeigen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (!frmNotizNachricht)
        return;
    const int oben = std::max(1, g->TopRow());
    // The bottom of the rows' area, above the grid's scroll bar.
    const int unten = g->viewport()->mapTo(g->parentWidget(), QPoint(0, g->viewport()->height())).y();
    for (int i = 0; i < NotizPlätze; ++i) {
        const int r = oben + i;
        bool zeile = r < g->Rows() && r - 1 < m_zeilenwerte.size() && g->RowIsVisible(r);
        // Only rows shown whole get a picture.
        const int y = zeile ? g->y() + platform::ui::twipsToPixelsY(g->RowPos(r)) : 0;
        const int höhe = zeile ? std::clamp(platform::ui::twipsToPixelsY(g->RowHeight(r)) - 2, 8, 16) : 0;
        zeile = zeile && y + höhe <= unten;
        // Pictures not made yet are hidden ones.
        if (!zeile && !imgNotizNachrichtVorhanden[0])
            continue;
        notizBilderBauen();
        const bool notiz = zeile && m_notizen.value(r - 1).toInt() > 0;
        imgNotizNachrichtVorhanden[i]->setVisible(zeile && notiz);
        imgNotizNachrichtNichtVorhanden[i]->setVisible(zeile && !notiz);
        if (!zeile)
            continue;
        for (platform::ui::Image* bild : {imgNotizNachrichtVorhanden[i], imgNotizNachrichtNichtVorhanden[i]})
            bild->setGeometry(g->x() + g->width() + 1, y + 1, höhe, höhe);
    }
}

void frmDialog::imgNotizNachrichtVorhanden_MouseMove(int platz)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    // The slot's grid row and its result position.
    const int zeile = platz + std::max(1, g->TopRow());
    const qint32 position = m_anzeigeVon + zeile - 1;
    if (zeile - 1 >= m_zeilenwerte.size()) {
        NachrichtNotizSchließen();
        return;
    }
    const qint32 n = qint32(m_spalten.spalten.size());
    const Variant& roh = m_zeilenwerte[zeile - 1];
    QString inhalt;
    try {
        inhalt = N::BearbeitungsHinweisText(
            Variant(SafeArray::of({Variant::null(), element(roh, n), element(roh, n + 1), element(roh, n + 2)})));
    } catch (const platform::automation::AutomationError& fehler) {
        inhalt = QStringLiteral("Fehler: ") + fehler.description();
    }
    lblHinweisNachricht->setCaption(inhalt);
    frmNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(position));
    // Left of the strip, level with the row.
    const QRect bild = imgNotizNachrichtVorhanden[platz]->geometry();
    frmNotizNachricht->move(std::max(0, bild.left() - frmNotizNachricht->width() - 2),
        std::min(bild.top(), frmNotizNachricht->parentWidget()->height() - frmNotizNachricht->height()));
    frmNotizNachricht->show();
    frmNotizNachricht->raise();
}

void frmDialog::NachrichtNotizSchließen()
{
    if (!frmNotizNachricht)
        return;
    lblHinweisNachricht->setCaption(QString());
    frmNotizNachricht->hide();
}

void frmDialog::notizDateiBauen(QWidget* seite, int breite)
{
    // The pictures stand right of the file grid, which gives up their width.
    m_grdDateien->resize(breite - 20, m_grdDateien->height());
    m_imgNotizDateiVorhanden = new platform::ui::Image(seite);
    m_imgNotizDateiVorhanden->setObjectName(QStringLiteral("imgNotizDateiVorhanden"));
    m_imgNotizDateiVorhanden->setPicture(mitNotiz());
    m_imgNotizDateiVorhanden->setToolTip(QStringLiteral("Notiz zur Datei"));
    m_imgNotizDateiNichtVorhanden = new platform::ui::Image(seite);
    m_imgNotizDateiNichtVorhanden->setObjectName(QStringLiteral("imgNotizDateiNichtVorhanden"));
    m_imgNotizDateiNichtVorhanden->setPicture(ohneNotiz());
    for (platform::ui::Image* bild : {m_imgNotizDateiVorhanden, m_imgNotizDateiNichtVorhanden}) {
        bild->setGeometry(breite - 18, 2, 16, 16);
        bild->setMouseTracking(true);
        connect(bild, &platform::ui::Image::MouseMove, this, [this](int, int, int, int) { imgNotizDatei_MouseMove(); });
    }
    m_imgNotizDateiVorhanden->hide();
    m_lblHinweisDatei = hinweisRahmen(m_frmNotizDatei,
        seite,
        "frmNotizDatei",
        QStringLiteral("Notiz zur Datei"),
        QRect(breite - 20 - 260, 18, 256, 96),
        "lblHinweisDatei",
        244);
    // The pointer over the note text hides it again.
    connect(m_lblHinweisDatei, &platform::ui::Label::MouseMove, m_frmNotizDatei, [this](int, int, int, int) {
        m_lblHinweisDatei->setCaption(QString());
        m_frmNotizDatei->hide();
    });
    connect(m_grdDateien, &platform::ui::Grid::RowColChange, this, [this] { DateiNotizBilderSetzen(); });
}

void frmDialog::DateiNotizBilderSetzen()
{
    if (!m_grdDateien || !m_imgNotizDateiVorhanden)
        return;
    const bool notiz = m_dateiNotizen.value(m_grdDateien->Row()) > 0;
    m_imgNotizDateiVorhanden->setVisible(notiz);
    m_imgNotizDateiNichtVorhanden->setVisible(!notiz);
}

void frmDialog::imgNotizDatei_MouseMove()
{
    // Only while every row of the file grid has its entry.
    if (!m_grdDateien || m_dateiNotizen.size() < m_grdDateien->Rows())
        return;
    const qint32 notiz = m_dateiNotizen.value(m_grdDateien->Row());
    QString inhalt;
    if (notiz > 0) {
        try {
            // A text stored in lines comes as a list, one written whole as a single text.
            const Variant zeilen = D::LangtextLesen(Variant(notiz));
            if (zeilen.isArray()) {
                for (qint32 i = std::max(1, zeilen.asArray().lowerBound()); i <= zeilen.asArray().upperBound(); ++i)
                    inhalt += text(zeilen.asArray().at(i)) + CRLF;
            } else if (!zeilen.isNull() && !zeilen.isEmpty()) {
                inhalt = text(zeilen) + CRLF;
            }
        } catch (const platform::automation::AutomationError& fehler) {
            inhalt = QStringLiteral("Fehler: ") + fehler.description();
        }
    }
    if (inhalt.trimmed().isEmpty()) {
        m_lblHinweisDatei->setCaption(QString());
        m_frmNotizDatei->hide();
        return;
    }
    m_lblHinweisDatei->setCaption(inhalt);
    m_frmNotizDatei->show();
    m_frmNotizDatei->raise();
}

platform::ui::Image* frmDialog::imgNotizDateiVorhanden()
{
    dateienSeiteBauen();
    return m_imgNotizDateiVorhanden;
}

platform::ui::Image* frmDialog::imgNotizDateiNichtVorhanden()
{
    dateienSeiteBauen();
    return m_imgNotizDateiNichtVorhanden;
}

platform::ui::Frame* frmDialog::frmNotizDatei()
{
    dateienSeiteBauen();
    return m_frmNotizDatei;
}

platform::ui::Label* frmDialog::lblHinweisDatei()
{
    dateienSeiteBauen();
    return m_lblHinweisDatei;
}

} // namespace versand
