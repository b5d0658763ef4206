// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>

/// What the programs that write or start standing orders share: the line arrays of the
/// standing-order record and starting an order now by its identification.
namespace Dauerauftrag
{

/// A multi-line text as a line array: element 0 unused, the lines from 1. The text is cut at
/// every CR LF (a lone LF counts as one); a line end at the very end gives no empty last line,
/// an empty line in the middle an empty element; an empty text gives element 0 alone.
platform::automation::Variant ZeilenAusText(const QString& text);
/// Elements 1 to n of a line array joined by CR LF; anything else gives the empty text.
QString ZeilenAlsText(const platform::automation::Variant& zeilen);

/// A point in time as the user's date-and-time text: "dd.MM.yyyy HH:mm:ss", the date alone at
/// midnight, the time alone ("00:00:00" for the value 0) without a date part; empty for no date.
QString ZeitpunktText(const platform::automation::Variant& wert);

/// Reads the standing order `objekt` stands on through `DauerauftragLesen`: the record's fields
/// "Nummer" to "Eingeplant" and then `weitere`, each answered by reference.
platform::automation::Args DatensatzLesen(
    const platform::automation::ObjectRef& objekt, std::initializer_list<const char*> weitere);
/// The value answered for the named argument `name` of `a`; empty when there is none.
platform::automation::Variant Wert(const platform::automation::Args& a, const char* name);

/// Starts the standing order whose `Kennung` equals the text now: reads its number; when there is
/// one, opens it, calls `JetztStarten`, closes it, shows "Dauerauftrag '" + Kennung + "' wurde
/// eingeplant!" and answers True; answers False without a message when there is none. Server
/// errors reach the caller.
bool DauerauftragJetztStarten(const QString& kennung);

} // namespace Dauerauftrag
