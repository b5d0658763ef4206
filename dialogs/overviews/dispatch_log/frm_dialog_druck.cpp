// SPDX-License-Identifier: GPL-3.0-or-later
// The overview print of the dispatch log: the shown grid on landscape pages with a frame, the
// page number and the heading, every tenth row bold, long rows going on in a line of their own.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "dialogs/shared/list_template/listen_druck.h"
#include "framework/dialog/beschaeftigt.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"
#include "platform/ui/aktion_verbinden.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>

#include <cmath>

namespace versand
{

void frmDialog::druckBauen()
{
    // The options menu is the form's child, not the menu bar's.
    if (auto* optionen = findChild<QMenu*>(QStringLiteral("mnuOptionen"))) {
        // The message forms head the menu.
        QAction* erste = optionen->actions().value(0);
        mnuNachrichtenFormulare = new QAction(QStringLiteral("Nachrichtenformulare drucken"), optionen);
        mnuNachrichtenFormulare->setObjectName(QStringLiteral("mnuNachrichtenFormulare"));
        optionen->insertAction(erste, mnuNachrichtenFormulare);
        platform::ui::AktionVerbinden(mnuNachrichtenFormulare, this, [this] { NachrichtenformulareDrucken(); });
        mnuÜbersichtDrucken = optionen->addAction(QStringLiteral("Übersicht drucken"));
        mnuÜbersichtDrucken->setObjectName(QStringLiteral("mnuÜbersichtDrucken"));
        platform::ui::AktionVerbinden(mnuÜbersichtDrucken, this, [this] { ÜbersichtDrucken(); });
    }
}

bool frmDialog::ÜbersichtDrucken(const QString& drucker)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (m_suchergebnis.isEmpty() || g->Rows() < 2)
        return false;
    try {
        const framework::dialog::kalVORITesDialog::Beschäftigt busy;
        if (!drucker.isEmpty())
            platform::print::setCurrentPrinter(drucker);
        auto& p = platform::print::currentPrinter();
        p.setOrientation(2);
        const double links = 250, oben = 100, rechts = p.ScaleWidth() - 100, unten = p.ScaleHeight() - 100;
        // Column widths: the widest text of each column in the form's font + 50 twips.
        const QFontMetrics fm(g->font());
        std::vector<double> breite(size_t(g->Cols()), 0.0);
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                breite[size_t(c)]
                    = std::max(breite[size_t(c)], fm.horizontalAdvance(g->TextMatrix(r, c)) * 15.0 + 50.0);
        int seite = 0;
        double zeile = 0;
        const auto druckText = [&](const QString& t, double y, bool fett, bool unterstrichen, double größe) {
            return listenvorlage::DruckZeile(p, t, y, größe, fett, unterstrichen);
        };
        const auto seiteBeginnen = [&] {
            if (++seite > 1)
                p.NewPage();
            listenvorlage::SeitenRahmen(p, links, oben, rechts, unten);
            const QString s = QStringLiteral("Seite ") + QString::number(seite);
            p.setFontSize(14);
            p.setFontUnderline(true);
            p.setFontBold(false);
            p.setCurrentX(rechts - 2 * p.TextWidth(s) - 150);
            druckText(s, oben + 150, false, true, 14);
            zeile = oben + 150;
        };
        const auto kopfDrucken = [&] {
            p.setCurrentX(links + 25);
            zeile = druckText(QStringLiteral("TessaroServer - Versendeprotokoll drucken - Druckdatum ")
                    + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                zeile,
                false,
                true,
                14);
            p.setCurrentX(links + 25);
            zeile = druckText(QStringLiteral("Bereitstellungszeitraum vom ") + ui->txtTag_0->Text()
                    + QStringLiteral(" bis ") + ui->txtTag_1->Text(),
                zeile,
                false,
                true,
                14);
            zeile += 200 + 50;
            p.setFontSize(8);
        };
        // One row: its cells side by side, going on in a new line where the page ends.
        const auto zeileDrucken = [&](int r, const QStringList& zellen, bool fett, double größe, double x) {
            double y = zeile;
            double unterkante = y;
            for (int c = 0; c < zellen.size(); ++c) {
                const QString t = (r > 0 ? QStringLiteral("  ") : QString()) + zellen[c];
                p.setFontSize(größe);
                p.setFontBold(fett);
                if (x + p.TextWidth(t) + 25 > rechts) {
                    x = links + 100;
                    y = unterkante;
                }
                if (!zellen[c].isEmpty()) {
                    p.setCurrentX(x);
                    unterkante
                        = std::max(unterkante, druckText(t + QString(19, QLatin1Char(' ')), y, fett, false, größe));
                }
                x += breite[size_t(c)];
            }
            zeile = std::max(unterkante, y + p.TextHeight(QStringLiteral("XX")));
        };
        const double datenGröße = std::max(1.0, std::round(g->font().pointSizeF() - 2));
        seiteBeginnen();
        kopfDrucken();
        QStringList kopf;
        for (int c = 0; c < g->Cols(); ++c)
            kopf << g->TextMatrix(0, c);
        for (int r = 0; r < g->Rows(); ++r) {
            QStringList zellen;
            for (int c = 0; c < g->Cols(); ++c)
                zellen << g->TextMatrix(r, c);
            const bool fett = r == 0 || r % 10 == 0;
            zeileDrucken(r, zellen, fett, r == 0 ? 10 : datenGröße, links + 25);
            if (zeile + 500 > unten && r + 1 < g->Rows()) {
                seiteBeginnen();
                kopfDrucken();
                zeileDrucken(0, kopf, true, 10, links + 100);
            }
        }
        p.EndDoc();
    } catch (const std::exception& e) {
        // A printer failure is reported.
        Meldung(QStringLiteral("Fehler beim Drucken der Übersicht: ") + QString::fromUtf8(e.what()), Knöpfe::Kritisch);
        return false;
    }
    return true;
}

} // namespace versand
