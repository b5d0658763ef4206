// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "framework/message/nachrichten_modul.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace anschlussreha
{

using platform::automation::Variant;

/// The message module of the follow-up rehabilitation dialog (procedure "§301 Abs 3 SGB V"): the
/// message-module contract, the generic control-array routines that turn a segment into its text
/// boxes and back, the locking of the shared controls, the header set-up, the case's message
/// version and the routing display. What it shares with the rehabilitation XML dialogs (the
/// error grid's layout and FHL segments, the chosen error row, the case data, partners, the
/// insurer-case display and dialog, the row renumbering) runs in the XML module it carries.
class kalVORITesDialogNachricht3013 final : public framework::message::NachrichtenModul
{
public:
    explicit kalVORITesDialogNachricht3013(rehax::RehaHauptForm& form);

    // The message-module contract.
    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    /// "KH" while the clinic sends the message kind, else "KK"; the type code is not looked at.
    QString NachrichtenTypSeite(const QString& kennung) override;
    /// One row of `grdFehler` per error record: its number, elements 2 to 6, 10 and 12 trimmed.
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    Variant FehlerPositionKKLesen() override { return {}; }

    // Shared with the rehabilitation XML module.
    Variant FHLSegmenteAuslesen() { return m_rehax.FHLSegmenteAuslesen(); }
    void FehlerZeileGewählt() { m_rehax.FehlerZeileGewählt(); }
    void FalldatenEinfügen() { m_rehax.FalldatenEinfügen(); }
    void PartnerAnzeigen(const QString& ik) { m_rehax.PartnerAnzeigen(ik); }
    void FallNrKKAnzeigen() { m_rehax.FallNrKKAnzeigen(); }
    void FallKKÖffnen() { m_rehax.FallKKÖffnen(); }
    static void ZeilenNeuNummerieren(platform::ui::Grid* grid)
    {
        rehax::kalVORITesDialogNachrichtRehaX::ZeilenNeuNummerieren(grid);
    }

    /// The locked flag stored; the menus, check box, version, selection boxes of `kataloge`,
    /// date boxes and document ids locked or freed; the card reader hidden; the previous
    /// systems shown only while unlocked and not empty.
    void SteuerelementeSperren(bool gesperrt, const QList<QWidget*>& kataloge);
    /// The header boxes emptied, the sides and status shown, the insurer case of "-FKK" taken
    /// with its message version, the user's name in create mode, the error-entry controls hidden.
    void KopfInitialisieren();
    /// The version (the variant name from its seventh character) of the newest message of the
    /// insurer case whose variant is one of the XML families; empty otherwise. The test flag
    /// follows that message.
    QString FallNachrichtenVersionErmitteln(qint32 fallNrKK);
    /// The number from the sixth character of the message's type identifier; 0 for none.
    int NachrichtenVersionErmitteln() const;
    /// The routing frame's hospital group (from the sending hospital's IK), its data centre, the
    /// insurer group and its acceptance office; only while the frame is visible.
    void RoutingAnzeigen();
    QString KrankenkassenGruppeErmitteln() const;
    /// The main window's caption at the first call for the message shown.
    QString AnhangNamensPräfixBilden();
    /// The next message takes its own prefix.
    void AnhangNamensPräfixVergessen() { m_präfixGemerkt = false; }

    /// Every element of the segment into the box of the same index (boxes beyond the segment
    /// are emptied).
    static void SegmentInSteuerelemente(const QList<QWidget*>& boxen, const Variant& segment);
    /// The segment of the boxes appended to the list: element 0 the structure key, 1 the tag,
    /// then box i; nothing when every box is empty and `immer` is false.
    static void SteuerelementeInSegment(const QString& tag,
        const QString& schlüssel,
        const QList<QWidget*>& boxen,
        platform::automation::SafeArray& liste,
        bool immer);

    /// The clinic sends the message kind shown (every kind but the answer "ARA").
    bool KlinikSendet = true;
    bool Gesperrt = false;
    qint32 FehlerPosition() const { return m_rehax.FehlerPosition; }
    /// The case numbers the case data are taken from.
    qint32& FallNrKH() { return m_rehax.FallNrKH; }
    qint32& FallNrKK() { return m_rehax.FallNrKK; }

    /// The form's control arrays by name, in the order of their indices: the form keeps them
    /// from its construction on. Unset, each array is gathered by a walk over the whole form,
    /// which the locking and the header set-up made three times each per message.
    std::function<QList<QWidget*>(const QString&)> Steuerelementfelder;

private:
    QWidget* st(const QString& name, int index = -1) const;
    QList<QWidget*> feld(const QString& name) const;
    void setzen(const char* name, int index, const QString& text) const;

    rehax::RehaHauptForm& m_form;
    rehax::kalVORITesDialogNachrichtRehaX m_rehax;
    QString m_präfix;
    bool m_präfixGemerkt = false;
};

} // namespace anschlussreha
