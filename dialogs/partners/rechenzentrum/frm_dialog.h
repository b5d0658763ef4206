// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/common/partner_form.h"
#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_dialog.h"

#include <memory>

namespace Ui
{
class frmDialog;
}
namespace partnerform
{
struct Anschrift;
}
namespace platform::ui
{
class ComboBox;
}
class frmKommunikation;

/// "Rechenzentrum-Pflege": the data centres through which facilities exchange their data, with
/// address and contact, federal state and KV district, channels (the docked channel editor in
/// data-centre mode), message filter, certificate and key, bound messages and notes. A user
/// restricted to some clients sees only the data centres of his hospitals' sending groups; the
/// maintenance user can create a hospital or hospital group from a data centre.
namespace rechenzentrum
{
class SchlüsselParameterRahmen;
}

class frmDialog final : public partnerform::PartnerForm, public dialogs::partners::NachrichtenFilterHost
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Rechenzentrum"); }
    QString msDialogName() const override { return QStringLiteral("Rechenzentrum-Pflege"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    QString ObjektVorgabeUnsichtbar() override { return m_mandantenBedingung; }
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    qint32 mnNachrichtenFilter() const override { return m_nachrichtenFilter; }
    void setMnNachrichtenFilter(qint32 nummer) override { m_nachrichtenFilter = nummer; }

    void MandantenEinschränken();
    void cmdKrankenhausAnlegen_Click(bool gruppe);
    void sstBenutzer_Click();
    /// The notes text as the record's lines (from 1); an all-blank text gives an empty list.
    static platform::automation::Variant NotizZeilen(const QString& text);

    std::unique_ptr<Ui::frmDialog> ui;
    /// The key-parameter frame of the certificate tab (owned by the tab page).
    rechenzentrum::SchlüsselParameterRahmen* schlüsselParameter = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void sperren(bool gesperrt);
    partnerform::Anschrift anschrift() const;
    void schlüsselWählen(platform::ui::ComboBox* box, const QString& schlüssel);
    partnerform::ObjektWorte objektWorte() const override;
    QString einstellungsWort() const override;
    std::unique_ptr<dialogs::partners::kalVORINachrichtenFilterDialog> m_filter;
    frmKommunikation* m_kanäle = nullptr;
    qint32 m_nachrichtenFilter = 0;
    QString m_mandantenBedingung;
    bool m_listenGefüllt = false;
};
