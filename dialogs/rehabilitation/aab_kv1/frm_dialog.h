// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_belegung.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace aab
{

/// The clinic's answer to an occupancy enquiry "Antwort Anfrage Belegung" on the shared main form of the single-field
/// dialogs, built with the pseudonymised module; its segments are the rows of `rehax::AABZeilen`.
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace aab
