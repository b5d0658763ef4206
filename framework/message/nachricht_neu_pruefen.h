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
/// `ausgenommen` is set and nothing is written. Otherwise the procedure's check ("Prüfung:Fach",
/// which may change the segments and the variant) and the pre-check ("Prüfung:Vor") run, and
/// ("Prüfung:Abschluß") the message gets "G" when the server holds it (left out), "E" with
/// errors or "C" without; a message in "S" with errors stays as it is and counts as left out.
/// With `prüfungÜbergehen` the message gets "C" without errors and the note "Prüfung wurde
/// übergangen!". Written are the variant, the status, the check stamp `Geprüft`, the checked
/// segments and the errors; the system note gets the differences the procedure made ("D.Fach"),
/// those of the stored form ("D.Speichern"), an "S" message cleared again "Erneute Freigabe fürs
/// Abgrenzen/Versenden!", the change of the errors ("D.FehlerTS") and the status change. Answers
/// "" when the message was handled, else the step reached + ": " + the error's description;
/// `fehlerListe` holds the errors found (Empty for none). `übergangen`, when given, tells whether
/// the override cleared errors the check had found. With `statusSBehalten` a cut-off "S" message
/// found without errors stays "S" (a re-check alone releases nothing for another cut-off).
/// The result is written against the change stamp read with the message: a message another
/// user saved meanwhile is not written: it counts as left out, and the answer is
/// "Prüfung:Abschluß: " + the server's text that it was changed meanwhile.
TESSARO_MESSAGE_EXPORT QString NachrichtNeuPrüfen(qint32 nummer,
    Variant& fehlerListe,
    bool& ausgenommen,
    bool statusSPrüfen = false,
    bool statusSZwischenKH = false,
    bool prüfungÜbergehen = false,
    bool* übergangen = nullptr,
    bool statusSBehalten = false);

} // namespace framework::message::DokumentationDialog
