// SPDX-License-Identifier: GPL-3.0-or-later
// The note frame of the dispatch log: processing status, note text and system notes of the
// message of the row menu, saved or deleted through the message list's note routines.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "dialogs/shared/notiz_rahmen/notiz_rahmen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"

namespace versand
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

void frmDialog::notizRahmenBauen()
{
    // Built when a message's note is first opened: the frame is hidden until then.
    if (frmBearbeitungsStatus)
        return;
    const auto rahmen
        = notizrahmen::Bauen(ui->centralwidget, {}, this, [this](int index) { cmdBearbeitungsStatus_Click(index); });
    frmBearbeitungsStatus = rahmen.rahmen;
    // A double click shows the note or the system notes whole in a text window.
    for (auto [box, titel] : {std::pair {rahmen.notiz, "HinweisText"}, std::pair {rahmen.system, "SystemHinweis"}})
        connect(box, &platform::ui::TextBox::DblClick, this, [this, box, titel] {
            const QString inhalt = box->Text();
            frmBearbeitungsStatus->hide();
            platform::ui::showText(QString::fromUtf8(titel), inhalt);
        });
}

void frmDialog::NachrichtHinweisÖffnen(qint32 nummer)
{
    if (nummer < 1)
        return;
    notizRahmenBauen();
    N::HinweisNachrichtNummer = nummer;
    const Variant felder = platform::automation::callMethod(nachrichtObjekt(),
        QStringLiteral("FelderLesen"),
        {Variant(SafeArray::of({Variant::missing(),
             Variant(QStringLiteral("BearbeitungsStatus")),
             Variant(QStringLiteral("HnweisText")),
             Variant(QStringLiteral("SystemHinweis"))})),
            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))});
    N::HinweisBearbeitungsStatus = qint16(zahlVon(element(felder, 1)));
    N::HinweisTextNummer = zahlVon(element(felder, 2));
    N::SystemHinweisNummer = zahlVon(element(felder, 3));
    N::BearbeitungsStatusAnzeigen();
    const QRect g(ui->grdNachrichten->mapTo(ui->centralwidget, QPoint(0, 0)), ui->grdNachrichten->size());
    frmBearbeitungsStatus->move(g.x() + std::max(0, (g.width() - frmBearbeitungsStatus->width()) / 2),
        g.y() + std::max(0, (g.height() - frmBearbeitungsStatus->height()) / 2));
    frmBearbeitungsStatus->show();
    frmBearbeitungsStatus->raise();
    // Enter in the note text no longer starts a search.
    ui->cmdSuchen->setDefault(false);
}

void frmDialog::cmdBearbeitungsStatus_Click(int index)
{
    if (index != 2 && !nachrichtÄndernErlaubt(QStringLiteral("zu ändern")))
        return;
    try {
        N::BearbeitungsStatusÄndern(qint16(index), nullptr, nullptr);
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Fehler: ") + fehler.description(), Knöpfe::NurOK);
        return;
    }
    ui->cmdSuchen->setDefault(true);
    // The marker column shows the note picture of the changed message.
    if (index != 2 && !m_zeilenwerte.isEmpty())
        NachrichtenEintragen(m_anzeigeVon, m_anzeigeBis);
}

} // namespace versand
