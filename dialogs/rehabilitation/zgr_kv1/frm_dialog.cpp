// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/zgr_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace zgr
{

// Passes its own form data and row tables to the base class, then builds the widgets ahead of
// rehaEinrichten().
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::ZGRFormDaten(), rehax::ZGRZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

} // namespace zgr
