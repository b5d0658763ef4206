// SPDX-License-Identifier: GPL-3.0-or-later
// The workstation program's fetch run against the program tessaro-server, on SQLite and on
// PostgreSQL: a run killed between receiving a file and writing it leaves the file ready for
// fetching once the server has seen its session end; a run that writes its files confirms them,
// and none comes back.
#include "platform/server/datenbank.h"
#include "platform/server/tests/server_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

using servertest::Backend;

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AbholenAbbruch : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_basis.isValid());
        const QString basis = m_basis.path();
        for (const char* ordner : {"laufzeit", "xdg", "home", "bin", "abholen"}) {
            QDir().mkpath(basis + QLatin1Char('/') + QString::fromUtf8(ordner));
            QFile::setPermissions(basis + QLatin1Char('/') + QString::fromUtf8(ordner),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The program beside its own kalvori.ini; the libraries where the build keeps them.
        m_programm = basis + QStringLiteral("/bin/kalVORI Tessaro Client");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARO_BIN_DIR "/kalVORI Tessaro Client"), m_programm));
        QFile::link(QStringLiteral(TESSARO_LIB_DIR), basis + QStringLiteral("/lib"));
        {
            QFile ini(basis + QStringLiteral("/bin/kalvori.ini"));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[kalVORI]\r\n");
        }

        QStringList argumente {QStringLiteral("--daten"),
            basis + QStringLiteral("/daten"),
            QStringLiteral("--socket"),
            basis + QStringLiteral("/laufzeit/server.sock")};
        if (GetParam() == Backend::PostgreSQL) {
            if (qEnvironmentVariableIsEmpty("TESSARO_TEST_PG"))
                GTEST_SKIP() << "TESSARO_TEST_PG ist nicht gesetzt";
            m_postgres = servertest::postgresTestDatenbank();
            argumente << QStringLiteral("--postgres") << m_postgres;
        }
        m_server.setProcessEnvironment(umgebung());
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"), argumente);
        ASSERT_TRUE(m_server.waitForStarted(10000));
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit") && m_server.waitForReadyRead(120000))
            ausgabe += m_server.readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit")) << ausgabe.toStdString();
        for (const QByteArray& zeile : lesen(basis + QStringLiteral("/daten/demo-kennwoerter.txt")).split('\n'))
            if (zeile.startsWith("ADMIN: "))
                m_kennwort = QString::fromUtf8(zeile.mid(7).trimmed());
        ASSERT_FALSE(m_kennwort.isEmpty());

        // The test reads the server's database beside it.
        m_db = QSqlDatabase::addDatabase(
            GetParam() == Backend::PostgreSQL ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), m_dbName);
        if (GetParam() == Backend::PostgreSQL) {
            const auto v = platform::server::Verbindung::postgres(m_postgres);
            v.postgresEinstellen(m_db);
        } else {
            m_db.setDatabaseName(basis + QStringLiteral("/daten/tessaro.sqlite"));
        }
        ASSERT_TRUE(m_db.open()) << m_db.lastError().text().toStdString();
    }

    void TearDown() override
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_dbName);
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(10000))
                m_server.kill();
            m_server.waitForFinished(5000);
        }
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }

    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        const QString basis = m_basis.path();
        u.insert(QStringLiteral("TESSARO_RUNTIME_DIR"), basis + QStringLiteral("/laufzeit"));
        u.insert(QStringLiteral("HOME"), basis + QStringLiteral("/home"));
        u.insert(QStringLiteral("XDG_RUNTIME_DIR"), basis + QStringLiteral("/xdg"));
        u.insert(QStringLiteral("XDG_CONFIG_HOME"), basis + QStringLiteral("/home/.config"));
        u.insert(QStringLiteral("XDG_DATA_HOME"), basis + QStringLiteral("/home/.local/share"));
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        u.insert(QStringLiteral("KALVORI_TESSARO_KENNWORT"), m_kennwort);
        return u;
    }

    /// A fetch run of ADMIN into the folder "abholen"; with `abbrechen` it kills itself once it
    /// has received the first file. Answers its process.
    void abholen(QProcess& p, bool abbrechen)
    {
        QProcessEnvironment u = umgebung();
        if (abbrechen)
            u.insert(QStringLiteral("TESSARO_TEST_ABBRUCH_NACH_ABHOLEN"), QStringLiteral("1"));
        QFile::remove(log());
        p.setProcessEnvironment(u);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(m_programm,
            {QStringLiteral("-user=ADMIN"), QStringLiteral("-fetch=") + ordner(), QStringLiteral("-log=") + log()});
        ASSERT_TRUE(p.waitForStarted(10000));
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished(5000);
            FAIL() << "Der Lauf endet nicht.";
        }
    }
    QString ordner() const { return m_basis.path() + QStringLiteral("/abholen"); }
    QString log() const { return m_basis.path() + QStringLiteral("/lauf.log"); }

    /// The numbers of the files ready for fetching, and of those the server holds unconfirmed.
    QList<qint32> nummern(const char* bedingung) const
    {
        QSqlQuery q(m_db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT \"Nummer\" FROM \"DateiAnInhausPartner\" WHERE ")
            + QString::fromUtf8(bedingung) + QStringLiteral(" ORDER BY \"Nummer\"")))
            << q.lastError().text().toStdString();
        QList<qint32> n;
        while (q.next())
            n << q.value(0).toInt();
        return n;
    }
    QList<qint32> bereit() const { return nummern("\"Abgeholt\" IS NULL"); }
    QList<qint32> offen() const { return nummern("\"Nummer\" IN (SELECT \"Nummer\" FROM \"AbholungOffen\")"); }

    QTemporaryDir m_basis;
    QProcess m_server;
    QString m_programm;
    QString m_kennwort;
    QString m_postgres;
    const QString m_dbName = QStringLiteral("abholen-abbruch");
    QSqlDatabase m_db;
};

TEST_P(AbholenAbbruch, AbgebrochenerLaufLässtDieDateiZumAbholenBereit)
{
    const QList<qint32> vorher = bereit();
    ASSERT_FALSE(vorher.isEmpty());

    QProcess abgebrochen;
    abholen(abgebrochen, true);
    EXPECT_EQ(abgebrochen.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(QString::fromUtf8(lesen(log())).contains(QStringLiteral("Hole Datei Nr. %1").arg(vorher.first())))
        << lesen(log()).toStdString();
    EXPECT_TRUE(QDir(ordner()).entryList(QDir::Files).isEmpty());
    // The server hands it back once it has seen the connection end: ready first, then its mark
    // gone.
    const QDeadlineTimer frist(20000);
    while ((bereit() != vorher || !offen().isEmpty()) && !frist.hasExpired())
        QThread::msleep(50);
    EXPECT_EQ(bereit(), vorher);
    EXPECT_TRUE(offen().isEmpty());

    QProcess ganz;
    abholen(ganz, false);
    EXPECT_EQ(ganz.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ganz.exitCode(), 0) << ganz.readAll().toStdString() << lesen(log()).toStdString();
    // Every file written and confirmed: none is ready again after the run's session ended.
    QStringList geschrieben = QDir(ordner()).entryList(QDir::Files);
    geschrieben.removeIf([](const QString& n) { return n.endsWith(QStringLiteral(".AUF")); });
    EXPECT_EQ(geschrieben.size(), vorher.size()) << geschrieben.join(' ').toStdString();
    EXPECT_TRUE(bereit().isEmpty());
    EXPECT_TRUE(offen().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Backends, AbholenAbbruch, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
