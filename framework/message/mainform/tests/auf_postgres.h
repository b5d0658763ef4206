// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A form test fixture that runs on PostgreSQL when TESSARO_TEST_PG names a test server, else
// on the stand-in's SQLite database.

#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"

#include <QString>

namespace messagetest
{

template <class Basis> class AufPostgres : public Basis
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The base's options (a demo installation of its kind) hold on PostgreSQL too.
        Basis::optionenAnpassen(o);
        if (!qEnvironmentVariable("TESSARO_TEST_PG").isEmpty()) {
            m_postgres = servertest::postgresTestDatenbank();
            o.verbindung = platform::server::Verbindung::postgres(m_postgres);
        }
    }
    void TearDown() override
    {
        Basis::TearDown();
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }
    QString m_postgres;
};

} // namespace messagetest
