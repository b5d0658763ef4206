// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/anzeige301/anzeige_form.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace aufnahme
{

using platform::automation::Variant;

/// The admission record of section 301 (message type "AUFN", private "PAUF", format versions 1
/// to 16) that a hospital sends when a patient is admitted: insured person, admission data
/// (AUF), admission and referral diagnoses (EAD, edited in `grdDiagnose`), the diagnosis
/// version (DPV), the extra data of private patients (PVA) and the insurer's errors.
class frmDialog final : public anzeige301::Anzeigeform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;

    /// The variant group of the display: 'A' ("AUFN") … 'G' (versions 12 to 16); '?' for any
    /// other code.
    static char Variantengruppe(const QString& kennung);
    /// The message date: the admission day when it holds a date, else now.
    QString NachrichtDatumFeld() const override { return QStringLiteral("txtAufnahmeTagAnzeige"); }

    // Diagnosis grid.
    static QStringList ZwölfSpalten();
    void DiagnoseGridInitialisieren(const QStringList& titel);
    void DiagnoseEingabeLeeren();
    void DiagnoseÜbernehmenFreigeben();
    void cmdDiagnoseübernehmen_Click();
    void cmdDiagnoseÄndern_Click();
    void cmdDiagnoseLöschen_Click();
    void cmdDialogICDAufrufen_Click(int index);
    /// The row "&Ändern" took into the edit fields; 0: the next take-over adds a row.
    qint16 DiagnoseÄnderungsZeile = 0;
    /// Row 1 of the grid is the empty row of the set-up, not a diagnosis.
    bool DiagnosePlatzhalter = true;

    /// The admission reasons of an accident insurer ("BG") or of the others, by the recipient.
    void DGUVAbrechnung(const QString& ik);
    /// A notice when the version does not fit the admission day; true when it was shown.
    bool VersionZumAufnahmedatumPrüfen();

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    QList<std::pair<QString, QStringList>> Schlüsseltabellen() const override;
    QStringList GesperrteFelder() const override;
    QStringList OffeneKnöpfe() const override;
    QList<int> Tabstopper() const override { return {0, 1, 3, 4}; }
    void EmpfängerArtAnwenden() override;
    void AusstehendeEingabenÜbernehmen() override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    QStringList ReiterEinstiege() const override;

private:
    void verbinden();
    bool zwölfSpalten() const;
    QList<platform::ui::TextBox*> diagnoseFelder() const;
};

} // namespace aufnahme
