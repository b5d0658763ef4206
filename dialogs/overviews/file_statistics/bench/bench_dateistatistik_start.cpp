// SPDX-License-Identifier: GPL-3.0-or-later
// file_statistics beside plain Qt in the same run, offscreen: the start of the program's main
// form (bench_dateistatistik_programm) with "-LÜCKE:" on a running tessaro-server with the demo
// installation, from process start to the first paint of the filled file-number page; beside a
// plain Qt program that makes the same server calls straight on the stand-in and shows one
// window (bench_dateistatistik_lesen, the calls recorded by one start of the program before the
// measurement). Each is a child process.
#include "bench/im_wechsel.h"
#include "bench/median_reporter.h"
#include "dialogs/overviews/file_statistics/bench/aufzeichnung.h"
#include "framework/dialog/bench/laufender_server.h"
#include "platform/os/zeitzone.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::os::ZeitzoneFesthalten();
    QApplication app(argc, argv);
    std::unique_ptr<dialogbench::LaufenderServer> laufend;
    QTemporaryDir ordner;
    const QString aufzeichnung = ordner.filePath(QStringLiteral("aufrufe.bin"));
    const auto umgebung = [&]() {
        if (!laufend) {
            laufend
                = std::make_unique<dialogbench::LaufenderServer>(std::function<void(platform::server::Datenbank&)> {},
                    platform::server::ServerOptionen::DemoUmfang::Installation);
        }
        QProcessEnvironment e = laufend->umgebung();
        e.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufend->kennwort);
        return e;
    };
    benchmark::RegisterBenchmark("DateistatistikStarten",
        [&](benchmark::State& state) {
            dialogbench::programmStarten(state, QStringLiteral("bench_dateistatistik_programm"), umgebung());
        })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("FensterMitLesen",
        [&](benchmark::State& state) {
            QProcessEnvironment e = umgebung();
            e.insert(QString::fromLatin1(dateistatistikbench::AufzeichnungVariable), aufzeichnung);
            if (!QFile::exists(aufzeichnung)) {
                // One start of the program writes down its server calls.
                QProcess p;
                p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                p.setProcessEnvironment(e);
                p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_dateistatistik_programm"), {});
                if (!p.waitForFinished(60000) || p.exitCode() != 0 || !QFile::exists(aufzeichnung)) {
                    state.SkipWithError("Die Aufrufe des Programms wurden nicht aufgezeichnet.");
                    return;
                }
            }
            dialogbench::programmStarten(state, QStringLiteral("bench_dateistatistik_lesen"), e);
        })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    tessaro::bench::ImWechsel wechsel(argc, argv);
    benchmark::Initialize(&wechsel.argc(), wechsel.argv());
    if (benchmark::ReportUnrecognizedArguments(wechsel.argc(), wechsel.argv()))
        return 1;
    tessaro::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    laufend.reset();
    benchmark::Shutdown();
    reporter.verhältnis("DateistatistikStarten",
        "FensterMitLesen",
        "file_statistics start with -LÜCKE: to the filled gap page / plain window with the same server calls",
        4);
    return 0;
}
