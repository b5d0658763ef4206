// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/anv_rv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace anv
{

frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::ANVFormDaten(), rehax::ANVZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The child widgets exist only after this call, so rehaEinrichten() has to follow it.
    ui->setupUi(this);
    rehaEinrichten();
}

// Defaulted here, where ui_frm_dialog.h completes the type that unique_ptr deletes.
frmDialog::~frmDialog() = default;

} // namespace anv
