// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// " IN …" of a list of message numbers with the values it binds, for the reads of many
// messages at once.

#include "platform/server/datenbank.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace platform::server
{

struct NummernBedingung
{
    QString sql;
    QVariantList werte;
};

/// Whole numbers as the JSON array text that SQLite's json_each reads: "[1,2,3]".
QString ganzzahlenAlsJsonText(const std::vector<qint32>& nummern);

/// The bracket of an IN list on SQLite whose items come bound as one JSON text.
inline QString jsonListenAuswahl()
{
    return QStringLiteral("(SELECT value FROM json_each(?))");
}

/// SQLite takes the list as one bound JSON text: thousands of numbers written into the statement
/// cost more to parse and compile than the query takes to run. PostgreSQL gets them written out.
NummernBedingung imListe(const Datenbank& db, const std::vector<qint32>& nummern);

} // namespace platform::server
