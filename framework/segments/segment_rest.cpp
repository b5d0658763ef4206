// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/segments/segment_rest.h"

namespace DBFunctions
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// set() converts to the element type, so a typed text array is completed as well as a Variant
// array; each store checks its index on its own, which gives the partial completion of a short
// segment.

void SegmentarARHRest(SafeArray& segment,
    const QString& g1,
    const QString& g2,
    const QString& g3,
    const QString& g4,
    const QString& g5,
    const QString& g6,
    const QString& g7)
{
    segment.set(52, g1);
    segment.set(53, g2);
    segment.set(54, g3);
    segment.set(55, g4);
    segment.set(56, g5);
    segment.set(57, g6);
    segment.set(58, g7);
}

void SegmentarARHRest(Variant& segment,
    const QString& g1,
    const QString& g2,
    const QString& g3,
    const QString& g4,
    const QString& g5,
    const QString& g6,
    const QString& g7)
{
    SegmentarARHRest(segment.array(), g1, g2, g3, g4, g5, g6, g7);
}

void SegmentqPNEUTRest(SafeArray& segment, const QString& g1)
{
    segment.set(56, g1);
}

void SegmentqPNEUTRest(Variant& segment, const QString& g1)
{
    SegmentqPNEUTRest(segment.array(), g1);
}

void SegmentuBNSRest(SafeArray& segment,
    const QString& g1,
    const QString& g2,
    const QString& g3,
    const QString& g4,
    const QString& g5,
    const QString& g6,
    const QString& g7,
    const QString& g8,
    const QString& g9)
{
    segment.set(52, g1);
    segment.set(53, g2);
    segment.set(54, g3);
    segment.set(55, g4);
    segment.set(56, g5);
    segment.set(57, g6);
    segment.set(58, g7);
    segment.set(59, g8);
    segment.set(60, g9);
}

void SegmentuBNSRest(Variant& segment,
    const QString& g1,
    const QString& g2,
    const QString& g3,
    const QString& g4,
    const QString& g5,
    const QString& g6,
    const QString& g7,
    const QString& g8,
    const QString& g9)
{
    SegmentuBNSRest(segment.array(), g1, g2, g3, g4, g5, g6, g7, g8, g9);
}

} // namespace DBFunctions
