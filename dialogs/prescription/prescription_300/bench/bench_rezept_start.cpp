// SPDX-License-Identifier: GPL-3.0-or-later
// prescription_300 beside plain Qt doing the same visible work in the same run, offscreen: the
// start of the program (bench_rezept_programm) on a running tessaro-server, from process start
// to the first paint of the main form with a message of 500 single invoices with their tax
// sums read and shown; beside a plain Qt program that shows one window (bench_dialog_fenster).
// Each is a child process from start to end.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "platform/server/demo_300.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <tuple>

namespace
{

using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

std::unique_ptr<LaufenderServer> laufend;
qint32 groß = 0; ///< 500 single invoices, each with its SGA, SGB and SEU
qint32 klein = 0; ///< the demo's size: 3 single invoices

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>([](platform::server::Datenbank& db) {
            groß = platform::server::rezept300NachrichtAnlegen(db, QStringLiteral("M"), 500, 1, 1);
            klein = platform::server::rezept300NachrichtAnlegen(db, QStringLiteral("M"), 3, 1, 1);
        });
    return *laufend;
}

void starten(benchmark::State& state, qint32 nachricht)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_rezept_programm"), umgebung);
}

void RezeptStarten(benchmark::State& state)
{
    laufenderServer();
    starten(state, groß);
}
BENCHMARK(RezeptStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The same start for a message of the demo's size, for the share of the message's size.
void RezeptKleinStarten(benchmark::State& state)
{
    laufenderServer();
    starten(state, klein);
}
BENCHMARK(RezeptKleinStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
            const auto fenster = reporter.medians.find("FensterZeigen");
            // The small start is printed beside the large one for comparison; only the large one
            // has a target.
            for (const auto& [name, text, ziel] :
                {std::tuple {"RezeptStarten", "start with 500 single invoices", "; target: at most 4"},
                    std::tuple {"RezeptKleinStarten", "start with 3 single invoices", ""}}) {
                const auto a = reporter.medians.find(name);
                if (a != reporter.medians.end() && fenster != reporter.medians.end() && fenster->second > 0)
                    std::printf("%s / plain window: %.2f (%.3g ms vs %.3g ms%s)\n",
                        text,
                        a->second / fenster->second,
                        a->second,
                        fenster->second,
                        ziel);
            }
        },
        true);
}
