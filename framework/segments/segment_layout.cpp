// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/segments/segment_layout.h"

#include "platform/automation/automation_error.h"

#include <algorithm>

namespace framework::segments
{

// Written by generate_segments.py into segment_layout_table.cpp.
extern const SegmentLayout segmentLayoutTable[];
// The table is declared without a size, so its length has to come from this separate symbol.
extern const qsizetype segmentLayoutCount;

// Returns a view of the table without copying its entries.
std::span<const SegmentLayout> segmentLayouts()
{
    return {segmentLayoutTable, size_t(segmentLayoutCount)};
}

const SegmentLayout* findSegmentLayout(QStringView key)
{
    // The table is sorted by the keys' UTF-16 code units, which for these ASCII keys is byte order.
    const auto all = segmentLayouts();
    // Finds the first entry not below the key by halving the range, which requires the table to
    // stay sorted by this same comparison.
    const auto it = std::lower_bound(all.begin(), all.end(), key, [](const SegmentLayout& layout, QStringView k) {
        return QStringView(layout.key).compare(k, Qt::CaseSensitive) < 0;
    });
    // The entry found may be a larger key, so equality is checked too, after the end test that
    // keeps the iterator from being dereferenced there.
    if (it == all.end() || QStringView(it->key) != key)
        return nullptr;
    return &*it;
}

} // namespace framework::segments

namespace DBFunctions
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
namespace RuntimeError = platform::automation::RuntimeError;

SafeArray SegmentBauen(const QString& key, const QStringList& arguments)
{
    const auto* layout = framework::segments::findSegmentLayout(key);
    if (!layout)
        throw AutomationError::runtime(RuntimeError::MemberNotFound, QStringLiteral("DBFunctions"));
    // Must precede the build call: the builder gets a bare pointer without a length.
    if (arguments.size() != layout->argumentCount())
        throw AutomationError::runtime(RuntimeError::WrongArgumentCount, QStringLiteral("DBFunctions"));
    return layout->build(arguments.constData());
}

} // namespace DBFunctions
