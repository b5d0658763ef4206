// SPDX-License-Identifier: GPL-3.0-or-later
// The indexes a data file gets at the start, also one of an earlier version.
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>
#include <QStringList>

#include <string>

namespace
{

using namespace platform::server;
using servertest::Backend;

using Indizes = servertest::ServerTest;

/// The names of the table's own indexes (not PostgreSQL's of the primary key), sorted, one a line.
std::string indizesDerZuordnung()
{
    Datenbank& db = Server::instanz().db();
    QSqlQuery q = db.ausführen(db.dialekt() == Dialekt::SQLite
            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?")
            : QStringLiteral("SELECT indexname FROM pg_indexes WHERE tablename = ?"),
        {QStringLiteral("NachrichtenZuordnung")});
    QStringList namen;
    while (q.next())
        if (q.value(0).toString().startsWith(QLatin1String("i_")))
            namen << q.value(0).toString();
    namen.sort();
    return namen.join(u'\n').toStdString();
}

TEST_P(Indizes, DateienDerNachrichtenAusDemIndexAllein)
{
    const std::string erwartet = "i_NachrichtenZuordnung_DateiNr\ni_NachrichtenZuordnung_Nachricht_DateiNr";
    EXPECT_EQ(indizesDerZuordnung(), erwartet);

    // A data file of an earlier version with the index on the message alone gets the new one
    // in its place.
    Datenbank& db = Server::instanz().db();
    db.ausführen(QStringLiteral("DROP INDEX \"i_NachrichtenZuordnung_Nachricht_DateiNr\""));
    db.ausführen(QStringLiteral(
        "CREATE INDEX \"i_NachrichtenZuordnung_Nachricht\" ON \"NachrichtenZuordnung\" (\"Nachricht\")"));
    db.schemaAnlegen();
    EXPECT_EQ(indizesDerZuordnung(), erwartet);

    // The files of a case's messages come from the index without the table's rows.
    if (db.dialekt() == Dialekt::SQLite) {
        QSqlQuery plan = db.ausführen(QStringLiteral("EXPLAIN QUERY PLAN SELECT \"Nachricht\", \"DateiNr\" FROM "
                                                     "\"NachrichtenZuordnung\" WHERE \"Nachricht\" IN (1, 2, 3)"));
        QStringList schritte;
        while (plan.next())
            schritte << plan.value(3).toString();
        EXPECT_TRUE(
            schritte.join(u'\n').contains(QStringLiteral("COVERING INDEX i_NachrichtenZuordnung_Nachricht_DateiNr")))
            << schritte.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backends, Indizes, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
