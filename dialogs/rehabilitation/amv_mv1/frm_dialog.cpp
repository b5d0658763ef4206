// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/amv_mv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace amv
{

// Hands the AMV form data and rows to RehaZeilenForm and overrides none of its message handling.
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::AMVFormDaten(), rehax::AMVZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

// Defaulted here because unique_ptr needs the complete Ui::frmDialog to delete it.
frmDialog::~frmDialog() = default;

} // namespace amv
