// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the shared message list: the list's set-up, the previous systems, the note frame
// with the processing status, the copy of the message and the refresh of its stored header.
#include "ui_frm_dialog.h"

#include "dialogs/care/eln_abr/frm_dialog.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"

namespace eln
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace K = framework::dialog::Knöpfe;

void frmDialog::nachrichtenlisteVerbinden()
{
    for (int i = 0; i <= 2; ++i)
        if (auto* knopf = qobject_cast<platform::ui::CommandButton*>(platform::ui::findControl(
                this, platform::ui::arrayElementName(QStringLiteral("cmdBearbeitungsStatus"), i))))
            connect(knopf, &platform::ui::CommandButton::Click, this, [this, i] { cmdBearbeitungsStatus_Click(i); });
    connect(ui->imgNotizVorhanden, &platform::ui::Image::Click, this, [this] { BearbeitungsStatusZeigen(); });
    connect(ui->imgKeineNotiz, &platform::ui::Image::Click, this, [this] { BearbeitungsStatusZeigen(); });
}

void frmDialog::NachrichtenDialogInitialisieren()
{
    L::NachrichtenListeEinrichten(ui->grdNachrichten, 1);
}

void frmDialog::notizZustandSetzen()
{
    L::HinweisNachrichtNummer = N::Kopf.Nummer;
    L::HinweisBearbeitungsStatus = qint16(N::Kopf.BearbeitungsStatus);
    L::HinweisTextNummer = N::Kopf.HinweisText;
    L::SystemHinweisNummer = N::Kopf.SystemHinweis;
}

void frmDialog::notizZustandÜbernehmen()
{
    // The header keeps the note's numbers: a later save writes the system note's number back
    // and would otherwise drop the notes the list's actions appended.
    N::Kopf.BearbeitungsStatus = L::HinweisBearbeitungsStatus;
    N::Kopf.HinweisText = L::HinweisTextNummer;
    if (L::SystemHinweisNummer != 0)
        N::Kopf.SystemHinweis = L::SystemHinweisNummer;
}

void frmDialog::VorsystemUndNotizLaden()
{
    L::VorsystemeLaden(ui->lblVorsystem, N::Kopf.Vorsystem, ui->cmbVorsystem);
    notizZustandSetzen();
    L::BearbeitungsStatusAnzeigen(ui->imgNotizVorhanden, ui->imgKeineNotiz);
}

void frmDialog::BearbeitungsStatusZeigen()
{
    notizZustandSetzen();
    L::BearbeitungsStatusAnzeigen(ui->imgNotizVorhanden, ui->imgKeineNotiz);
    ui->frmBearbeitungsStatus->setVisible(true);
    ui->frmBearbeitungsStatus->raise();
}

void frmDialog::cmdBearbeitungsStatus_Click(int index)
{
    // Saving and deleting write the message: only with the right to change messages.
    if (index != 2 && !N::ÄnderungsrechtVorhanden()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben keine Berechtigung, die Notiz zur Nachricht zu ändern!"),
            K::NurOK | K::Ausrufezeichen);
        return;
    }
    L::BearbeitungsStatusÄndern(qint16(index), ui->imgNotizVorhanden, ui->imgKeineNotiz);
    notizZustandÜbernehmen();
}

void frmDialog::NachrichtKopieren()
{
    if (!N::ÄnderungsrechtVorhanden()) {
        framework::dialog::Meldung(
            QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu kopieren!"), K::NurOK | K::Ausrufezeichen);
        return;
    }
    L::SystemHinweisNummer = 0;
    L::NachrichtenKopieren(Variant(SafeArray::of({Variant::null(), Variant(N::StartNachrichtNummer)})));
    if (N::StartNachrichtNummer == N::Kopf.Nummer && L::SystemHinweisNummer != 0)
        N::Kopf.SystemHinweis = L::SystemHinweisNummer;
}

void frmDialog::KopfAktualisieren()
{
    L::NachrichtKopfAnzeigen();
    // An empty status box (a new message not yet stored) leaves the status as it is: taking it
    // would save the message without a status.
    if (const QString status = ui->txtStatusAnzeige_5->Text(); !status.isEmpty())
        N::Kopf.NachrichtStatus = status;
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
}

} // namespace eln
