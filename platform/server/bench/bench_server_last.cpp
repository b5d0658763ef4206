// SPDX-License-Identifier: GPL-3.0-or-later
// The tessaro-server program under load over its Unix socket: clients (tessaro-server-last
// processes) each log in and make 500 calls, four reads to one write of a record of their own.
// Calls per second over all clients and the 99th percentile of a call's time, for one client
// and for 32, and for 32 while one more client fails its logins again and again or sends slow
// requests. The figures of 32 clients are given as ratios to those of one (throughput) and of
// the quiet run (p99) measured in the same run.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

constexpr int Aufrufe = 500;

struct Server
{
    QTemporaryDir ordner;
    QString socket;
    QString kennwort;
    QProcess prozess;

    Server()
    {
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        socket = ordner.path() + QStringLiteral("/server.sock");
        // The program makes its demo installation with its own password strength.
        QStringList argumente {
            QStringLiteral("--daten"), ordner.path() + QStringLiteral("/daten"), QStringLiteral("--socket"), socket};
        // TESSARO_BENCH_PG="host=… port=… dbname=… user=…": the same run on an empty PostgreSQL database.
        if (const QString pg = qEnvironmentVariable("TESSARO_BENCH_PG"); !pg.isEmpty())
            argumente << QStringLiteral("--postgres") << pg;
        // TESSARO_BENCH_SERVER_ARGUMENTE="--verbindungsthreads 0": further options of the server,
        // to compare its settings in runs of their own.
        argumente << qEnvironmentVariable("TESSARO_BENCH_SERVER_ARGUMENTE").split(u' ', Qt::SkipEmptyParts);
        prozess.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"), argumente);
        prozess.waitForStarted(10000);
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit") && prozess.waitForReadyRead(60000))
            ausgabe += prozess.readAllStandardOutput();
        QFile datei(ordner.path() + QStringLiteral("/daten/demo-kennwoerter.txt"));
        if (datei.open(QIODevice::ReadOnly))
            for (const QByteArray& zeile : datei.readAll().split('\n'))
                if (zeile.startsWith("ADMIN: "))
                    kennwort = QString::fromUtf8(zeile.mid(7));
    }
    ~Server()
    {
        prozess.terminate();
        if (!prozess.waitForFinished(10000))
            prozess.kill();
    }
};

Server& server()
{
    static Server s;
    return s;
}

struct Ergebnis
{
    double aufrufeProSekunde = 0;
    double p99Us = 0;
    bool ok = true;
};

std::unique_ptr<QProcess> client(const QString& art, int aufrufe)
{
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server-last"),
        {QStringLiteral("--socket"),
            server().socket,
            QStringLiteral("--benutzer"),
            QStringLiteral("ADMIN"),
            QStringLiteral("--kennwort"),
            server().kennwort,
            QStringLiteral("--aufrufe"),
            QString::number(aufrufe),
            QStringLiteral("--art"),
            art});
    return p;
}

/// n mixed clients, and beside them one client of the kind störer (none when empty); the
/// figures are those of the mixed clients.
Ergebnis lauf(int n, const QString& störer)
{
    std::unique_ptr<QProcess> stört;
    if (!störer.isEmpty())
        stört = client(störer, 1000000);
    std::vector<std::unique_ptr<QProcess>> clients;
    for (int i = 0; i < n; ++i)
        clients.push_back(client(QStringLiteral("gemischt"), Aufrufe));
    Ergebnis e;
    std::vector<qint64> zeiten;
    qint64 beginn = std::numeric_limits<qint64>::max();
    qint64 ende = 0;
    for (auto& p : clients) {
        p->waitForFinished(600000);
        const QList<QByteArray> zeilen = p->readAllStandardOutput().trimmed().split('\n');
        if (p->exitCode() != 0 || zeilen.size() != 2) {
            e.ok = false;
            continue;
        }
        const QList<QByteArray> rahmen = zeilen[0].split(' ');
        beginn = std::min(beginn, rahmen[0].toLongLong());
        ende = std::max(ende, rahmen[1].toLongLong());
        for (const QByteArray& z : zeilen[1].split(' '))
            zeiten.push_back(z.toLongLong());
    }
    if (stört) {
        stört->kill();
        stört->waitForFinished(10000);
    }
    if (zeiten.empty() || ende <= beginn) {
        e.ok = false;
        return e;
    }
    std::sort(zeiten.begin(), zeiten.end());
    e.p99Us = double(zeiten[std::min(zeiten.size() - 1, size_t(double(zeiten.size()) * 0.99))]);
    e.aufrufeProSekunde = double(zeiten.size()) * 1e6 / double(ende - beginn);
    return e;
}

Ergebnis g_einer;
Ergebnis g_ruhig;

void melden(benchmark::State& state, const Ergebnis& e)
{
    if (!e.ok)
        state.SkipWithError("Ein Client bekam eine falsche Antwort oder brach ab.");
    state.counters["calls_per_s"] = e.aufrufeProSekunde;
    state.counters["p99_us"] = e.p99Us;
}

void BM_EinClient(benchmark::State& state)
{
    for (auto _ : state)
        g_einer = lauf(1, {});
    melden(state, g_einer);
}

void BM_32Clients(benchmark::State& state)
{
    for (auto _ : state)
        g_ruhig = lauf(32, {});
    melden(state, g_ruhig);
    state.counters["throughput_vs_1"] = g_ruhig.aufrufeProSekunde / std::max(1.0, g_einer.aufrufeProSekunde);
}

void BM_32ClientsGestört(benchmark::State& state, const char* störer)
{
    Ergebnis e;
    for (auto _ : state)
        e = lauf(32, QString::fromUtf8(störer));
    melden(state, e);
    state.counters["p99_vs_quiet"] = e.p99Us / std::max(1.0, g_ruhig.p99Us);
}

} // namespace

BENCHMARK(BM_EinClient)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_32Clients)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_32ClientsGestört, Fehlanmeldungen, "fehlanmeldung")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_32ClientsGestört, LangsameAnfragen, "langsam")->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
