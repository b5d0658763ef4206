// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/satz_zeilen.h"

#include "platform/automation/safe_array.h"

#include <algorithm>

namespace workstation
{

using platform::automation::SafeArray;
using platform::automation::Variant;

Variant feldListe(std::initializer_list<const char*> namen)
{
    // Two names "A" and "B" give three elements: Missing, "A", "B".
    std::vector<Variant> v {Variant::missing()};
    for (const char* n : namen)
        v.emplace_back(QString::fromUtf8(n));
    return Variant(SafeArray::of(v));
}

std::vector<Variant> satzFelder(const Variant& antwort)
{
    std::vector<Variant> felder;
    if (!antwort.isArray() || antwort.asArray().dimensions() != 1)
        return felder;
    const SafeArray& a = antwort.asArray();
    // Starting at 1 or later skips the placeholder. An array that ends at 0 yields no fields.
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        felder.push_back(a.at(i));
    return felder;
}

std::vector<std::vector<Variant>> satzZeilen(const Variant& antwort)
{
    std::vector<std::vector<Variant>> z;
    if (!antwort.isArray())
        return z;
    const SafeArray& a = antwort.asArray();
    if (a.dimensions() == 2) {
        for (qint32 r = a.lowerBound(2); r <= a.upperBound(2); ++r) {
            std::vector<Variant> zeile;
            // The first dimension counts fields, the second rows. The copied row is indexed from 0
            // whatever the array's lower bounds are.
            for (qint32 f = a.lowerBound(1); f <= a.upperBound(1); ++f)
                zeile.push_back(a.at(f, r));
            z.push_back(zeile);
        }
        return z;
    }
    if (a.dimensions() != 1)
        return z;
    // Elements that are not arrays are passed over, so a result index need not equal the server's
    // element number minus one. A row array without values still adds an empty row.
    for (qint32 r = std::max(a.lowerBound(), 1); r <= a.upperBound(); ++r)
        if (a.at(r).isArray())
            z.push_back(satzFelder(a.at(r)));
    return z;
}

} // namespace workstation
