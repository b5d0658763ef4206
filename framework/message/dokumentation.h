// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// The documentation of a message dialog: snapshots of the message's text form while the user
/// works on it, and history notes in the message's system note when it is saved (the user's
/// changes, changes of the server's error list, status changes, and what the server changed
/// while storing).
namespace framework::message::DokumentationDialogNachricht
{

/// Called by `ObjektLesen` right after `NachrichtLesen`.
TESSARO_MESSAGE_EXPORT void DokumentationNachLesen();
/// Called by `ObjektLesen` right after `FormfelderFüllen`: the snapshot "N.Laden".
TESSARO_MESSAGE_EXPORT void DokumentationNachFüllen();
TESSARO_MESSAGE_EXPORT void SchnappschussHinzufügen(const QString& label, const QString& textForm);
/// Called by `ObjektSchreiben` before `NachrichtSchreiben`, after the segments are set.
TESSARO_MESSAGE_EXPORT void DokumentationBeimSchreiben();
TESSARO_MESSAGE_EXPORT void FehlerTSTextKorrekt(const platform::automation::Variant& fehlerListe);
TESSARO_MESSAGE_EXPORT void BindungenLaden();
TESSARO_MESSAGE_EXPORT void WartungFehlerMelden(const QString& beschreibung, const QString& titel);

/// The status remembered at reading (logical delete sets it to "L").
TESSARO_MESSAGE_EXPORT void StatusBeimLesenSetzen(const QString& status);
/// The documentation collected since the last load (for the text views and tests).
TESSARO_MESSAGE_EXPORT QString Dokumentation();
TESSARO_MESSAGE_EXPORT void ZustandZurücksetzen();

} // namespace framework::message::DokumentationDialogNachricht
