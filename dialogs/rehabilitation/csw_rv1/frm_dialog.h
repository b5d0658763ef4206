// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_nachreha.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace csw
{

/// "Checkliste Stufenw. Wiedereingliederung" on the shared main form of the single-field
/// dialogs: the case worker SAC while one of its boxes is filled, the checklist CSW always.
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    using Variant = platform::automation::Variant;

    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The consents of the notification procedure highlighted while the server notifies.
    void FelderNachVersion() override;
    /// A new checklist's two consents preset to "N".
    void FalldatenEintragen(const Variant& werte) override;
    /// The year of birth of the case's latest occupancy enquiry.
    QString AnfrageVersichertenLesen();

    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace csw
