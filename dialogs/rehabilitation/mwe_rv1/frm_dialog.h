// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/zeilen_meldungen.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace mwe
{

/// The clinic's notice of a change "Meldung Wechsel" (treatment kind, department, diagnosis)
/// on the shared main form of the single-field dialogs; its segments are the rows of
/// `rehax::MWEZeilen`; the ICD version follows the new diagnosis.
class frmDialog final : public rehax::RehaZeilenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The case data; the ICD version is remembered from the admission date's year.
    void FalldatenEintragen(const platform::automation::Variant& werte) override;
    /// The ICD version follows the new diagnosis key: empty without one, the remembered one with.
    void txtDIA_Change();

    QString IcdVersion;
    std::unique_ptr<Ui::frmDialog> ui;
};

} // namespace mwe
