// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"
#include "platform/automation/variant.h"

namespace platform::automation
{

/// Converts a value to another subtype under the invariant locale, as the platform's
/// VariantChangeType does with locale 127: Empty gives 0, "" or False; Null raises 94; numbers
/// round halves to even into integer subtypes and raise 6 when they do not fit; texts are read
/// with "." as the decimal mark ("&H" and "&O" prefixes included), and a plain decimal text
/// becomes a LongLong or a Currency (four places, halves to even) exactly over the whole range;
/// True is -1.
/// Anything that has no conversion raises 13. The locale-aware conversions of the programs build
/// on this in the basic services.
TESSARO_AUTOMATION_EXPORT Variant coerce(const Variant& value, VarType target);

/// Shorthands for coerce() that unwrap the result.
TESSARO_AUTOMATION_EXPORT qint32 toLong(const Variant& value);
TESSARO_AUTOMATION_EXPORT qint64 toLongLong(const Variant& value);
TESSARO_AUTOMATION_EXPORT double toDouble(const Variant& value);
TESSARO_AUTOMATION_EXPORT bool toBoolean(const Variant& value);
/// The invariant text of a value ("1.5", "True", "12/31/2023 10:00:00"; Null raises 94).
TESSARO_AUTOMATION_EXPORT QString toText(const Variant& value);

/// The invariant text of a double with up to `digits` significant digits, without trailing
/// zeros, in exponent form ("1E+15") outside the fixed range.
TESSARO_AUTOMATION_EXPORT QString formatInvariantNumber(double value, int digits = 15);

} // namespace platform::automation
