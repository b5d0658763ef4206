// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/care/section105/nachricht_105.h"
#include "framework/message/feld_karte.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace elnfeh
{

using platform::automation::Variant;
using section105::KALVORITesDialogNachricht105;

/// The error message "Fehlernachricht105(FEH)" of the procedure "§105 SGB XI XML": the header
/// (HDR) of the faulty file, its identifiers (FEH), one row per reported error (FHI), the
/// document identifiers (DOK) and the server's error list, one "elnFHL" segment per row.
class frmDialog final : public framework::message::hauptform::NachrichtenVorlage
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    /// The error-detail grid laid out with one blank data row.
    void FEHInitialisieren();
    void txtAnzeigeDatum_Change();
    void dtpDatumsBox_Change();

    std::unique_ptr<Ui::frmDialog> ui;
    framework::message::Feldkarte karte;
    KALVORITesDialogNachricht105 modul;

private:
    void verbinden();
    QList<platform::ui::TextBox*> dokumentFelder() const;
};

} // namespace elnfeh
