// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace bew
{

using platform::automation::Variant;

/// The approval "Bewilligung" of the procedure "§301 Abs 4 SGB V XML": a payer (family KV or
/// RV) approves a rehabilitation measure and tells the clinic the insured person, the treatment
/// granted, the costs, the persons and offices involved, companions and children. Its segments
/// are the rows of `rehax::BEWZeilen`; the irregular cases are code here.
class frmDialog final : public rehax::RehaDialogForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void FelderNachVersion() override;
    void FalldatenEintragen(const Variant& werte) override;

    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    std::unique_ptr<Ui::frmDialog> ui;

private:
    /// The key combos of the tag's (occurrence's) rows carried into their fields; true when the
    /// fields `feld` are all empty.
    bool leer(const QString& tag, int vorkommen, const QList<QWidget*>& feld) const;
};

} // namespace bew
