// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/abe_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace abe
{

frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::ABEFormDaten(), rehax::ABEZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Must run first: it creates the widgets that FelderNachVersion dereferences.
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

void frmDialog::FelderNachVersion()
{
    RehaZeilenForm::FelderNachVersion();
    // Label and combo copy the positions of controls that stay put here, so repeated calls give
    // the same layout.
    ui->lblABS_2->move(ui->lblABS_3->pos());
    ui->cmbAuswahl_5->move(ui->rtbText_1->pos());
}

} // namespace abe
