// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_nachreha.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace nra
{

/// "Neurologisches Reha-Assessment" on the shared main form of the single-field dialogs; its
/// segments are the rows of `rehax::NRAZeilen`: the NRA segment is always written.
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace nra
