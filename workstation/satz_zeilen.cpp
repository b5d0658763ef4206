// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/satz_zeilen.h"

using platform::automation::SafeArray;
using platform::automation::Variant;

std::vector<std::vector<Variant>> satzZeilen(const Variant& antwort)
{
    std::vector<std::vector<Variant>> z;
    if (!antwort.isArray())
        return z;
    const SafeArray& a = antwort.asArray();
    if (a.dimensions() == 2) {
        for (qint32 r = a.lowerBound(2); r <= a.upperBound(2); ++r) {
            std::vector<Variant> zeile;
            for (qint32 f = a.lowerBound(1); f <= a.upperBound(1); ++f)
                zeile.push_back(a.at(f, r));
            z.push_back(zeile);
        }
        return z;
    }
    if (a.dimensions() != 1)
        return z;
    for (qint32 r = a.lowerBound(); r <= a.upperBound(); ++r) {
        const Variant& zeile = a.at(r);
        if (!zeile.isArray())
            continue;
        std::vector<Variant> werte;
        const SafeArray& za = zeile.asArray();
        for (qint32 f = za.lowerBound(); f <= za.upperBound(); ++f)
            werte.push_back(za.at(f));
        z.push_back(werte);
    }
    return z;
}
