// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/klassen_alias.h"

#include <array>
#include <utility>

namespace platform::server
{

namespace
{

/// (type name, class name)
const std::array<std::pair<const char*, const char*>, 1> Aliase {{
    {"SegmentGruppenTypVar", "SegmentGruppenTypVariante"},
}};

} // namespace

// Compares without case, so "segmentgruppentypvar" gives "SegmentGruppenTypVariante". A name that
// is no alias comes back exactly as the caller wrote it, not in the spelling of the schema.
QString klasseZumTyp(const QString& typName)
{
    for (const auto& [typ, klasse] : Aliase)
        if (typName.compare(QLatin1String(typ), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(klasse);
    return typName;
}

// Looks the same table up the other way round, also without case.
QString typZurKlasse(const QString& klassenName)
{
    for (const auto& [typ, klasse] : Aliase)
        if (klassenName.compare(QLatin1String(klasse), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(typ);
    return klassenName;
}

} // namespace platform::server
