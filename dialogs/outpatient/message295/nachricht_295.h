// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/nachrichten_modul.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

namespace m295
{

using platform::automation::Variant;

/// The message module of the section-295 programs: the error grids and the pre-check errors,
/// the insurer-error position, and what the three main forms share: the entry area of the own
/// error lines, the check of both IKs, the partner dialog of an IK and the insured status
/// composed from its three lists. It works on the controls of the main form it is given.
class KALVORITesDialogNachricht295 final : public framework::message::NachrichtenModul
{
public:
    explicit KALVORITesDialogNachricht295(QWidget* form = nullptr);

    void FormSetzen(QWidget* form) { m_form = form; }

    /// Two rows and twelve columns with the error headers; for a user of area "KK" the tab
    /// "Fehler &KK" reads "Fehle&r KH".
    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    /// The section-295 types have no side rule: always "".
    QString NachrichtenTypSeite(const QString& kennung) override;
    /// The pre-check errors into `grdFehler` from row 1 on, columns 0 to 4.
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    /// [Null, "", tag, position, field] of the current row of `grdFehlerKK`.
    Variant FehlerPositionKKLesen() override;

    /// Both IKs filled; else a box names the first one missing.
    bool IKPrüfen();
    void FehlerEingabeLeeren();
    void ObjektÖffnenErgänzen();
    void ObjektSchließenErgänzen();
    void FehlerEingabeLeer();
    void FehlercodeGeändert() { FehlerEingabeLeer(); }
    void FehlertextGeändert() { FehlerEingabeLeer(); }
    void SegmentNameGeändert() { FehlerEingabeLeer(); }
    void FehlerÄndern();
    void FehlerLöschen();
    void FehlerÜbernehmen();
    /// `txtINV(0)` from the three status lists; the flag is off while the lists are set.
    void VersichertenstatusZusammensetzen(bool& formularBereit);
    /// The hospital dialog of a hospital's IK, else the insurer dialog; a nine-digit IK only.
    static void PartnerAnzeigen(const QString& ik);

    /// The ten entry fields in grid-column order.
    static const QStringList& FehlerFeldNamen();
    /// Row of `grdFehler` whose values stand in the entry fields; 0 for a new row.
    qint16 BearbeiteteFehlerZeile = 0;

private:
    template <class T> T* steuer(const QString& name) const;
    QList<platform::ui::TextBox*> fehlerFelder() const;
    QWidget* m_form = nullptr;
};

} // namespace m295
