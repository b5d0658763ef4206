// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A message's segment array written out as text lines, for tests that compare what a form stored
// or wrote with the lines they expect.

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QStringList>

namespace messagetest
{

/// A segment array as lines "key|tag|element 2|…" in message order; a group opens with "[" and
/// closes with "]".
inline void alsText(const platform::automation::Variant& v, QStringList& zeilen)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    if (!v.isArray())
        return;
    const SafeArray& a = v.asArray();
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray())
            continue;
        const SafeArray& s = e.asArray();
        if (s.size() == 0 || s.at(s.lowerBound()).isNull() || s.at(s.lowerBound()).isEmpty()) {
            zeilen << QStringLiteral("[");
            alsText(e, zeilen);
            zeilen << QStringLiteral("]");
            continue;
        }
        QStringList t;
        for (qint32 k = s.lowerBound(); k <= s.upperBound(); ++k)
            t << platform::automation::toText(s.at(k));
        zeilen << t.join(QLatin1Char('|'));
    }
}

inline QStringList alsText(const platform::automation::Variant& v)
{
    QStringList z;
    alsText(v, z);
    return z;
}

} // namespace messagetest
