// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/segments/segments_export.h"
#include "platform/automation/safe_array.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace framework::segments
{

/// One segment layout of the module DBFunctions, as segment_layouts.tsv gives it.
struct SegmentLayout
{
    const char16_t* key;
    const char16_t* tag;
    /// Elements of the segment, indexes 0 to elementCount - 1.
    qint32 elementCount;
    /// The element of each argument, in argument order; -1 for an argument taken and not stored.
    std::span<const qint8> positions;
    /// The layout's named builder, called with positions.size() texts.
    platform::automation::SafeArray (*build)(const QString* arguments);

    qsizetype argumentCount() const { return qsizetype(positions.size()); }
};

/// Every layout, in key order.
TESSARO_SEGMENTS_EXPORT std::span<const SegmentLayout> segmentLayouts();
/// The layout of a structure key (compared exactly, case included), or nullptr.
TESSARO_SEGMENTS_EXPORT const SegmentLayout* findSegmentLayout(QStringView key);

} // namespace framework::segments

namespace DBFunctions
{

/// Builds the segment of structure key `key` with its named builder, for code that builds by
/// table: `SegmentBauen("KSA1", {a, b, c, d})` equals `SegmentKSA1(a, b, c, d)`.
/// Raises 438 when no builder has that key and 450 when the number of texts is not the
/// builder's.
TESSARO_SEGMENTS_EXPORT platform::automation::SafeArray SegmentBauen(const QString& key, const QStringList& arguments);

} // namespace DBFunctions
