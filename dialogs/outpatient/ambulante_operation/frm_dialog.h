// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/automation/safe_array.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QPointer>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class Grid;
}

namespace ambo
{

class frmEBM2000;

/// The invoice record of outpatient surgery (message type "AMBO", format versions 1 to 16):
/// insured person, insurer data, invoice with co-payment, currency and implant-related
/// interventions, invoice supplement, fees, single payments with procedures and service
/// documentation, treatment diagnoses and the two error lists. Everything generic comes from
/// the message main-form template; the form shows one format version at a time (`scrVersion`).
class frmDialog final : public framework::message::hauptform::NachrichtenVorlage, public section301::Formular301
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;
    /// The key tables and the combos that list them.
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    // Versions.
    /// The format version shown (1 … 16).
    int Version() const;
    /// The version of the variant code: its last two characters, 0 for "AMBO".
    static int VariantenVersion(const QString& kennung);
    /// The variant code of a version ("AMBO", "AMBO02" … "AMBO16").
    static QString VariantenKennung(int version);
    /// Applies the version of `scrVersion`: version text, variant code and number, layout.
    void scrVersion_Change();
    /// The default version of an empty form: 15 before 1 April 2023, else 16.
    static int StandardVersion(const QDate& heute);
    /// The date the default version is taken for (today; tests set another day).
    static QDate (*Heute)();

    // Fees and single payments.
    /// "(-)" for a deduction fee type, else "(+)".
    static QString EntgeltVorzeichen(const QString& entgeltart);
    /// The side sums recomputed from the fee rows by the same rules as on load.
    void EntgeltSummenNeuBerechnen();
    bool EntgeltEingabePrüfen();
    void cmdEntgeltÄndern_Click();
    void cmdEntgeltÜbernehmen_Click();
    void cmdEntgeltLöschen_Click();
    void grdEntgelt_Click();
    void ENAohneKAP_Click(int index);
    void GesamtENAAnzeigen();
    void cmdEinzelvergütungÄndern_Click();
    void cmdEinzelvergütungÜbernehmen_Click();
    void cmdEinzelvergütungLöschen_Click();
    void txtPauschale_GotFocus();
    void txtPauschale_LostFocus();
    void txtZuzahlungsBetrag_GotFocus();
    void txtZuzahlungsBetrag_LostFocus();
    /// The invoice-total check: the computed total against the entered invoice amount.
    void RechnungsbetragAbgleichen();
    /// Shows the EBM catalogue form beside the main form.
    void cmbEBMKatalog_Click(int index);

    /// The health-insurance card into the insurer, insured-person, name and address fields.
    void cmdKartenLeser_Click();

    // Entry aids.
    /// Whether a treatment day of the fee list lies before the access day; an unreadable
    /// treatment day is reported with its row and ends the check with False.
    bool ZugangstagPrüfen(const QDate& zugangstag);
    /// The chosen processing mark into its box; a mark of a treatment under an authorisation
    /// (version 14 on) shows the authorisation combo.
    void cmbVKZ_LostFocus();
    /// The contract mark from the chosen authorisation.
    void cmbErmaechtigung_LostFocus();

    // The other lists.
    void BDGÄndern();
    void BDGÜbernehmen();
    void BDGLöschen();
    /// Leaving the diagnosis type: the location number of the invoice supplement becomes the
    /// diagnosis location for the processing marks 08, 17, 37 and 48 from version 14 on.
    void cmbDiagnoseArt_LostFocus();
    void PRZÄndern();
    void PRZÜbernehmen();
    void PRZLöschen();
    void LEIÄndern();
    void LEIÜbernehmen();
    void LEILöschen();
    void IBEÄndern();
    void IBEÜbernehmen();
    void IBELöschen();
    /// The ICD-10 dialog for the diagnosis beside the button (0 to 3).
    void cmdDialogICDAufrufen_Click(int index);

    /// The running totals (Currency, four decimals).
    double EntgeltSumme = 0;
    double EntgeltSummeOhneKapitel40 = 0;
    double EntgeltSummeOhneFestbetrag = 0;
    double EntgeltSummeHonorar = 0;
    double ErmittelterRechnungsbetrag = 0;
    /// The DEN segments of the message read, written back unchanged.
    QList<platform::automation::Variant> DENSegmente;
    /// The hash string of each row of `grdIBE` (index = row).
    QStringList IBEHashwerte;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    void FalldatenEinfügen() override;
    bool RechnungsbetragPrüfen() override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void AusstehendeEingabenÜbernehmen() override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;

private:
    void verbinden();
    void eingabehilfenVerbinden();
    /// A changed access day that is a date, checked against the fee list.
    void zugangstagGeändert();
    void versionSetzen(int version);
    QWidget* steuerelementNachName(const char* name);
    void startParameterAuswerten();
    void feldLängenSetzen(int version);
    void gridsAufbauen(int version);
    void rechnungsbetragAnzeigen();
    void fehlerZeile(platform::ui::Grid* grid, bool& erste, const platform::automation::SafeArray& s);
    double zeilenWertEZV(int zeile) const;
    static void zeileEntfernen(platform::ui::Grid* grid, int zeile);
    static int zielZeile(platform::ui::Grid* grid, bool ändern);

    bool m_schlüsselGefüllt = false;
    bool m_versionVorbelegt = false;
    bool m_versionIntern = false;
    double m_pauschaleAlt = 0;
    double m_zuzahlungAlt = 0;
    QPointer<frmEBM2000> m_ebm;
    QHash<QByteArray, QWidget*> m_steuerelemente;
};

} // namespace ambo
