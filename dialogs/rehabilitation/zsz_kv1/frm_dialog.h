// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/entgelt_editor.h"
#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace zsz
{

using platform::automation::Variant;

/// The payment record "Zahlsatz" of the procedure "§301 Abs 4 SGB V XML": the payer answers a
/// rehabilitation invoice with the invoice's data and fee lines (REC, ENT) and the group of its
/// check, the checked amount and the fee lines as paid (ZPR with its ENT lines).
class frmDialog final : public rehax::RehaDialogForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void FelderNachVersion() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    std::unique_ptr<Ui::frmDialog> ui;
    rehax::EntgeltEditor ent;
    rehax::EntgeltEditor zprEnt;

private:
    bool m_währungGewählt = false;
};

} // namespace zsz
