// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/bindung_fhl.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace versand
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// The result is handed on as a list in every case, so a caller can walk it without first asking
// whether there were any bindings.
Variant FhlSegmenteDerBindungen(const Variant& bindungen)
{
    SafeArray ergebnis(1, 0);
    if (!bindungen.isArray())
        return Variant(ergebnis);
    const SafeArray& b = bindungen.asArray();
    for (qint32 i = b.upperBound(); i >= b.lowerBound(); --i) {
        const Variant& bindung = b.at(i);
        if (!bindung.isArray() || bindung.asArray().dimensions() != 1)
            continue;
        const SafeArray& e = bindung.asArray();
        // The bounds are tested before elements 0 and 7 are read: a binding that starts above 0 or
        // ends below 7 is passed over.
        if (e.lowerBound() > 0 || e.upperBound() < 7
            || !platform::automation::toText(e.at(0)).startsWith(QLatin1String("DateiKH")) || !e.at(7).isArray())
            continue;
        const SafeArray& segmente = e.at(7).asArray();
        bool beigetragen = false;
        for (qint32 k = segmente.lowerBound(); k <= segmente.upperBound(); ++k) {
            const Variant& s = segmente.at(k);
            if (s.isString() && s.asString().startsWith(QLatin1String("FHL"))) {
                ergebnis.append(s);
                beigetragen = true;
            }
        }
        // Only a binding that gave at least one segment ends the walk. A "DateiKH" binding whose
        // list holds no "FHL" text is passed over and the one before it is tried.
        if (beigetragen)
            break;
    }
    return Variant(ergebnis);
}

} // namespace versand
