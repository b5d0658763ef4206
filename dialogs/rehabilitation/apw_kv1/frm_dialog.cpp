// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/apw_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace apw
{

frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::APWFormDaten(), rehax::APWZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Must precede rehaEinrichten(): until it returns, the pointers in ui are unset.
    ui->setupUi(this);
    rehaEinrichten();
}

// Destroying ui needs the complete Ui::frmDialog, which this source file includes.
frmDialog::~frmDialog() = default;

} // namespace apw
