// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's billing messages of the provider groups E, F, O to S and of the groups without a
// letter: one per group, bound to its provider, with the services nested in the insured group.
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

namespace
{

using namespace platform::server;

class Demo302Weitere : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.demoUmfang = ServerOptionen::DemoUmfang::Installation; }
};

TEST_P(Demo302Weitere, EineNachrichtJeDatenformular)
{
    for (const char* variante :
        {"SLLA16E", "SLLA18F", "SLLA16", "SLLA14O", "SLLA16P", "SLLA14Q", "SLLA19R", "SLLA19S"}) {
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = "
                           "n.\"NachrichtenTypVariante\" WHERE v.\"Name\" = ? AND n.\"GebundenAn\" IS NOT NULL"),
            {QString::fromUtf8(variante)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1) << variante;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends,
    Demo302Weitere,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
