// SPDX-License-Identifier: GPL-3.0-or-later
// Krankenhaus beside plain Qt, in the same run, offscreen: the start of the program's main form
// (bench_krankenhaus_programm) on a running tessaro-server with the demo installation, from
// process start to the first paint with the hospital "260100013" loaded, beside a plain Qt
// program that shows one window (bench_dialog_fenster).
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

std::unique_ptr<LaufenderServer> laufend;

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>([](platform::server::Datenbank&) {});
    return *laufend;
}

void KrankenhausStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    programmStarten(state, QStringLiteral("bench_krankenhaus_programm"), umgebung);
}
BENCHMARK(KrankenhausStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            const auto x = reporter.medians.find("KrankenhausStarten");
            const auto y = reporter.medians.find("FensterZeigen");
            if (x != reporter.medians.end() && y != reporter.medians.end() && y->second > 0)
                std::printf(
                    "Krankenhaus start with a hospital / plain window: %.2f (%.3g ms vs %.3g ms; target: at most 4)\n",
                    x->second / y->second,
                    x->second,
                    y->second);
        },
        true);
}
