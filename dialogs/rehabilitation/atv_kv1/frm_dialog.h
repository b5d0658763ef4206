// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace atv
{

using platform::automation::Variant;

/// The request to extend a rehabilitation stay "Antrag Verlängerung Aufenthalt" of the
/// procedure "§301 Abs 4 SGB V XML": the clinic asks the payer (family KV or RV) for more days.
/// Its segments are the rows of `rehax::ATVZeilen`; the move of the old period fields into the
/// fields of the treatment kind, the addiction therapy and the layout by version are code here.
class frmDialog final : public rehax::RehaDialogForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void FelderNachVersion() override;
    void FalldatenEintragen(const Variant& werte) override;

    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    /// From version 4 the days and end date of the old fields go into the fields of the chosen
    /// treatment kind ("1" stationary, else all-day ambulant).
    void AlteZeitraumFelderÜbernehmen();

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace atv
