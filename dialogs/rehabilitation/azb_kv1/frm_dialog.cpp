// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/azb_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace azb
{

frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::AZBFormDaten(), rehax::AZBZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // setupUi creates the widgets, so it comes first; rehaEinrichten then finds the form's boxes
    // in place.
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

} // namespace azb
