// SPDX-License-Identifier: GPL-3.0-or-later
// For dialog tests against the program tessaro-server over its socket: the server on a fresh demo
// installation (SQLite or a PostgreSQL test database), its ADMIN password, the remote classes
// routed to it and the framework's local session logged on there.
#pragma once

#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/remote_classes.h"
#include "server_fixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace dialogtest
{

class ServerAmSocket
{
public:
    static inline const QString SitzungsKlasse = QStringLiteral("kalVORITesClient.LocalSession");

    /// Starts the server program `serverProgramm` (the test passes the build's path, which only
    /// the test source is given) and routes the classes to it; the local session logs on as ADMIN
    /// for `programm`. Call it through ASSERT_NO_FATAL_FAILURE and return when IsSkipped() (no
    /// PostgreSQL test server set).
    void starten(servertest::Backend backend, const QString& programm, const QString& serverProgramm)
    {
        m_programm = programm;
        m_serverProgramm = serverProgramm;
        ASSERT_TRUE(m_ordner.isValid());
        if (backend == servertest::Backend::PostgreSQL) {
            if (qEnvironmentVariableIsEmpty("TESSARO_TEST_PG"))
                GTEST_SKIP() << "TESSARO_TEST_PG ist nicht gesetzt";
            m_postgres = servertest::postgresTestDatenbank();
        }
        QFile::setPermissions(m_ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_socket = m_ordner.filePath(QStringLiteral("server.sock"));
        ASSERT_NO_FATAL_FAILURE(serverStarten());
        QFile datei(datenOrdner() + QStringLiteral("/demo-kennwoerter.txt"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        for (const QByteArray& zeile : datei.readAll().split('\n'))
            if (zeile.startsWith("ADMIN: "))
                m_kennwort = QString::fromUtf8(zeile.mid(7));
        ASSERT_FALSE(m_kennwort.isEmpty());
        platform::ipc::registerRemotePrefix(
            QStringLiteral("kalVORITesServer."), platform::ipc::Endpoint::local(m_socket));
        sitzungSetzen([this] { return std::make_shared<LocalSession>(anmelden()); });
    }

    /// The framework's local session made by `fabrik` instead of the plain one.
    void sitzungSetzen(std::function<platform::automation::ObjectRef()> fabrik)
    {
        platform::automation::ClassRegistry::instance().registerClass(SitzungsKlasse, std::move(fabrik));
    }

    /// Starts the server program on the installation, the first time or again after it ended.
    void serverStarten()
    {
        QStringList argumente {QStringLiteral("--daten"), datenOrdner(), QStringLiteral("--socket"), m_socket};
        if (!m_postgres.isEmpty())
            argumente << QStringLiteral("--postgres") << m_postgres;
        argumente << serverArgumente;
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(m_serverProgramm, argumente);
        ASSERT_TRUE(m_prozess.waitForStarted(10000));
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit") && m_prozess.waitForReadyRead(90000))
            ausgabe += m_prozess.readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit")) << ausgabe.toStdString();
    }

    /// The server program's process, for a test that kills it.
    QProcess& prozess() { return m_prozess; }
    /// The installation's folder (the SQLite database lies there).
    QString datenOrdner() const { return m_ordner.filePath(QStringLiteral("daten")); }
    /// The PostgreSQL test database's connection, empty on SQLite.
    const QString& postgres() const { return m_postgres; }

    /// A session of its own on the server, logged on as ADMIN for the test's program.
    platform::automation::ObjectRef anmelden() const
    {
        using platform::automation::Variant;
        platform::automation::ObjectRef s
            = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
        platform::automation::callMethod(
            s, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(m_kennwort), Variant(m_programm)});
        return s;
    }

    /// A new object of `klasse` as a second user sees it: created in a session of its own (the
    /// other workstation of a test of two users), which is kept until beenden().
    platform::automation::ObjectRef fremdesObjekt(const QString& klasse)
    {
        using platform::automation::Variant;
        if (!m_fremdeSitzung)
            m_fremdeSitzung = anmelden();
        platform::automation::Args args {Variant(klasse), Variant(false), Variant(false)};
        args.markByRef(2);
        platform::automation::invoke(
            m_fremdeSitzung, QStringLiteral("CreateObject"), platform::automation::InvokeKind::Method, args);
        return platform::automation::objectOf(args.result);
    }

    /// Takes the local session's class back, drops the connection and ends the server (and its
    /// PostgreSQL test database), after the test has let go of its objects.
    void beenden()
    {
        m_fremdeSitzung.reset();
        platform::automation::ClassRegistry::instance().unregisterClass(SitzungsKlasse);
        if (!m_socket.isEmpty())
            platform::ipc::dropSharedConnection(platform::ipc::Endpoint::local(m_socket));
        if (m_prozess.state() != QProcess::NotRunning) {
            m_prozess.terminate();
            if (!m_prozess.waitForFinished(10000))
                m_prozess.kill();
            m_prozess.waitForFinished(5000);
        }
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
        m_postgres.clear();
    }

    /// More arguments of the server program (an installation of another kind: "--demo-art", "KK"),
    /// set before starten().
    QStringList serverArgumente;

private:
    QTemporaryDir m_ordner;
    QString m_programm;
    QString m_serverProgramm;
    QString m_socket;
    QString m_kennwort;
    QString m_postgres;
    QProcess m_prozess;
    platform::automation::ObjectRef m_fremdeSitzung;
};

/// The numbers of the first `anzahl` records of a table object that `bedingung` finds.
inline std::vector<qint32> ersteNummern(
    const platform::automation::ObjectRef& objekt, const QString& bedingung, qint32 anzahl)
{
    using platform::automation::callMethod;
    using platform::automation::getProperty;
    std::vector<qint32> n;
    callMethod(objekt, QStringLiteral("OpenRecordSet"), {platform::automation::Variant(bedingung)});
    while (qint32(n.size()) < anzahl && !platform::automation::toBoolean(getProperty(objekt, QStringLiteral("EOF")))) {
        n.push_back(platform::automation::toLong(getProperty(objekt, QStringLiteral("Nummer"))));
        callMethod(objekt, QStringLiteral("MoveNext"));
    }
    callMethod(objekt, QStringLiteral("CloseRecordSet"));
    return n;
}

} // namespace dialogtest
