// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QString>

class QComboBox;

/// The look-ups the partner, case and message dialogs share: the dialog of a referenced object,
/// partner and IK names, insurer IK of a card IK, the case number and IK of a case, dispatch
/// paths, the client permissions of the user and a few small list and text tests. Server errors
/// reach the caller; an unknown partner, IK or case gives an empty text or 0.
namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::Variant;

/// Starts the dialog of the object kind ("Krankenhaus", "FallKH", "Protokoll" …, any case) for
/// the key; nothing for a blank key or an unknown kind.
TESSARO_MESSAGELIST_EXPORT void ReferenzDialogÖffnen(
    const QString& art, const QString& schlüssel, const Variant& zusatz = Variant::missing());

/// Loads once per program which partners (hospitals, or insurers for the user area "KK") the
/// user may see, from the session's `BerechtigungMandant`.
TESSARO_MESSAGELIST_EXPORT void MandantenBerechtigungLaden();
/// From the start's thread: MandantenBerechtigungLaden's read asked ahead through `sitzung`, for
/// the user area `nutzerBereich` (the installation value "NutzerBereich").
TESSARO_MESSAGELIST_EXPORT void MandantenBerechtigungVorabLesen(
    const platform::automation::ObjectRef& sitzung, const QString& nutzerBereich);

/// The name of the partner with the key, of the kind "KK", "BS", "KH", "LE", "DAV", "RZ", "KHG"
/// or "KKG"; cached per key and kind.
TESSARO_MESSAGELIST_EXPORT QString PartnerName(const QString& schlüssel, QString& art);
/// The name of an IK from the session's `IKInfo`; empty for a blank IK.
TESSARO_MESSAGELIST_EXPORT QString IKName(const QString& ik);
/// IK + "; " + its name ("<unbekannt>" for an IK without name); empty for a blank IK.
TESSARO_MESSAGELIST_EXPORT QString IKMitName(const QString& ik);
/// Reads the names of the IKs IKMitName does not know yet in one `IKInfo` for all of them; an
/// error, or an answer that does not name each, leaves them to IKMitName's read one by one.
TESSARO_MESSAGELIST_EXPORT void IKNamenVorladen(const QStringList& iks);
/// The names IKName reads for each of the IKs, in their order (empty for a blank IK and for one
/// whose read fails), read in one `IKInfo` for all of them; an error, or an answer that does not
/// name each, reads each IK once with IKName.
TESSARO_MESSAGELIST_EXPORT QStringList IKNamen(const QStringList& iks);
/// From the start's thread: IKNamen's read of those IKs asked ahead through `sitzung`, for the
/// load that shows them.
TESSARO_MESSAGELIST_EXPORT void IKNamenVorabLesen(
    const platform::automation::ObjectRef& sitzung, const QStringList& iks);
/// The insurer IK of an insurance-card IK; the card IK itself when none is known.
TESSARO_MESSAGELIST_EXPORT QString KassenIKZuKartenIK(const QString& kartenIK);
/// The hospital ("KH") or insurer IK of a case.
TESSARO_MESSAGELIST_EXPORT QString FallIK(qint32 fallNummer, const QString& seite);
/// The case number of a message for its procedure.
TESSARO_MESSAGELIST_EXPORT qint32 FallNummerLesen(
    const platform::automation::ObjectRef& nachricht, qint32 nachrichtNummer, const QString& verfahren);
/// The IK of the sending hospital group of a hospital.
TESSARO_MESSAGELIST_EXPORT QString SendendeGruppeIK(const QString& krankenhausIK);
/// The IK when a partner of the other side has it, else the alternative.
TESSARO_MESSAGELIST_EXPORT QString PartnerIKPrüfen(const QString& ik, const QString& alternative);
/// The IK when no partner of the other side has it, else the alternative.
TESSARO_MESSAGELIST_EXPORT QString UnbekannteIK(const QString& ik, const QString& alternative);
/// [Null, [kind, group name, group IK], ["DAV", DAV name, DAV key]] of a partner.
TESSARO_MESSAGELIST_EXPORT Variant VersandwegErmitteln(
    const QString& partnerIK, const QString& gruppenFeld, const QString& davFeld);
/// [Null, ["KHG", group name, group IK], ["RZ", data-centre name, data-centre IK]] of a hospital.
TESSARO_MESSAGELIST_EXPORT Variant KrankenhausVersandweg(const QString& krankenhausIK);

/// "IN (" + the keys of the Mapping in order + ")", "IN (NULL)" for none.
TESSARO_MESSAGELIST_EXPORT QString InListeAusSchlüsseln(const Variant& mapping);
/// True for Empty and for an array whose element 0 is Null or Empty.
TESSARO_MESSAGELIST_EXPORT bool ArrayLeer(const Variant& wert);
TESSARO_MESSAGELIST_EXPORT bool IstKleingeschrieben(const QString& text);
TESSARO_MESSAGELIST_EXPORT bool IstGroßgeschrieben(const QString& text);
/// The number in front of "; " of the selected entry; 0 for none or the first entry. Raises
/// -90000 when the entry holds no number in front of "; ".
TESSARO_MESSAGELIST_EXPORT qint32 ComboNummer(const QComboBox* combo);

} // namespace framework::messagelist::kalVORITesDialogNachrichten
