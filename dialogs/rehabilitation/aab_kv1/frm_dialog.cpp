// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/aab_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace aab
{

// Builds the form from the AAB data and rows; setupUi makes the controls before rehaEinrichten
// runs.
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::AABFormDaten(), rehax::AABZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

// Defined here because unique_ptr needs the complete Ui::frmDialog to delete it.
frmDialog::~frmDialog() = default;

} // namespace aab
