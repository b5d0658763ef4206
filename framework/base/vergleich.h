// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/variant.h"

#include <optional>

namespace framework::base
{
/// The programs' comparison of two values, as they compare server answers with 0 and "":
/// Empty equals 0 and ""; Null equals nothing (not even Null); a numeric text against a
/// number compares as numbers, any other text against a number is unequal; Boolean True is -1;
/// texts compare by their code units, or without case with `textVergleich` (compareText);
/// dates compare as their date numbers; objects are equal when they are the same object.
/// Answers -1, 0 or 1, or nullopt when either side is Null (the comparison is Null) or the
/// values cannot be compared (arrays, objects against other values).
TESSARO_BASE_EXPORT std::optional<int> Vergleichen(
    const platform::automation::Variant& a, const platform::automation::Variant& b, bool textVergleich = false);

/// True when the values compare equal; Null is never equal.
TESSARO_BASE_EXPORT bool WertGleich(
    const platform::automation::Variant& a, const platform::automation::Variant& b, bool textVergleich = false);

} // namespace framework::base
