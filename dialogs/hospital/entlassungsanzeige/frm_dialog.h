// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/anzeige301/anzeige_form.h"

#include <QList>
#include <QRect>
#include <QStringList>

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace entlassung
{

using platform::automation::Variant;

/// The discharge notice of section 301 (message type "ENTL", private "PENT", format versions 1
/// to 16): insured person, sites (STA), diagnosis version (DPV), duration (DAU), the discharge
/// entries with their secondary diagnoses (ETL with NDG, from version 3 in the grids
/// `grdETL` and `grdNebendiagnose`), Orpha codes (OKN), delivery days (EBG), the departments
/// (FAB, `grdFachabteilung`), implant reports (IBE), the rehabilitation proposal (RBG) and the
/// insurer's errors.
class frmDialog final : public anzeige301::Anzeigeform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektSchreiben(bool anlegen) override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;
    /// On the sites page Alt+Ä, Alt+Ü and Alt+Ö act only while its delete button is enabled.
    void Form_KeyUp(int& keyCode, int shift) override;

    /// "ENTL" and "ENTL02" hold one discharge in the edit fields, without grids.
    bool Einzelfelder() const;

    // Discharge entries (11 texts each: day, time, reason, department, six diagnosis fields,
    // receiving IK) and their secondary diagnoses (rows of six texts).
    QList<QStringList> Entlassungen;
    QList<QList<QStringList>> Nebendiagnosen;
    int EntlassungÄnderungsIndex = 0;
    bool SpezialErfassung = false;
    /// The latest discharge day of the entries now in the list ("" for none).
    QString LetzterEntlassungstag() const;
    /// The DAU discharge day that held the latest day `vorher` follows the entries left.
    void EntlassungsTagNachführen(const QString& vorher);

    void EntlassungsGridFüllen(int zeile = 1);
    void EntlassungsFelderLeeren();
    /// A change of the version between the single fields ("ENTL", "ENTL02") and the entry list
    /// carries the discharge typed in the one layout into the other; what the new layout has no
    /// place for is named in a warning.
    void EntlassungNachLayoutÜbertragen();
    void cmdEntlassungV3Übernehmen_Click();
    void cmdEntlassungV3ÜbernehmenX_Click();
    void cmdENTÄndernV3_Click();
    void cmdETLLöschenV3_Click();
    void cmdETLVerschieben_Click(int index);
    void optDiagnoseTyp_Click(int index);
    void NebendiagnoseGridInitialisieren();
    void NebendiagnosenAnzeigen(int eintrag);
    void NebendiagnosenSpeichern(int eintrag);
    void cmdNebendiagnoseÄndern_Click();
    void cmdNebendiagnoseLöschen_Click();
    void cmdDialogICDAufrufen_Click(int index);
    /// The selected discharge entry (1 …); 0 for none.
    int GewählterEintrag() const;

    // Departments: 20 columns after the number, edited in the fields of `fraFAB`.
    void FachabteilungGridInitialisieren();
    void FachabteilungFelderLeeren();
    void cmdFachabteilungÜbernehmen_Click();
    void cmdFachabteilungÄndern_Click();
    void cmdFachabteilungLöschen_Click();
    /// 0 "&Kopieren" the selected row, 1 "&Einfügen" the copy after it.
    void cmdKopie_Click(int index);
    /// The grid row "&Ändern" took into the edit fields; 0: the next take-over places a row.
    int FachabteilungÄnderungsZeile = 0;
    /// The trimmed cells of the row last copied, column 0 included; empty: nothing copied.
    QStringList KopierZeile;

    // Orpha codes and implant reports: numbered grids with a limit question.
    void OKNGridInitialisieren();
    void OKNÄndern();
    void OKNLöschen();
    void OKNÜbernehmen();
    void IBEGridInitialisieren();
    void IBEÄndern();
    void IBELöschen();
    void IBEÜbernehmen();
    /// The full hash string of each row of `grdIBE` (index 0 for row 1): the segment carries
    /// it, not the grid cell.
    QStringList IBEHashStrings;

    // Rehabilitation proposal.
    void RehaGridInitialisieren();
    void RehaFelderLeeren();
    void RehaÜbernehmenFreigeben();
    void cmdDurchgeführteRehaÜbernehmen_Click();
    void cmdDurchgeführteRehaÄndern_Click();
    void cmdDurchgeführteRehaLöschen_Click();
    /// The row "&Ändern" took into the rehabilitation fields; 0 for none.
    int RehaÄnderungsZeile = 0;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    QList<std::pair<QString, QStringList>> Schlüsseltabellen() const override;
    QStringList GesperrteFelder() const override;
    QStringList OffeneKnöpfe() const override;
    QList<int> Tabstopper() const override { return {0, 1, 3}; }
    void AusstehendeEingabenÜbernehmen() override;
    void FormularSperren(bool gesperrt) override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    QStringList ReiterEinstiege() const override;

private:
    void verbinden();
    void tabellenVerbinden();
    bool nebendiagnoseGewählt() const;
    void knopfSetzen();
    void versichertenZeileAnordnen(bool mitStandort);
    int m_nebendiagnoseZeile = 0;
    /// The insured person's frame as designed, before a site frame beside it.
    QRect m_versichertenRahmen;
    /// The layout last shown held the single fields.
    bool m_einzelfelderGezeigt = true;
};

} // namespace entlassung
