// SPDX-License-Identifier: GPL-3.0-or-later
// The outpatient demo: payments of outpatient-surgery invoices (one of a private insurer) and the
// specialist-outpatient invoices with their services, material costs and supplement rows,
// readable whole through the message members.
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QMap>
#include <QSqlQuery>

namespace
{

using namespace platform::automation;
using namespace platform::server;

// Reads the demo's outpatient payments and invoices back through NachrichtLesen and checks their
// nested segment arrays, with a few counts taken straight from the database. A test asks for a
// message by its code or by its number; the lookup by code ends in the read by number, which logs
// in on first use and keeps the session and message object for the later reads of that test. A
// free function picks the REC segment, through which payments are matched to invoices. The suite
// runs on SQLite and PostgreSQL.
class DemoAmbulant : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.demoUmfang = ServerOptionen::DemoUmfang::Installation; }
    static QSqlQuery abfrage(const QString& sql)
    {
        QSqlQuery q = Server::instanz().db().ausführen(sql);
        q.next();
        return q;
    }
    // Several messages may share a code; the one with the lowest number is read.
    SafeArray segmente(const QString& kennung)
    {
        QSqlQuery q = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = '")
            + kennung + QStringLiteral("' ORDER BY \"Nummer\""));
        EXPECT_TRUE(q.isValid()) << kennung.toStdString();
        return segmenteDerNachricht(q.value(0).toInt());
    }
    SafeArray segmenteDerNachricht(qint32 nummer)
    {
        // Logs in once per test: GoogleTest builds a new fixture object for each test, so nothing
        // is carried over from one to the next.
        if (!m_nachricht) {
            m_sitzung = anmelden(QStringLiteral("ADMIN"));
            m_nachricht = objekt(m_sitzung, QStringLiteral("Nachricht"));
        }
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer)).name(QStringLiteral("Segmente"), Variant(), true);
        invoke(m_nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        // Index 1 is the by-reference argument Segmente, named second above.
        return a.named[1].value.asArray();
    }
    ObjectRef m_sitzung;
    ObjectRef m_nachricht;
};

TEST_P(DemoAmbulant, ZahlungenDerVersionen)
{
    for (const char* kennung : {"ZAAO10", "ZAAO12", "ZAAO16"})
        EXPECT_GT(segmente(QString::fromUtf8(kennung)).upperBound(), 8) << kennung;
    // The private insurer's payment carries the private structure keys.
    const SafeArray privat = segmente(QStringLiteral("ZAAO10"));
    QStringList schlüssel;
    for (qint32 i = 1; i <= privat.upperBound(); ++i)
        schlüssel << toText(privat.at(i).asArray().at(0));
    EXPECT_TRUE(schlüssel.contains(QStringLiteral("9PNV07")) || schlüssel.contains(QStringLiteral("INV07")));
    // In LIKE the underscore stands for any one character, so the pattern needs at least one
    // character before ABGRENZEN.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Service\" WHERE \"Kennung\" LIKE '%_ABGRENZEN_PKV'"))
                  .value(0)
                  .toInt(),
        2);
}

/// The REC segment of a message's segments, an empty array when it has none.
SafeArray rechnungssegment(const SafeArray& segmente)
{
    for (qint32 i = 1; i <= segmente.upperBound(); ++i) {
        const Variant& s = segmente.at(i);
        // The order of the conditions matters: the bound is tested before element 1 is fetched,
        // and its type before it is read as a string. The key is looked for in element 1 here, not
        // in element 0.
        if (s.isArray() && s.asArray().upperBound() >= 1 && s.asArray().at(1).isString()
            && s.asArray().at(1).asString() == QLatin1String("REC"))
            return s.asArray();
    }
    return {};
}

/// The statutory insurer's payments name a demo invoice of their version, and its invoiced amount.
TEST_P(DemoAmbulant, ZahlungenNennenDenBetragIhrerRechnung)
{
    // Invoiced amount by invoice number, from elements 6 and 2 of the REC segment. If a number
    // occurs twice, the later invoice replaces the earlier amount.
    QMap<QString, QString> beträge;
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'AMBO%'"));
    QList<qint32> rechnungen;
    while (q.next())
        rechnungen << q.value(0).toInt();
    for (const qint32 nummer : rechnungen) {
        const SafeArray rec = rechnungssegment(segmenteDerNachricht(nummer));
        // Element 6 is read next, so a zero-based segment needs at least seven elements. The empty
        // array of a message without REC is skipped here too.
        if (rec.size() > 6)
            beträge.insert(toText(rec.at(2)), toText(rec.at(6)));
    }
    for (const char* kennung : {"ZAAO12", "ZAAO16"}) {
        const SafeArray rec = rechnungssegment(segmente(QString::fromUtf8(kennung)));
        // Fatal because QMap::value() returns an empty string for an unknown number, and the
        // amount below would then be compared with that.
        ASSERT_TRUE(beträge.contains(toText(rec.at(2)))) << kennung << " " << toText(rec.at(2)).toStdString();
        EXPECT_EQ(toText(rec.at(6)), beträge.value(toText(rec.at(2)))) << kennung;
    }
}

TEST_P(DemoAmbulant, ASVRechnungMitGruppen)
{
    const SafeArray s = segmente(QStringLiteral("ASVREC02"));
    ASSERT_GE(s.upperBound(), 4);
    // The case group: IFA, a diagnosis, two service groups with two material costs each.
    const SafeArray fall = s.at(1).asArray();
    // A group is an array inside the segment array: its element 0 is null, and its members,
    // segments or further groups, start at 1.
    EXPECT_TRUE(fall.at(0).isNull());
    EXPECT_EQ(toText(fall.at(1).asArray().at(0)), QStringLiteral("asvIFA"));
    // The bound counts the direct members: IFA, the diagnosis and two service groups make 4. The
    // material costs lie one level deeper and do not add to it.
    ASSERT_EQ(fall.upperBound(), 4);
    // Member 3 is the first of the two service groups; in it, member 1 is the service and member 2
    // its first material cost.
    const SafeArray leistung = fall.at(3).asArray();
    EXPECT_EQ(toText(leistung.at(1).asArray().at(0)), QStringLiteral("asvLEA"));
    EXPECT_EQ(toText(leistung.at(2).asArray().at(0)), QStringLiteral("asvSAC02"));
    EXPECT_EQ(toText(s.at(2).asArray().at(0)), QStringLiteral("asvREA"));
    // The same path in one expression for the code without a version: case group 1, service group
    // 3, material cost 2, key 0. The key then has no 02 at its end.
    EXPECT_EQ(toText(segmente(QStringLiteral("ASVREC")).at(1).asArray().at(3).asArray().at(2).asArray().at(0)),
        QStringLiteral("asvSAC"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZusatzASV\" z JOIN \"Nachricht\" n ON "
                                     "n.\"Nummer\" = z.\"NachrichtNr\" WHERE n.\"NachrichtenKennung\" LIKE 'ASV%'"))
                  .value(0)
                  .toInt(),
        4);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'ASVFEH03' AND "
                                     "\"Herkunft\" = 'KK'"))
                  .value(0)
                  .toInt(),
        1);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KatalogEintrag\" e JOIN \"KatalogDefinition\" d ON "
                                     "d.\"Nummer\" = e.\"KatalogNummer\" WHERE d.\"Kennung\" = 'KVWL_ASV_VKNR'"))
                  .value(0)
                  .toInt(),
        3);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    DemoAmbulant,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
