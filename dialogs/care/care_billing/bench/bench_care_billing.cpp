// SPDX-License-Identifier: GPL-3.0-or-later
// care_billing beside plain Qt doing the same visible work in the same run, offscreen: the start
// of the program's main form (bench_care_billing_programm) on a running tessaro-server with the
// demo installation, for a billing message of 500 cases (each with three Einsätze), from process
// start to the first paint of the form with the message read and its case grid filled; beside a
// plain Qt program that shows one window (bench_dialog_fenster). Each is a child process from
// start to end.
#include "bench/median_reporter.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "platform/server/demo_105_pflege.h"
#include "platform/server/server.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

std::unique_ptr<LaufenderServer> laufend;
qint32 nachricht = 0; ///< the message the program shows, added to the demo before the server starts

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>([](platform::server::Datenbank& db) {
            nachricht = platform::server::pflege105NachrichtAnlegen(db, QStringLiteral("PLAA06"), 500);
        });
    return *laufend;
}

void CareBillingStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_care_billing_programm"), umgebung);
}
BENCHMARK(CareBillingStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

using RatioReporter = tessaro::bench::MedianReporter;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    laufend.reset();
    benchmark::Shutdown();
    const auto a = reporter.medians.find("CareBillingStarten");
    const auto b = reporter.medians.find("FensterZeigen");
    if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
        std::printf("care_billing start with a 500-case message / plain window: %.2f (%.3g ms vs %.3g ms; "
                    "target: at most 3)\n",
            a->second / b->second,
            a->second,
            b->second);
    return 0;
}
