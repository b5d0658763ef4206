// SPDX-License-Identifier: GPL-3.0-or-later
// The progress panel "Prüfung" of the dispatch log's bulk actions: the steps done of the total,
// and the ok and faulty counts where an action has them.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

namespace versand
{

// Builds a frame with three lines, each a name, a bar and a number label, and drives it through a
// bulk action. The frame has to be built first; without it the other methods do nothing. A run
// calls FortschrittStarten, which sets the common maximum and zeroes the bars, then the setters
// for each step, and finally FortschrittBeenden, which hides the frame.
void frmDialog::fortschrittBauen()
{
    frmPrüfung = new platform::ui::Frame(ui->centralwidget);
    frmPrüfung->setObjectName(QStringLiteral("frmPrüfung"));
    frmPrüfung->setCaption(QStringLiteral("Prüfung"));
    frmPrüfung->setAutoFillBackground(true);
    frmPrüfung->resize(300, 92);
    const char* namen[] = {"gesamt", "ok", "fehlerhaft"};
    // Addresses of the member pointers, so the loop can store each new control in its member. The
    // four arrays belong together by index: 0 total, 1 ok, 2 faulty.
    platform::ui::ProgressBar** balken[] = {&prgFortschritt, &prgOK[0], &prgOK[1]};
    platform::ui::Label** zahlen[] = {&lblGes, &lblOK, &lblFehler};
    const char* objektNamen[][2] = {{"prgFortschritt", "lblGes"}, {"prgOK_0", "lblOK"}, {"prgOK_1", "lblFehler"}};
    for (int i = 0; i < 3; ++i) {
        // The lines lie 22 apart, at 20, 42 and 64.
        const int y = 20 + 22 * i;
        auto* name = new platform::ui::Label(frmPrüfung);
        name->setCaption(QString::fromUtf8(namen[i]));
        name->setGeometry(8, y, 64, 18);
        auto* b = new platform::ui::ProgressBar(frmPrüfung);
        b->setObjectName(QString::fromUtf8(objektNamen[i][0]));
        b->setTextVisible(false);
        b->setGeometry(74, y, 140, 16);
        *balken[i] = b;
        auto* z = new platform::ui::Label(frmPrüfung);
        z->setObjectName(QString::fromUtf8(objektNamen[i][1]));
        z->setGeometry(220, y, 74, 18);
        *zahlen[i] = z;
    }
    frmPrüfung->hide();
}

void frmDialog::FortschrittStarten(qint32 anzahl, bool zählerLeer)
{
    if (!frmPrüfung)
        return;
    for (platform::ui::ProgressBar* b : {prgFortschritt, prgOK[0], prgOK[1]}) {
        b->setMin(0);
        // A negative count gives a maximum of 0 instead of an inverted range.
        b->setMax(std::max(0, anzahl));
        b->setValue(0);
    }
    lblGes->setCaption(QStringLiteral("0 (") + QString::number(anzahl) + QLatin1Char(')'));
    // Actions without ok and faulty counts pass zählerLeer, which leaves both labels blank instead
    // of showing a 0.
    lblOK->setCaption(zählerLeer ? QString() : QStringLiteral("0"));
    lblFehler->setCaption(zählerLeer ? QString() : QStringLiteral("0"));
    // Over the message frame's right part, where the row choice and the field list are.
    const QRect n = ui->frmNachrichten->geometry();
    // Right-aligned with a margin of 8: a message frame at x 10 and 800 wide puts the panel, 300
    // wide, at 502. A narrower frame falls back to its own left edge.
    frmPrüfung->move(n.x() + std::max(0, n.width() - frmPrüfung->width() - 8), n.y() + 16);
    frmPrüfung->show();
    frmPrüfung->raise();
    framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(true);
    frmPrüfung->repaint();
    m_fortschrittGezeichnet.start();
}

void frmDialog::FortschrittSetzen(qint32 schritt)
{
    // A step beyond the maximum is dropped, so bar and label keep their last valid values.
    if (!frmPrüfung || schritt > prgFortschritt->Max())
        return;
    prgFortschritt->setValue(schritt);
    lblGes->setCaption(
        QString::number(schritt) + QStringLiteral(" (") + QString::number(prgFortschritt->Max()) + QLatin1Char(')'));
    framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(true);
    // Drawn at most ten times a second and at the last step: drawing each step took longer than
    // the step itself on quick actions.
    if (!m_fortschrittGezeichnet.isValid() || m_fortschrittGezeichnet.elapsed() >= 100
        || schritt == prgFortschritt->Max()) {
        frmPrüfung->repaint();
        m_fortschrittGezeichnet.start();
    }
}

// Sets bar and label without forcing a repaint; the throttled drawing in FortschrittSetzen covers
// the whole frame.
void frmDialog::AnzahlOkSetzen(qint32 anzahl)
{
    if (!frmPrüfung || anzahl > prgOK[0]->Max())
        return;
    prgOK[0]->setValue(anzahl);
    lblOK->setCaption(QString::number(anzahl));
}

// Works as the ok count does, on the second of the two bars.
void frmDialog::AnzahlFehlerhaftSetzen(qint32 anzahl)
{
    if (!frmPrüfung || anzahl > prgOK[1]->Max())
        return;
    prgOK[1]->setValue(anzahl);
    lblFehler->setCaption(QString::number(anzahl));
}

void frmDialog::FortschrittBeenden()
{
    if (!frmPrüfung)
        return;
    frmPrüfung->hide();
    framework::dialog::kalVORITesDialog::BeschäftigtAnzeigen(false);
    // Redraws the form at once, so the area under the panel does not wait for the next event loop
    // pass.
    repaint();
}

} // namespace versand
