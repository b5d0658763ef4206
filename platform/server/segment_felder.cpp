// SPDX-License-Identifier: GPL-3.0-or-later
// The column list of a segment table as the message comparison reads it: one name per segment
// element, so that column i names element i − 1 (column 1 the structure key, column 2 the tag,
// then the fields in element order). Where several segment types share a table, the fields of
// its longest variant name the positions.
#include "platform/automation/safe_array.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/session_intern.h"
#include "platform/server/struktur_katalog.h"

#include <algorithm>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

Variant segmentTabellenFelder(const Klasse& tabelle)
{
    // The names compared as the schema compares them; plain ASCII names, which all of the
    // catalogue's are, without building both keys per variant (thousands per call).
    const auto ascii = [](const QString& t) {
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() < 0x80; });
    };
    const bool zielAscii = ascii(tabelle.tabelle);
    const QString ziel = Schema::schlüssel(tabelle.tabelle);
    const auto gleich = [&](const QString& t) {
        return zielAscii && ascii(t) ? t.compare(tabelle.tabelle, Qt::CaseInsensitive) == 0
                                     : Schema::schlüssel(t) == ziel;
    };
    const KatalogSegmentVariante* längste = nullptr;
    for (const KatalogSegmentVariante& v : StrukturKatalog::instanz().segmentVarianten())
        if ((!längste || v.elemente > längste->elemente) && gleich(v.tabelle))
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
