// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the dispatch list (bench_outbox_view_programm) on a running tessaro-server with the
// demo installation, from process start to the first paint of the form with the default
// procedure switched; beside a plain Qt program that shows one window (bench_dialog_fenster).
// Each is a child process from start to end.
#include "bench/median_reporter.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

std::unique_ptr<dialogbench::LaufenderServer> laufend;

dialogbench::LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<dialogbench::LaufenderServer>();
    return *laufend;
}

void VersandlisteStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    dialogbench::programmStarten(state, QStringLiteral("bench_outbox_view_programm"), umgebung);
}
BENCHMARK(VersandlisteStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    dialogbench::programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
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
    reporter.verhältnis("VersandlisteStarten", "FensterZeigen", "outbox_view start / plain window", 3);
    return 0;
}
