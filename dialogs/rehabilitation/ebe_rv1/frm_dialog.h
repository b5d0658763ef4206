// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace ebe
{

using platform::automation::Variant;

/// The discharge report "Entlassungsbericht" of the procedure "§301 Abs 4 SGB V XML": the
/// clinic's medical report to a pension insurer (family RV). Its segments are the rows of
/// `rehax::EBEZeilen`; the epicrisis split, the discharge-document lines, the proposals of the
/// clinic's address and department and the layout of the report page are code here.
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
    /// The control lists of the rows; a measure's element 2 (written empty) marks its KTL code,
    /// and the discharge-document lines mark nothing.
    Variant SteuerElementeSegment(const QString& sSegm) override;

    /// The clinic's name and address from its hospital row into the proposal box, read again
    /// only when the clinic IK changed.
    void KlinikAnschriftVorschlagen();
    /// The department from the clinic's setting "3014XML_REHA_ABTEILUNG", else the header's
    /// department key, into the proposal field.
    void RehaAbteilungVorschlagen();
    /// "<-": 0 takes the proposed address into the report, 1 the proposed department.
    void cmdBericht_Click(int index);

    std::unique_ptr<Ui::frmDialog> ui;
    /// How often the clinic's address was read from the server (one read per clinic IK).
    int AnschriftGelesen = 0;

protected:
    void FormularSperren(bool gesperrt) override;

private:
    /// The caption of the discharge-document page and its note by the attachment and settings.
    void EntlassdokumentBeschriften(bool mitZeilen, bool mitBericht);

    QString m_anschriftIK;
    QString m_abteilungIK;
    QString m_abteilung;
};

} // namespace ebe
