// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/common/partner_form.h"
#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_dialog.h"

#include <QHash>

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
class CommandButton;
class ComboBox;
class Grid;
} // namespace platform::ui

/// "Krankenkassenpflege": the health insurers of the server with their address, contact, the
/// insurer group per procedure, the card IKs, the message filter, the cost-carrier links, the
/// routing of a provider's data to the insurers and its CSV export, and notes.
class frmDialog final : public partnerform::PartnerForm, public dialogs::partners::NachrichtenFilterHost
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Krankenkasse"); }
    QString msDialogName() const override { return QStringLiteral("Krankenkassenpflege"); }
    /// Every search leaves out the commissioned offices' records; a record without kind is an insurer.
    QString ObjektVorgabeUnsichtbar() override { return QStringLiteral("(Typ IS NULL OR Typ <> 'BST')"); }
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

    // The card-IK tab.
    void btnEintragÜbernehmen_Click();
    void btnEintragLöschen_Click();
    void EintragLöschen();
    void cmdKartenIKenÜbernehmen_Click();
    // The groups tab: "->" of the group combo `index` (0 … 14).
    void GruppeAnzeigen(int index);
    // The links tab.
    void cmdVerknüpfungÜbernehmen_Click();
    void cmdVerknüpfungLöschen_Click();
    void VerknüpfungZeileWählen(int zeile);
    void VerknüpfungenFiltern();
    /// The right button on the link grid or the search result: the direct IK into the current cell.
    void DirektÜbernehmen(platform::ui::Grid* grid);
    void cmbLeistungserbringer_Click();
    void cmbGesetzesbereichSuchen_Click();
    // The routing tab.
    void cmdRoutingBerechnen_Click();
    void cmbLeistungserbringerRouting_Click();
    void cmdGeheZu_Click();
    /// Writes the routing grid as CSV; false after an error the user was told of.
    bool cmdExportStarten_Click();
    void cmdHinweisSpeichern_Click();
    void sstObjekt_Click();

    /// The notes text as the record's lines (from 1): empty lines kept, no empty last line.
    static platform::automation::Variant NotizZeilen(const QString& text);
    /// The 15 group combos in the order of the tab, with the record's fields.
    std::vector<std::pair<platform::ui::ComboBox*, QString>> Gruppenfelder() const;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void sperren(bool gesperrt);
    partnerform::Anschrift anschrift() const;
    void gridAnlegen(platform::ui::Grid* grid, const QStringList& titel);
    void kartenIKGridZurücksetzen();
    void verknüpfungsEingabenLeeren();
    void kassenDatenLaden();
    QStringList kassenZeile(const QString& ik) const;
    void routingZeile(int zeile, const QString& eintrag, const platform::automation::Variant& antwort);
    /// The value a combo writes: the chosen entry's number, or the stored one while the combo
    /// shows its first entry only because the stored value is not among its entries.
    qint32 nummerZumSchreiben(platform::ui::ComboBox* box, const QString& feld) const;
    QString schlüsselZumSchreiben(platform::ui::ComboBox* box, const QString& feld) const;
    QString eigenesIK() const;
    partnerform::ObjektWorte objektWorte() const override;
    QString einstellungsWort() const override;

    std::unique_ptr<dialogs::partners::kalVORINachrichtenFilterDialog> m_filter;
    qint32 m_nachrichtenFilter = 0;
    bool m_listenGeladen = false;
    QHash<QObject*, QString> m_suchTexte;
    platform::automation::Variant m_bindungen;
    /// The values of the record as read, by field: a value the lists do not offer is kept.
    QHash<QString, platform::automation::Variant> m_gelesen;
    QHash<QString, QString> moGruppenEinträge;
    QHash<QString, QString> moKassenEinträge;
    QHash<QString, QString> moDAVEinträge;
    QHash<QString, QStringList> moKassenDaten;
    QHash<QString, QStringList> moLeistungserbringer;
    QStringList mvLeistungserbringer;
};
