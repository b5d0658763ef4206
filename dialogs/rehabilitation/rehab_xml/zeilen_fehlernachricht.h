// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The error message of the procedure (rehab_msg_feh): its rows, the rules of its form and the
// texts it derives from a message.

#include "dialogs/rehabilitation/rehab_xml/segment_zeilen.h"

namespace rehax
{

const DialogZeilen& FEHZeilen();
FormularRegeln FEHFormularRegeln();

/// The text between the first "<tag>" and the "</tag>" after it; "" without either.
QString XMLElementLesen(const QString& tag, const QString& text);
/// The creation date of an XML document as the error message shows it: "<leer>" without a
/// document, the date of "kod:Erstellungsdatum_Uhrzeit" as "dd.MM.yyyy hh:mm:ss", else
/// "<unbekannt>".
QString FDKErstellungsdatum(const QString& dokument);
/// What the error message refers to: "Quittung" (" (KTS)" for the level "P") or "Fehler", ": "
/// and the description of the referenced business case.
QString FEHInfoText(const QString& levelQuittung, const QString& geschäftsvorfall);

} // namespace rehax
