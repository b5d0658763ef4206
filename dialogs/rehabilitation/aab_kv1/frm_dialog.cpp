// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/aab_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace aab
{

frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::AABFormDaten(), rehax::AABZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

void frmDialog::FalldatenEintragen(const platform::automation::Variant& werte)
{
    RehaZeilenForm::FalldatenEintragen(werte);
    ui->txtKOP_6->setText(QString());
    ui->txtKOP_8->setText(QString());
    rehax::PseudoVRSFalldaten(this, werte, rehax::AnfrageGeburtsjahr(modul.FallNrKH, modul.FallNrKK));
}

} // namespace aab
