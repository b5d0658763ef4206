// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/common/partner_form.h"
#include "dialogs/partners/leistungserbringer/leistungserbringer_regeln.h"
#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_dialog.h"

#include <memory>
#include <vector>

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
class Grid;
class CommandButton;
class TextBox;
} // namespace platform::ui

/// "Leistungserbringerpflege": the providers of the server's table "Leistungserbringer" billing
/// under §302 and §300 SGB V, §105 SGB XI and §295 SGB V, with their address, assigned hospital,
/// bank data, message filter, messages, certificates, the per-procedure assignments and
/// contacts, the cost-carrier deviations, the discount tables, notes and the record for the
/// outside address manager.
class frmDialog : public partnerform::PartnerForm, public dialogs::partners::NachrichtenFilterHost
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Leistungserbringer"); }
    QString msDialogName() const override { return QStringLiteral("Leistungserbringerpflege"); }
    /// The permitted clients' providers of a restricted user; empty for every client.
    QString ObjektVorgabeUnsichtbar() override { return m_mandantenBedingung; }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;

    qint32 mnNachrichtenFilter() const override { return m_nachrichtenFilter; }
    void setMnNachrichtenFilter(qint32 nummer) override { m_nachrichtenFilter = nummer; }

    /// The client restriction for a permission text (`BerechtigungMandant`).
    void MandantenEinschränken(const QString& berechtigung);
    void cmdKrankenhausÜbernehmen_Click();
    void cmdHinweisSpeichern_Click();
    void sstObjekt_Click();
    /// The record for the address manager in the frame "Combit".
    void mnuCombit_Click();
    // The deviations.
    void grdZuordnungKT302_Click();
    void cmdLEAÜbernehmen_Click();
    void cmdLEALöschen_Click();
    // The discount tables.
    void grdSkonto_Click(bool vorlage);
    void cmdSkontoÜbernehmen_Click(bool vorlage);
    void cmdSkontoLöschen_Click(bool vorlage);

    /// The in-memory deviation table (row 0 the field names) and the discount list per §302
    /// grid row (element 0 unused).
    const leistungserbringer::Abweichungen& abweichungen() const { return m_abweichungen; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void listenFüllen();
    void sperren(bool gesperrt);
    partnerform::Anschrift anschrift() const;
    void abweichungenGridsInitialisieren();
    void skontoGridInitialisieren(platform::ui::Grid* g);
    void abweichungenAnzeigen();
    void skontoZeigen(platform::ui::Grid* g, const leistungserbringer::Skontotabelle& t);
    leistungserbringer::Skontotabelle skontoAuslesen(platform::ui::Grid* g) const;
    void sondertarifZeigen(platform::ui::TextBox* feld);
    partnerform::ObjektWorte objektWorte() const override;
    QString einstellungsWort() const override;

    std::unique_ptr<dialogs::partners::kalVORINachrichtenFilterDialog> m_filter;
    qint32 m_nachrichtenFilter = 0;
    /// False while `ObjektInitialisieren` runs: the list clicks change nothing then.
    bool m_initialisiert = false;
    bool m_bereit = false;
    bool m_listenGefüllt = false;
    QString m_mandantenBedingung;
    platform::automation::Variant m_bindungen;
    /// The keys the list clicks copy and the save reads: §302 and §105 billing code and tariff
    /// area, §300 provider type and billing kind.
    QString m_abrechnungsCode, m_tarifBereich, m_abrechnungsCode105, m_tarifBereich105, m_typ300, m_rechnungsArt300;
    /// The hospital as read, kept when the list does not show it any more.
    qint32 m_krankenhausGelesen = 0;
    leistungserbringer::Abweichungen m_abweichungen;
    /// §302 grid row → deviation table row (element 0 unused).
    std::vector<int> m_gridZeilen;
    /// The discount table of each §302 grid row (element 0 unused).
    std::vector<leistungserbringer::Skontotabelle> m_abweichungsSkonti;
    bool m_ändernAbweichung = false;
    bool m_ändernVorlage = false, m_ändernSkonto = false;
};
