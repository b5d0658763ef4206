// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/providers/section302/datenformular.h"
#include "dialogs/providers/section302/nachrichtenform_302.h"

#include <memory>
#include <optional>
#include <utility>

namespace Ui
{
class frmDialog;
}

namespace otherprov
{

using platform::automation::Variant;

/// The billing message "SLLA" of the section-302 procedure in format 6: the basic data of the
/// message (FKT, REC and the insured person's INV, URI, NAD, IMG, EVO, the two error lists).
/// The services are edited in the record form of the message's provider group, which this
/// form drives through the record-form contract only.
class frmDialog final : public section302::Nachrichtenform302
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektDialogStarten() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    std::function<Variant()> FormfelderVormerken() override;

    /// Presets of a new message: the biller found for the provider, the processing code "01".
    void VorgabeDatenEinfügen();
    /// "-> Daten": the record form of the message brought to the front.
    void cmbFormZwei_Click();
    /// The insured status from the three combos.
    void VersichertenStatusZusammensetzen();
    /// The typed status selects the three combos.
    void txtINV_Change(int index);
    void cmdKartenLeser_Click();
    /// The name of the provider: the provider table for a nine-character IK, else the IK info.
    QString LeistungserbringerNameLesen(const QString& ik) const;

    /// Record type and format version from the message's variant.
    void SatzartAbleiten();
    /// The record form of the current record type; nullptr when the type has none.
    section302::Datenformular302* Satzformular() const;

    std::unique_ptr<Ui::frmDialog> ui;

    QString cNachrichtenKennung;
    QString SART;
    int iVersion = 0;
    /// The record form chosen at start with "-NT:".
    section302::Datenformular302* Datenformular = nullptr;
    bool Initialisiert = false;
    /// The message cannot be changed here: its record type has no record form.
    bool NurAnzeigen = false;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void RoutingErmitteln() override;
    QString AbgrenzDienst(bool inhauspartner) const override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void AusstehendeEingabenÜbernehmen() override;
    void FormularSperren(bool gesperrt) override;

private:
    void verbinden();
    void schlüsselListenEinrichten();
    void startTypAuswerten();
    void neueNachrichtVorbelegen();
    void infoSenden();
    Variant infoFelder() const;
    void fehlerKKFüllen(const Variant& segment);
    /// The segments' fields a set-up empties.
    QList<QWidget*> segmentFelder() const;
    void titelSetzen();
    bool m_schlüsselGefüllt = false;
    bool m_beenden = false;
    /// While the message is filled in: the provider's name read for its IK (the IK box's change
    /// reads it, and the fill names the provider once all fields stand).
    bool m_füllt = false;
    mutable std::optional<std::pair<QString, QString>> m_gelesenerName;
};

} // namespace otherprov
