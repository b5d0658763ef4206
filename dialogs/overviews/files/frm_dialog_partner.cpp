// SPDX-License-Identifier: GPL-3.0-or-later
// The "->" buttons of the record page: the dialogs of the shown file's four partners and of its
// paper acceptance office (and the in-house procedure's), and who sees them.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/partner_dialog_art.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/mandanten_recht.h"

namespace dateien
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

void frmDialog::partnerKnöpfeVerbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    const std::tuple<CommandButton*, Partner, TextBox*> knöpfe[] = {
        {ui->cmdLogischerAbsenderÖffnen, Partner::LogischerAbsender, ui->txtEigentümerIK},
        {ui->cmdLogischerEmpfänger, Partner::LogischerEmpfänger, ui->txtEmpfängerIK},
        {ui->cmdPhysikalischerAbsender, Partner::PhysikalischerAbsender, ui->txtAbsenderIK},
        {ui->cmdPhysikalischerEmpfänger, Partner::PhysikalischerEmpfänger, ui->txtPhysikalischerEmpfängerIK},
    };
    for (const auto& [knopf, partner, ik] : knöpfe)
        connect(knopf, &CommandButton::Click, this, [this, partner, ik] {
            const bool senden = ui->txtVerwaltung_0->Text() == QLatin1String("Senden");
            N::ReferenzDialogÖffnen(PartnerDialogArt(partner, senden, m_bereich), ik->Text());
        });
    connect(ui->cmdPapierAnnahmestelle, &CommandButton::Click, this, [this] {
        N::ReferenzDialogÖffnen(QStringLiteral("Krankenkasse"), ui->txtPapierAnnahmestelle->Text());
    });
    // The in-house page's "->" beside the procedures opens the file's procedure.
    connect(ui->cmdVerfahren, &CommandButton::Click, this, [this] {
        N::ReferenzDialogÖffnen(QStringLiteral("Verfahren"), ui->txtVerfahrenskennung->Text());
    });
}

void frmDialog::partnerKnöpfeZeigen(const QString& mandantenRecht)
{
    // Only a user who may see all clients opens the partners' dialogs from here.
    const bool alle = platform::automation::MandantenRechtLesen(mandantenRecht).alle;
    for (platform::ui::CommandButton* knopf : {ui->cmdLogischerAbsenderÖffnen,
             ui->cmdLogischerEmpfänger,
             ui->cmdPhysikalischerAbsender,
             ui->cmdPhysikalischerEmpfänger})
        knopf->setVisible(alle);
    ui->cmdPapierAnnahmestelle->setVisible(alle && !m_inhaus);
}

} // namespace dateien
