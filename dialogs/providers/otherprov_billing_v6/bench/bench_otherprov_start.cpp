// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_billing_v6 beside plain Qt doing the same visible work in the same run, offscreen:
// the start of the program (bench_otherprov_programm) on a running tessaro-server with the demo
// installation, from process start to the first paint of the main form and of the record form
// with the message read and shown, for an intensive-care message of 60 segments (record form R)
// and a home-care message of 300 positions (record form C); beside a plain Qt program that
// shows one window (bench_dialog_fenster). Each is a child process from start to end.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "platform/server/demo_302_weitere.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

std::unique_ptr<LaufenderServer> laufend;
qint32 intensivpflege = 0; ///< the 60-segment message of record form R
qint32 krankenpflege = 0; ///< the message of 300 positions of record form C

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>([](platform::server::Datenbank& db) {
            // 24 positions: 11 segments of the message and the prescription, 5 of the first two
            // positions, 2 of each further one.
            intensivpflege = platform::server::demo302NachrichtMitPositionenAnlegen(
                db, QStringLiteral("SLLA19R"), QStringLiteral("330100090"), 24);
            krankenpflege = platform::server::demo302NachrichtMitPositionenAnlegen(
                db, QStringLiteral("SLLA14C"), QStringLiteral("330100034"), 300);
        });
    return *laufend;
}

void starten(benchmark::State& state, qint32 nachricht)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_otherprov_programm"), umgebung);
}

void FormularRStarten(benchmark::State& state)
{
    laufenderServer();
    starten(state, intensivpflege);
}
BENCHMARK(FormularRStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FormularCStarten(benchmark::State& state)
{
    laufenderServer();
    starten(state, krankenpflege);
}
BENCHMARK(FormularCStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
            for (const char* name : {"FormularRStarten", "FormularCStarten"}) {
                const auto a = reporter.medians.find(name);
                if (a != reporter.medians.end() && fenster != reporter.medians.end() && fenster->second > 0)
                    std::printf("%s / plain window: %.2f (%.3g ms vs %.3g ms; target: at most 4)\n",
                        name,
                        a->second / fenster->second,
                        a->second,
                        fenster->second);
            }
        },
        true);
}
