// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_absage.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace abk
{

using platform::automation::Variant;

/// The payer's cancellation "Absage Kostenträger" on the shared main form of the single-field
/// dialogs; its segments are the rows of `rehax::ABKZeilen`. A health insurer's cancellation
/// exists from format version 8 on: one of an older version is raised before it is saved.
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The raise to version 8 told to the user, the rows in the editors, the mandatory fields.
    bool RehaPflichtfelderPrüfen() override;
    Variant FormfelderAuslesen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;

    /// True when the version had to be raised to 8.
    bool VersionAnheben();

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace abk
