// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/nra_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace nra
{

// Hands the NRA form data and rows to the shared row form, then creates the widgets before
// `rehaEinrichten()` runs.
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::NRAFormDaten(), rehax::NRAZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

// Defined here because `unique_ptr` needs the complete `Ui::frmDialog` to delete it; the header
// only forward-declares it.
frmDialog::~frmDialog() = default;

} // namespace nra
