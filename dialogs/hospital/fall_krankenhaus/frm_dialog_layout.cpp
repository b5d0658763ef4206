// SPDX-License-Identifier: GPL-3.0-or-later
// The form's size: the message tab grows with an enlarged window and returns to its design
// layout; the condition display, the routing picture and the count of visible message rows.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_bar.h"

#include <QMouseEvent>
#include <QStyle>

#include <cmath>

namespace fallkh
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

/// Enlarged once the inner height exceeds the design by this much (8300 of 8100 twips).
constexpr int kVergrößertAb = 200; // twips
constexpr int kAbstand = 100; // twips

/// Right mouse presses on the condition display hide it.
class RechtsklickVerbergen final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton) {
            if (auto* w = qobject_cast<QWidget*>(parent()))
                w->setVisible(false);
            return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

qint32 zeilenDieBleiben(int gridHöhe, int zeilenHöhe)
{
    if (zeilenHöhe <= 0)
        return 0;
    // Halves round to the even number.
    return qint32(std::nearbyint(double(gridHöhe) / double(zeilenHöhe))) - 3;
}

} // namespace

void frmDialog::layoutVerbinden()
{
    ui->imgRouting->setPicture(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
    connect(ui->imgRouting, &platform::ui::Image::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Routing"), 0, QString());
    });
    connect(ui->mnuWHERE, &QAction::triggered, this, [this](bool an) {
        ui->txtWHERE->setVisible(an);
        ui->txtWHERE->raise();
    });
    connect(ui->txtWHERE, &platform::ui::TextBox::DblClick, this, [this] {
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(ui->txtWHERE->Text()), Variant(QStringLiteral("WHERE")));
    });
    auto* filter = new RechtsklickVerbergen(ui->txtWHERE);
    ui->txtWHERE->installEventFilter(filter);
    for (QWidget* w : ui->txtWHERE->findChildren<QWidget*>())
        w->installEventFilter(filter);
}

void frmDialog::sichtbareZeilenBerechnen(bool mitLinien)
{
    platform::ui::Grid* grid = ui->grdNachrichten;
    const int zeile = grid->Rows() > 1 ? grid->RowHeight(1) : grid->RowHeight(0);
    const int linie = mitLinien ? 3 * platform::ui::pixelsToTwipsY(1) : 0;
    mlSichtbareZeilen = std::max<qint32>(1, zeilenDieBleiben(grid->Height(), zeile + linie));
    if (auto* leiste = findChild<platform::ui::ScrollBar*>(QStringLiteral("scrNachrichten"))) {
        leiste->setMin(1);
        leiste->setMax(std::max(1, grid->Rows() - mlSichtbareZeilen + 1));
    }
}

void frmDialog::Form_Resize()
{
    if (!bGrößeAnpassen || height() == 0)
        return;
    try {
        QWidget* innen = centralWidget();
        QWidget* seite = ui->tabNachrichten;
        if (gvFormPositionen.isEmpty()) {
            m_designGröße = innen->size();
            QRect tab = ui->sstObjekt->geometry();
            // The design height of the tab is the one without the extended search row.
            if (bErweiterteSuche)
                tab.setHeight(tab.height() + 28);
            gvFormPositionen.insert(ui->sstObjekt, tab);
            gvFormPositionen.insert(ui->StatusBar, ui->StatusBar->geometry());
            gvFormPositionen.insert(ui->cmdWartungseintrag, ui->cmdWartungseintrag->geometry());
            for (QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                gvFormPositionen.insert(w, w->geometry());
        }
        const QRect designTab = gvFormPositionen.value(ui->sstObjekt);
        const QRect designGrid = gvFormPositionen.value(ui->grdNachrichten);
        const int statusHöhe = ui->StatusBar->height();
        ui->StatusBar->setGeometry(0, innen->height() - statusHöhe, innen->width(), statusHöhe);
        QPushButton* w = ui->cmdWartungseintrag;
        if (platform::ui::pixelsToTwipsY(innen->height() - m_designGröße.height()) > kVergrößertAb) {
            bGroßeAnsicht = true;
            const int abstand = platform::ui::twipsToPixelsX(kAbstand);
            const QRect tab = ui->sstObjekt->geometry();
            const int breite = std::max(designTab.width(), innen->width() - tab.x() - abstand);
            const int höhe = std::max(designTab.height() - (bErweiterteSuche ? 28 : 0),
                innen->height() - tab.y() - statusHöhe - w->height() - abstand);
            ui->sstObjekt->setGeometry(tab.x(), tab.y(), breite, höhe);
            const int dw = breite - designTab.width();
            const int dh = höhe + (bErweiterteSuche ? 28 : 0) - designTab.height();
            // The grid takes the new room; what stands below it goes to the bottom, what stands
            // right of it (the scroll bar) to the right edge.
            for (auto it = gvFormPositionen.cbegin(); it != gvFormPositionen.cend(); ++it) {
                QWidget* k = it.key();
                if (k->parentWidget() != seite)
                    continue;
                QRect r = it.value();
                if (k == ui->grdNachrichten) {
                    r.setWidth(r.width() + dw);
                    r.setHeight(r.height() + dh);
                } else if (r.top() >= designGrid.bottom()) {
                    r.translate(0, dh);
                } else if (r.left() >= designGrid.right() && r.top() <= designGrid.top() + 10) {
                    r.translate(dw, 0);
                    r.setHeight(r.height() + dh);
                }
                k->setGeometry(r);
            }
            sichtbareZeilenBerechnen(true);
            w->move(innen->width() - int(1.4 * w->width()), innen->height() - statusHöhe - int(1.4 * w->height()));
        } else {
            bGroßeAnsicht = false;
            for (auto it = gvFormPositionen.cbegin(); it != gvFormPositionen.cend(); ++it)
                if (it.key() != ui->sstObjekt && it.key() != ui->StatusBar)
                    it.key()->setGeometry(it.value());
            ui->sstObjekt->resize(designTab.width(), ui->sstObjekt->height());
            SuchfelderAnordnen();
            sichtbareZeilenBerechnen(false);
        }
        D::LogoLeisteAnordnen();
    } catch (const platform::automation::AutomationError& fehler) {
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Fehler Resize: ") + fehler.description());
    }
}

} // namespace fallkh
