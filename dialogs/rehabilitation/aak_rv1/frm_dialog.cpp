// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/aak_rv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace aak
{

// Builds the form from the AAK data and rows; setupUi makes the controls before rehaEinrichten
// runs.
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::AAKFormDaten(), rehax::AAKZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

// Defined here because the header only forward-declares Ui::frmDialog, which unique_ptr must
// delete.
frmDialog::~frmDialog() = default;

} // namespace aak
