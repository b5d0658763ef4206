// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/quarzel/quarzel_hauptform.h"

#include <array>
#include <memory>

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class Grid;
class TextBox;
class ComboBox;
} // namespace platform::ui

namespace quarzel04
{

/// The invoice and the payment of a rehabilitation (MEDR04): the invoice ("30", "60") with its
/// fee rows and co-payments, the payment ("31", "32", "61", "63") with its invoice record, the
/// invoice's and the payment's fee rows and the payment check; the commissioned office for the
/// reasons of the pension insurance ("60" to "63"). Everything the family shares comes from the
/// rehabilitation main form.
class frmDialog final : public Quarzel::QuarzelHauptform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The values of the invoice dialog for the shared main form.
    static Quarzel::RehaDialogWerte Werte();
    /// The invoice reasons; the other four are payments.
    static bool Rechnungsanlass(const QString& anlass);
    /// The reasons that bring the commissioned office.
    static bool AnlassMitBeauftragter(const QString& anlass);

    QString msObjekt() const override;
    QString msDialogName() const override;
    void KeinObjektMeldung() override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren) override;
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;
    /// The invoice's defaults and mandatory fields hold also when the check is passed over.
    bool VorgabenAuchOhnePrüfung() const override { return true; }
    /// Asked only for a payer's file number of more than nine characters.
    bool DoppelterFallPrüfen() override;

    /// The key of the chosen entry into the list's key box; the variant follows the reason.
    void cmbAuswahl_Click(int index);
    void txtAnlassNachricht_Change();
    /// The fee row of the tab "Rechnung" into the grid, and a grid row back into the editor.
    void cmdEntgelt_Click();
    void grdEntgelt_DblClick();
    /// The rows of the two fee grids of the tab "Zahlsatz" (0 invoice, 1 payment).
    void cmdENTÄndern_Click(int index);
    void cmdENTÜbernehmen_Click(int index);
    void cmdENTLöschen_Click(int index);
    /// The error editor under the error grid.
    void cmdFehler_Click();
    /// An amount box left: two decimals and a currency.
    void BetragVerlassen(platform::ui::TextBox* feld, platform::ui::ComboBox* währung);

    /// The variant of the reason: "MEDR04-" + reason, + "a" while "Version 01A" shows.
    QString VarianteDesAnlasses() const;

    /// An amount in the message's form: two decimals with a decimal comma, whatever the
    /// workstation's locale; a text that is no number stays as it is, a blank one becomes "".
    static QString BetragText(const QString& text);

    /// The document value read with the message, written back unchanged.
    QString Dokumentwert() const { return m_dokument; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void AnlassGeändert() override { txtAnlassNachricht_Change(); }
    void FalldatenEinfügen() override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;

private:
    void verbinden();
    QList<QWidget*> entgeltFelder() const;
    QList<QWidget*> entFelder(int index) const;
    QList<QWidget*> fehlerEditor() const;
    platform::ui::Grid* entGrid(int index) const;
    void gridsInitialisieren();
    void entgeltZeileEinlesen(const platform::automation::Variant& untergruppe, QList<QStringList>& zeilen);
    void entZeileEinlesen(const platform::automation::Variant& segment, QList<QStringList>& zeilen);
    void gridZeilenSchreiben(platform::ui::Grid* grid, const QList<QStringList>& zeilen);
    void segmentFüllen(
        const platform::automation::Variant& segment, int& zpr, std::array<QList<QStringList>, 3>& zeilen);
    void anzeigeDatum(int anzeige, const QString& wert);

    QString m_dokument;
    /// The value boxes of the tabs, which every initialisation empties.
    QList<platform::ui::TextBox*> m_werteFelder;
    bool m_schlüsselGefüllt = false;
    bool m_formularBereit = false;
    std::array<int, 2> m_entÄnderungsZeile {0, 0};
    std::array<bool, 2> m_entÄnderungAktiv {false, false};
};

} // namespace quarzel04
