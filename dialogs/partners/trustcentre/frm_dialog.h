// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/common/partner_form.h"

#include <memory>

namespace Ui
{
class frmDialog;
}
namespace partnerform
{
struct Anschrift;
}
class frmKommunikation;

/// "Trustcenter-Pflege": the trust centres from which the server fetches the global key file,
/// the partners' certificates and single certificates, with their address, retry rules, files'
/// character code and record end, channels (the docked channel editor), responder logins, the
/// certificate tab (display only), notes and the key-fetch standing order "TC.SCHLUESSEL.HOLEN".
class frmDialog final : public partnerform::PartnerForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("TrustCenter"); }
    QString msDialogName() const override { return QStringLiteral("Trustcenter-Pflege"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;

    void cmdSofortAbholen_Click();
    void cmdPartnerAbholen_Click();
    void cmdZertifikatAbholen_Click();
    void sstBenutzer_Click();
    /// Called by the certificate tab: shows the file chooser for a key file.
    void cmdSchlüsselDateiBestimmen();
    /// Takes the file chosen there into the certificate tab.
    void cmdSchlüsselDateiBenutzen();

    /// The notes text as the record's lines (from 1): empty lines kept, no empty last line.
    static platform::automation::Variant NotizZeilen(const QString& text);
    /// The entry of `comSecurityTyp` for a stored security type, and back.
    static int SecurityTypIndex(const QString& gespeichert);
    static QString SecurityTypWert(int index);

    /// The standing-order list of the record shown.
    platform::automation::Variant Daueraufträge;
    /// That list as read with the record: a save sends only the orders changed since.
    platform::automation::Variant m_daueraufträgeGelesen;
    bool bFormLoad = true;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    /// The shown trust centre's identification and number as the dialog object's fields, for
    /// the collecting jobs planned on it.
    void trustCenterFelderSetzen();
    void verbinden();
    void sperren(bool gesperrt);
    partnerform::Anschrift anschrift() const;
    partnerform::ObjektWorte objektWorte() const override;
    QString einstellungsWort() const override;
    frmKommunikation* m_kanäle = nullptr;
};
