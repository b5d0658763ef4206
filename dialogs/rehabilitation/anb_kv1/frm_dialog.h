// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_belegung.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace anb
{

using platform::automation::Variant;

/// The payer's occupancy enquiry "Anfrage Belegung" of the procedure "§301 Abs 4 SGB V XML",
/// built with the pseudonymised module: whether and from when the clinic can take a patient, for
/// how many days, with which diagnoses (from version 10), companions and children, everyone by
/// year of birth only. The children keep their diagnoses in the children's store.
class frmDialog final : public rehax::RehaDialogForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void FalldatenEintragen(const Variant& werte) override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace anb
