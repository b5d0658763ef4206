// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/mapping.h"
#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// The module state of the message list, one set per program: the row memory of each list, the
/// note state of the message a dialog prepared, and the client permissions.
namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::Variant;

/// Per list index (slot 0 …) an array from 1 with one entry per row of the last filling: the
/// message number, a hospital number, and whether the user may see the message.
TESSARO_MESSAGELIST_EXPORT extern Variant ListenNummern;
TESSARO_MESSAGELIST_EXPORT extern Variant ListenKrankenhäuser;
TESSARO_MESSAGELIST_EXPORT extern Variant ListenBerechtigungen;

/// The note state of one message, set by the dialog before it shows the note frame.
TESSARO_MESSAGELIST_EXPORT extern qint32 HinweisNachrichtNummer;
TESSARO_MESSAGELIST_EXPORT extern qint16 HinweisBearbeitungsStatus;
TESSARO_MESSAGELIST_EXPORT extern qint32 HinweisTextNummer;
/// The system-note text number of the message last given a system note by a list action.
TESSARO_MESSAGELIST_EXPORT extern qint32 SystemHinweisNummer;

/// Partner number (text) → [unused, permitted, IK]; "ALL" → [unused, all permitted, ""];
/// default [Null]. Built once by `MandantenBerechtigungLaden`.
TESSARO_MESSAGELIST_EXPORT framework::base::Mapping& MandantenBerechtigungen();
/// The IKs of the permitted partners as SQL list: "('…', '…')", or "('KeineBerechtigung')".
TESSARO_MESSAGELIST_EXPORT extern QString MandantenIKListe;
TESSARO_MESSAGELIST_EXPORT extern QString& BerechtigungsINListe;

/// Forgets every cache and state of the module (a new program, in tests).
TESSARO_MESSAGELIST_EXPORT void ZustandZurücksetzen();

} // namespace framework::messagelist::kalVORITesDialogNachrichten
