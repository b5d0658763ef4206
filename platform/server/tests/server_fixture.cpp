// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_fixture.h"

#include "platform/automation/class_registry.h"
#include "platform/server/datenbank.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace servertest
{

using namespace platform::automation;
using namespace platform::server;

std::string backendName(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

namespace
{

void postgresLeeren(const QString& verbindung)
{
    // Through the server's own connection class, so the same connection text is understood.
    Datenbank db(Verbindung::postgres(verbindung));
    db.ausführen(QStringLiteral("DROP SCHEMA public CASCADE"));
    db.ausführen(QStringLiteral("CREATE SCHEMA public"));
}

} // namespace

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
        postgresLeeren(pg);
        optionen.verbindung = Verbindung::postgres(pg);
    }
    Server::starten(optionen);
}

void ServerBasis::TearDown()
{
    if (Server::läuft())
        Server::beenden();
}

QString ServerBasis::kennwort(const QString& benutzer) const
{
    for (const DemoKennwort& k : Server::instanz().demoKennwörter())
        if (k.benutzer.compare(benutzer, Qt::CaseInsensitive) == 0)
            return k.kennwort;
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
    args.markByRef(2);
    return objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
}

} // namespace servertest
