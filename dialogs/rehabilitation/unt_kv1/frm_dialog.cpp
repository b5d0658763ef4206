// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/unt_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace unt
{

// Hands the base class its form data and row tables, and creates the widgets before
// rehaEinrichten() runs on them.
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::UNTFormDaten(), rehax::UNTZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

} // namespace unt
