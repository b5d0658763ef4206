// SPDX-License-Identifier: GPL-3.0-or-later
// tessaro-server: the exchange-server stand-in as a program. Serves the classes
// "kalVORITesServer.*" on the per-user local socket and, with --tls-port, over TLS.
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/ipc/object_server.h"
#include "platform/ipc/peer_info.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/server/server.h"
#include "platform/server/session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostInfo>
#include <QTextStream>

#include <cstdio>

using namespace platform::server;

namespace
{

/// The stand-in's exit code after ServerRestarten: a supervisor starts it again.
constexpr int RestartCode = 3;

void fehlerZeigen(const QString& text)
{
    QTextStream(stderr) << "tessaro-server: " << text << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaro-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tessaro Server (Stellvertreter)"));
    parser.addHelpOption();
    const QCommandLineOption daten(
        QStringLiteral("daten"), QStringLiteral("Datenordner des Servers."), QStringLiteral("ordner"));
    const QCommandLineOption postgres(QStringLiteral("postgres"),
        QStringLiteral("PostgreSQL statt SQLite: \"host=… port=… dbname=… user=…\"."),
        QStringLiteral("verbindung"));
    const QCommandLineOption socket(
        QStringLiteral("socket"), QStringLiteral("Pfad des lokalen Sockets."), QStringLiteral("pfad"));
    const QCommandLineOption tlsPort(
        QStringLiteral("tls-port"), QStringLiteral("TLS-Port (0: frei wählen)."), QStringLiteral("port"));
    const QCommandLineOption zertifikat(
        QStringLiteral("zertifikat"), QStringLiteral("PEM-Zertifikat für TLS."), QStringLiteral("datei"));
    const QCommandLineOption schlüssel(
        QStringLiteral("schluessel"), QStringLiteral("PEM-Schlüssel für TLS."), QStringLiteral("datei"));
    parser.addOptions({daten, postgres, socket, tlsPort, zertifikat, schlüssel});
    parser.process(app);

    platform::ipc::ObjectServer objektServer;
    int exitCode = 0;
    ServerOptionen optionen;
    if (parser.isSet(daten))
        optionen.datenOrdner = parser.value(daten);
    if (parser.isSet(postgres))
        optionen.verbindung = Verbindung::postgres(parser.value(postgres));
    optionen.steuerung = [&](const QString& was) {
        exitCode = was == QLatin1String("Beenden") ? 0 : RestartCode;
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    };
    optionen.sitzungBeendet = [](const QString& gruppe) { platform::ipc::endSessionGroup(gruppe); };
    optionen.clientAnzahl = [&] { return objektServer.connectionCount(); };

    // Who calls comes from the kernel (local peers) or the TLS layer, never from the caller.
    Server::aufruferQuelleSetzen([]() -> std::optional<Aufrufer> {
        const platform::ipc::PeerInfo* peer = platform::ipc::currentPeer();
        if (!peer)
            return std::nullopt;
        Aufrufer a;
        a.rechner = peer->transport == platform::ipc::PeerInfo::Transport::Local
            ? QHostInfo::localHostName()
            : peer->address.section(QLatin1Char(':'), 0, 0);
        a.uid = peer->uid;
        a.pid = peer->pid;
        return a;
    });

    try {
        Server& server = Server::starten(optionen);
        if (!server.demoKennwörter().empty()) {
            QTextStream aus(stdout);
            aus << "Demo-Installation angelegt. Kennwörter (nur jetzt angezeigt, gespeichert in "
                << server.kennwortDatei() << "):" << Qt::endl;
            for (const DemoKennwort& k : server.demoKennwörter())
                aus << "  " << k.benutzer << ": " << k.kennwort << Qt::endl;
        }
    } catch (const platform::automation::AutomationError& e) {
        fehlerZeigen(e.description());
        return 1;
    }

    const QString präfix = QStringLiteral("kalVORITesServer.");
    objektServer.registerPrefix(präfix, [präfix](const QString& klasse) -> platform::automation::ObjectRef {
        try {
            platform::automation::ObjectRef o = platform::automation::createObject(klasse);
            if (auto* s = dynamic_cast<Session*>(o.get()))
                platform::ipc::setSessionGroup(o, s->gruppe());
            return o;
        } catch (const platform::automation::AutomationError&) {
            return nullptr;
        }
    });

    QString fehler;
    const QString pfad = parser.isSet(socket) ? parser.value(socket) : platform::ipc::serverSocketPath();
    if (!objektServer.listenLocal(pfad, &fehler)) {
        fehlerZeigen(fehler);
        Server::beenden();
        return 1;
    }
    if (parser.isSet(tlsPort)
        && !objektServer.listenTls(
            quint16(parser.value(tlsPort).toUInt()), parser.value(zertifikat), parser.value(schlüssel), &fehler)) {
        fehlerZeigen(fehler);
        Server::beenden();
        return 1;
    }
    QTextStream(stdout) << "Tessaro Server bereit: " << objektServer.localPath() << Qt::endl;

    app.exec();
    objektServer.close();
    Server::beenden();
    return exitCode;
}
