// SPDX-License-Identifier: GPL-3.0-or-later
// Entlassungsanzeige beside plain Qt doing the same visible work in the same run, offscreen:
// the start of the program's main form (bench_entlassungsanzeige_programm) on a running
// tessaro-server with the demo installation, for a discharge notice "ENTL16" of ten discharge
// entries with three secondary diagnoses each and five departments, from process start to the
// first paint of the form with the message read and shown; beside a plain Qt program that
// shows one window (bench_dialog_fenster). Each is a child process from start to end.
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

/// A segment of the structure key with `elemente` elements: key, tag, the values at their
/// positions, "" elsewhere.
Variant segment(
    const char* schlüssel, const char* tag, int elemente, std::initializer_list<std::pair<int, const char*>> werte)
{
    std::vector<Variant> v {Variant(QString::fromUtf8(schlüssel)), Variant(QString::fromUtf8(tag))};
    for (int i = 2; i < elemente; ++i)
        v.emplace_back(QString());
    for (const auto& [i, w] : werte)
        v[size_t(i)] = Variant(QString::fromUtf8(w));
    return Variant(SafeArray::of(std::move(v)));
}

/// The discharge notice of ten entries, 30 secondary diagnoses and five departments, stored
/// beside the demo's messages; its number.
qint32 nachrichtAnlegen(platform::server::Datenbank& db)
{
    std::vector<Variant> s {Variant::null()};
    s.push_back(segment("FKT", "FKT", 6, {{2, "10"}, {3, "01"}, {4, "260100013"}, {5, "101000015"}}));
    s.push_back(segment("INV12", "INV", 18, {{2, "A123456789"}, {3, "10000"}, {8, "A2026000"}}));
    s.push_back(segment("NAD12", "NAD", 14, {{2, "Muster"}, {3, "Erika"}, {4, "w"}, {5, "19700201"}}));
    s.push_back(segment("DPV04", "DPV", 5, {{2, "2026"}, {3, "2026"}}));
    s.push_back(segment("DAU04", "DAU", 13, {{2, "20260301"}, {3, "20260320"}}));
    static const char* const diagnosen[]
        = {"I21.0", "J18.9", "K35.8", "S72.0", "E11.9", "I50.1", "N39.0", "C34.1", "M16.1", "G45.9"};
    for (int i = 0; i < 10; ++i) {
        std::vector<Variant> g {Variant::null(),
            segment("ETL03",
                "ETL",
                14,
                {{2, "20260320"}, {3, "1000"}, {4, i == 9 ? "011" : "061"}, {5, diagnosen[i]}, {9, "0100"}})};
        for (const char* neben : {"I10.0", "E78.0", "Z95.1"})
            g.push_back(segment("NDG", "NDG", 8, {{2, neben}}));
        s.push_back(Variant(SafeArray::of(std::move(g))));
    }
    for (const char* abteilung : {"0100", "1500", "0300", "2300", "3600"})
        s.push_back(segment("FAB02", "FAB", 44, {{2, abteilung}, {4, "I21.0"}}));
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    db.ausführen(
        QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                       "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"Mandant\") SELECT ?, 'ENTL16', "
                       "\"Nummer\", 'M', 'KH', 'KK', 1 FROM \"NachrichtenTypVariante\" WHERE \"Name\" = 'ENTL16'"),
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

void EntlassungsanzeigeStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_entlassungsanzeige_programm"), umgebung);
}
BENCHMARK(EntlassungsanzeigeStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
    const auto a = reporter.medians.find("EntlassungsanzeigeStarten");
    const auto b = reporter.medians.find("FensterZeigen");
    if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
        std::printf("Entlassungsanzeige start with ENTL16 of 10 entries / plain window: %.2f (%.3g ms vs %.3g ms; "
                    "target: at most 3)\n",
            a->second / b->second,
            a->second,
            b->second);
    return 0;
}
