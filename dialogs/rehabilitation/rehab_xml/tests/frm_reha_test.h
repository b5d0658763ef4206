// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A minimal rehabilitation main form for the module's tests: the header, insured-person and
// document-id fields, the diagnosis group, the children with their diagnoses and the error grid,
// built in code with the control names the dialogs use.

#include "dialogs/rehabilitation/rehab_xml/gruppen_editor.h"
#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_formular_mitglieder.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "platform/ui/form.h"

#include <memory>

namespace rehatest
{

using platform::automation::Variant;

class frmRehaTest : public platform::ui::Form,
                    public rehax::RehaHauptForm,
                    public framework::dialog::rehabilitation::AnhangVerwaltung
{
    Q_OBJECT

public:
    /// `dialog` names the per-dialog rows ("BEW_KV1"), `präfix` the type ("BEW_KV").
    explicit frmRehaTest(
        const QString& dialog = QStringLiteral("BEW_KV1"), const QString& präfix = QStringLiteral("BEW_KV"));
    ~frmRehaTest() override;

    QWidget* rehaFormular() override { return this; }
    void scrVersion_Change() override;
    void FormfelderFüllen(const Variant& segmente) override;
    void txtKOP_Change(int index) override { modul.EmpfängerGruppeErmitteln(index); }
    void FalldatenEintragen(const Variant& werte) override;
    int Startmodus() const override { return startmodus; }
    QString StartParameter() const override { return startParameter; }
    void DialogBeenden() override { beendet = true; }
    QWidget* anhangFenster() override { return this; }
    QString AnhangDateiNamePräfix() const override
    {
        return const_cast<frmRehaTest*>(this)->modul.AnhangNamensPräfixBilden();
    }
    bool AnhangLöschenErlaubt() const override { return !modul.Gesperrt; }

    /// Clears the form as the dialog's `ObjektInitialisieren` does.
    void ObjektInitialisieren();
    /// KOP, VRS, the diagnoses, the children with their diagnoses, DID.
    Variant FormfelderAuslesen();
    void FelderNachVersion();

    rehax::kalVORITesDialogNachrichtRehaX modul;
    std::unique_ptr<rehax::RehaFormularMitglieder> mitglieder;
    std::unique_ptr<rehax::GruppenEditor> dia, knd, knddia;
    std::unique_ptr<rehax::KinderEditor> kinder;
    int startmodus = 4;
    QString startParameter;
    bool beendet = false;
    bool klinikSendet = false;

private:
    void aufbauen();
};

} // namespace rehatest
