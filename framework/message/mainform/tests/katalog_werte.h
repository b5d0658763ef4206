// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values of a stored message's segments, each with the catalogue field it stands in: what the
// save audits of the message forms read, count and change.

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/struktur_katalog.h"

#include <QLatin1Char>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

namespace messagetest
{

/// One value of a stored segment and where it stands.
struct KatalogWert
{
    const platform::server::KatalogSegmentVariante& variante;
    const platform::server::KatalogFeld& feld;
    /// The element's value as text.
    QString wert;
    /// Tag and position ("NAD:7"), as the audits' exemptions name an element.
    QString name() const { return variante.tag + QLatin1Char(':') + QString::number(feld.position); }
};

/// Answers the new value of the element, or nothing to leave it as it is.
using KatalogWertÄndern = std::function<std::optional<QString>(const KatalogWert&)>;

/// Calls `jeWert` for every element of the segments (element 0: a structure key) that the
/// catalogue names a field for, groups (arrays without a known structure key) included, in the
/// order they are stored, and puts the value it answers into the element.
inline void katalogWerteGehen(platform::automation::SafeArray& segmente, const KatalogWertÄndern& jeWert)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    for (qint32 i = std::max(segmente.lowerBound(), 0); i <= segmente.upperBound(); ++i) {
        if (!segmente.at(i).isArray())
            continue;
        SafeArray s = segmente.at(i).asArray();
        const auto* v = s.upperBound() >= 0 && s.at(0).isString()
            ? platform::server::StrukturKatalog::instanz().variante(s.at(0).asString())
            : nullptr;
        if (!v) {
            katalogWerteGehen(s, jeWert);
            segmente.set(i, Variant(s));
            continue;
        }
        for (const auto& f : v->felder) {
            if (f.position > s.upperBound())
                continue;
            if (const std::optional<QString> neu
                = jeWert(KatalogWert {*v, f, platform::automation::toText(s.at(f.position))}))
                s.set(f.position, Variant(*neu));
        }
        segmente.set(i, Variant(s));
    }
}

} // namespace messagetest
