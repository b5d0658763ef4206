// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/mwe_rv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "platform/automation/oa_date.h"
namespace mwe
{

// Keeps the ICD version in step with the diagnosis: the case data set IcdVersion from the
// admission year, and each change of txtDIA_0 then fills or empties txtADM_2. The connection needs
// the controls that setupUi creates, so it comes last.
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::MWEFormDaten(), rehax::MWEZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
    connect(ui->txtDIA_0, &platform::ui::TextBox::Change, this, [this] { txtDIA_Change(); });
}

frmDialog::~frmDialog() = default;

void frmDialog::FalldatenEintragen(const platform::automation::Variant& werte)
{
    RehaZeilenForm::FalldatenEintragen(werte);
    const platform::automation::Variant aufnahme = werte.isArray() && werte.asArray().upperBound() >= 21
        ? werte.asArray().at(21)
        : platform::automation::Variant();
    if (aufnahme.isDate() && aufnahme.asDate() != 0)
        IcdVersion = QString::number(platform::automation::fromOADate(aufnahme.asDate()).date().year());
}

void frmDialog::txtDIA_Change()
{
    // A version standing in txtADM_2 is remembered before the field is emptied, so "10" comes back
    // with the next key.
    if (!ui->txtADM_2->Text().isEmpty())
        IcdVersion = ui->txtADM_2->Text();
    if (IcdVersion.isEmpty())
        return;
    ui->txtADM_2->setText(ui->txtDIA_0->Text().isEmpty() ? QString() : IcdVersion);
}

} // namespace mwe
