// SPDX-License-Identifier: GPL-3.0-or-later
// The section-301 billing demo: invoices, a payment and an error record of the new variants,
// readable whole through the message members; the key tables and the fee-code class.
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_gross.h"
#include "platform/server/server.h"
#include "platform/server/session.h"
#include "server_fixture.h"

#include <QSet>
#include <QSqlQuery>

namespace
{

using namespace platform::automation;
using namespace platform::server;

// Checks the billing messages and key tables of the demo data, mostly by reading messages back
// through NachrichtLesen in an ADMIN session and comparing segment counts, keys and single
// elements. The fixture selects the Installation scope in its options hook, and its query helper
// works directly on the server's database, beside the session. The last test adds the large
// installation on top of the demo and looks only at messages numbered above the highest one
// before. The whole suite runs once on SQLite and once on PostgreSQL.
class Demo301 : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.demoUmfang = ServerOptionen::DemoUmfang::Installation; }
    static QSqlQuery abfrage(const QString& sql)
    {
        QSqlQuery q = Server::instanz().db().ausführen(sql);
        // The result of next() is left to the caller: isValid() tells whether there was a row. A
        // SELECT COUNT(*) gives one row even for an empty table, so those callers read value(0) at
        // once.
        q.next();
        return q;
    }
};

TEST_P(Demo301, NachrichtenDerNeuenVariantenLesenSichGanz)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    struct Fall
    {
        const char* kennung;
        // The upper bound of the segment array, which is also the index of its last segment.
        int segmente;
        // The key expected in element 0 of that last segment.
        const char* letzterSchlüssel;
    };
    for (const Fall& f : {Fall {"RECH16", 10, "ENT03"},
             Fall {"RECH02", 6, "ENT"},
             Fall {"PREC16", 8, "9BNK12"},
             Fall {"ZAHL16", 9, "ENT03"},
             Fall {"FEHL16", 4, "DOK"}}) {
        // The LEFT JOIN keeps a message whose variant number matches no variant, so that case
        // shows up as a wrong name below and not as a missing message. Of several messages with
        // the code, the one with the lowest number is read.
        QSqlQuery q = abfrage(QStringLiteral("SELECT n.\"Nummer\", n.\"NachrichtenTypVariante\", v.\"Name\" FROM "
                                             "\"Nachricht\" n LEFT JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = "
                                             "n.\"NachrichtenTypVariante\" WHERE n.\"NachrichtenKennung\" = '")
            + QString::fromUtf8(f.kennung) + QStringLiteral("' ORDER BY n.\"Nummer\""));
        ASSERT_TRUE(q.isValid()) << f.kennung;
        EXPECT_EQ(q.value(2).toString(), QString::fromUtf8(f.kennung)) << "the variant number names the code";
        Args a;
        // The arguments marked true are by-reference outputs that the call fills. Their places in
        // a.named follow the order of these calls: 0 is the number, 1 the segments, 2 the print
        // date.
        a.name(QStringLiteral("Nummer"), Variant(q.value(0).toInt()))
            .name(QStringLiteral("Segmente"), Variant(), true)
            .name(QStringLiteral("Gedruckt"), Variant(), true);
        invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        const SafeArray segmente = a.named[1].value.asArray();
        // Fatal on a mismatch because the next line uses the expected bound as an index. For
        // RECH16 the bound must be 10, and at(10) must then carry ENT03 in element 0.
        ASSERT_EQ(segmente.upperBound(), f.segmente) << f.kennung;
        EXPECT_EQ(segmente.at(f.segmente).asArray().at(0), Variant(QString::fromUtf8(f.letzterSchlüssel)));
        EXPECT_TRUE(a.named[2].value.isDate()) << "the print stamp";
    }
    // The error record is bound to the first invoice.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenBindung\" b JOIN \"Nachricht\" f ON f.\"Nummer\" = "
                               "b.\"Nachricht\" JOIN \"Nachricht\" r ON r.\"Nummer\" = b.\"GebundenAn\" WHERE "
                               "f.\"NachrichtenKennung\" = 'FEHL16' AND r.\"NachrichtenKennung\" = 'RECH16'"))
            .value(0)
            .toInt(),
        1);
    // The fee lines are found by their own table's fields, the admission day by its name.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"SegmentEntgelt\" e JOIN \"Nachricht\" m ON m.\"Nummer\" = "
                                     "e.\"Nachricht\" WHERE m.\"NachrichtenKennung\" = 'RECH16'"))
                  .value(0)
                  .toInt(),
        3);
    // The comparison with '' also drops rows where the day is NULL, since SQL does not count a
    // comparison with NULL as true.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"SegmentRechnung\" WHERE \"ZugangsTag\" <> ''")).value(0).toInt()
            > 0,
        true);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Krankenkasse\" WHERE \"KostenträgerArt\" IN ('PK', 'BG')"))
                  .value(0)
                  .toInt(),
        2);
}

TEST_P(Demo301, SchlüsselTabellenDerAbrechnung)
{
    // Each key table must be there exactly once: a missing one counts 0, one brought in twice
    // counts 2, and both fail with the identifier printed.
    for (const char* kennung : {"3011_VKZ",
             "3011_Rechnungsart",
             "3011_ENTGELTART_SDV",
             "3011_ENTGELTART_ABSCHLAG",
             "3011_VEREINBARTE_ABSCHLÄGE",
             "3011_Zuzahlungskennzeichen",
             "3011_Prüfungsvermerk",
             "3011_Währungskennzeichen",
             "3011_BESONDERERPERSONENKREISV2",
             "3011_DMP_TEILNAHMEV2",
             "ALLE_Länderkennzeichen"})
        EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"SchluesselVerzeichnis\" WHERE \"Kennung\" = '")
                      + QString::fromUtf8(kennung) + u'\'')
                      .value(0)
                      .toInt(),
            1)
            << kennung;
}

/// The large installation's notices are of the first version, whose address segment has no
/// place for the sex: element 4 stays empty, the birth date is element 5.
TEST_P(Demo301, DieGroßeInstallationSchreibtKeinGeschlechtInDieErsteFassung)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const auto session = std::dynamic_pointer_cast<Session>(s);
    ASSERT_TRUE(session);
    // The mark between old and new messages. On an empty table MAX gives NULL, which toInt() turns
    // into 0, so every positive number would count as new.
    const qint32 vorher = abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\"")).value(0).toInt();
    großeInstallationAnlegen(session->daten(), 30);
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"NachrichtenKennung\" FROM \"Nachricht\" WHERE \"Nummer\" > ? "
                       "ORDER BY \"Nummer\""),
        {qlonglong(vorher)});
    // The rows are copied out before any message is read, since further queries on the same
    // connection can cut a forward-only result short on PostgreSQL.
    std::vector<std::pair<qint32, QString>> neu;
    while (q.next())
        neu.emplace_back(q.value(0).toInt(), q.value(1).toString());
    ASSERT_GE(neu.size(), size_t(6));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    QSet<QString> arten;
    for (const auto& [nummer, kennung] : neu) {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer)).name(QStringLiteral("Segmente"), Variant(), true);
        invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        const SafeArray segmente = a.named[1].value.asArray();
        for (qint32 i = 1; i <= segmente.upperBound(); ++i) {
            const SafeArray seg = segmente.at(i).asArray();
            if (toText(seg.at(0)) != QLatin1String("NAD"))
                continue;
            // Only messages that do have a NAD segment are noted, so the final comparison also
            // proves that the two checks below ran for each of the six kinds.
            arten.insert(kennung);
            EXPECT_EQ(toText(seg.at(4)), QString()) << kennung.toStdString() << " " << nummer;
            // Only the length is checked. A date such as 19600229 has 8 characters and passes,
            // while an empty element or a one-letter code moved into this place fails.
            EXPECT_EQ(toText(seg.at(5)).size(), 8) << kennung.toStdString() << " " << nummer;
        }
    }
    // The sets must be equal: a kind without an address segment fails, and so does an additional
    // kind that has one.
    EXPECT_EQ(arten, (QSet<QString> {"AUFN", "KOUB", "VERL", "ENTL", "RECH", "ZAHL"}));
}

INSTANTIATE_TEST_SUITE_P(Backends,
    Demo301,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
