// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/avk_rv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace avk
{

// Sets up a form driven by its data and row tables; setupUi must create the widgets before
// rehaEinrichten.
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::AVKFormDaten(), rehax::AVKZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

} // namespace avk
