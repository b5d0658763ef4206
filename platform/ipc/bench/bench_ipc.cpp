// SPDX-License-Identifier: GPL-3.0-or-later
// Calls to another process beside their references in the same run: a raw ping-pong over a
// Unix socket pair for the round trip, serialising plus copying in process for a call that
// carries a 10,000-row array, and freeing plain objects for the release of the objects kept for
// ended sessions.
#include "bench/median_reporter.h"
#include "platform/automation/object.h"
#include "platform/automation/serialization.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/export_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::automation;
using namespace platform::ipc;

namespace
{

/// The test peer program serving "Test.Echo", started once for the run.
struct Peer
{
    QTemporaryDir folder;
    QProcess process;
    std::shared_ptr<Connection> connection;
    ObjectRef echo;

    Peer()
    {
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = folder.path() + QStringLiteral("/server.sock");
        process.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro_ipc_test_peer"), {QStringLiteral("serve"), socket});
        process.waitForReadyRead(10000);
        process.readLine();
        connection = Connection::connectLocal(socket);
        echo = connection->createObject(QStringLiteral("Test.Echo"));
        // The peer holds a connection to the frame length of a login until it has called an
        // object of a logged-in session: one small call first, as a client logs in before it
        // sends large requests, so that each benchmark also runs alone.
        callMethod(echo, QStringLiteral("Zurueck"), {Variant(0)});
    }
    ~Peer()
    {
        echo.reset();
        connection.reset();
        process.kill();
        process.waitForFinished();
    }
};

Peer& peer()
{
    static Peer p;
    return p;
}

Variant rows10000()
{
    SafeArray a(0, 9999, 0, 2, VarType::Variant);
    for (int r = 0; r < 10000; ++r) {
        a(r, 0) = Variant(r);
        a(r, 1) = Variant(QStringLiteral("Nachricht %1 an 260000000").arg(r));
        a(r, 2) = Variant(r * 0.5);
    }
    return Variant(std::move(a));
}

void RawPingPong(benchmark::State& state)
{
    int fds[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
    const pid_t child = fork();
    if (child == 0) {
        ::close(fds[0]);
        char buffer[256];
        ssize_t n;
        while ((n = ::read(fds[1], buffer, sizeof buffer)) > 0) {
            if (::write(fds[1], buffer, size_t(n)) != n)
                break;
        }
        _exit(0);
    }
    ::close(fds[1]);
    char message[48] = {};
    for (auto _ : state) {
        if (::write(fds[0], message, sizeof message) != sizeof message)
            state.SkipWithError("write");
        size_t got = 0;
        while (got < sizeof message) {
            const ssize_t n = ::read(fds[0], message + got, sizeof message - got);
            if (n <= 0) {
                state.SkipWithError("read");
                break;
            }
            got += size_t(n);
        }
    }
    ::close(fds[0]);
    waitpid(child, nullptr, 0);
}
BENCHMARK(RawPingPong)->Repetitions(5)->ReportAggregatesOnly(true);

void CallRoundTrip(benchmark::State& state)
{
    const ObjectRef& echo = peer().echo;
    for (auto _ : state)
        benchmark::DoNotOptimize(callMethod(echo, QStringLiteral("Zurueck"), {Variant(42)}));
}
BENCHMARK(CallRoundTrip)->Repetitions(5)->ReportAggregatesOnly(true);

void ArrayInProcess(benchmark::State& state)
{
    const Variant rows = rows10000();
    for (auto _ : state) {
        const QByteArray bytes = serialize(rows);
        QByteArray copy(bytes.constData(), bytes.size());
        benchmark::DoNotOptimize(deserialize(copy));
    }
}
BENCHMARK(ArrayInProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ArrayCall(benchmark::State& state)
{
    const Variant rows = rows10000();
    const ObjectRef& echo = peer().echo;
    for (auto _ : state)
        benchmark::DoNotOptimize(callMethod(echo, QStringLiteral("Laenge"), {rows}));
}
BENCHMARK(ArrayCall)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

class Plain final : public Object
{
public:
    QString typeName() const override { return QStringLiteral("Plain"); }
    void invoke(const QString&, InvokeKind, Args&) override { }
};

/// n sessions, each with one object kept for it, end one after the other.
void KeptObjectsReleased(benchmark::State& state)
{
    ExportTable& table = ExportTable::instance();
    const int n = int(state.range(0));
    QStringList groups;
    for (int i = 0; i < n; ++i)
        groups << QStringLiteral("Sitzung %1").arg(i);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i)
            table.setKept(table.exportTo(1, std::make_shared<Plain>(), groups[i]), true, 1);
        table.releaseConnection(1);
        state.ResumeTiming();
        for (const QString& group : std::as_const(groups))
            table.endGroup(group);
    }
    state.SetComplexityN(n);
}
BENCHMARK(KeptObjectsReleased)->RangeMultiplier(10)->Range(100, 10000)->Complexity()->Unit(benchmark::kMicrosecond);

/// The reference: n plain objects freed.
void ObjectsFreed(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ObjectRef> objects;
        for (int i = 0; i < n; ++i)
            objects.push_back(std::make_shared<Plain>());
        state.ResumeTiming();
        objects.clear();
    }
    state.SetComplexityN(n);
}
BENCHMARK(ObjectsFreed)->RangeMultiplier(10)->Range(100, 10000)->Complexity()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tessaro::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.verhältnis("CallRoundTrip", "RawPingPong", "a call to another process / a raw socket ping-pong", 2, "ns");
    reporter.verhältnis("ArrayCall",
        "ArrayInProcess",
        "a call carrying a 10,000-row array / the same array serialised and read back in process",
        2);
    return 0;
}
