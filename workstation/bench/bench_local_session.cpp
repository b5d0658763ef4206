// SPDX-License-Identifier: GPL-3.0-or-later
// A LocalSession member that the workstation forwards to the server, called from a dialog
// process, beside the same call made straight to the server in the same run. The program plays
// all three parts: "server <socket>", "workstation <socket> <server socket>", and the dialog.
#include "bench/median_reporter.h"
#include "platform/automation/declared_object.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/object_server.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace platform::automation;
using namespace platform::ipc;

namespace
{

/// The server session's part that the benchmark calls.
class Sitzung : public DeclaredObject<Sitzung>
{
public:
    // Binds the names that callers send to the methods. EinstellungLesen takes three arguments,
    // matching the call in aufrufen().
    static void declareMembers(Members<Sitzung>& m)
    {
        m.method("EinstellungLesen", &Sitzung::EinstellungLesen, {"Kennung", "Referenz1", "Referenz2"})
            .method("SessionAktuell", &Sitzung::SessionAktuell);
    }
    QString typeName() const override { return QStringLiteral("Session"); }
    // Only the first argument matters: CLIENTUPDATEVERSORGT comes back as "Wert von
    // CLIENTUPDATEVERSORGT". The method does so little that the measured time is mostly that of
    // passing the call along.
    Variant EinstellungLesen(const Variant& kennung, const Variant&, const Variant&)
    {
        return Variant(QStringLiteral("Wert von ") + kennung.asString());
    }
    Variant SessionAktuell() { return Variant(true); }
};

// Shared by both serving roles. It reports readiness only once the socket is listening, then stays
// in the event loop; if listening fails, it prints the reason and returns 1 as the exit code.
int dienen(ObjectServer& server, const QString& socket)
{
    QString fehler;
    if (!server.listenLocal(socket, &fehler)) {
        std::fprintf(stderr, "%s\n", fehler.toLocal8Bit().constData());
        return 1;
    }
    std::printf("bereit\n");
    // Standard output is a pipe here and is buffered, so without the flush the parent would not
    // see the line and would wait out its time limit.
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// Starts both helper processes from this same program and holds one connection and one object for
// each route. The folder is declared first and so removed last, after the processes that have
// sockets in it are gone.
struct Prozesse
{
    QTemporaryDir ordner;
    QProcess server;
    QProcess arbeitsplatz;
    ObjectRef direkt;
    ObjectRef weitergeleitet;
    std::shared_ptr<Connection> zumServer;
    std::shared_ptr<Connection> zumArbeitsplatz;

    Prozesse()
    {
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString s = ordner.path() + QStringLiteral("/server.sock");
        const QString w = ordner.path() + QStringLiteral("/workstation.sock");
        const QString programm = QCoreApplication::applicationFilePath();
        // The server must be ready first, because the workstation role connects to it before
        // opening its own socket.
        server.start(programm, {QStringLiteral("server"), s});
        // Returns when the ready line arrives, or after 10 seconds at the latest.
        server.waitForReadyRead(10000);
        arbeitsplatz.start(programm, {QStringLiteral("workstation"), w, s});
        arbeitsplatz.waitForReadyRead(10000);
        zumServer = Connection::connectLocal(s);
        zumArbeitsplatz = Connection::connectLocal(w);
        // The class names here and below must match those registered in main() by the two roles.
        direkt = zumServer->createObject(QStringLiteral("kalVORITesServer.Session"));
        weitergeleitet = zumArbeitsplatz->createObject(QStringLiteral("kalVORITesClient.LocalSession"));
    }
    // Releases in reverse order of dependence: objects before the connections they came through,
    // connections before the processes. The workstation is stopped before the server it is
    // connected to.
    ~Prozesse()
    {
        direkt.reset();
        weitergeleitet.reset();
        zumServer.reset();
        zumArbeitsplatz.reset();
        for (QProcess* p : {&arbeitsplatz, &server}) {
            p->kill();
            p->waitForFinished();
        }
    }
};

Prozesse& prozesse()
{
    // Built on the first call, so both benchmarks use the same pair of processes and starting them
    // is not part of the timed loop.
    static Prozesse p;
    return p;
}

// Both routes run this identical loop, so the difference between their times comes from the route
// alone.
void aufrufen(benchmark::State& state, const ObjectRef& objekt)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(callMethod(objekt,
            QStringLiteral("EinstellungLesen"),
            {Variant(QStringLiteral("CLIENTUPDATEVERSORGT")), Variant(0), Variant(0)}));
}

void DirektZumServer(benchmark::State& state)
{
    aufrufen(state, prozesse().direkt);
}
BENCHMARK(DirektZumServer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void UeberLocalSession(benchmark::State& state)
{
    aufrufen(state, prozesse().weitergeleitet);
}
BENCHMARK(UeberLocalSession)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

// The first argument selects the role. Both helper roles return before the benchmark library is
// initialized; anything else runs as the dialog, which starts the other two itself.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() >= 3 && a.at(1) == QLatin1String("server")) {
        ObjectServer server;
        server.registerClass(QStringLiteral("kalVORITesServer.Session"),
            [] { return std::static_pointer_cast<Object>(std::make_shared<Sitzung>()); });
        return dienen(server, a.at(2));
    }
    if (a.size() >= 4 && a.at(1) == QLatin1String("workstation")) {
        workstation::Arbeitsplatz ap;
        auto verbindung = Connection::connectLocal(a.at(3));
        ap.serverSession = verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        // Set by hand because no login takes place in this process.
        ap.angemeldet = true;
        ObjectServer server;
        // Each LocalSession refers to the one workstation above, which stays alive while dienen()
        // runs the event loop.
        server.registerClass(QStringLiteral("kalVORITesClient.LocalSession"),
            [&ap] { return std::static_pointer_cast<Object>(std::make_shared<workstation::LocalSession>(ap)); });
        return dienen(server, a.at(2));
    }
    benchmark::Initialize(&argc, argv);
    tessaro::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Needs the results gathered by this same reporter, so it follows the run. The first two names
    // must equal the benchmark functions; a forwarded call of 20 us beside a direct one of 10 us
    // would be a ratio of 2.
    reporter.verhältnis("UeberLocalSession",
        "DirektZumServer",
        "EinstellungLesen dialog -> workstation -> server / dialog -> server",
        3,
        "us");
    return 0;
}
