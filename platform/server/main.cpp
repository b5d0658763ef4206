// SPDX-License-Identifier: GPL-3.0-or-later
// tessaro-server: the exchange-server stand-in as a program. Serves the classes
// "kalVORITesServer.*" on the per-user local socket and, with --tls-port, over TLS (on the
// loopback address unless --tls-adresse names another).
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/ipc/object_server.h"
#include "platform/ipc/peer_info.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/os/event_log.h"
#include "platform/os/zeitzone.h"
#include "platform/server/arbeiter_pool.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_gross.h"
#include "platform/server/server.h"
#include "platform/server/session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutex>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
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

/// The computer of a TLS peer from its "address:port": the port follows the last colon (an
/// IPv6 address has colons of its own); an IPv4 peer seen through an IPv6 socket is named by
/// its IPv4 address.
QString rechnerAusAdresse(const QString& adresse)
{
    const QString rechner = adresse.left(adresse.lastIndexOf(QLatin1Char(':')));
    bool v4 = false;
    const quint32 ipv4 = QHostAddress(rechner).toIPv4Address(&v4);
    return v4 ? QHostAddress(ipv4).toString() : rechner;
}

} // namespace

int main(int argc, char** argv)
{
    platform::os::ZeitzoneFesthalten();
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
    const QCommandLineOption tlsAdresse(QStringLiteral("tls-adresse"),
        QStringLiteral("Adresse, an der der TLS-Port lauscht (Vorgabe 127.0.0.1; 0.0.0.0 oder :: für alle Netze)."),
        QStringLiteral("adresse"),
        QStringLiteral("127.0.0.1"));
    const QCommandLineOption arbeiter(QStringLiteral("arbeiter"),
        QStringLiteral("Arbeitsthreads für die Aufrufe (0: alle im Hauptthread; Vorgabe: die Kerne)."),
        QStringLiteral("anzahl"));
    const QCommandLineOption verbindungsThreads(QStringLiteral("verbindungsthreads"),
        QStringLiteral("Threads, die die Verbindungen lesen und beantworten (0: der Hauptthread; Vorgabe: ein "
                       "Viertel der Kerne, 2 bis 8; ohne Arbeitsthreads immer der Hauptthread)."),
        QStringLiteral("anzahl"));
    const QCommandLineOption anfrageFrist(QStringLiteral("anfrage-frist"),
        QStringLiteral("Zeitgrenze einer Anfrage in der Datenbank in Millisekunden (0: keine)."),
        QStringLiteral("ms"));
    const QCommandLineOption demoBenchmark(QStringLiteral("demo-benchmark"),
        QStringLiteral("Eine neue Datenbank mit dem großen Datenbestand für Lastmessungen füllen."));
    const QCommandLineOption demoArt(QStringLiteral("demo-art"),
        QStringLiteral("Art der Demo-Installation, die eine neue Datenbank erhält: KH (Krankenhaus, Vorgabe), "
                       "KK (Krankenkasse), KL (Rehaklinik) oder LE (Leistungserbringer)."),
        QStringLiteral("art"),
        QStringLiteral("KH"));
    const QCommandLineOption demoNachrichten(QStringLiteral("demo-nachrichten"),
        QStringLiteral("Eine neue Krankenhaus-Installation (--demo-art KH) mit so vielen weiteren §301-Nachrichten "
                       "aus zehn Jahren füllen (große Installation für Messungen)."),
        QStringLiteral("anzahl"));
    parser.addOptions({daten,
        postgres,
        socket,
        tlsPort,
        zertifikat,
        schlüssel,
        tlsAdresse,
        arbeiter,
        verbindungsThreads,
        anfrageFrist,
        demoBenchmark,
        demoArt,
        demoNachrichten});
    parser.process(app);

    quint16 port = 0;
    if (parser.isSet(tlsPort)) {
        bool zahl = false;
        const uint wert = parser.value(tlsPort).toUInt(&zahl);
        if (!zahl || wert > 65535) {
            fehlerZeigen(QStringLiteral("Der TLS-Port \"") + parser.value(tlsPort)
                + QStringLiteral("\" ist keine Portnummer zwischen 0 und 65535."));
            return 1;
        }
        if (parser.value(zertifikat).isEmpty() || parser.value(schlüssel).isEmpty()) {
            fehlerZeigen(QStringLiteral("Für TLS sind --zertifikat und --schluessel anzugeben."));
            return 1;
        }
        port = quint16(wert);
        if (QHostAddress(parser.value(tlsAdresse)).isNull()) {
            fehlerZeigen(QStringLiteral("Die TLS-Adresse \"") + parser.value(tlsAdresse)
                + QStringLiteral("\" ist keine IP-Adresse."));
            return 1;
        }
    }

    // The runtime folder is checked before anything starts, and a refused one ends the program with
    // its message.
    QString pfad = parser.value(socket);
    if (pfad.isEmpty()) {
        try {
            pfad = platform::ipc::serverSocketPath();
        } catch (const platform::automation::AutomationError& e) {
            fehlerZeigen(e.description());
            return 1;
        }
    }

    int arbeiterAnzahl = ArbeiterPool::vorgabeAnzahl();
    int verbindungsThreadAnzahl = std::clamp(QThread::idealThreadCount() / 4, 2, 8);
    ServerOptionen optionen;
    optionen.demoUmfang = parser.isSet(demoBenchmark) ? ServerOptionen::DemoUmfang::Benchmark
                                                      : ServerOptionen::DemoUmfang::Installation;
    if (const auto art = demoArtAusText(parser.value(demoArt)))
        optionen.demoArt = *art;
    else {
        fehlerZeigen(QStringLiteral("Die Demo-Art \"") + parser.value(demoArt)
            + QStringLiteral("\" ist unbekannt: erlaubt sind KH, KK, KL und LE."));
        return 1;
    }
    qint64 großeInstallation = 0;
    if (parser.isSet(demoNachrichten)) {
        bool zahl = false;
        großeInstallation = parser.value(demoNachrichten).toLongLong(&zahl);
        if (!zahl || großeInstallation < 1 || großeInstallation > 100'000'000) {
            fehlerZeigen(QStringLiteral("Der Wert \"") + parser.value(demoNachrichten)
                + QStringLiteral("\" für --demo-nachrichten ist keine Zahl von 1 bis 100000000."));
            return 1;
        }
        if (optionen.demoArt != ServerOptionen::DemoArt::Krankenhaus) {
            fehlerZeigen(QStringLiteral("--demo-nachrichten füllt nur eine Krankenhaus-Installation (--demo-art KH)."));
            return 1;
        }
    }
    for (const auto& [option, ziel] : {std::pair {&arbeiter, &arbeiterAnzahl},
             std::pair {&verbindungsThreads, &verbindungsThreadAnzahl},
             std::pair {&anfrageFrist, &optionen.anfrageFristMs}}) {
        if (!parser.isSet(*option))
            continue;
        bool zahl = false;
        *ziel = parser.value(*option).toInt(&zahl);
        if (!zahl || *ziel < 0) {
            fehlerZeigen(QStringLiteral("Der Wert \"") + parser.value(*option) + QStringLiteral("\" für --")
                + option->names().constFirst() + QStringLiteral(" ist keine Zahl ab 0."));
            return 1;
        }
    }

    platform::ipc::ObjectServer objektServer;
    int exitCode = 0;
    if (parser.isSet(daten))
        optionen.datenOrdner = parser.value(daten);
    if (parser.isSet(postgres))
        optionen.verbindung = Verbindung::postgres(parser.value(postgres));
    optionen.steuerung = [&](const QString& was) {
        exitCode = was == QLatin1String("Beenden") ? 0 : RestartCode;
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    };
    // The session objects by their group, for the question whether a group has logged in; the
    // socket thread asks while worker threads end sessions, so the map has a lock.
    QHash<QString, std::weak_ptr<Session>> sitzungsObjekte;
    QMutex sitzungsObjekteSperre;
    optionen.sitzungBeendet = [&sitzungsObjekte, &sitzungsObjekteSperre](const QString& gruppe) {
        {
            QMutexLocker lock(&sitzungsObjekteSperre);
            sitzungsObjekte.remove(gruppe);
        }
        platform::ipc::endSessionGroup(gruppe);
    };
    objektServer.setLoginCheck([&sitzungsObjekte, &sitzungsObjekteSperre](const QString& gruppe) {
        std::shared_ptr<Session> s;
        {
            QMutexLocker lock(&sitzungsObjekteSperre);
            s = sitzungsObjekte.value(gruppe).lock();
        }
        return s && s->daten()->angemeldet;
    });
    optionen.clientAnzahl = [&] { return objektServer.connectionCount(); };
    // A transaction ends with the connection that began it, also when its session is kept.
    objektServer.setConnectionClosedHandler([](quint64 verbindung) {
        if (Server::läuft())
            Server::instanz().verbindungBeendet(verbindung);
    });
    optionen.antwortVerzögern = [](int ms) { return platform::ipc::delayCurrentReply(ms); };

    // Who calls comes from the kernel (local peers) or the TLS layer, never from the caller.
    Server::aufruferQuelleSetzen([]() -> std::optional<Aufrufer> {
        const platform::ipc::PeerInfo* peer = platform::ipc::currentPeer();
        if (!peer)
            return std::nullopt;
        Aufrufer a;
        a.rechner = peer->transport == platform::ipc::PeerInfo::Transport::Local ? QHostInfo::localHostName()
                                                                                 : rechnerAusAdresse(peer->address);
        a.uid = peer->uid;
        a.pid = peer->pid;
        a.tls = peer->transport == platform::ipc::PeerInfo::Transport::Tls;
        a.verbindung = peer->connection;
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
        if (großeInstallation > 0)
            großeInstallationFüllen(server, großeInstallation);
    } catch (const platform::automation::AutomationError& e) {
        fehlerZeigen(e.description());
        return 1;
    }

    const QString präfix = QStringLiteral("kalVORITesServer.");
    objektServer.registerPrefix(
        präfix, [&sitzungsObjekte, &sitzungsObjekteSperre](const QString& klasse) -> platform::automation::ObjectRef {
            try {
                platform::automation::ObjectRef o = platform::automation::createObject(klasse);
                if (auto s = std::dynamic_pointer_cast<Session>(o)) {
                    platform::ipc::setSessionGroup(o, s->gruppe());
                    QMutexLocker lock(&sitzungsObjekteSperre);
                    sitzungsObjekte.insert(s->gruppe(), s);
                }
                return o;
            } catch (const platform::automation::AutomationError& fehler) {
                if (fehler.number() != platform::automation::RuntimeError::CannotCreateObject)
                    platform::os::fehlerProtokollieren(QStringLiteral("Objekt der Sitzung erzeugen"), fehler);
                return nullptr;
            }
        });

    // Calls run on the worker threads, each with its own database connection; the sockets are
    // read and written on the connection threads (one thread's reading and writing was the
    // bound of many clients), or on the GUI thread.
    std::unique_ptr<ArbeiterPool> pool;
    if (arbeiterAnzahl > 0) {
        // Every worker opens its connection before the socket listens: a thread's first call
        // paid the open and the read of the schema (2-4 ms each), so the first starts of a
        // dialog after the server's start waited for them call by call.
        pool = std::make_unique<ArbeiterPool>(arbeiterAnzahl, [] {
            try {
                Server::instanz().db().aufwärmen();
            } catch (const platform::automation::AutomationError& e) {
                // The connection is tried again at the thread's first call, which reports it.
                qWarning().noquote() << e.description();
            }
        });
        objektServer.setExecutor([&pool](std::function<void()> arbeit) {
            pool->ausführen([arbeit = std::move(arbeit)] {
                const Datenbank::AnfrageVonAußen vonAußen;
                arbeit();
            });
        });
        // The reads a client sends together (a message list's queries by variant) run side by
        // side, each on its worker's own connection; every other call runs alone, in order.
        objektServer.setSideBySide([](const platform::automation::ObjectRef& ziel,
                                       const QString& member,
                                       platform::automation::InvokeKind art) { return liestNur(ziel, member, art); });
        objektServer.setIoThreads(verbindungsThreadAnzahl);
    }
    // Transactions left open past their time are rolled back.
    QTimer transaktionsUhr;
    QObject::connect(&transaktionsUhr, &QTimer::timeout, [] { Server::instanz().abgelaufeneTransaktionenBeenden(); });
    transaktionsUhr.start(1000);

    QString fehler;
    if (!objektServer.listenLocal(pfad, &fehler)) {
        fehlerZeigen(fehler);
        Server::beenden();
        return 1;
    }
    if (parser.isSet(tlsPort)
        && !objektServer.listenTls(
            port, parser.value(zertifikat), parser.value(schlüssel), &fehler, parser.value(tlsAdresse))) {
        fehlerZeigen(fehler);
        Server::beenden();
        return 1;
    }
    QTextStream bereit(stdout);
    bereit << "Tessaro Server bereit: " << objektServer.localPath();
    // The port actually taken, for --tls-port 0.
    if (parser.isSet(tlsPort))
        bereit << " TLS-Port " << objektServer.tlsPort();
    bereit << Qt::endl;

    app.exec();
    transaktionsUhr.stop();
    objektServer.close();
    pool.reset();
    // Answers of the last calls that were still on their way back: their connections are gone
    // (closing again drops those posted to the connection threads).
    QCoreApplication::processEvents();
    objektServer.close();
    Server::beenden();
    return exitCode;
}
