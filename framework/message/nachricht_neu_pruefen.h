// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// The single-message check that the dispatch log and the case dialog share: a stored message
/// checked once more by the server's application procedure and pre-check, with its new status.
namespace framework::message::DokumentationDialog
{

using platform::automation::Variant;

/// Checks the stored message `nummer` again. A message in "V", or in "S" unless `statusSPrüfen`
/// is set or (with `statusSZwischenKH`) it went from hospital to hospital, is not checked:
/// `ausgenommen` is set and nothing is written. Otherwise the procedure's check ("Prüfung:Fach")
/// and the pre-check ("Prüfung:Vor") run, and ("Prüfung:Abschluß") the message gets "E" with
/// errors or "C" without, its errors and the check stamp `Geprüft`; a message in "S" with errors
/// stays as it is and counts as left out, as does one the server holds ("G"). With
/// `prüfungÜbergehen` the message gets "C" without errors and the note "Prüfung wurde übergangen!".
/// The status change writes its system note; an "S" message cleared again gets "Erneute Freigabe
/// fürs Abgrenzen/Versenden!". Answers "" when the message was handled, else the step reached +
/// ": " + the error's description; `fehlerListe` holds the errors found (Empty for none).
TESSARO_MESSAGE_EXPORT QString NachrichtNeuPrüfen(qint32 nummer,
    Variant& fehlerListe,
    bool& ausgenommen,
    bool statusSPrüfen = false,
    bool statusSZwischenKH = false,
    bool prüfungÜbergehen = false);

} // namespace framework::message::DokumentationDialog
