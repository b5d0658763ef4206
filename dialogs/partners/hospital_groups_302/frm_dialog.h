// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

/// "Gesamtabrechnung Abrechnungsstelle §302": the hospital groups that send the §302 overall
/// billing of the user's hospitals and, for the chosen group, its hospitals' overall-billing
/// messages of a period; a message opens in its own dialog. The dialog only displays.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("KrankenhausGruppe302"); }
    QString msDialogName() const override { return QStringLiteral("Gesamtabrechnung §302"); }
    void ObjektDialogStarten() override;
    /// The groups of the user's clients; the search controls are hidden, so this is all a
    /// search can list.
    QString ObjektVorgabeUnsichtbar() override { return m_gruppenBedingung; }
    void ObjektReloadReferenzen() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override { return true; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return true; }
    void ObjektLesen() override;
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return true; }
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// Lists the overall-billing messages of the chosen group's hospitals in the period.
    void NachrichtenUebersicht();
    /// Opens the message of the current grid row in its dialog.
    void grdNachrichten_DblClick();
    void cmdNachrichtÄndern_Click();

    /// The number of the group read last.
    qint32 gKrankenhausGruppe_Nummer = 0;
    /// The message number shown in grid row r (index r - 1).
    std::vector<qint32> gNachrichten;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void gridAnlegen();
    /// The hospitals of the chosen group among those the user may see, as "(n, …)".
    QString krankenhäuserDerGruppe() const;

    QString m_gruppenBedingung;
    bool m_einstellungGeladen = false;
};
