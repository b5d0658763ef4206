// SPDX-License-Identifier: GPL-3.0-or-later
// A demo installation kept by the first server is copied by the next one: the same rows, files
// and passwords, on SQLite and PostgreSQL; nothing is kept or copied where it must not be.
#include "platform/automation/object.h"
#include "platform/server/demo_vorlage.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace
{

using namespace platform::automation;
using namespace platform::server;

/// Sets TESSARO_DEMO_VORLAGEN for the span of a test and puts the test run's value back.
class VorlagenOrdner
{
public:
    explicit VorlagenOrdner(const QString& ordner)
        : m_vorher(qgetenv("TESSARO_DEMO_VORLAGEN"))
        , m_gesetzt(qEnvironmentVariableIsSet("TESSARO_DEMO_VORLAGEN"))
    {
        if (ordner.isNull())
            qunsetenv("TESSARO_DEMO_VORLAGEN");
        else
            qputenv("TESSARO_DEMO_VORLAGEN", ordner.toUtf8());
    }
    ~VorlagenOrdner()
    {
        if (m_gesetzt)
            qputenv("TESSARO_DEMO_VORLAGEN", m_vorher);
        else
            qunsetenv("TESSARO_DEMO_VORLAGEN");
    }

private:
    QByteArray m_vorher;
    bool m_gesetzt;
};

class DemoVorlageTest : public servertest::ServerTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_vorlagen.isValid());
        m_umgebung.emplace(m_vorlagen.path());
        ServerTest::SetUp();
    }
    void TearDown() override
    {
        ServerTest::TearDown();
        if (!m_zweiteDatenbank.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_zweiteDatenbank);
        m_umgebung.reset();
    }
    void optionenAnpassen(ServerOptionen& o) override
    {
        o.demoUmfang = ServerOptionen::DemoUmfang::Installation;
        o.servicekennwortAblegen = [this](const QString& k) { m_servicekennwort = k; };
        m_optionen = o;
    }
    static QList<qint64> zählen()
    {
        QList<qint64> zahlen;
        for (const char* tabelle : {"Benutzer",
                 "FallKH",
                 "FallKK",
                 "Nachricht",
                 "DateiKommunikationsPartner",
                 "Einstellung",
                 "Krankenkasse"}) {
            QSqlQuery q = Server::instanz().db().ausführen(
                QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromUtf8(tabelle)));
            zahlen << (q.next() ? q.value(0).toLongLong() : -1);
        }
        return zahlen;
    }

    QTemporaryDir m_vorlagen;
    std::optional<VorlagenOrdner> m_umgebung;
    ServerOptionen m_optionen;
    QString m_servicekennwort;
    QString m_zweiteDatenbank;
    QTemporaryDir m_zweiterOrdner;
};

TEST_P(DemoVorlageTest, ZweiterStartKopiertDieInstallationDesErsten)
{
    const QList<qint64> erste = zählen();
    const QString erstesServicekennwort = m_servicekennwort;
    const QString adminKennwort = kennwort(QStringLiteral("ADMIN"));
    EXPECT_FALSE(erstesServicekennwort.isEmpty());
    EXPECT_EQ(QDir(m_vorlagen.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

    Server::beenden();
    m_servicekennwort.clear();
    ServerOptionen zweite = m_optionen;
    zweite.datenOrdner = m_zweiterOrdner.path() + QStringLiteral("/daten");
    zweite.verbindung.datei.clear();
    if (GetParam() == servertest::Backend::PostgreSQL) {
        m_zweiteDatenbank = servertest::postgresTestDatenbank();
        zweite.verbindung = Verbindung::postgres(m_zweiteDatenbank);
    }
    zweite.servicekennwortAblegen = [this](const QString& k) { m_servicekennwort = k; };
    Server::starten(zweite);

    EXPECT_EQ(zählen(), erste);
    EXPECT_EQ(kennwort(QStringLiteral("ADMIN")), adminKennwort);
    EXPECT_EQ(m_servicekennwort, erstesServicekennwort) << "the service password reaches the configuration";
    // The copy is a working installation of its own: a user logs on with the kept password, and
    // the data folder holds the demo's files.
    ObjectRef session = anmelden(QStringLiteral("ADMIN"));
    EXPECT_TRUE(session);
    EXPECT_TRUE(QFile::exists(zweite.datenOrdner + QStringLiteral("/demo-kennwoerter.txt")));
    EXPECT_TRUE(QDir(zweite.datenOrdner + QStringLiteral("/Verzeichnisse/DOKUMENTE")).exists());
    // Writing into the copy leaves the kept installation as it was.
    Server::instanz().db().ausführen(QStringLiteral("DELETE FROM \"Nachricht\""));
    Server::beenden();
    ServerOptionen dritte = zweite;
    QTemporaryDir dritterOrdner;
    dritte.datenOrdner = dritterOrdner.path() + QStringLiteral("/daten");
    QString dritteDatenbank;
    if (GetParam() == servertest::Backend::PostgreSQL) {
        dritteDatenbank = servertest::postgresTestDatenbank();
        dritte.verbindung = Verbindung::postgres(dritteDatenbank);
    }
    Server::starten(dritte);
    EXPECT_EQ(zählen(), erste);
    Server::beenden();
    if (!dritteDatenbank.isEmpty())
        servertest::postgresTestDatenbankEntfernen(dritteDatenbank);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    DemoVorlageTest,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

TEST(DemoVorlage, NurFürNeueDatenbankenMitDemoUndBenanntemOrdner)
{
    QTemporaryDir ordner;
    ServerOptionen o;
    o.verbindung.datei = ordner.filePath(QStringLiteral("neu.sqlite"));
    {
        const VorlagenOrdner ohne {QString()};
        EXPECT_FALSE(DemoVorlage::fürOptionen(o)) << "no folder named";
    }
    const VorlagenOrdner mit(ordner.filePath(QStringLiteral("vorlagen")));
    const auto vorlage = DemoVorlage::fürOptionen(o);
    ASSERT_TRUE(vorlage);

    ServerOptionen ohneDemo = o;
    ohneDemo.demoAnlegen = false;
    EXPECT_FALSE(DemoVorlage::fürOptionen(ohneDemo));

    QFile vorhanden(ordner.filePath(QStringLiteral("alt.sqlite")));
    ASSERT_TRUE(vorhanden.open(QIODevice::WriteOnly));
    vorhanden.write("SQLite format 3");
    vorhanden.close();
    ServerOptionen alteDatei = o;
    alteDatei.verbindung.datei = vorhanden.fileName();
    EXPECT_FALSE(DemoVorlage::fürOptionen(alteDatei)) << "an existing database is never replaced";

    // Each option that changes the demo makes an installation of its own.
    ServerOptionen andereArt = o;
    andereArt.demoArt = ServerOptionen::DemoArt::Krankenkasse;
    ServerOptionen andererUmfang = o;
    andererUmfang.demoUmfang = ServerOptionen::DemoUmfang::Installation;
    ServerOptionen andereRunden = o;
    andereRunden.kennwortRunden = 1000;
    for (const ServerOptionen& anders : {andereArt, andererUmfang, andereRunden})
        EXPECT_NE(DemoVorlage::fürOptionen(anders)->schlüssel(), vorlage->schlüssel());
    ServerOptionen gleich = o;
    gleich.verbindung.datei = ordner.filePath(QStringLiteral("andere.sqlite"));
    gleich.anfrageFristMs = 5;
    EXPECT_EQ(DemoVorlage::fürOptionen(gleich)->schlüssel(), vorlage->schlüssel());
}

} // namespace
