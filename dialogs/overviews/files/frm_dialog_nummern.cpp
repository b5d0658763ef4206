// SPDX-License-Identifier: GPL-3.0-or-later
// The message numbers of a file's overview as a bracketed list, and the dispatch log opened on
// them.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

namespace dateien
{

void frmDialog::nachrichtenNummernBauen()
{
    auto* box = new platform::ui::TextBox(ui->tabNachrichten);
    box->setObjectName(QStringLiteral("txtNachrichtenNummern"));
    box->setGeometry(540, ui->grdNachrichten->geometry().bottom() + 4, 240, 22);
    box->setVisible(false);
    m_nachrichtenNummern = box;
    connect(box, &platform::ui::TextBox::DblClick, this, [this] { txtNachrichtenNummern_DblClick(); });
    // The right mouse button puts the list away.
    new platform::ui::MausFilter(box->editor(), [box](QMouseEvent* maus) {
        if (maus->type() == QEvent::MouseButtonPress && maus->button() == Qt::RightButton)
            box->setVisible(false);
    });
    auto* eintrag = new QAction(QStringLiteral("Nachrichtennummern"), this);
    eintrag->setObjectName(QStringLiteral("mnuNachrichtennummern"));
    ui->mnuAuswahl->insertAction(ui->mnuSendeprotokoll, eintrag);
    platform::ui::AktionVerbinden(eintrag, this, [this] { mnuNachrichtennummern_Click(); });
}

void frmDialog::mnuNachrichtennummern_Click()
{
    if (!m_nachrichtenZeilen.isArray())
        return;
    QStringList nummern;
    for (qint32 n : ÜbersichtsNummern())
        nummern << QString::number(n);
    m_nummernVerfahren = 0;
    if (m_datei > 0) {
        try {
            m_nummernVerfahren = zahlVon(feldLesen(
                tabelle(), QStringLiteral("GesetzesVorlage"), QStringLiteral("WHERE Nummer = ") + D::SQLZahl(m_datei)));
        } catch (const platform::automation::AutomationError& e) {
            Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        }
    }
    m_nachrichtenNummern->setText(nummern.isEmpty()
            ? QStringLiteral("(")
            : QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
    // Beside the option buttons, up to the grid's right edge.
    const QRect raster = ui->grdNachrichten->geometry();
    const int links = m_optionen.isEmpty() ? raster.left() : m_optionen.last()->geometry().right() + 6;
    m_nachrichtenNummern->setGeometry(
        links, raster.bottom() + 4, std::max(120, raster.right() - links), m_nachrichtenNummern->height());
    m_nachrichtenNummern->setVisible(true);
    m_nachrichtenNummern->raise();
    ui->sstObjekt->setTab(5);
}

void frmDialog::txtNachrichtenNummern_DblClick()
{
    D::DialogAufrufen(QStringLiteral("dispatch_log"),
        0,
        QStringLiteral(" -P:-N") + m_nachrichtenNummern->Text()
            + (m_nummernVerfahren != 0 ? QStringLiteral(" -GV") + QString::number(m_nummernVerfahren) : QString()));
}

} // namespace dateien
