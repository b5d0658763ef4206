// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/median_reporter.h"
#include "platform/os/zeitzone.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <functional>

namespace tessaro::bench
{

/// The main of a benchmark program that compares its benchmarks in one process, offscreen:
/// Google Benchmark's flags, the run with the median report, then `aufräumen` (the run's form
/// and stand-in end before the figures are printed) and `bericht`, which prints the ratios.
inline int VergleichAusführen(
    int& argc, char** argv, const std::function<void()>& aufräumen, const std::function<void(MedianReporter&)>& bericht)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::os::ZeitzoneFesthalten();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    aufräumen();
    benchmark::Shutdown();
    bericht(reporter);
    return 0;
}

} // namespace tessaro::bench
