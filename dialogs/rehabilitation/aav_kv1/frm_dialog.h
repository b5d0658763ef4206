// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace aav
{

using platform::automation::Variant;

/// The payer's answer "Antwort Antrag Verlängerung Aufenthalt" of the procedure "§301 Abs 4
/// SGB V XML" to a clinic's request to extend a stay (family KV or RV). Its segments are the
/// rows of `rehax::AAVZeilen`; the addiction therapy, the reason's rich text and the layout by
/// version are code here. The answer names its request through the case and the reference of
/// its document ids.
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

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace aav
