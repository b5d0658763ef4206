// SPDX-License-Identifier: GPL-3.0-or-later
// The column list of a segment table as the message comparison reads it: one name per segment
// element, so that column i names element i − 1 (column 1 the structure key, column 2 the tag,
// then the fields in element order). Where several segment types share a table, the fields of
// its longest variant name the positions.
#include "platform/automation/safe_array.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/session_intern.h"
#include "platform/server/struktur_katalog.h"

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

Variant segmentTabellenFelder(const Klasse& tabelle)
{
    const KatalogSegmentVariante* längste = nullptr;
    for (const KatalogSegmentVariante& v : StrukturKatalog::instanz().segmentVarianten())
        if (Schema::schlüssel(v.tabelle) == Schema::schlüssel(tabelle.tabelle)
            && (!längste || v.elemente > längste->elemente))
            längste = &v;
    QStringList namen {QStringLiteral("Strukturschlüssel"), QStringLiteral("Segmentkennung")};
    if (längste)
        for (const KatalogFeld& f : längste->felder)
            namen << f.spalte;
    SafeArray a = intern::liste(qint32(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i)
        a(qint32(i + 1)) = Variant(namen[i]);
    return a;
}

} // namespace platform::server
