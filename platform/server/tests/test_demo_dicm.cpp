// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's faulty DICM message: its error is stored in the shared error table under the field
// names of the other procedures, and the message overview reads its error text from there.
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

namespace
{

using namespace platform::server;
using platform::automation::SafeArray;
using platform::automation::Variant;

class DemoDICM : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.demoUmfang = ServerOptionen::DemoUmfang::Installation; }
};

TEST_P(DemoDICM, FehlerDerNachrichtErscheintInDerÜbersicht)
{
    QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral(
        "SELECT n.\"Nummer\" FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = "
        "n.\"NachrichtenTypVariante\" JOIN \"GesetzesVorlage\" g ON g.\"Nummer\" = v.\"GesetzesVorlage\" "
        "WHERE g.\"Name\" = 'DICM' AND n.\"NachrichtStatus\" = 'E'"));
    ASSERT_TRUE(q.next());
    const qint32 nummer = q.value(0).toInt();
    ASSERT_FALSE(q.next()) << "one faulty DICM message";

    // Stored like the error segments of the other procedures.
    QSqlQuery f = Server::instanz().db().ausführen(
        QStringLiteral(
            "SELECT \"FehlerSegment\", \"Fehlertext\" FROM \"SegmentFehlerMeldung\" WHERE \"Nachricht\" = ?"),
        {qlonglong(nummer)});
    ASSERT_TRUE(f.next());
    EXPECT_EQ(f.value(0).toString(), QStringLiteral("REC"));
    EXPECT_EQ(f.value(1).toString(), QStringLiteral("Einzelrechnungsnummer fehlt"));

    // The error column of the DICM lists.
    const platform::automation::ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
    const platform::automation::ObjectRef n = objekt(sitzung, QStringLiteral("Nachricht"));
    const Variant spalten = SafeArray::of(
        {servertest::texte({"Nachricht", "Nummer"}), servertest::texte({"SegmentFehlermeldung", "*Fehlertext"})}, 1);
    const SafeArray liste = platform::automation::callMethod(
        n, QStringLiteral("ÜbersichtsListe"), {Variant(SafeArray::of({Variant(int(nummer))}, 1)), spalten})
                                .asArray();
    ASSERT_EQ(liste.upperBound(), 1);
    const SafeArray zeile = liste.at(1).asArray();
    EXPECT_EQ(zeile.at(1), Variant(int(nummer)));
    EXPECT_EQ(zeile.at(2), Variant(SafeArray::of({Variant(QStringLiteral("Einzelrechnungsnummer fehlt"))}, 1)));
}

INSTANTIATE_TEST_SUITE_P(Backends,
    DemoDICM,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
