// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/outpatient/asv_formular/asv_formular.h"

#include <QHash>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

namespace asv
{

/// The invoice of specialist outpatient care ("ASVREC", versions 1 to 3) and the insurer's
/// error message for it ("ASVFEH"): invoice data, insured person, the case with its diagnoses
/// and service positions, each with its material costs, gene numbers and procedures, and the
/// two error lists. Everything generic comes from the message main-form template.
class frmDialog final : public asv::NachrichtenformASV
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void FalldatenEintragen(const platform::automation::Variant&) override { }
    bool ObjektPrüfen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override;

    /// "FallKHAnzeigen" opens the billing workbench on the invoice; every other key as the template.
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;
    /// The workbench's parameter text for the provider IK and invoice number of the message
    /// supplement; "" unless the IK has nine digits and the number carries no " -" switch.
    static QString WerkbankParameter(const QString& ik, const QString& rechnungsNr, const QString& suffix);

    // Versions.
    int Version() const;
    /// The variant code of a version for the invoice or the error message.
    static QString VariantenKennung(int version, bool fehler);
    /// The message shown is an error message ("ASVFEH…").
    bool Fehlernachricht() const;
    void scrVersion_Change();
    /// Lays out the lists for the version and refills the special-group list.
    void ListenEinrichten();

    // Service positions and their lists.
    void grdLEA_Click();
    void cmdEntgeltÄndern_Click();
    void cmdEntgeltÜbernehmen_Click();
    void cmdEntgeltLöschen_Click();
    /// The position's material costs, gene numbers and procedures into its service group.
    void cmdGütung_Click();
    /// The lists of tab 4 from a service group.
    void PositionslistenFüllen(const platform::automation::Variant& gruppe);
    void PositionslistenÜbernehmen();
    void cmdSachkostenÄndern_Click();
    void cmdSachkostenÜbernehmen_Click();
    void cmdSachkostenLöschen_Click();
    void cmdGENÄndern_Click();
    void cmdGENÜbernehmen_Click();
    void cmdGENLöschen_Click();
    void cmdOPAÄndern_Click();
    void cmdOPAÜbernehmen_Click();
    void cmdOPALöschen_Click();
    void cmdDGNÄndern_Click();
    void comDGNÜbernehmen_Click();
    void comDGNLöschen_Click();
    /// The cost bearer of the invoice into the recipient and, re-keyed, into the document segment.
    void txtREA7_Change();

    // The invoice total.
    /// Offers the computed total when the entered invoice amount differs from it.
    void RechnungsbetragAbgleichen();
    /// The amount of two texts multiplied, 0 when one is no number.
    static double Produkt(const QString& a, const QString& b);

    /// The running total and the pending amounts (rounded to four decimals as the currency).
    double ErmittelterRechnungsbetrag = 0;
    double BetragGeänderteLeistung = 0;
    double SachkostenAbgang = 0;
    double SachkostenZugang = 0;
    /// The service group of each service row (row number as text).
    QHash<QString, platform::automation::Variant> mLEA;
    /// The document segment and the DLE segments of the message read, written back.
    platform::automation::Variant DOKSegment;
    QList<platform::automation::Variant> DLESegmente;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void AusstehendeEingabenÜbernehmen() override;
    bool RechnungsbetragPrüfen() override;
    void RoutingErmitteln() override;
    QString RoutingGesetz() const override { return QStringLiteral("ASV_TA2a"); }
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QStringList ReiterEinstiege() const override;

private:
    void verbinden();
    void EingabenFreigeben(bool freigeben);
    void ASVNachrichtKopfVorbelegen();
    int zeileFürNeu(platform::ui::Grid* g, bool letzte) const;
    /// The row of the current selection (row 1 when none).
    static int auswahlZeile(const platform::ui::Grid* g);
    static void zeileLöschen(platform::ui::Grid* g, int zeile, bool auchNr);
    bool SachkostenKurz() const;
    /// The service row whose lists tab 4 shows.
    int m_position = 1;
    /// Material costs, genes or procedures changed in the lists since the position was stored.
    bool m_positionGeändert = false;
    bool m_schlüsselGefüllt = false;
    bool m_versionIntern = false;
};

} // namespace asv
