// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_absage.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace abe
{

/// The facility's cancellation "Absage Einrichtung" on the shared main form of the single-field
/// dialogs; its segments are the rows of `rehax::ABEZeilen`.
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The treatment kind (RV from version 8) and the explanation (KV from version 9) share one
    /// place.
    void FelderNachVersion() override;

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace abe
