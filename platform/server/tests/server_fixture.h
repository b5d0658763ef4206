// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/server/server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

namespace servertest
{

enum class Backend { SQLite, PostgreSQL };

/// A fresh PostgreSQL database of its own for one test (tests run in parallel), created through
/// the connection in TESSARO_TEST_PG; answers the connection text for it.
QString postgresTestDatenbank();
/// Drops a database made by postgresTestDatenbank().
void postgresTestDatenbankEntfernen(const QString& verbindung);

/// An array of texts from element 0, as a segment or a column description.
platform::automation::Variant texte(std::initializer_list<const char*> werte);

/// The backend's name for test names.
std::string backendName(const ::testing::TestParamInfo<Backend>& info);

/// Starts the stand-in in process on a temporary folder with the demo installation, on SQLite or,
/// when TESSARO_TEST_PG names a database ("host=… port=… dbname=… user=…"), on PostgreSQL (the
/// database is emptied first). Without TESSARO_TEST_PG the PostgreSQL variant is skipped.
class ServerBasis : public ::testing::Test
{
protected:
    virtual Backend backend() const = 0;
    /// Changes the server's options before it starts.
    virtual void optionenAnpassen(platform::server::ServerOptionen&) { }
    void SetUp() override;
    void TearDown() override;

    /// The demo password of a user.
    QString kennwort(const QString& benutzer) const;
    /// A logged-in session of a demo user.
    platform::automation::ObjectRef anmelden(const QString& benutzer);
    /// A server object of a class, created through the session.
    static platform::automation::ObjectRef objekt(
        const platform::automation::ObjectRef& session, const QString& klasse);

    QTemporaryDir m_ordner;
    QString m_postgres;
};

/// The fixture for tests parametrised by the backend alone.
class ServerTest : public ServerBasis, public ::testing::WithParamInterface<Backend>
{
protected:
    Backend backend() const override { return GetParam(); }
};

} // namespace servertest
