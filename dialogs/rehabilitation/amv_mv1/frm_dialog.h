// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_meldungen.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace amv
{

/// The payer's request for the notification procedure "Anforderung Mitteilungsverfahren" on the
/// shared main form of the single-field dialogs; its segments are the rows of `rehax::AMVZeilen`.
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace amv
