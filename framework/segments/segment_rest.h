// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/segments/segments_export.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QString>

/// The completion routines of the three builders that take 50 texts, the most a builder takes.
/// Each stores its texts, in order, in the elements its builder left for it and touches no other
/// element. Called on the segment the builder of the same key returned, after the builder.
///
/// The stores run in ascending element order. On a segment too short for them the first store
/// that does not fit raises error 9 "Index außerhalb des gültigen Bereichs", and the elements
/// stored before it keep their new values. A Variant that holds no array raises error 13.
namespace DBFunctions
{

/// "arARH": g1 … g7 into elements 52 … 58 of its 59.
TESSARO_SEGMENTS_EXPORT void SegmentarARHRest(platform::automation::SafeArray& segment,
    const QString& g1,
    const QString& g2,
    const QString& g3,
    const QString& g4,
    const QString& g5,
    const QString& g6,
    const QString& g7);
TESSARO_SEGMENTS_EXPORT void SegmentarARHRest(platform::automation::Variant& segment,
    const QString& g1,
    const QString& g2,
    const QString& g3,
    const QString& g4,
    const QString& g5,
    const QString& g6,
    const QString& g7);

/// "qPNEUT": g1 into element 56 of its 57.
TESSARO_SEGMENTS_EXPORT void SegmentqPNEUTRest(platform::automation::SafeArray& segment, const QString& g1);
TESSARO_SEGMENTS_EXPORT void SegmentqPNEUTRest(platform::automation::Variant& segment, const QString& g1);

/// "uBNS": g1 … g9 into elements 52 … 60 of its 61.
TESSARO_SEGMENTS_EXPORT void SegmentuBNSRest(platform::automation::SafeArray& segment,
    const QString& g1,
    const QString& g2,
    const QString& g3,
    const QString& g4,
    const QString& g5,
    const QString& g6,
    const QString& g7,
    const QString& g8,
    const QString& g9);
TESSARO_SEGMENTS_EXPORT void SegmentuBNSRest(platform::automation::Variant& segment,
    const QString& g1,
    const QString& g2,
    const QString& g3,
    const QString& g4,
    const QString& g5,
    const QString& g6,
    const QString& g7,
    const QString& g8,
    const QString& g9);

} // namespace DBFunctions
