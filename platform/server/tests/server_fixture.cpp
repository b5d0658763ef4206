// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_fixture.h"

#include "platform/automation/class_registry.h"
#include "platform/server/datenbank.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace servertest
{

using namespace platform::automation;
using namespace platform::server;

// Gives the server tests a running server and the steps to reach it. SetUp prepares a temporary
// data folder and, for PostgreSQL, a database of its own, then starts the server; a test logs in
// with anmelden and passes the session to objekt to get server objects. TearDown stops the server
// first and then drops the database. m_postgres holds the connection text and also tells TearDown
// whether there is a database to drop.
Variant texte(std::initializer_list<const char*> werte)
{
    std::vector<Variant> v;
    for (const char* w : werte)
        v.emplace_back(QString::fromUtf8(w));
    return SafeArray::of(std::move(v));
}

std::string backendName(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

namespace
{

/// Runs statements on the cluster's maintenance database (outside any transaction).
void verwalten(const QStringList& anweisungen)
{
    const Verbindung v = Verbindung::postgres(qEnvironmentVariable("TESSARO_TEST_PG"));
    const QString name = QStringLiteral("tessaro_test_verwaltung");
    {
        // The inner block ends the lives of the database handle and the query before
        // removeDatabase runs; Qt warns about a connection still in use otherwise. Removing it
        // also frees the fixed name for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        v.postgresEinstellen(db);
        if (!db.open())
            ADD_FAILURE() << db.lastError().text().toStdString();
        QSqlQuery q(db);
        for (const QString& a : anweisungen)
            if (!q.exec(a))
                ADD_FAILURE() << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

QString postgresTestDatenbank()
{
    static int zähler = 0;
    const QString basis = qEnvironmentVariable("TESSARO_TEST_PG");
    // The process id separates test processes running in parallel and the counter separates tests
    // within one process: the second database of process 4711 is tessaro_t4711_2.
    const QString name = QStringLiteral("tessaro_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++zähler);
    // Process ids recur, so a database left by an aborted run is dropped first. template0 is used
    // because PostgreSQL accepts an encoding that differs from the template's only with it.
    verwalten({QStringLiteral("DROP DATABASE IF EXISTS ") + name,
        QStringLiteral("CREATE DATABASE ") + name + QStringLiteral(" TEMPLATE template0 ENCODING 'UTF8'")});
    QString verbindung = basis;
    // Only the dbname word is exchanged, up to the next blank, so host, port and user stay. The
    // text in TESSARO_TEST_PG must therefore contain a dbname.
    verbindung.replace(QRegularExpression(QStringLiteral("dbname=\\S+")), QStringLiteral("dbname=") + name);
    return verbindung;
}

void postgresTestDatenbankEntfernen(const QString& verbindung)
{
    verwalten({QStringLiteral("DROP DATABASE IF EXISTS ") + Verbindung::postgres(verbindung).datenbank});
}

void ServerBasis::SetUp()
{
    ASSERT_TRUE(m_ordner.isValid());
    ServerOptionen optionen;
    optionen.datenOrdner = m_ordner.path() + QStringLiteral("/daten");
    optionen.kennwortRunden = 1000; // fast hashes for the tests; the server's default is far slower
    if (backend() == Backend::PostgreSQL) {
        const QString pg = qEnvironmentVariable("TESSARO_TEST_PG");
        if (pg.isEmpty())
            GTEST_SKIP() << "TESSARO_TEST_PG ist nicht gesetzt";
        // Set only after the skip above, which leaves SetUp early. GoogleTest still calls TearDown
        // then, and the empty text keeps it from dropping anything.
        m_postgres = postgresTestDatenbank();
        optionen.verbindung = Verbindung::postgres(m_postgres);
    }
    // Called last, so a test class can override every option set above.
    optionenAnpassen(optionen);
    Server::starten(optionen);
}

void ServerBasis::TearDown()
{
    // PostgreSQL refuses to drop a database with open connections, so the server has to end first.
    // The check covers a SetUp that stopped before the start.
    if (Server::läuft())
        Server::beenden();
    if (!m_postgres.isEmpty())
        postgresTestDatenbankEntfernen(m_postgres);
}

QString ServerBasis::kennwort(const QString& benutzer) const
{
    for (const DemoKennwort& k : Server::instanz().demoKennwörter())
        if (k.benutzer.compare(benutzer, Qt::CaseInsensitive) == 0)
            return k.kennwort;
    // An unknown user marks the test as failed but does not end it; the caller goes on with an
    // empty password.
    ADD_FAILURE() << "kein Demo-Benutzer " << benutzer.toStdString();
    return {};
}

ObjectRef ServerBasis::anmelden(const QString& benutzer)
{
    ObjectRef session = createObject(QStringLiteral("kalVORITesServer.Session"));
    callMethod(
        session, QStringLiteral("SessionAnmelden"), {Variant(benutzer), Variant(kennwort(benutzer)), Variant("Test")});
    return session;
}

ObjectRef ServerBasis::objekt(const ObjectRef& session, const QString& klasse)
{
    Args args {Variant(klasse), Variant(false), Variant(false)};
    // Index 2 is the third argument, counted from 0. Passing it by reference is why this call
    // builds Args and uses invoke instead of callMethod.
    args.markByRef(2);
    return objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
}

} // namespace servertest
