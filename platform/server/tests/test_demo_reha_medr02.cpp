// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation clinic's notices (MEDR02) in the demo: their reasons, variants with and
// without the version mark, key directories and cases; a user without the right to change
// messages is refused when writing one.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_reha.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

namespace
{

using namespace platform::automation;
using namespace platform::server;

class RehaMeldungen : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override
    {
        o.demoUmfang = ServerOptionen::DemoUmfang::Installation;
        o.demoArt = ServerOptionen::DemoArt::Rehaklinik;
    }
    static qint64 zahl(const QString& sql)
    {
        QSqlQuery q = Server::instanz().db().ausführen(sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
};

TEST_P(RehaMeldungen, DieDemoHaeltMeldungenVielerAnlaesse)
{
    const RehaMeldungenDemo d = rehaMeldungenNummern(Server::instanz().db());
    for (const auto& [anlass, nummer] : d.nachrichten)
        EXPECT_GT(nummer, 0) << anlass.toStdString();
    EXPECT_GT(d.testNachricht, 0);
    EXPECT_GT(d.fallKH, 0);
    // Every reason has its variant with and without the version mark.
    EXPECT_EQ(
        zahl(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenTypVariante\" WHERE \"Name\" LIKE 'MEDR02-%a'")), 24);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"SchluesselVerzeichnis\" WHERE \"Kennung\" = '3011_VKZ'")), 1);
    // The clinic's notices go to the payer, its answers come from it; every notice is on a case.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'MEDR02-03' "
                                  "AND \"Herkunft\" = 'KH' AND \"Empfänger\" = 'KK'")),
        1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'MEDR02%' AND "
                                  "(\"FallNr\" IS NULL OR \"FallNr\" = 0)")),
        0);
}

TEST_P(RehaMeldungen, OhneRechtNachrichtenZuAendernWirdKeineMeldungGeschrieben)
{
    Server::instanz().db().ausführen(QStringLiteral(
        "UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen' WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    const qint64 vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""));
    const ObjectRef sitzung = anmelden(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(sitzung);
    const ObjectRef nachricht = objekt(sitzung, QStringLiteral("Nachricht"));
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(0), true);
    a.name(QStringLiteral("NachrichtenKennung"), Variant(QStringLiteral("MEDR02-01")));
    a.name(QStringLiteral("Segmente"),
        Variant(SafeArray::of({Variant::null(),
            Variant(SafeArray::of(
                {Variant("4BGM"), Variant("BGM"), Variant("01"), Variant(""), Variant("10"), Variant("")}))})));
    QString fehler;
    try {
        invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    } catch (const AutomationError& e) {
        fehler = e.description();
    }
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Keine Berechtigung"))) << fehler.toStdString();
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")), vorher);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken,
    RehaMeldungen,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
