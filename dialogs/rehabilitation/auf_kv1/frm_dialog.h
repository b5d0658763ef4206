// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace auf
{

using platform::automation::Variant;

/// The admission "Aufnahmesatz" of the procedure "§301 Abs 4 SGB V XML": the rehabilitation
/// clinic reports the admission of the insured person to the payer (family KV, RV or MV). Its
/// segments are the rows of `rehax::AUFZeilen`; the children with their diagnoses, the
/// approval's admission information and the provisional case-number rule are code here.
class frmDialog final : public rehax::RehaDialogForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void FelderNachVersion() override;
    void FalldatenEintragen(const Variant& werte) override;
    /// The four mandatory fields, then the provisional case number of the clinic.
    bool RehaPflichtfelderPrüfen() override;

    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace auf
