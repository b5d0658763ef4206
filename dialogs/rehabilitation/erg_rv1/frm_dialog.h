// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_nachreha.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace erg
{

/// "Ergänzungen vor Reha-Beginn" of the pension insurer: the companions of the BPS grid and,
/// from format version 8, the ERG segment (its reason for urgency from version 10).
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    using Variant = platform::automation::Variant;

    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    Variant FormfelderAuslesen() override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    /// The companion's prefix word from version 7; the ERG frame from 8, its reason from 10.
    void FelderNachVersion() override;

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace erg
