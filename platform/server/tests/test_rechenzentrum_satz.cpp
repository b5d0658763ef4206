// SPDX-License-Identifier: GPL-3.0-or-later
// The data centre's record by named fields: read, written and read again; a user restricted to
// some clients reads only the data centres his hospitals' sending groups name; no write without
// the right.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

namespace
{

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

// Fixture around the one data centre with IK 661430046. The sessions go through the server's
// objects and their rights, while the helper for SQL prepares and changes the data beside them.
class RechenzentrumSatz : public servertest::ServerTest
{
protected:
    static std::map<QString, Variant> lesen(const ObjectRef& rz)
    {
        // The arguments are empty and by reference; the call fills them, and the map takes the
        // values from there. A refused read leaves as an AutomationError, which the test of the
        // restricted user counts on.
        Args a;
        for (const char* f :
            {"nNummer", "sIK", "sName", "sOrt", "sBundesland", "HinweisText", "Kommunikation", "vZertifikat"})
            a.name(QString::fromUtf8(f), Variant(), true);
        invoke(rz, QStringLiteral("RechenZentrumLesen"), InvokeKind::Method, a);
        std::map<QString, Variant> w;
        for (const auto& n : a.named)
            w[n.name] = n.value;
        return w;
    }
    static void öffnen(const ObjectRef& rz)
    {
        callMethod(rz, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '661430046'"))});
    }
    static QSqlQuery sql(const QString& s, const QVariantList& w = {})
    {
        // Runs on the server's own database connection and not through a session, so no user's
        // rights apply to it.
        return Server::instanz().db().ausführen(s, w);
    }
};

TEST_P(RechenzentrumSatz, LesenSchreibenUndWiederLesen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef rz = objekt(s, QStringLiteral("RechenZentrum"));
    öffnen(rz);
    auto w = lesen(rz);
    EXPECT_EQ(toText(w["sIK"]), QStringLiteral("661430046"));
    EXPECT_TRUE(w["Kommunikation"].isArray());
    callMethod(rz, QStringLiteral("Edit"));
    Args a;
    a.name(QStringLiteral("sOrt"), Variant(QStringLiteral("Kiel")));
    a.name(QStringLiteral("sBundesland"), Variant(QStringLiteral("01")));
    // Two elements, the empty element 0 and the text, hence the upper bound of 1 expected after
    // reading again.
    a.name(QStringLiteral("HinweisText"), Variant(SafeArray::of({Variant(), Variant(QStringLiteral("eins"))})));
    invoke(rz, QStringLiteral("RechenzentrumSchreiben"), InvokeKind::Method, a);
    callMethod(rz, QStringLiteral("Update"));
    // Opens the same object a second time, so that the values come from the stored record and not
    // from the arguments just passed.
    öffnen(rz);
    w = lesen(rz);
    EXPECT_EQ(toText(w["sOrt"]), QStringLiteral("Kiel"));
    EXPECT_EQ(toText(w["sBundesland"]), QStringLiteral("01"));
    ASSERT_EQ(w["HinweisText"].asArray().upperBound(), 1);
}

TEST_P(RechenzentrumSatz, NurDieRechenzentrenDerEigenenMandanten)
{
    // The clerk of client 1 may read insurers' partners, but no data centre of his hospital yet.
    sql(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';KrankenkasseAnzeigen' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    // Takes the sending group from every hospital, so that the refusal does not depend on what the
    // demo data had entered there.
    sql(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = NULL"));
    {
        const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
        const ObjectRef rz = objekt(s, QStringLiteral("RechenZentrum"));
        öffnen(rz);
        // Opening stands outside the expectation and must succeed; it is the read of the record
        // that is refused.
        EXPECT_THROW(lesen(rz), AutomationError);
    }
    // Hospital 1 sends through a group whose data centre is this one.
    QSqlQuery q = sql(QStringLiteral("SELECT \"Nummer\" FROM \"Rechenzentrum\" WHERE \"IK\" = '661430046'"));
    ASSERT_TRUE(q.next());
    const qint32 nr = q.value(0).toInt();
    // Any in-house partner will do as the sending group; the lowest number is merely a definite
    // choice.
    QSqlQuery p = sql(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"InhausPartner\""));
    ASSERT_TRUE(p.next());
    const qint32 gruppe = p.value(0).toInt();
    // The way to the data centre has two links: hospital 1 names the partner in
    // KrankenhausGruppeSendenKH, and the partner names the data centre in RechenZentrumNr. With
    // either one missing the clerk would still be refused.
    sql(QStringLiteral("UPDATE \"InhausPartner\" SET \"RechenZentrumNr\" = ? WHERE \"Nummer\" = ?"), {nr, gruppe});
    sql(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = ? WHERE \"Nummer\" = 1"), {gruppe});
    // A new login after the changes, so the second attempt does not lean on anything the first
    // session had read.
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    // The same object serves the read that succeeds and the write that fails. The refusal
    // therefore comes from the missing right and not from a record out of reach.
    const ObjectRef rz = objekt(s, QStringLiteral("RechenZentrum"));
    öffnen(rz);
    EXPECT_EQ(toText(lesen(rz)["sIK"]), QStringLiteral("661430046"));
    // Reading is not writing.
    EXPECT_THROW(
        {
            callMethod(rz, QStringLiteral("Edit"));
            Args a;
            a.name(QStringLiteral("sOrt"), Variant(QStringLiteral("Fremd")));
            invoke(rz, QStringLiteral("RechenzentrumSchreiben"), InvokeKind::Method, a);
        },
        AutomationError);
}

// Both tests run on each backend, four runs in all.
INSTANTIATE_TEST_SUITE_P(
    Backends, RechenzentrumSatz, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
