// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/nummern_bedingung.h"

namespace platform::server
{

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
        if (nummern.empty())
            l += QLatin1Char('0');
        return {l + QLatin1Char(')'), {}};
    }
    return {QStringLiteral(" IN ") + jsonListenAuswahl(), {ganzzahlenAlsJsonText(nummern)}};
}

QString ganzzahlenAlsJsonText(const std::vector<qint32>& nummern)
{
    QByteArray json;
    json.reserve(qsizetype(nummern.size()) * 8 + 2);
    json += '[';
    for (qint32 n : nummern) {
        if (json.size() > 1)
            json += ',';
        json += QByteArray::number(n);
    }
    json += ']';
    return QString::fromLatin1(json);
}

} // namespace platform::server
