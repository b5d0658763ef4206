// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>

#include <functional>

class QWidget;

/// The certificate tab of the partner dialogs and the trust-centre dialog. It keeps no form of
/// its own: it works on the host main form's controls by their names (`txtZertifikat`,
/// `cmdZertifikat`, `comTrustCenter`, `txtSchlüsselStatus`, `shpGültigerSchlüssel`,
/// `lblZertifikat_11` …) and is driven by the host's hooks. One state per program.
namespace kalVORITesZertifikat
{

using platform::automation::Variant;

/// The certificate list last shown, Null for none.
const Variant& Zertifikate();
bool NurAnzeige();
bool DateiAuswahlOffen();

/// Once at dialog start: the host form, display-only or with the request part.
void DialogStarten(QWidget* host, bool nurAnzeige);
/// The reads of `DialogStarten` and of `runden` calls of `Initialisieren` with the same
/// `nurAnzeige`, asked on the start's thread through the session made there (framework/dialog
/// StartFrageEintragen), so that the form's start gets their answers: the trust centres' list
/// and the key format's switch dates, both for the request part only. With `listeSchließen`
/// false the list's close is left to DialogStarten: its opening and its list are asked as one
/// chain, whose list is handed only right after its opening.
void DialogStartenVorabFragen(
    const platform::automation::ObjectRef& sitzung, bool nurAnzeige, int runden, bool listeSchließen = true);
/// The reads of `ZertifikatFüllen` with the request part for the partner of `ik` (as the host's
/// "txtKennung" holds it then), asked on the start's thread: the two certificate objects it
/// creates, and the opening of the partner's certificates and their rows (their close is left to
/// the form).
void StatusVorabFragen(const platform::automation::ObjectRef& sitzung, const QString& ik);
/// The host's `cmdSchlüsselDateiBestimmen`: shows its file chooser for a key file.
void SchlüsselDateiBestimmenSetzen(std::function<void()> bestimmen);
void Initialisieren();
/// Shows a read record's certificates (rows 1 … n, elements 1 … 21) and, when given, its
/// request part `Verschlüsselung`.
void ZertifikatFüllen(const Variant& liste, const Variant& teil = Variant::missing());
/// The request part to store; Empty in display-only mode.
Variant ZertifikatAuslesen(const Variant& basis = Variant::missing());
void Öffnen();
void Schließen(const Variant& flag = Variant::missing());
void SchlüsselParameterVorbelegen();
/// Shows the certificate list `frmZertifikat` on the certificates shown.
void ZertifikatAnzeigen();

/// The parameter frame "Parameter".
void ParameterAnzeigen();
void ParameterVerbergen();
void ParameterÜbernehmen();
void LaufzeitWählen(int index);
void TrustcenterWählen(int index);
void TrustcenterÜbernehmen(int index);
void SicherheitsTypText(const QString& kennung);
/// Rewrites umlauts, "ß", "&" and quotes in the name, street, city and contact.
QString Transliterieren(const QString& text);

/// The key actions: each schedules its job on the dialog object for the selected partner.
void SchlüsselBeantragen();
void SchlüsselAbholen();
void CoCoNetSchlüsselÜbernehmen();
void SchlüsselDateiWählen();
void SchlüsselAusDateiEinlesen();
/// Binds the host form's buttons `cmdZertifikat`, `cmdSchlüsselBeantragen`, `cmdSchlüsselAbholen`,
/// `cmdSchlüsselAusDateiEinlesen` and `cmdCoCoNetÜbernehmen` to the list and the key actions.
void KnöpfeVerbinden(QWidget* host);
/// The request watch of the host's timer `timZert` (10 s; the data-centre dialog binds it): it is
/// armed by a scheduled "Beantragen" and bound to that partner and trust centre. A tick reads the
/// request file from the server's file directory; once it holds a request, it is kept in the
/// user's private folder, a mail file to the trust centre with the request attached is opened
/// in the desktop's mail program, the request is shown and the watch ends.
void ZertifikatsantragMailen();
bool AntragsWacheAktiv();
/// Where request files and mail files are kept: a folder of the user's own (mode 0700).
QString AntragsOrdner();
/// The request file's name for a partner entry ("IK; Name") and a trust centre's code.
QString AntragsDateiName(const QString& kennungEintrag, const QString& trustCenter);

/// The partner's key: the selected `comKennung` entry up to ";", trimmed, upper case.
QString PartnerSchlüssel();

/// Back to the state of a new program (tests).
void Zurücksetzen();

} // namespace kalVORITesZertifikat
