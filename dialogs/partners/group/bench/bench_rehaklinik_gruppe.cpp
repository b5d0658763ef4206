// SPDX-License-Identifier: GPL-3.0-or-later
// RehaklinikGruppe beside plain Qt, in the same run, offscreen: the start of the program's main
// form (bench_rehaklinik_gruppe_programm) on a running tessaro-server with the demo installation
// and one clinic group with both partner records, from process start to the first paint with
// the group loaded, beside a plain Qt program that shows one window (bench_dialog_fenster).
#include "bench/median_reporter.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "platform/server/datenbank.h"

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
        laufend = std::make_unique<LaufenderServer>([](platform::server::Datenbank& db) {
            const auto nummer
                = [&db](const char* tabelle) { return qlonglong(db.neueNummer(QString::fromUtf8(tabelle))); };
            db.ausführen(QStringLiteral("INSERT INTO \"KrankenhausGruppe\" (\"Nummer\", \"IK\", \"Name\", \"Ort\") "
                                        "VALUES (?, '510399991', 'Reha-Verbund Mitte', 'Kassel')"),
                {nummer("KrankenhausGruppe")});
            db.ausführen(
                QStringLiteral("INSERT INTO \"InhausPartner\" (\"Nummer\", \"IK\", \"Name\", \"RechnungsNr302\") "
                               "VALUES (?, '510399991', 'Reha-Verbund Mitte', 1200)"),
                {nummer("InhausPartner")});
            db.ausführen(
                QStringLiteral("INSERT INTO \"KommunikationsPartner\" (\"Nummer\", \"IK\", \"Typ\", \"IsICD10\") "
                               "VALUES (?, '510399991', 'KKG', ?)"),
                {nummer("KommunikationsPartner"), true});
        });
    return *laufend;
}

void GruppeStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    programmStarten(state, QStringLiteral("bench_rehaklinik_gruppe_programm"), umgebung);
}
BENCHMARK(GruppeStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
    const auto x = reporter.medians.find("GruppeStarten");
    const auto y = reporter.medians.find("FensterZeigen");
    if (x != reporter.medians.end() && y != reporter.medians.end() && y->second > 0)
        std::printf(
            "RehaklinikGruppe start with a group / plain window: %.2f (%.3g ms vs %.3g ms; target: at most 3)\n",
            x->second / y->second,
            x->second,
            y->second);
    return 0;
}
