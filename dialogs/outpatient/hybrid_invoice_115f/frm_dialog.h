// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/outpatient/asv_formular/asv_formular.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

namespace hybrid
{

/// The invoice of hybrid care under "§115f SGB V" ("115FRE", one version) and the insurer's
/// error message for it ("115FEH"): a flat message of case, main and secondary diagnoses, one
/// service, procedures, invoice and insured person. Everything generic comes from the message
/// main-form template; the message module is the specialist-outpatient one.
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
    void ObjektSchreiben(bool anlegen) override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;

    /// The message shown is an error message ("115FEH").
    bool Fehlernachricht() const;
    void ListenEinrichten();
    void comDGNÄndern_Click();
    void cmdDGNÜbernehmen_Click();
    void comDGNLöschen_Click();
    void cmdOPAÄndern_Click();
    void cmdOPAÜbernehmen_Click();
    void cmdOPALöschen_Click();

    /// The document segment of the message read, written back.
    platform::automation::Variant DOKSegment;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void AusstehendeEingabenÜbernehmen() override;
    QString RoutingGesetz() const override { return QStringLiteral("§115f SGB V"); }
    void RoutingErmitteln() override;
    QStringList ReiterEinstiege() const override;

private:
    void verbinden();
    void EingabenFreigeben(bool freigeben);
    bool m_schlüsselGefüllt = false;
};

} // namespace hybrid
