// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/nummern_bedingung.h"

#include <charconv>

namespace platform::server
{

// Builds an IN condition as a pair of SQL text and bind values that belong together. Numbers
// written out leave the values empty, while the SQLite form has one placeholder, filled by the
// text from ganzzahlenAlsJsonText().
NummernBedingung imListe(const Datenbank& db, const std::vector<qint32>& nummern)
{
    if (db.dialekt() != Dialekt::SQLite) {
        QString l;
        l.reserve(qsizetype(nummern.size()) * 8 + 6);
        l += QStringLiteral(" IN (");
        for (size_t i = 0; i < nummern.size(); ++i) {
            if (i > 0)
                l += QStringLiteral(", ");
            l += QString::number(nummern[i]);
        }
        // " IN ()" is a syntax error in PostgreSQL, so an empty list still gets one item.
        if (nummern.empty())
            l += QLatin1Char('0');
        return {l + QLatin1Char(')'), {}};
    }
    return {QStringLiteral(" IN ") + jsonListenAuswahl(), {ganzzahlenAlsJsonText(nummern)}};
}

QString ganzzahlenAlsJsonText(const std::vector<qint32>& nummern)
{
    // Written straight into the text's characters: a number is at most 11 characters and a comma.
    QString json(qsizetype(nummern.size()) * 12 + 2, Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(json.data());
    char16_t* p = z;
    *p++ = u'[';
    // The longest value, "-2147483648", has 11 characters, so to_chars always has room.
    char ziffern[12];
    for (size_t i = 0; i < nummern.size(); ++i) {
        if (i > 0)
            *p++ = u',';
        const auto [ende, _] = std::to_chars(ziffern, ziffern + sizeof ziffern, nummern[i]);
        for (const char* c = ziffern; c != ende; ++c)
            *p++ = char16_t(*c);
    }
    *p++ = u']';
    // Cuts the reserve down to what was written: {1, 2, 3} reserves 38 characters and uses 7.
    json.truncate(p - z);
    return json;
}

} // namespace platform::server
