// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table against the stand-in's channel tables, on SQLite and PostgreSQL.
#include "dialogs/partners/channels/kanal_verbindung_sitzung.h"
#include "dialogs/partners/channels/kommunikation.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace platform::automation;
using platform::server::Server;
using K = Kommunikation::Schlüssel;

namespace
{

// The first entry is the main channel table, which stand() singles out by name; the others hold
// the family rows. The names become quoted SQL identifiers, so PostgreSQL needs their case to
// match exactly.
const QStringList& kanalTabellen()
{
    static const QStringList t {QStringLiteral("Kommunikationsweg"),
        QStringLiteral("KommunikationswegFTAM"),
        QStringLiteral("KommunikationswegFILE"),
        QStringLiteral("KommunikationswegFTP"),
        QStringLiteral("KommunikationswegSFTP"),
        QStringLiteral("KommunikationswegEmail"),
        QStringLiteral("KommunikationswegKVConnect"),
        QStringLiteral("KommunikationswegCorba"),
        QStringLiteral("KommunikationswegWebDAV"),
        QStringLiteral("KommunikationswegExtra")};
    return t;
}

/// Every row of the channel tables as text, without the family rows' own numbers.
QStringList stand()
{
    QStringList zeilen;
    for (const QString& t : kanalTabellen()) {
        QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral("SELECT * FROM \"") + t + QStringLiteral("\""));
        while (q.next()) {
            QStringList werte;
            // The main table keeps its first column, so deleting a channel and inserting it again
            // under a new number counts as a change. For the family tables the loop starts at
            // column 1, so a family row rewritten under another number of its own still compares
            // equal.
            for (int i = t == QLatin1String("Kommunikationsweg") ? 0 : 1; i < q.record().count(); ++i)
                werte << q.value(i).toString();
            zeilen << t + QLatin1Char(':') + werte.join(QLatin1Char('|'));
        }
    }
    // The queries have no ORDER BY, so the order of rows is up to the database; sorting makes the
    // comparison independent of it.
    zeilen.sort();
    return zeilen;
}

/// A connection whose n-th statement fails, to show the rollback.
class Störung final : public KanalVerbindung
{
public:
    // n counts from 1: with 3, the first two statements run and the third throws. The wrapped
    // connection is held by reference, so it must outlive this object.
    Störung(KanalVerbindung& echt, int n)
        : m_echt(echt)
        , m_rest(n)
    { }
    QString ServerString(const QString& p) override { return m_echt.ServerString(p); }
    SafeArray RecordSetLesen(const QString& t, const QStringList& s, const QString& b) override
    {
        return m_echt.RecordSetLesen(t, s, b);
    }
    Variant FeldLesen(const QString& t, const QString& s, const QString& b) override
    {
        return m_echt.FeldLesen(t, s, b);
    }
    qint32 NummerZiehen(const QString& t) override { return m_echt.NummerZiehen(t); }
    // All four ways to make a statement go through gestört and so share one counter. Reads,
    // drawing a number and the transaction calls are passed straight on and do not count.
    std::unique_ptr<KanalAnweisung> InsertStatement(const QString& t, const Paare& p) override
    {
        return gestört(m_echt.InsertStatement(t, p));
    }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString& t, const Paare& p, const Paare& s) override
    {
        return gestört(m_echt.UpdateStatement(t, p, s));
    }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString& t, const Paare& p, const QString& b) override
    {
        return gestört(m_echt.UpdateStatement(t, p, b));
    }
    std::unique_ptr<KanalAnweisung> DeleteStatement(const QString& t, const QString& b) override
    {
        return gestört(m_echt.DeleteStatement(t, b));
    }
    Variant Einstellungen(const QString& k) override { return m_echt.Einstellungen(k); }
    void BeginTrans() override { m_echt.BeginTrans(); }
    void CommitTrans() override { m_echt.CommitTrans(); }
    void RollbackTrans() override { m_echt.RollbackTrans(); }

private:
    struct Anweisung final : KanalAnweisung
    {
        std::unique_ptr<KanalAnweisung> echt;
        bool fehler = false;
        void Execute() override
        {
            // Thrown before the real statement is reached, so the failing statement has no effect
            // in the database. Those executed before it do have one, until the rollback.
            if (fehler)
                throw AutomationError(-90123, QStringLiteral("Anweisung abgelehnt"));
            echt->Execute();
        }
    };
    // The choice is made when a statement is created, while the error comes at Execute. With
    // m_rest at 3 the counter goes 2, 1, 0 and the third statement gets the flag; afterwards it is
    // negative, so later ones run normally.
    std::unique_ptr<KanalAnweisung> gestört(std::unique_ptr<KanalAnweisung> a)
    {
        auto s = std::make_unique<Anweisung>();
        s->echt = std::move(a);
        s->fehler = --m_rest == 0;
        return s;
    }
    KanalVerbindung& m_echt;
    int m_rest;
};

// Fixture for the tests against a real server. It logs in as ADMIN, opens the channel connection
// from that session, and tabelle() builds channel tables that ask the same session for procedures
// and settings.
class KanalSpeicher : public servertest::ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip raised in the base SetUp leaves just that function, so it has to be checked here
        // before logging in. The session must come before the connection, which is obtained from
        // it.
        if (IsSkipped())
            return;
        m_sitzung = anmelden(QStringLiteral("ADMIN"));
        m_verbindung = std::make_unique<SitzungsKanalVerbindung>(objekt(m_sitzung, QStringLiteral("KanalVerbindung")));
    }
    // The procedure lookup captures this and reads m_sitzung at each call, so a table must not
    // outlive the fixture. The two setting readers hold their own copy of the session reference.
    Kommunikation tabelle()
    {
        Kommunikation k(Kommunikation::Verfahrenstabelle([this](const Variant& s) {
            // Accepts one flat row with an upper bound of at least 1. Anything else, such as an
            // array whose first element is itself an array, is passed on as an empty Variant.
            const Variant zeile = callMethod(m_sitzung, QStringLiteral("dbGesetzesVorlage"), {s});
            return zeile.isArray() && zeile.asArray().upperBound() >= 1 && !zeile.asArray().at(0).isArray() ? zeile
                                                                                                            : Variant();
        }));
        const ObjectRef sitzung = m_sitzung;
        k.setEinstellungen(
            [sitzung](const QString& n, const Variant& r1, const Variant& r2) {
                return callMethod(sitzung, QStringLiteral("EinstellungLesen"), {Variant(n), r1, r2});
            },
            [sitzung](const QString& n) { return callMethod(sitzung, QStringLiteral("Einstellungen"), {Variant(n)}); });
        return k;
    }
    ObjectRef m_sitzung;
    std::unique_ptr<SitzungsKanalVerbindung> m_verbindung;
};

// v may be the number or the name of a procedure; 0 stands for all procedures, as "*" does for a
// data centre or an office.
K key(const char* rz, const char* dav, const Variant& v, bool test)
{
    return {QString::fromUtf8(rz), QString::fromUtf8(dav), v, test};
}

// The keys differ in one part at a time, and the channel with them: the office reads FTAM in
// production, FTP for test data, FTP for §302 SGB V, and MAIL once the data centre is named too.
TEST_P(KanalSpeicher, LiestKanaeleMitDenVorgabenDerPartnertabellen)
{
    Kommunikation k = tabelle();
    k.ReadFromDB(*m_verbindung, QStringLiteral("661430046"), QStringLiteral("109900019"));
    const K amt = key("*", "109900019", Variant(0), false);
    EXPECT_EQ(k.Kommunikationsweg(amt), QStringLiteral("FTAM"));
    EXPECT_EQ(k.AktivesAbholen(amt), 2);
    EXPECT_EQ(k.ParameterFTAMISDNNummer(amt), QStringLiteral("04319876543"));
    EXPECT_EQ(k.ParameterFTAMLoginName(amt), QStringLiteral("KH$IKRZ$"));
    EXPECT_EQ(k.ParameterFTAMOptionen(key("*", "109900019", Variant(0), false)), QString()); // the channel row's own
    EXPECT_EQ(k.Kommunikationsweg(key("*", "109900019", Variant(0), true)), QStringLiteral("FTP"));
    EXPECT_EQ(k.ParameterFTPHost(key("*", "109900019", Variant(0), true)), QStringLiteral("ftp.dav-nord.example"));
    EXPECT_EQ(k.Kommunikationsweg(key("*", "109900019", Variant(QStringLiteral("§302 SGB V")), false)),
        QStringLiteral("FTP"));
    const K rzAmt = key("661430046", "109900019", Variant(0), false);
    EXPECT_EQ(k.Kommunikationsweg(rzAmt), QStringLiteral("MAIL"));
    EXPECT_EQ(k.Postfach(rzAmt), QStringLiteral("MAIL\timap.rz-nord.example\trz661430046\tinbox"));
    // The data centre's account, the login of the setting and the server's placeholders.
    EXPECT_EQ(k.ParameterEmailPassword(rzAmt), QStringLiteral("demo-smtp"));
    EXPECT_EQ(k.ParameterFTPUser(rzAmt), QStringLiteral("rz661430046"));
    EXPECT_EQ(k.ParameterFTPPassword(rzAmt), QStringLiteral("demo-ftp"));
    EXPECT_EQ(k.ParameterSFTPPassword(rzAmt), QStringLiteral("demo-ftp"));
    const K alle = key("*", "*", Variant(0), false);
    EXPECT_EQ(k.Kommunikationsweg(alle), QStringLiteral("-"));
    EXPECT_EQ(k.ParameterEmailIMAPHost(alle), QStringLiteral("pop3.klinikum-musterstadt.example"));
    EXPECT_EQ(k.ParameterFilePfadEmpfangen(alle), QStringLiteral("/var/tessaro/empfangen"));

    // Office "*" and data centre "*" read neither partner table: only the channel rows for all.
    Kommunikation nurAlle = tabelle();
    nurAlle.ReadFromDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("*"), Variant(0), Variant(false));
    // List entries start at index 1, so an upper bound of 1 means a single entry.
    EXPECT_EQ(nurAlle.Gesetzesvorlagen().asArray().upperBound(), 1);
}

TEST_P(KanalSpeicher, UnveraendertZurueckschreibenLaesstDieTabellenWieSieWaren)
{
    // Removed before the table is read, so this setting plays no part in what the added row is
    // compared with.
    Server::instanz().db().ausführen(
        QStringLiteral("DELETE FROM \"Einstellung\" WHERE \"Kennung\" = 'KOMMUNIKATIONSWEG_PRO_GV'"));
    // A channel holding only what its key inherits.
    const qint32 geerbt = toLong(callMethod(objekt(m_sitzung, QStringLiteral("KanalVerbindung")),
        QStringLiteral("NummerZiehen"),
        {Variant(QStringLiteral("Kommunikationsweg"))}));
    // The office already reads FTAM for procedure 0, so FTAM for procedure 2 says nothing new. The
    // test flag is converted by schreiben for a Boolean column, so one statement serves both
    // databases.
    Server::instanz().db().ausführen(
        QStringLiteral("INSERT INTO \"Kommunikationsweg\" (\"Nummer\", \"IKRZ\", \"IKDAV\", "
                       "\"Gesetzesvorlage\", \"TestDaten\", \"Kommunikationsweg\") VALUES "
                       "(?, '*', '109900019', 2, ?, 'FTAM')"),
        {geerbt, Server::instanz().db().schreiben(Variant(false), platform::server::Spaltentyp::Boolean)});
    // Taken after the insert, so it contains the redundant row as well; erwartet below is this
    // state without it.
    const QStringList vorher = stand();
    Kommunikation k = tabelle();
    k.ReadFromDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("109900019"));
    const Variant gelesen = k.asVariant();
    k.WriteToDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("109900019"));
    QStringList erwartet = vorher;
    // The bar after the number keeps a number such as 4 from matching the row of 41.
    erwartet.removeIf([&](const QString& z) {
        return z.startsWith(QStringLiteral("Kommunikationsweg:") + QString::number(geerbt) + QLatin1Char('|'));
    });
    EXPECT_EQ(stand(), erwartet);
    // The table itself is unchanged by the write.
    EXPECT_EQ(k.asVariant(), gelesen);
}

TEST_P(KanalSpeicher, GeerbterKanalDesVerfahrensWirdNichtGeschrieben)
{
    // The demo's setting gives office 109900019 the channel FTP for §302 SGB V.
    const QStringList vorher = stand();
    Kommunikation k = tabelle();
    k.ReadFromDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("109900019"));
    // Must hold before the write, otherwise the unchanged case below would prove nothing about an
    // inherited channel.
    ASSERT_EQ(k.Kommunikationsweg(key("*", "109900019", Variant(QStringLiteral("§302 SGB V")), false)),
        QStringLiteral("FTP"));
    // Unchanged: nothing written.
    k.WriteToDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("109900019"));
    EXPECT_EQ(stand(), vorher);
    // Changed: the office's own row.
    k.setKommunikationsweg(key("*", "109900019", Variant(QStringLiteral("§302 SGB V")), false), QStringLiteral("SFTP"));
    k.WriteToDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("109900019"));
    EXPECT_EQ(stand().size(), vorher.size() + 1);
}

// A write that breaks off halfway must leave the database as it was, hand the original error to
// the caller and be repeatable with the same table.
TEST_P(KanalSpeicher, FehlerMittendrinAendertNichts)
{
    Kommunikation k = tabelle();
    k.ReadFromDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("109900019"));
    k.setKommunikationsweg(key("*", "109900019", Variant(0), false), QStringLiteral("SFTP"));
    k.setParameterSFTPHost(key("*", "109900019", Variant(0), false), QStringLiteral("sftp.example"));
    k.setTransferNummer(key("*", "109900019", Variant(0), true), 7);
    const QStringList vorher = stand();
    Störung gestört(*m_verbindung, 3);
    try {
        k.WriteToDB(gestört, QStringLiteral("*"), QStringLiteral("109900019"));
        // Reached only if WriteToDB did not throw. FAIL records the failure and returns; by
        // default it throws nothing that the catch below could swallow.
        FAIL() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90123);
        EXPECT_EQ(e.description(), QStringLiteral("Anweisung abgelehnt"));
    }
    EXPECT_EQ(stand(), vorher);
    // Without the fault the same write goes through.
    k.WriteToDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("109900019"));
    // A fresh table reads the values back, so they come from the database and not from the memory
    // of k.
    Kommunikation neu = tabelle();
    neu.ReadFromDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("109900019"));
    EXPECT_EQ(neu.Kommunikationsweg(key("*", "109900019", Variant(0), false)), QStringLiteral("SFTP"));
    EXPECT_EQ(neu.ParameterSFTPHost(key("*", "109900019", Variant(0), false)), QStringLiteral("sftp.example"));
    EXPECT_EQ(neu.TransferNummer(key("*", "109900019", Variant(0), true)), 7);
}

TEST_P(KanalSpeicher, GeloeschterKanalNimmtAlleSeineFamilienzeilenMit)
{
    // A table that knows the office's production channel but none of its families.
    Kommunikation k = tabelle();
    const K amt = key("*", "109900019", Variant(0), false);
    // Called for its effect, not its value: asking for a key without a row adds an empty one. The
    // write then meets a known production channel with nothing in it and removes the stored one.
    k.Kommunikationsweg(amt);
    k.WriteToDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), Variant(false));
    // Checks the entire FTAM table, not just this office's rows, so it holds only while no other
    // channel of the demo data has an FTAM row.
    for (const QString& z : stand())
        EXPECT_FALSE(z.startsWith(QStringLiteral("KommunikationswegFTAM:"))) << z.toStdString();
}

TEST_P(KanalSpeicher, KennwoerterNurUeberDieKanalverbindung)
{
    // The session hands out the login of "FTP_LOGIN" masked, the generic members no password.
    const Variant logins
        = callMethod(m_sitzung, QStringLiteral("Einstellungen"), {Variant(QStringLiteral("FTP_LOGIN"))});
    ASSERT_EQ(logins.asArray().upperBound(), 1);
    EXPECT_EQ(toText(logins.asArray().at(1).asArray().at(3)), QStringLiteral("rz661430046:********"));
    const ObjectRef rz = objekt(m_sitzung, QStringLiteral("Rechenzentrum"));
    EXPECT_THROW(
        callMethod(rz, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("SMTPPasswort")), Variant(QString())}),
        AutomationError);
    // Only a session that may change acceptance offices opens the channel connection.
    const ObjectRef sachbearbeiter = anmelden(QStringLiteral("SACHBEARBEITER"));
    EXPECT_THROW(objekt(sachbearbeiter, QStringLiteral("KanalVerbindung")), AutomationError);
    // Conditions are parsed: a quoted office code stays a value.
    Kommunikation k = tabelle();
    // If the quote ended the text early, the condition would be true for each row and more entries
    // would come back. One entry is also what reading "*" for both partners gives.
    EXPECT_NO_THROW(k.ReadFromDB(*m_verbindung, QStringLiteral("*"), QStringLiteral("x' OR '1'='1")));
    EXPECT_EQ(k.Gesetzesvorlagen().asArray().upperBound(), 1);
    EXPECT_THROW(m_verbindung->RecordSetLesen(QStringLiteral("Benutzer"), {QStringLiteral("KennwortHash")}, QString()),
        AutomationError);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    KanalSpeicher,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
