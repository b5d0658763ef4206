// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

namespace versand
{

/// The FHL segments of a message's bound hospital file: the bindings are walked from the last
/// to the first; the first binding whose element 0 begins with "DateiKH" and whose element 7 is
/// a non-empty list gives its elements that begin with "FHL". A 1-based list, empty for none.
platform::automation::Variant FhlSegmenteDerBindungen(const platform::automation::Variant& bindungen);

} // namespace versand
