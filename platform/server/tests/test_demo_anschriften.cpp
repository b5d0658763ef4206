// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses a clerk reads in the demo: every provider's master record with street, postcode
// and town, and the invoicing party of a §302 summary statement named as its provider's record.
#include "platform/automation/coerce.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include <tuple>
#include <vector>

namespace
{

using namespace platform::automation;
using namespace platform::server;
using Art = ServerOptionen::DemoArt;

// Checks that providers and payers of the demo have complete addresses, and that the biller
// printed in a summary statement matches a provider's master record. The test parameter pairs a
// database backend with a kind of installation; the fixture hands the first to the server base and
// the second to the options, so each test runs 2 x 4 = 8 times. The first two tests query the
// master data alone, while the third also reads message segments directly from the database
// without a session.
class DemoAnschriften : public servertest::ServerBasis,
                        public ::testing::WithParamInterface<std::tuple<servertest::Backend, Art>>
{
protected:
    servertest::Backend backend() const override { return std::get<0>(GetParam()); }
    void optionenAnpassen(ServerOptionen& o) override
    {
        o.demoUmfang = ServerOptionen::DemoUmfang::Installation;
        o.demoArt = std::get<1>(GetParam());
    }
};

TEST_P(DemoAnschriften, JederLeistungserbringerHatStrassePostleitzahlUndOrt)
{
    // Exactly five digits: 01234 passes, 1234 does not. The code is compared as text, so a leading
    // zero counts.
    const QRegularExpression plz(QStringLiteral("^[0-9]{5}$"));
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"IK\", \"Name\", \"Straße\", \"PLZ\", \"Ort\" FROM \"Leistungserbringer\""));
    int anzahl = 0;
    while (q.next()) {
        ++anzahl;
        const QString ik = q.value(0).toString();
        EXPECT_FALSE(q.value(1).toString().isEmpty()) << ik.toStdString();
        EXPECT_FALSE(q.value(2).toString().isEmpty()) << ik.toStdString();
        EXPECT_TRUE(plz.match(q.value(3).toString()).hasMatch())
            << ik.toStdString() << ": " << q.value(3).toString().toStdString();
        EXPECT_FALSE(q.value(4).toString().isEmpty()) << ik.toStdString();
    }
    // Without this, an empty table would pass, as the loop would check nothing.
    EXPECT_GT(anzahl, 0);
}

TEST_P(DemoAnschriften, JederKostentraegerHatStrasseUndPostleitzahl)
{
    // The paper acceptance office of the provider billing and the envelope labels print them.
    const QRegularExpression plz(QStringLiteral("^[0-9]{5}$"));
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"IK\", \"Straße\", \"PLZ\", \"Ort\" FROM \"Krankenkasse\" WHERE \"Nummer\" > 0"));
    // Collects the IKs of incomplete payers, so that one failure names them all and does not stop
    // at the first.
    QStringList ohne;
    int anzahl = 0;
    while (q.next()) {
        ++anzahl;
        if (q.value(1).toString().isEmpty() || !plz.match(q.value(2).toString()).hasMatch()
            || q.value(3).toString().isEmpty())
            ohne << q.value(0).toString();
    }
    EXPECT_GT(anzahl, 0);
    EXPECT_TRUE(ohne.isEmpty()) << ohne.join(QLatin1Char(' ')).toStdString();
}

TEST_P(DemoAnschriften, RechnungsstellerDerGesamtaufstellungIstSeinLeistungserbringer)
{
    // The biller of each §302 summary statement and of the unversioned §105 one: a provider the
    // statement's function segment names, with its street in line 3 and its postcode and town in
    // line 4. (The versioned §105 statement's biller has a name too long for one line.)
    Datenbank& db = Server::instanz().db();
    // Name, street, and postcode with town by IK. The last two columns are joined with a blank, as
    // in 12345 Musterstadt, because the statement holds them in one line.
    QMap<QString, QStringList> anbieter;
    QSqlQuery l = db.ausführen(
        QStringLiteral("SELECT \"IK\", \"Name\", \"Straße\", \"PLZ\", \"Ort\" FROM \"Leistungserbringer\""));
    while (l.next())
        anbieter.insert(l.value(0).toString(),
            {l.value(1).toString(),
                l.value(2).toString(),
                l.value(3).toString() + QLatin1Char(' ') + l.value(4).toString()});
    // LIKE takes in every variant that begins with SLGA, while PLGA must match whole, which leaves
    // its versioned variants out.
    QSqlQuery q = db.ausführen(QStringLiteral(
        "SELECT n.\"Nummer\", n.\"SegmentTabellen\", n.\"SegmentePlatzhalter\" FROM \"Nachricht\" n "
        "JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = n.\"NachrichtenTypVariante\" WHERE v.\"Name\" "
        "LIKE 'SLGA%' OR v.\"Name\" = 'PLGA' ORDER BY n.\"Nummer\""));
    // The rows are read whole first: a forward-only query loses its rows on PostgreSQL while the
    // segments are read.
    std::vector<std::tuple<qint32, QString, int>> zeilen;
    while (q.next())
        zeilen.emplace_back(q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt());
    int anzahl = 0;
    QStringList falsch;
    for (const auto& [nummer, tabellen, platzhalter] : zeilen) {
        // The variable may share its name with the namespace: a name before :: is looked up among
        // namespaces and types only, so the call still finds the function.
        const Variant segmente
            = segmente::lesen(db, nummer, tabellen.split(QLatin1Char(';'), Qt::SkipEmptyParts), platzhalter);
        QStringList funktion, nam;
        // If the read gives no array, the loop does not run, nam stays empty and the message is
        // passed over below.
        for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
            const Variant& s = segmente.asArray().at(i);
            if (!s.isArray() || s.asArray().upperBound() < 1)
                continue;
            // Copied from element 0 on, so an index into t is the same as in the segment. The
            // bound test above makes t[1] valid.
            QStringList t;
            for (qint32 e = 0; e <= s.asArray().upperBound(); ++e)
                t << toText(s.asArray().at(e));
            if (t[1] == QLatin1String("FKT"))
                funktion = t;
            else if (t[1] == QLatin1String("NAM"))
                nam = t;
        }
        // Statements without a NAM segment are neither checked nor counted, so the count at the
        // end stands for statements really compared.
        if (nam.isEmpty())
            continue;
        ++anzahl;
        bool passt = false;
        // Everything behind the key of the function segment is tried as an IK. A value that is no
        // provider's IK yields an empty list and cannot match.
        for (const QString& ik : funktion.mid(2)) {
            const QStringList a = anbieter.value(ik);
            passt = passt || (!a.isEmpty() && nam.value(2) == a[0] && nam.value(4) == a[1] && nam.value(5) == a[2]);
        }
        if (!passt)
            falsch << QString::number(nummer) + QStringLiteral(": ") + nam.mid(2).join(QLatin1Char('|'));
    }
    EXPECT_GT(anzahl, 0);
    // Prints the total but only the first ten mismatches, to keep the message readable.
    EXPECT_TRUE(falsch.isEmpty()) << falsch.size() << " von " << anzahl << ":\n"
                                  << falsch.mid(0, 10).join(QLatin1Char('\n')).toStdString();
}

std::string name(const ::testing::TestParamInfo<std::tuple<servertest::Backend, Art>>& info)
{
    // backendName expects the parameter info of a plain backend, so one is built from the first
    // half of the pair and the same index. The kind's text is appended because GoogleTest needs a
    // different name for each parameter, and four kinds share each backend.
    return servertest::backendName({std::get<0>(info.param), info.index})
        + demoArtText(std::get<1>(info.param)).toStdString();
}

// Combine forms every pair of the two lists, so a kind added here runs on both backends.
INSTANTIATE_TEST_SUITE_P(Arten,
    DemoAnschriften,
    ::testing::Combine(::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
        ::testing::Values(Art::Krankenhaus, Art::Krankenkasse, Art::Rehaklinik, Art::Leistungserbringer)),
    name);

} // namespace
