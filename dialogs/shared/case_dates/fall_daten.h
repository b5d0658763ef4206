// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

/// Date and text helpers of the case data, shared by the case dialogs, the file statistics and
/// the cost management: the typed date forms "JJJJMMTT" and "JJMM", the eight-digit date texts
/// of the case fields, the names of invoice kinds and the message rows of a case. No state.
namespace kalVORIFall
{

using platform::automation::Variant;

/// Whether `text` is a date of the form `format`:
/// - "JJJJMMTT": eight digits of a real date; with `nullTagErlaubt` passed (not Empty) a year
///   followed by "0000" (month and day unknown) counts as well;
/// - "JJMM": four digits with a month 01 … 12 (the year is not tested);
/// - any other form: always true.
bool DatumGültig(const QString& text, const QString& format, const Variant& nullTagErlaubt = Variant());

/// The date as "yyyymmdd"; "" for the zero date (and for a value that is no date).
QString DatumAlsText(const Variant& datum);

/// "yyyymmdd" as a date value; the zero date when the text is no date.
Variant DatumAusText(const QString& text);

/// The name of an invoice kind by the second character of its code ("02" → "Schlußrechnung");
/// "Rechnungsart '<code>'" for an unknown or too short code.
QString RechnungsartText(const QString& code);

/// The messages of a hospital case: rows ("NachrichtenTypVariante", "NachrichtStatus",
/// "Nummer", "TestNachricht"). Server errors go to the caller.
Variant NachrichtenDesFalls(qint32 fallNr);
/// The message numbers of an insurer case: rows ("Nummer"). Server errors go to the caller.
Variant NachrichtenDesFallsKK(qint32 fallNrKK);

/// Empty, whatever is passed: the file statistics' stand-in value of a column it leaves open.
inline Variant LeererWert(const Variant& = Variant())
{
    return Variant();
}

} // namespace kalVORIFall
