// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/common/partner_form.h"
#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_dialog.h"

#include <QHash>
#include <QPointer>

#include <array>
#include <functional>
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
class TextBox;
} // namespace platform::ui

/// "Krankenhauspflege" and "Rehaklinikpflege": the hospitals and rehabilitation clinics of the
/// server's table "Krankenhaus" with their address, contact, groups, cost-carrier numbers,
/// message filter, messages, switched-off check rules, certificates, QS data, notes and the
/// statistics print order. The clinic dialog is the same form with its own texts and a
/// narrower record (no bank data, no termination, no ZAD field).
class frmDialog : public partnerform::PartnerForm, public dialogs::partners::NachrichtenFilterHost
{
    Q_OBJECT

public:
    enum class Variante { Krankenhaus, Rehaklinik };

    explicit frmDialog(Variante variante = Variante::Krankenhaus, QWidget* parent = nullptr);
    ~frmDialog() override;

    Variante variante() const { return m_variante; }
    bool istKlinik() const { return m_variante == Variante::Rehaklinik; }

    QString msObjekt() const override;
    QString msDialogName() const override;
    /// The permitted clients' hospitals of a restricted user; empty for every client.
    QString ObjektVorgabeUnsichtbar() override;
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
    void cmdKrankenhausGruppeÜbernehmen_Click();
    void GruppeAnzeigen(bool verteiler);
    void cmdHinweisSpeichern_Click();
    void sstObjekt_Click();
    void grdQSModule_Click();
    /// Double-click on a row of a rule grid: "aktiviert" and "deaktiviert" switch.
    void RegelUmschalten(platform::ui::Grid* grid, int zeile);
    // The cost-carrier tab.
    void KostenträgerGridInitialisieren();
    void ktEintragLöschen();
    void btnKtEintragÜbernehmen_Click();
    void btnKtEintragÄndern_Click();
    void btnKtEintragLöschen_Click();
    // The statistics frame.
    void cmbStatistikDrucken_Click();
    void cmdStatistikDrucken_Click();

    /// Ends the process after the dialog closed in display mode; tests replace it.
    std::function<void(int)> prozessBeenden;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void textePassen();
    void sperren(bool gesperrt);
    partnerform::Anschrift anschrift() const;
    /// The record's text fields beside the address: number, beds, emergency text, defaults,
    /// register numbers, bank data and the termination date.
    std::array<platform::ui::TextBox*, 10> stammFelder() const;
    void regelGridAnlegen(platform::ui::Grid* grid);
    void regelnLaden(platform::ui::Grid* grid, const std::vector<QString>& präfixe);
    void regelnAktivieren(platform::ui::Grid* grid);
    void regelnFüllen(platform::ui::Grid* grid, const platform::automation::Variant& liste);
    void regelnAuslesen(platform::ui::Grid* grid, std::vector<platform::automation::Variant>& liste) const;
    void qsModuleAufbauen();
    void statistikVorgaben();
    void statistikDruckerPrüfen();
    qint32 gruppeZumSchreiben(platform::ui::ComboBox* box, qint32 gelesen) const;
    partnerform::ObjektWorte objektWorte() const override;
    QString einstellungsWort() const override;
    QString wort() const;

    Variante m_variante;
    std::unique_ptr<dialogs::partners::kalVORINachrichtenFilterDialog> m_filter;
    qint32 m_nachrichtenFilter = 0;
    /// False while a record is read or written or the message list is filled.
    bool m_bereit = false;
    bool m_qsAufgebaut = false;
    bool m_druckerGeprüft = false, m_druckerDa = false;
    /// The printer question waiting for the form's first paint.
    QPointer<QObject> m_druckerFrage;
    QString m_mandantenBedingung;
    platform::automation::Variant m_bindungen;
    /// The insurers (IK, name) in the order of `comKostenträger` from entry 1.
    std::vector<std::pair<QString, QString>> m_kassen;
    /// Module number → grid row of `grdQSModule`.
    QHash<QString, int> moQSModule;
    /// The cost-carrier row under edit, 0 while an entry is added.
    int m_ktZeile = 0;
    /// As read: the groups (positions 15, 18, 19) and the feedback kind, kept when the lists
    /// cannot show them.
    qint32 m_gruppeGelesen = 0, m_verteilerGelesen = 0, m_rückmeldungGelesen = 0;
};
