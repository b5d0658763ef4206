// SPDX-License-Identifier: GPL-3.0-or-later
// The form's size: the message tab grows with an enlarged window and returns to its design
// layout; the condition display, the routing picture and the count of visible message rows.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/screen.h"

#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace fallkh
{

namespace
{

/// Enlarged once the inner height exceeds the design by this much (8300 of 8100 twips).
constexpr int kVergrößertAb = 200; // twips
constexpr int kAbstand = 100; // twips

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
    platform::ui::AktionVerbinden(ui->mnuWHERE, this, [this](bool an) {
        ui->txtWHERE->setVisible(an);
        ui->txtWHERE->raise();
    });
    connect(ui->txtWHERE, &platform::ui::TextBox::DblClick, this, [this] {
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(ui->txtWHERE->Text()), Variant(QStringLiteral("WHERE")));
    });
    // A right mouse press on the display (or its text) hides it.
    const auto rechtsVerbergen = [this](QMouseEvent* maus) {
        if (maus->type() != QEvent::MouseButtonPress || maus->button() != Qt::RightButton)
            return;
        ui->txtWHERE->setVisible(false);
        ui->mnuWHERE->setChecked(false);
    };
    new platform::ui::MausFilter(ui->txtWHERE, rechtsVerbergen);
    for (QWidget* w : ui->txtWHERE->findChildren<QWidget*>())
        new platform::ui::MausFilter(w, rechtsVerbergen);
}

void frmDialog::sichtbareZeilenBerechnen(bool mitLinien)
{
    platform::ui::Grid* grid = ui->grdNachrichten;
    const int zeile = grid->Rows() > 1 ? grid->RowHeight(1) : grid->RowHeight(0);
    const int linie = mitLinien ? 3 * platform::ui::pixelsToTwipsY(1) : 0;
    mlSichtbareZeilen = std::max<qint32>(1, zeilenDieBleiben(grid->Height(), zeile + linie));
    NachrichtenGridHöheAnpassen();
}

void frmDialog::designMerken()
{
    m_designGröße = size();
    QRect tab = ui->sstObjekt->geometry();
    // The design height of the tab is the one without the extended search row.
    if (bErweiterteSuche)
        tab.setHeight(tab.height() + 28);
    gvFormPositionen.insert(ui->sstObjekt, tab);
    gvFormPositionen.insert(ui->StatusBar, ui->StatusBar->geometry());
    gvFormPositionen.insert(ui->cmdWartungseintrag, ui->cmdWartungseintrag->geometry());
    gvFormPositionen.insert(ui->fraObjekt, ui->fraObjekt->geometry());
    gvFormPositionen.insert(ui->comKennung, ui->comKennung->geometry());
    for (QWidget* seite : {ui->tabNachrichten, ui->tabKrankenkassen})
        for (QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            gvFormPositionen.insert(w, w->geometry());
}

QSize frmDialog::StartGröße(const QSize& design, const QRect& bildschirm)
{
    int breite = std::min(bildschirm.width() * 9 / 10, 1280);
    // The found cases' box shows "number; name -- IK  hospital" whole from a window 1200 pixels
    // wide on: a screen with room for that and the window's frame gives it that width.
    if (bildschirm.width() >= 1280)
        breite = std::max(breite, 1200);
    const int höhe = std::min(bildschirm.height() * 9 / 10, 900);
    return {std::max(design.width(), breite), std::max(design.height(), höhe)};
}

QPoint frmDialog::StartLage(const QRect& rahmen, const QRect& frei)
{
    return {std::max(frei.left(), std::min(rahmen.left(), frei.right() + 1 - rahmen.width())),
        std::max(frei.top(), std::min(rahmen.top(), frei.bottom() + 1 - rahmen.height()))};
}

void frmDialog::Form_Resize()
{
    if (!bGrößeAnpassen || height() == 0)
        return;
    try {
        QWidget* innen = centralWidget();
        QWidget* seite = ui->tabNachrichten;
        if (gvFormPositionen.isEmpty())
            designMerken();
        const QRect designTab = gvFormPositionen.value(ui->sstObjekt);
        // The grid of the messages and the one of the insurer cases follow the size, and so does
        // what stands below or right of them on their tab; frames shown over a grid (notes,
        // export, hits) keep where the form put them.
        const auto gridDerSeite = [this](const QWidget* k) -> QWidget* {
            if (k->parentWidget() == ui->tabNachrichten)
                return ui->grdNachrichten;
            if (k->parentWidget() == ui->tabKrankenkassen)
                return ui->grdFallKK;
            return nullptr;
        };
        const auto verankert = [this, &gridDerSeite](const QWidget* k, const QRect& r) {
            QWidget* grid = gridDerSeite(k);
            if (!grid)
                return false;
            const QRect designGrid = gvFormPositionen.value(grid);
            return k == grid || r.top() >= designGrid.bottom()
                || (r.left() >= designGrid.right() && r.top() <= designGrid.top() + 10);
        };
        const int statusHöhe = ui->StatusBar->height();
        ui->StatusBar->setGeometry(0, innen->height() - statusHöhe, innen->width(), statusHöhe);
        // The found cases name their hospital ("… -- IK  name"): the search frame and its list
        // of found cases take the room right of them, up to the tab's margin from the edge.
        const QRect designRahmen = gvFormPositionen.value(ui->fraObjekt);
        const int mehr = std::max(0, innen->width() - 2 * designRahmen.x() - designRahmen.width());
        ui->fraObjekt->resize(designRahmen.width() + mehr, ui->fraObjekt->height());
        ui->comKennung->resize(gvFormPositionen.value(ui->comKennung).width() + mehr, ui->comKennung->height());
        QPushButton* w = ui->cmdWartungseintrag;
        if (platform::ui::pixelsToTwipsY(height() - m_designGröße.height()) > kVergrößertAb) {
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
                QRect r = it.value();
                if (!verankert(k, r))
                    continue;
                QWidget* grid = gridDerSeite(k);
                if (k == grid) {
                    r.setWidth(r.width() + dw);
                    r.setHeight(r.height() + dh);
                } else if (r.top() >= gvFormPositionen.value(grid).bottom()) {
                    r.translate(0, dh);
                } else {
                    r.translate(dw, 0);
                    r.setHeight(r.height() + dh);
                }
                k->setGeometry(r);
            }
            // "Aktualisieren" stays below the grid, at its right edge, and so do the two buttons
            // of the insurer cases that close their row at the grid's right edge.
            if (auto* aktualisieren = seite->findChild<QWidget*>(QStringLiteral("cmdNachrichtAktualisieren")))
                aktualisieren->move(
                    ui->grdNachrichten->geometry().right() + 1 - aktualisieren->width(), aktualisieren->y());
            for (QWidget* k :
                {static_cast<QWidget*>(ui->cmdFallKKSperren), static_cast<QWidget*>(ui->cmdVersichertendaten)})
                k->move(gvFormPositionen.value(k).x() + dw, k->y());
            // The message type box takes up to 230 pixels of the new width for the longest types
            // ("MEDR02-62; Antwort auf Antrag …"); the buttons beside it move along and keep clear
            // of "Aktualisieren", which stands 18 pixels left of its design place moved by dw.
            const int typMehr = std::clamp(dw - 20, 0, 230);
            ui->comNachrichtTyp->resize(
                gvFormPositionen.value(ui->comNachrichtTyp).width() + typMehr, ui->comNachrichtTyp->height());
            for (QWidget* k : std::initializer_list<QWidget*> {ui->cmdNachrichtNeu,
                     ui->cmdNachrichtAnzeigen,
                     ui->cmdNachrichtLöschen,
                     seite->findChild<QWidget*>(QStringLiteral("cmdFallInformation"))})
                if (k && gvFormPositionen.contains(k))
                    k->move(gvFormPositionen.value(k).x() + typMehr, k->y());
            sichtbareZeilenBerechnen(true);
            w->move(innen->width() - int(1.4 * w->width()), innen->height() - statusHöhe - w->height() - 2);
        } else {
            bGroßeAnsicht = false;
            for (auto it = gvFormPositionen.cbegin(); it != gvFormPositionen.cend(); ++it)
                if (it.key() == ui->cmdWartungseintrag || verankert(it.key(), it.value()))
                    it.key()->setGeometry(it.value());
            ui->sstObjekt->resize(designTab.width(), ui->sstObjekt->height());
            SuchfelderAnordnen();
            sichtbareZeilenBerechnen(false);
        }
        D::LogoLeisteAnordnen();
        // The markers and the scroll bar follow the grid's new height.
        MarkierungenEintragen(ui->grdNachrichten->TopRow());
    } catch (const platform::automation::AutomationError& fehler) {
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Fehler Resize: ") + fehler.description());
    }
}

} // namespace fallkh
