// SPDX-License-Identifier: GPL-3.0-or-later
// The workstation program in unattended runs against the program tessaro-server: the exit code
// a scheduler sees, the status file "login.log" and the run log, for good and faulty files,
// trial runs, folders with backup, fetches and a refused login.
#include "testsupport/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

/// One server stand-in for all runs, in a private runtime folder, and a copy of the workstation
/// in a program folder of its own with an empty configuration file.
class UnbeaufsichtigterLauf : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Short: the instance check's socket lies below it.
        s_ordner = new QTemporaryDir(testsupport::KurzeOrdnerVorlage());
        const QString basis = s_ordner->path();
        laufzeit = basis + QStringLiteral("/laufzeit");
        QDir().mkpath(laufzeit);
        QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(basis + QStringLiteral("/home"));
        // The single-instance check lives in the user's runtime folder: one of its own.
        QDir().mkpath(basis + QStringLiteral("/xdg"));
        QFile::setPermissions(basis + QStringLiteral("/xdg"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // The program beside its own kalvori.ini; the libraries where the build keeps them.
        QDir().mkpath(basis + QStringLiteral("/bin"));
        programm = basis + QStringLiteral("/bin/kalVORI Tessaro Client");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARO_BIN_DIR "/kalVORI Tessaro Client"), programm));
        QFile::link(QStringLiteral(TESSARO_LIB_DIR), basis + QStringLiteral("/lib"));
        schreiben(basis + QStringLiteral("/bin/kalvori.ini"), "[kalVORI]\r\n");

        s_server = new QProcess;
        s_server->setProcessEnvironment(umgebung());
        s_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        s_server->start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"),
            {QStringLiteral("--daten"),
                basis + QStringLiteral("/daten"),
                QStringLiteral("--socket"),
                laufzeit + QStringLiteral("/server.sock")});
        ASSERT_TRUE(s_server->waitForStarted(10000));
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit") && s_server->waitForReadyRead(120000))
            ausgabe += s_server->readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit")) << ausgabe.toStdString();
        for (const QByteArray& zeile : lesen(basis + QStringLiteral("/daten/demo-kennwoerter.txt")).split('\n'))
            if (zeile.startsWith("ADMIN: "))
                kennwort = QString::fromUtf8(zeile.mid(7).trimmed());
        ASSERT_FALSE(kennwort.isEmpty());
    }

    static void TearDownTestSuite()
    {
        if (s_server) {
            s_server->terminate();
            if (!s_server->waitForFinished(10000))
                s_server->kill();
            s_server->waitForFinished(5000);
        }
        delete s_server;
        s_server = nullptr;
        delete s_ordner;
        s_ordner = nullptr;
    }

    static QProcessEnvironment umgebung()
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        const QString basis = s_ordner->path();
        u.insert(QStringLiteral("TESSARO_RUNTIME_DIR"), laufzeit);
        u.insert(QStringLiteral("HOME"), basis + QStringLiteral("/home"));
        u.insert(QStringLiteral("XDG_RUNTIME_DIR"), basis + QStringLiteral("/xdg"));
        u.insert(QStringLiteral("XDG_CONFIG_HOME"), basis + QStringLiteral("/home/.config"));
        u.insert(QStringLiteral("XDG_DATA_HOME"), basis + QStringLiteral("/home/.local/share"));
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return u;
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_daten.isValid());
        m_ordner = m_daten.path() + QLatin1Char('/');
    }

    /// Runs the workstation with the ADMIN user (or another password) and answers its exit code;
    /// -1 when it did not end within a minute.
    int laufen(const QStringList& argumente, const QString& anderesKennwort = {})
    {
        return starten(programm, QStringList {QStringLiteral("-user=ADMIN")} + argumente, anderesKennwort);
    }
    int starten(const QString& datei, const QStringList& argumente, const QString& anderesKennwort = {})
    {
        QProcessEnvironment u = umgebung();
        // The password travels in the environment, as a scheduler gives it.
        u.insert(QStringLiteral("KALVORI_TESSARO_KENNWORT"), anderesKennwort.isEmpty() ? kennwort : anderesKennwort);
        QProcess p;
        p.setProcessEnvironment(u);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(datei, argumente);
        if (!p.waitForStarted(10000))
            return -2;
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished(5000);
            m_ausgabe = p.readAll();
            return -1;
        }
        m_ausgabe = p.readAll();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
    }

    QString log() const { return QString::fromUtf8(lesen(m_ordner + QStringLiteral("lauf.log"))); }
    QByteArray status() const { return lesen(m_ordner + QStringLiteral("login.log")); }
    QString logSchalter() const { return QStringLiteral("-log=") + m_ordner + QStringLiteral("lauf.log"); }

    static inline QTemporaryDir* s_ordner = nullptr;
    static inline QProcess* s_server = nullptr;
    static inline QString laufzeit;
    static inline QString programm;
    static inline QString kennwort;
    QTemporaryDir m_daten;
    QString m_ordner;
    QByteArray m_ausgabe;
};

TEST_F(UnbeaufsichtigterLauf, FehlerfreieDateiUndProbelaufEndenMitNull)
{
    const QString datei = m_ordner + QStringLiteral("gut.dat");
    schreiben(datei, "UNB+UNOC:3+260100013+101000015+260101:1200+1'UNH+1+AUFN:14:000:00'UNT+2+1'UNZ+1+1'");
    EXPECT_EQ(laufen({QStringLiteral("-transfer=") + datei, logSchalter()}), 0) << m_ausgabe.toStdString();
    EXPECT_EQ(status(), QByteArray("1"));
    EXPECT_TRUE(log().contains(QStringLiteral("Datei ohne Fehler eingelesen"))) << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("Dateinummer auf Server: "))) << log().toStdString();

    EXPECT_EQ(laufen({QStringLiteral("-transfer=") + datei, QStringLiteral("-probelauf=J"), logSchalter()}), 0)
        << m_ausgabe.toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("Daten werden nur geprüft")));
}

TEST_F(UnbeaufsichtigterLauf, FehlerhafteDateiEndetMitEins)
{
    // The stand-in reports a file without a message as faulty.
    const QString datei = m_ordner + QStringLiteral("leer.dat");
    schreiben(datei, "");
    EXPECT_EQ(laufen({QStringLiteral("-transfer=") + datei}), 1) << m_ausgabe.toStdString();
    // Without `log` the run logs beside the file.
    const QString lauf = QString::fromUtf8(lesen(datei + QStringLiteral(".LOG")));
    EXPECT_TRUE(lauf.contains(QStringLiteral("ist fehlerhaft (1 Fehlerzeilen)"))) << lauf.toStdString();
    EXPECT_EQ(status(), QByteArray("1"));
}

TEST_F(UnbeaufsichtigterLauf, TextdateiOhneNachrichtEndetMitEins)
{
    const QString datei = m_ordner + QStringLiteral("notiz.txt");
    schreiben(datei, "Das ist keine Datenaustauschdatei.\r\n");
    EXPECT_EQ(laufen({QStringLiteral("-transfer=") + datei, logSchalter()}), 1) << m_ausgabe.toStdString();
    EXPECT_EQ(status(), QByteArray("-1"));
    EXPECT_TRUE(log().contains(QStringLiteral("Die Datei beginnt nicht mit UNB."))) << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("Die Datei enthält keine Nachricht."))) << log().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("Datei ohne Fehler eingelesen"))) << log().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("Dateinummer auf Server"))) << log().toStdString();
}

TEST_F(UnbeaufsichtigterLauf, OrdnerMitSicherungUndAbholenEndenMitNull)
{
    const QString datei = m_ordner + QStringLiteral("a.dat");
    schreiben(datei, "UNB+UNOC:3+260100013+101000015+260101:1200+1'UNH+1+AUFN:14:000:00'UNT+2+1'UNZ+1+1'");
    schreiben(m_ordner + QStringLiteral("b.AUF"), "Auftrag");
    // The run log outside the folder, which would otherwise be transferred with it.
    QTemporaryDir logOrdner;
    const QString log = logOrdner.filePath(QStringLiteral("lauf.log"));
    EXPECT_EQ(laufen({QStringLiteral("-transferDIR=") + m_ordner,
                  QStringLiteral("-bereich=KH"),
                  QStringLiteral("-sicherung=ja"),
                  QStringLiteral("-log=") + log}),
        0)
        << m_ausgabe.toStdString();
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_TRUE(QFile::exists(m_ordner + QStringLiteral("sicher/a.dat")));
    EXPECT_TRUE(QFile::exists(m_ordner + QStringLiteral("b.AUF")));
    EXPECT_TRUE(QString::fromUtf8(lesen(log)).contains(QStringLiteral("Datei ohne Fehler eingelesen")));

    QTemporaryDir abholen;
    EXPECT_EQ(laufen({QStringLiteral("-fetch=") + abholen.path(), QStringLiteral("-bereich=KH"), logSchalter()}), 0)
        << m_ausgabe.toStdString();
    EXPECT_TRUE(this->log().contains(QStringLiteral("Keine weiteren Dateien")));
}

TEST_F(UnbeaufsichtigterLauf, FalschesKennwortWartetNichtUndEndetMitEins)
{
    const QString datei = m_ordner + QStringLiteral("gut.dat");
    schreiben(datei, "UNB+UNOC:3+260100013+101000015+260101:1200+1'UNH+1+AUFN:14:000:00'UNT+2+1'UNZ+1+1'");
    schreiben(m_ordner + QStringLiteral("login.log"), "1");
    EXPECT_EQ(laufen({QStringLiteral("-transfer=") + datei, logSchalter()}, QStringLiteral("falsch")), 1)
        << m_ausgabe.toStdString();
    EXPECT_EQ(status(), QByteArray("-1"));
    EXPECT_TRUE(log().contains(QStringLiteral("[400]"))) << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("Anmeldung fehlgeschlagen: "))) << log().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("falsch"))) << "das Kennwort steht im Protokoll";
    // The file was never handed over.
    EXPECT_FALSE(log().contains(QStringLiteral("Einlesen von")));

    // A password file that cannot be used ends the run the same way, before any login.
    schreiben(m_ordner + QStringLiteral("login.log"), "1");
    EXPECT_EQ(laufen({QStringLiteral("-transfer=") + datei,
                  QStringLiteral("-pwdfile=") + m_ordner + QStringLiteral("fehlt.txt"),
                  logSchalter()}),
        1)
        << m_ausgabe.toStdString();
    EXPECT_EQ(status(), QByteArray("-1"));
    EXPECT_TRUE(log().contains(QStringLiteral("Die Kennwortdatei "))) << log().toStdString();
}

TEST_F(UnbeaufsichtigterLauf, SchalterPSchließtDasAnmeldefensterSofort)
{
    // Without an automatic login nothing is left open: the program ends after its start.
    EXPECT_EQ(starten(programm, {QStringLiteral("-p"), logSchalter()}), 0) << m_ausgabe.toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("Starten des Programms"))) << log().toStdString();
}

TEST_F(UnbeaufsichtigterLauf, VerbindungsfehlerBeimStartEndetMitEins)
{
    // A remote protocol to a server that does not answer: the update check's connection fails.
    QTemporaryDir installation;
    const QString bin = installation.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    ASSERT_TRUE(QFile::copy(programm, bin + QStringLiteral("/kalVORI Tessaro Client")));
    QFile::link(QStringLiteral(TESSARO_LIB_DIR), installation.filePath(QStringLiteral("lib")));
    schreiben(bin + QStringLiteral("/kalvori.ini"), "[Global]\r\nServerProtokoll=CORBA\r\n");
    const QString datei = m_ordner + QStringLiteral("gut.dat");
    schreiben(datei, "UNB+UNOC:3+260100013+101000015+260101:1200+1'UNH+1+AUFN:14:000:00'UNT+2+1'UNZ+1+1'");
    EXPECT_EQ(starten(bin + QStringLiteral("/kalVORI Tessaro Client"),
                  {QStringLiteral("-server=127.0.0.1:1"),
                      QStringLiteral("-user=ADMIN"),
                      QStringLiteral("-transfer=") + datei,
                      logSchalter()}),
        1)
        << m_ausgabe.toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("[400]"))) << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("Verbindungsaufbau fehlgeschlagen: "))) << log().toStdString();
    EXPECT_TRUE(m_ausgabe.contains("Servername: 127.0.0.1:1")) << m_ausgabe.toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("Einlesen von")));
}

TEST_F(UnbeaufsichtigterLauf, ZweiteInstanzEndetMitEins)
{
    // A workstation waiting in its login window (a user without a password), then a scheduler's
    // run: it transfers nothing and must not report success.
    QProcess erste;
    erste.setProcessEnvironment(umgebung());
    erste.setProcessChannelMode(QProcess::MergedChannels);
    erste.start(programm, {QStringLiteral("-user=ADMIN")});
    ASSERT_TRUE(erste.waitForStarted(10000));
    const QString sockets = s_ordner->path() + QStringLiteral("/xdg");
    for (int i = 0; i < 100 && QDir(sockets).entryList(QDir::System).isEmpty(); ++i)
        QThread::msleep(100);
    const QString datei = m_ordner + QStringLiteral("gut.dat");
    schreiben(datei, "UNB+UNOC:3+260100013+101000015+260101:1200+1'UNH+1+AUFN:14:000:00'UNT+2+1'UNZ+1+1'");
    EXPECT_EQ(laufen({QStringLiteral("-transfer=") + datei, logSchalter()}), 1) << m_ausgabe.toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("Eine andere Instance ist bereits aktiv!"))) << log().toStdString();
    // The headless start takes no picture beside the other workstation, and says so.
    const QString bild = m_ordner + QStringLiteral("arbeitsplatz.png");
    EXPECT_EQ(laufen({QStringLiteral("-screenshot=") + bild}), 1) << m_ausgabe.toStdString();
    EXPECT_TRUE(m_ausgabe.contains("Eine andere Instance ist bereits aktiv!")) << m_ausgabe.toStdString();
    EXPECT_FALSE(QFile::exists(bild));
    erste.kill();
    erste.waitForFinished(5000);
}

} // namespace
