// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_kostenzusage.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace aak
{

/// The form of AAK_RV1, the payer's answer to a request to extend the cost commitment, on the shared main form of the
/// single-field dialogs; its segments are the rows of `rehax::AAKZeilen`.
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace aak
