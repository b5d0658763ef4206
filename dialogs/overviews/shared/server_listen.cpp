// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/shared/server_listen.h"

#include "platform/automation/safe_array.h"

#include <vector>

namespace uebersichten
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Converts between C++ lists and the arrays of the automation interface: `feldliste` packs field
// names into an array counted from 1, `zeilenVon` unpacks an answer.
Variant feldliste(std::initializer_list<const char*> namen)
{
    std::vector<Variant> v;
    for (const char* n : namen)
        v.emplace_back(QString::fromUtf8(n));
    return Variant(SafeArray::of(std::move(v), 1));
}

QList<Variant> zeilenVon(const Variant& antwort)
{
    QList<Variant> l;
    if (!antwort.isArray())
        return l;
    const SafeArray& a = antwort.asArray();
    // Starts at 1 even if the array begins at 0, whose element 0 is then skipped.
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        l << a.at(i);
    return l;
}

} // namespace uebersichten
