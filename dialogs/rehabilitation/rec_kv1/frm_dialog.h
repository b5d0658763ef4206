// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/entgelt_editor.h"
#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

#include <QPoint>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

namespace rec
{

using platform::automation::Variant;

/// The invoice "Rechnung" of the procedure "§301 Abs 4 SGB V XML": the clinic bills the payer
/// (family KV or RV) for a rehabilitation stay with its fee lines. Around the fee editor stand
/// the day counter of the billing period, the user's fee history, the multiple copy of fee
/// lines and the suggestions of the co-payment total, the invoice amount and the payee.
class frmDialog final : public rehax::RehaDialogForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void FalldatenEintragen(const Variant& werte) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    /// The fee history as [Null, entry …]; setting it fills the list from the entries.
    Variant AppIni() const override;
    void setAppIni(const Variant& wert) override;

    // The fee aids.
    void TageZählen();
    void cmdEntgeltanzahl_Click(int index);
    void cmdEntgeltLeeren_Click(int index);
    void grdENT_Click();
    void lstENTHistorie_Click();
    void cmdENTKopie_Click();
    void cmbAuswahl_Click(int index);
    void cmdRechnung_Click(int index);
    void EntgeltHistorieErgänzen();
    void ZuzahlungGesamtBerechnen();
    void RechnungsbetragBerechnen();

    std::unique_ptr<Ui::frmDialog> ui;
    rehax::EntgeltEditor ent;

    /// The fee editor, the counters' and suggestions' buttons hidden while locked; the history
    /// shown left of the fee area while open.
    void FormularSperren(bool gesperrt) override;

private:
    void historieSpeichern();
    /// A suggestion into its target when that is empty, "0,00" or the previous suggestion.
    static void vorschlagSetzen(QWidget* ziel, QWidget* vorschlag, const QString& wert);

    bool m_kopieLäuft = false;
    bool m_historieGeladen = false;
    bool m_währungGewählt = false;
    std::vector<std::pair<QWidget*, QPoint>> m_entgeltOrte;
};

} // namespace rec
