// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/im_wechsel.h"
#include "bench/median_reporter.h"
#include "platform/os/zeitzone.h"
#include "platform/ui/ereignis_schleife.h"
#include "platform/ui/programm_stil.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <functional>

namespace tessaro::bench
{

/// What a comparing benchmark program does around the run: `vorbereiten` after the flags are
/// read and before the run (the application object exists), `aufräumen` after the run (the
/// run's form and stand-in end before the figures are printed), `bericht` prints the ratios;
/// `zeit` says which time the medians hold.
struct Vergleich
{
    std::function<void()> vorbereiten;
    std::function<void()> aufräumen;
    std::function<void(MedianReporter&)> bericht;
    MedianReporter::Zeit zeit = MedianReporter::Zeit::Wand;
    /// Runs the repetitions of all benchmarks in a shuffled order (see ImWechsel): for the
    /// comparisons of two program starts, whose blocks would otherwise meet different loads.
    bool imWechsel = false;
};

/// The main of a benchmark program that compares its benchmarks in one process, offscreen, on the
/// event loop and in the style the dialog programs run with: Google Benchmark's flags, the
/// preparation, the run with the median report, the teardown, then the report.
inline int VergleichAusführen(int& argc, char** argv, const Vergleich& vergleich)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::os::ZeitzoneFesthalten();
    platform::ui::EreignisSchleifeWählen();
    QApplication app(argc, argv);
    platform::ui::EreignisSchleifeUmgebungZurücksetzen();
    platform::ui::ProgrammStilEinrichten();
    ImWechsel wechsel(argc, argv);
    int& n = vergleich.imWechsel ? wechsel.argc() : argc;
    char** argumente = vergleich.imWechsel ? wechsel.argv() : argv;
    benchmark::Initialize(&n, argumente);
    if (benchmark::ReportUnrecognizedArguments(n, argumente))
        return 1;
    if (vergleich.vorbereiten)
        vergleich.vorbereiten();
    MedianReporter reporter(vergleich.zeit);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (vergleich.aufräumen)
        vergleich.aufräumen();
    benchmark::Shutdown();
    if (vergleich.bericht)
        vergleich.bericht(reporter);
    return 0;
}

/// The same with the teardown and the report alone (and, for start comparisons, the shuffled order).
inline int VergleichAusführen(int& argc,
    char** argv,
    const std::function<void()>& aufräumen,
    const std::function<void(MedianReporter&)>& bericht,
    bool imWechsel = false)
{
    Vergleich v;
    v.aufräumen = aufräumen;
    v.bericht = bericht;
    v.imWechsel = imWechsel;
    return VergleichAusführen(argc, argv, v);
}

} // namespace tessaro::bench
