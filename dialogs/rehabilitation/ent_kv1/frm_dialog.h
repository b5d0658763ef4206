// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include <memory>
#include <optional>

namespace Ui
{
class frmDialog;
}

namespace ent
{

using platform::automation::Variant;

/// The discharge "Entlassung" of the procedure "§301 Abs 4 SGB V XML": the rehabilitation
/// clinic reports the end of a measure to the payer (family KV, RV or MV). Its segments are the
/// rows of `rehax::ENTZeilen`; the times, the children read from groups and the layout by
/// family are code here.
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

    /// "0930" → "09:30": four digits without ":" or "."; any other text unchanged.
    static QString UhrzeitFormatieren(const QString& text);

    std::unique_ptr<Ui::frmDialog> ui;

private:
    std::optional<int> m_anwAbstand;
};

} // namespace ent
