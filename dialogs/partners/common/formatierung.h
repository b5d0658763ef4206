// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDateTime>
#include <QString>

#include <functional>

/// File-name patterns with placeholders: "$" + name [+ or - offset] [(range) or :range] + "$",
/// "$$" for one "$". A name is a configuration variable, a value the caller hands over or a
/// date word (TAG, MONAT, JAHR, STUNDE, MINUTE, SEKUNDE, WOCHENTAG, WOCHE, AMPM, JAHRESTAG,
/// QUARTAL, ANJAHR, BNJAHR, ANMONAT, EMPTY), all read from one reading of the clock.
namespace kalVORITesFormatierung
{

/// The pattern with every placeholder resolved. `werte` alternates names and values
/// (element 0 a name, element 1 its value, …); texts, whole numbers and dates can be printed.
/// A bad placeholder or an unclosed "$" ends the result with "ERR".
QString Formatieren(const QString& text, const platform::automation::Variant& werte = {});
/// The pattern as a wildcard mask: configuration variables filled in, every other placeholder
/// "*", "$$" "$"; an unclosed "$" ends it with "ERR".
QString MusterAlsMaske(const QString& text);

/// The clock of the date words; the system clock when none is set (tests set a fixed one).
void UhrSetzen(std::function<QDateTime()> uhr);
/// Fills in the configuration variables of a pattern (the client configuration's
/// `pathDefaultEintragen`); nothing is filled in when none is set.
void KonfigurationSetzen(std::function<QString(const QString&)> eintragen);

} // namespace kalVORITesFormatierung
