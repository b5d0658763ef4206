// SPDX-License-Identifier: GPL-3.0-or-later
// ELN_ABR beside plain Qt doing the same visible work in the same run, offscreen: the start of
// the program's main form (bench_eln_abr_programm) on a running tessaro-server with the demo
// installation, for a billing message of 60 segments (header, billing data, 57 attached proofs
// of service, document identifiers), from process start to the first paint of the form with
// the message read and shown; beside a plain Qt program that shows one window
// (bench_dialog_fenster). Each is a child process from start to end.
#include "bench/median_reporter.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;

Variant texte(const QStringList& werte)
{
    std::vector<Variant> v;
    for (const QString& w : werte)
        v.emplace_back(w);
    return Variant(SafeArray::of(std::move(v)));
}

/// The billing message of 60 segments, stored beside the demo's messages; its number.
qint32 nachrichtAnlegen(platform::server::Datenbank& db)
{
    std::vector<Variant> s {Variant::null()};
    s.push_back(texte({"elnHDR",
        "HDR",
        "bench@pflege.kim.telematik",
        "260100013",
        "101000015",
        "20260301",
        "101500",
        "00000000-0000-4000-8000-000000000060",
        "EPFL0"}));
    s.push_back(texte({"elnABR", "ABR", "<Abrechnung><Zeitraum>202602</Zeitraum></Abrechnung>"}));
    for (int i = 1; i <= 57; ++i)
        s.push_back(texte({"elnABU",
            "ABU",
            QStringLiteral("LN-%1").arg(i, 4, 10, QLatin1Char('0')),
            QStringLiteral("<Leistungsnachweis><Nr>%1</Nr><Tage>28</Tage></Leistungsnachweis>").arg(i),
            "01",
            "02"}));
    s.push_back(texte({"elnDOK", "DOK", "DOK-1", "PAT-1", "REF-1"}));
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    db.ausführen(
        QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                       "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"Mandant\") VALUES (?, 'ELNABR', 43, "
                       "'M', 'KH', 'KK', 1)"),
        {qlonglong(nummer)});
    const QStringList tabellen
        = platform::server::segmente::schreiben(db, nummer, Variant(SafeArray::of(std::move(s))));
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                "WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

std::unique_ptr<LaufenderServer> laufend;
qint32 nachricht = 0; ///< the message the program shows, added to the demo before the server starts

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>(
            [](platform::server::Datenbank& db) { nachricht = nachrichtAnlegen(db); });
    return *laufend;
}

void ElnAbrStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_eln_abr_programm"), umgebung);
}
BENCHMARK(ElnAbrStarten)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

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
    const auto a = reporter.medians.find("ElnAbrStarten");
    const auto b = reporter.medians.find("FensterZeigen");
    if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
        std::printf("ELN_ABR start with a 60-segment message / plain window: %.2f (%.3g ms vs %.3g ms; target: at "
                    "most 3)\n",
            a->second / b->second,
            a->second,
            b->second);
    return 0;
}
