// SPDX-License-Identifier: GPL-3.0-or-later
// The tessaro-server program under load over its Unix socket: clients (tessaro-server-last
// processes) each log in and make 500 calls, four reads to one write of a record of their own.
// Calls per second over all clients and the 99th percentile of a call's time, for one client
// and for 32, and for 32 while one more client fails its logins again and again or sends slow
// requests. The figures of 32 clients are given as ratios to those of one (throughput) and of
// the quiet run (p99) measured in the same run.
//
// Each figure is the median of several runs (TESSARO_BENCH_WIEDERHOLUNGEN, five unless given;
// one client and 32 by turns, the ratio taken per turn), and the clients of a run log in first
// and start their calls together, so that neither a single slow run nor the others' logins (a
// password hash each) make the figure.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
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

std::unique_ptr<QProcess> client(const QString& art, int aufrufe, bool warten)
{
    auto p = std::make_unique<QProcess>();
    QStringList argumente {QStringLiteral("--socket"),
        server().socket,
        QStringLiteral("--benutzer"),
        QStringLiteral("ADMIN"),
        QStringLiteral("--kennwort"),
        server().kennwort,
        QStringLiteral("--aufrufe"),
        QString::number(aufrufe),
        QStringLiteral("--art"),
        art};
    if (warten)
        argumente << QStringLiteral("--warten");
    p->start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server-last"), argumente);
    return p;
}

/// n mixed clients, and beside them one client of the kind störer (none when empty); the
/// figures are those of the mixed clients, which start their calls once all have logged in.
Ergebnis lauf(int n, const QString& störer)
{
    std::unique_ptr<QProcess> stört;
    if (!störer.isEmpty())
        stört = client(störer, 1000000, false);
    std::vector<std::unique_ptr<QProcess>> clients;
    for (int i = 0; i < n; ++i)
        clients.push_back(client(QStringLiteral("gemischt"), Aufrufe, true));
    Ergebnis e;
    std::vector<QByteArray> ausgaben(clients.size());
    for (size_t i = 0; i < clients.size(); ++i) {
        QProcess& p = *clients[i];
        while (!ausgaben[i].contains("bereit\n") && p.state() != QProcess::NotRunning && p.waitForReadyRead(60000))
            ausgaben[i] += p.readAllStandardOutput();
        if (!ausgaben[i].contains("bereit\n"))
            e.ok = false;
    }
    // Written out at once: a QProcess writes only when asked to wait for it.
    for (auto& p : clients) {
        p->write("los\n");
        p->waitForBytesWritten(10000);
    }
    std::vector<qint64> zeiten;
    qint64 beginn = std::numeric_limits<qint64>::max();
    qint64 ende = 0;
    for (size_t i = 0; i < clients.size(); ++i) {
        QProcess& p = *clients[i];
        p.waitForFinished(600000);
        ausgaben[i] += p.readAllStandardOutput();
        QList<QByteArray> zeilen = ausgaben[i].trimmed().split('\n');
        if (!zeilen.isEmpty() && zeilen.front() == "bereit")
            zeilen.removeFirst();
        if (p.exitCode() != 0 || zeilen.size() != 2) {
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

int wiederholungen()
{
    bool zahl = false;
    const int n = qEnvironmentVariableIntValue("TESSARO_BENCH_WIEDERHOLUNGEN", &zahl);
    return zahl && n > 0 ? n : 5;
}

double median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

/// The medians of several runs, and the figures of each run for the label.
struct Reihe
{
    std::vector<Ergebnis> läufe;
    Ergebnis median() const
    {
        Ergebnis m;
        std::vector<double> rate;
        std::vector<double> p99;
        for (const Ergebnis& e : läufe) {
            m.ok = m.ok && e.ok;
            rate.push_back(e.aufrufeProSekunde);
            p99.push_back(e.p99Us);
        }
        m.aufrufeProSekunde = ::median(rate);
        m.p99Us = ::median(p99);
        return m;
    }
};

QString zahlen(const std::vector<double>& werte, int stellen)
{
    QStringList texte;
    for (double w : werte)
        texte << QString::number(w, 'f', stellen);
    return texte.join(u' ');
}

// One client and 32 by turns, so that a change of the machine's load meets both.
Reihe g_einer;
Reihe g_ruhig;
std::vector<double> g_verhältnisse;
/// The medians of the disturbed runs' p99 to the quiet one's, by the disturbance.
std::map<std::string, double> g_p99Verhältnisse;

void ruhigMessen()
{
    if (!g_einer.läufe.empty())
        return;
    for (int i = 0; i < wiederholungen(); ++i) {
        g_einer.läufe.push_back(lauf(1, {}));
        g_ruhig.läufe.push_back(lauf(32, {}));
        g_verhältnisse.push_back(
            g_ruhig.läufe.back().aufrufeProSekunde / std::max(1.0, g_einer.läufe.back().aufrufeProSekunde));
    }
}

void melden(benchmark::State& state, const Reihe& reihe)
{
    const Ergebnis e = reihe.median();
    if (!e.ok)
        state.SkipWithError("Ein Client bekam eine falsche Antwort oder brach ab.");
    state.counters["calls_per_s"] = e.aufrufeProSekunde;
    state.counters["p99_us"] = e.p99Us;
}

void BM_EinClient(benchmark::State& state)
{
    for (auto _ : state)
        ruhigMessen();
    melden(state, g_einer);
}

void BM_32Clients(benchmark::State& state)
{
    for (auto _ : state)
        ruhigMessen();
    melden(state, g_ruhig);
    // The median of the turns' ratios; the label gives each turn's.
    state.counters["throughput_vs_1"] = median(g_verhältnisse);
    state.SetLabel(QStringLiteral("je Lauf %1").arg(zahlen(g_verhältnisse, 2)).toStdString());
}

void BM_32ClientsGestört(benchmark::State& state, const char* störer)
{
    Reihe reihe;
    for (auto _ : state) {
        ruhigMessen();
        for (int i = 0; i < wiederholungen(); ++i)
            reihe.läufe.push_back(lauf(32, QString::fromUtf8(störer)));
    }
    melden(state, reihe);
    std::vector<double> verhältnisse;
    const double ruhig = std::max(1.0, g_ruhig.median().p99Us);
    for (const Ergebnis& e : reihe.läufe)
        verhältnisse.push_back(e.p99Us / ruhig);
    state.counters["p99_vs_quiet"] = median(verhältnisse);
    g_p99Verhältnisse[störer] = median(verhältnisse);
    state.SetLabel(QStringLiteral("je Lauf %1").arg(zahlen(verhältnisse, 2)).toStdString());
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
    if (!g_verhältnisse.empty())
        std::printf("32 clients / one client, calls per second: %.2f (per turn %s; target: at least 8)\n",
            median(g_verhältnisse),
            qPrintable(zahlen(g_verhältnisse, 2)));
    for (const auto& [störer, text] :
        {std::pair {"fehlanmeldung", "failed logins"}, std::pair {"langsam", "slow requests"}})
        if (const auto it = g_p99Verhältnisse.find(störer); it != g_p99Verhältnisse.end())
            std::printf("p99 of 32 clients beside %s / without: %.2f (target: at most 3)\n", text, it->second);
    return 0;
}
