// SPDX-License-Identifier: GPL-3.0-or-later
// The indexes a data file gets at the start, also one of an earlier version.
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>
#include <QStringList>

#include <string>
#include <vector>

namespace
{

using namespace platform::server;
using servertest::Backend;

using Indizes = servertest::ServerTest;

/// The names of the table's own indexes (not PostgreSQL's of the primary key), sorted, one a line.
std::string indizesDerTabelle(const QString& tabelle)
{
    Datenbank& db = Server::instanz().db();
    QSqlQuery q = db.ausführen(db.dialekt() == Dialekt::SQLite
            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?")
            : QStringLiteral("SELECT indexname FROM pg_indexes WHERE tablename = ?"),
        {tabelle});
    QStringList namen;
    while (q.next())
        if (q.value(0).toString().startsWith(QLatin1String("i_")))
            namen << q.value(0).toString();
    namen.sort();
    return namen.join(u'\n').toStdString();
}

std::string indizesDerZuordnung()
{
    return indizesDerTabelle(QStringLiteral("NachrichtenZuordnung"));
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

TEST_P(Indizes, DerKassenfallEinerNachrichtNachSeinerNummerAlsText)
{
    // A data file of an earlier version gets the index on the insurer case's number as text.
    Datenbank& db = Server::instanz().db();
    db.ausführen(QStringLiteral("DROP INDEX IF EXISTS \"i_FallKK_Nummer_text\""));
    db.schemaAnlegen();
    EXPECT_NE(indizesDerTabelle(QStringLiteral("FallKK")).find("i_FallKK_Nummer_text"), std::string::npos);

    // The one-message check of a clerk limited to the first insurer answers as the list form for a
    // message of his insurer's case, of another insurer's case, naming a text that is no number
    // and naming none.
    const QStringList kassenIKs {QStringLiteral("109999901"), QStringLiteral("109999902")};
    std::vector<qint32> kassen, kassenfälle;
    for (const QString& ik : kassenIKs) {
        kassen.push_back(db.neueNummer(QStringLiteral("Krankenkasse")));
        db.ausführen(QStringLiteral("INSERT INTO \"Krankenkasse\" (\"Nummer\", \"IK\") VALUES (?, ?)"),
            {qlonglong(kassen.back()), ik});
        kassenfälle.push_back(db.neueNummer(QStringLiteral("FallKK")));
        db.ausführen(QStringLiteral("INSERT INTO \"FallKK\" (\"Nummer\", \"IKKK\") VALUES (?, ?)"),
            {qlonglong(kassenfälle.back()), ik});
    }
    const struct
    {
        QVariant fallNrKK;
        bool sichtbar;
    } nachrichten[] = {{QString::number(kassenfälle[0]), true},
        {QString::number(kassenfälle[1]), false},
        {QStringLiteral("ABC"), true},
        {QVariant(), true}};
    SitzungsDaten sitzung;
    sitzung.berechtigungMandant = QStringLiteral(">") + QString::number(kassen[0]) + QLatin1Char('>');
    sitzung.kassenMandanten = true;
    for (const auto& n : nachrichten) {
        const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
        db.ausführen(QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"FallNrKK\") VALUES (?, ?)"),
            {qlonglong(nummer), n.fallNrKK});
        for (const QString& filter : {nachrichtenMandantenFilter(sitzung), einzelnachrichtMandantenFilter(sitzung)})
            EXPECT_EQ(db.ausführen(QStringLiteral("SELECT 1 FROM \"Nachricht\" WHERE \"Nummer\" = ? AND ") + filter,
                            {qlonglong(nummer)})
                          .next(),
                n.sichtbar)
                << n.fallNrKK.toString().toStdString() << ' ' << filter.toStdString();
    }
    // The insurer case is looked up by the index, not compared with every case's number.
    if (db.dialekt() == Dialekt::SQLite) {
        QSqlQuery plan = db.ausführen(QStringLiteral("EXPLAIN QUERY PLAN SELECT 1 FROM \"Nachricht\" WHERE "
                                                     "\"Nummer\" = 1 AND ")
            + einzelnachrichtMandantenFilter(sitzung));
        QStringList schritte;
        while (plan.next())
            schritte << plan.value(3).toString();
        EXPECT_TRUE(schritte.join(u'\n').contains(QStringLiteral("INDEX i_FallKK_Nummer_text")))
            << schritte.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backends, Indizes, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
