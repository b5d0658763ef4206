// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/anzeige301/anzeige_form.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace verlaengerung
{

using platform::automation::Variant;

/// The extension notice of section 301 (message type "VERL", private "PVER", format versions 1
/// to 16) that tells the insurer that an in-patient treatment goes on: insured person, the
/// duration with the follow-up diagnosis (DAU), the diagnosis version (DPV), the departments
/// (FAB, edited in `grdFachabteilung`) and the insurer's errors.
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

    /// The headers of the department grid in the variant shown.
    QStringList FachabteilungSpalten() const;
    void FachabteilungGridInitialisieren(const QStringList& titel);
    void FachabteilungEingabeLeeren();
    void FachabteilungAuswahlZurücksetzen();
    void FachabteilungKnopfSetzen();
    void cmdFachabteilungÜbernehmen_Click();
    void cmdFachabteilungÄndern_Click();
    void cmdFachabteilungLöschen_Click();
    /// The grid row "&Ändern" took into the edit area; 0: the next take-over places a new row.
    qint16 FachabteilungÄnderungsZeile = 0;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    QList<std::pair<QString, QStringList>> Schlüsseltabellen() const override;
    QStringList GesperrteFelder() const override;
    QStringList OffeneKnöpfe() const override;
    QList<int> Tabstopper() const override { return {0, 1, 2}; }
    void AusstehendeEingabenÜbernehmen() override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    QStringList ReiterEinstiege() const override;

private:
    void verbinden();
    bool zweiSpalten() const;
};

} // namespace verlaengerung
