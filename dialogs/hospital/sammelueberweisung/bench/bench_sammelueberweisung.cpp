// SPDX-License-Identifier: GPL-3.0-or-later
// "Sammelüberweisung" beside the work it cannot do without, in the same run, offscreen: the
// start of the program's main form (bench_sammelueberweisung_programm) on a running
// tessaro-server with the demo installation, for the demo's transfer of 200 invoices, from
// process start to the first paint of the form with the invoices shown; beside a plain Qt
// program that shows one window (bench_dialog_fenster). Each is a child process.
#include "bench/median_reporter.h"
#include "framework/dialog/bench/laufender_server.h"
#include "framework/dialog/bench/programm_start.h"
#include "platform/server/datenbank.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

std::unique_ptr<LaufenderServer> laufend;
qint32 nachricht = 0;
int rechnungen = 0;

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>(
            [](platform::server::Datenbank& db) {
                // The demo's largest transfer: its invoice rows are the RED segments stored.
                QSqlQuery q = db.ausführen(QStringLiteral(
                    "SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'SAMU06'"));
                nachricht = q.next() ? q.value(0).toInt() : 0;
                rechnungen = 200;
            },
            platform::server::ServerOptionen::DemoUmfang::Installation);
    return *laufend;
}

void SammelüberweisungStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    umgebung.insert(QStringLiteral("TESSARO_BENCH_RECHNUNGEN"), QString::number(rechnungen));
    programmStarten(state, QStringLiteral("bench_sammelueberweisung_programm"), umgebung);
}
BENCHMARK(SammelüberweisungStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    tessaro::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    laufend.reset();
    benchmark::Shutdown();
    reporter.verhältnis("SammelüberweisungStarten",
        "FensterZeigen",
        "Sammelüberweisung start with a 200-invoice transfer / plain window",
        3);
    return 0;
}
