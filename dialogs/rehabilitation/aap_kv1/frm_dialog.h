// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_phasenwechsel.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace aap
{

/// The form of AAP_KV1 on the shared main form of the single-field dialogs; its segments are the
/// rows of `rehax::AAPZeilen`.
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace aap
