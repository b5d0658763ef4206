// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// Small text, number and folder routines that never raise: a failure gives the neutral answer.
namespace framework::base::littleHelpers
{

/// True for a host name and for a dotted address of four numbers from 0 to 255: a text with
/// other than three dots, or with an empty part between them, counts as a host name.
TESSARO_BASE_EXPORT bool IPAdresseGültig(const QString& text);

/// True when the part of the text before the first separator is an address (IPAdresseGültig:
/// a host name or a dotted address) and the rest, without any separator, a whole number
/// (IstLong): "10.1.2.3:4000", "server:4000" with ":"; false when either part is empty.
TESSARO_BASE_EXPORT bool IPAdresseUndPortGültig(const QString& text, const QString& trenner);

/// True for one digit (0-9) or more and nothing else: no sign, blank or other digit of Unicode.
TESSARO_BASE_EXPORT bool NurZiffern(QStringView text);

/// True when the text is a number that rounds to a 16-bit (IstInteger) or 32-bit (IstLong)
/// whole number; "0" is one.
TESSARO_BASE_EXPORT bool IstInteger(const QString& text);
TESSARO_BASE_EXPORT bool IstLong(const QString& text);

/// The trimmed path with a trailing "\"; "" for a blank text.
TESSARO_BASE_EXPORT QString MitBackslash(const QString& pfad);

/// The number of elements of a zero-based one-dimensional array; 0 for anything else.
TESSARO_BASE_EXPORT qint32 AnzahlElemente(const platform::automation::Variant& wert);

/// Today as "YYYYMMDD" (with the year) or "MMDD", followed by the seconds since midnight with
/// their fraction, without the decimal separator.
TESSARO_BASE_EXPORT QString Zeitstempel(bool mitJahr = false);

/// Deletes the file (a path in the programs' form); errors are swallowed.
TESSARO_BASE_EXPORT void DateiLöschen(const QString& pfad);
/// Deletes the plain files directly in the folder, then the folder itself when it is empty.
TESSARO_BASE_EXPORT void OrdnerLeerenUndLöschen(const QString& ordner);

} // namespace framework::base::littleHelpers
