// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/aap_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace aap
{

frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::AAPFormDaten(), rehax::AAPZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

// Defaulted here because unique_ptr needs the complete Ui::frmDialog to delete it, and the header
// only forward-declares that class.
frmDialog::~frmDialog() = default;

} // namespace aap
