// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/providers/otherprov_billing/beleg_ziel.h"
#include "dialogs/providers/section302/nachrichtenform_302.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace otherprovbilling
{

using platform::automation::Variant;

/// The billing message "SLLA" of the section-302 procedure as a list of billing cases: the
/// control data of the message, its cases (each entered in the billing-case form or as a single
/// voucher), the pre-check and insurer errors and the message information.
class frmDialog final : public section302::Nachrichtenform302, public BelegZiel
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The main form of the program while it is loaded.
    static frmDialog* instanz();

    void ObjektInitialisieren() override;
    void ObjektDialogStarten() override;
    void ObjektLesen() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;

    void Funktionsauswertung(const QString& f);
    void VorgabeDatenEinfügen();
    /// The provider's number, billing code, tariff code and invoice kind by its IK.
    void LeistungserbringerDatenLesen();
    void AbrechnungsFälleVariantErstellen(const Variant& segmente);
    void AbrechnungsFälleGridFüllen();
    void cmdAbrFallNeu_Click();
    void cmdAbrFallAnzeigen_Click();
    void cmdAbrFallLöschen_Click();
    void grdFehler_DblClick();
    /// The case form for the case of the grid row (nothing for a row without case).
    void AbrechnungsFallAnzeigen(int zeile);

    // BelegZiel
    void setVFKT(const Variant& fkt) override { vFKT = fkt; }
    void FormularSchliessen() override;
    void AbrechnubgsFallSpeichern() override;
    QWidget* zielFenster() override { return this; }

    std::unique_ptr<Ui::frmDialog> ui;

    /// The billing cases, element 0 Null.
    Variant mFälle;
    bool mObjektOffen = false;
    int iAbrechnungsfall = 0;
    Variant vFKT;
    bool mbInitialisiert = false;

protected:
    void Form_Load() override;
    void RoutingErmitteln() override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    void FormularSperren(bool gesperrt) override;

private:
    void verbinden();
    int fallAnzahl() const;
    /// The FKT segment as read, so that writing keeps the elements the form does not show.
    Variant m_gelesenesFKT;
};

} // namespace otherprovbilling
