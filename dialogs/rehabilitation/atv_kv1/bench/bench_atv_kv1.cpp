// SPDX-License-Identifier: GPL-3.0-or-later
// ATV_KV1 beside plain Qt doing the same visible work in the same run, offscreen: the start of
// the program's main form (bench_atv_kv1_programm) on a running tessaro-server with the demo
// installation, for an extension request of 40 segments, from process start to the first paint of
// the form with the request read and shown; beside a plain Qt program that shows one window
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

/// A segment of `anzahl` elements, the given values at their positions.
Variant segment(const char* schlüssel, const char* tag, int anzahl, std::map<int, QString> werte)
{
    SafeArray s(0, anzahl - 1);
    s.set(0, Variant(QString::fromLatin1(schlüssel)));
    s.set(1, Variant(QString::fromLatin1(tag)));
    for (int i = 2; i < anzahl; ++i)
        s.set(i, Variant(werte.count(i) ? werte[i] : QString()));
    return Variant(std::move(s));
}

/// The extension request of 40 segments: header, admin data, insured person, living donor,
/// extension, 20 diagnoses, 10 companions, 4 children and the document ids, stored beside the
/// demo's messages; its number.
qint32 nachrichtAnlegen(platform::server::Datenbank& db)
{
    std::vector<Variant> s {Variant::null()};
    s.push_back(segment("rxKOP_KV",
        "KOP",
        26,
        {{2, "20260301101500"}, {3, "260100013"}, {4, "101000015"}, {5, "101000015"}, {7, "260100013"}, {21, "N"}}));
    s.push_back(segment("rxADM_ALL", "ADM", 7, {{2, "1"}, {3, "01"}, {4, "2026"}}));
    s.push_back(segment("rxVRS_ALL", "VRS", 31, {{5, "Messung"}, {8, "Martha"}, {10, "19620315"}}));
    s.push_back(segment("rxLBS", "LBS", 31, {{5, "Spender"}, {8, "Sven"}}));
    s.push_back(segment("rxVER_ATV", "VER", 21, {{9, "2"}, {13, "14"}, {14, "20260320"}, {15, "20"}}));
    for (int i = 0; i < 20; ++i)
        s.push_back(segment("rxDIA", "DIA", 10, {{2, QStringLiteral("M%1.1").arg(10 + i)}, {3, "B"}, {4, "G"}}));
    for (int i = 0; i < 10; ++i)
        s.push_back(segment("rxBPS", "BPS", 31, {{5, QStringLiteral("Begleiter%1").arg(i)}, {8, "Bernd"}}));
    for (int i = 0; i < 4; ++i)
        s.push_back(segment("rxKND", "KND", 13, {{2, QStringLiteral("Kind%1").arg(i)}, {3, "Klara"}, {7, "J"}}));
    s.push_back(segment("rxDOKID", "DID", 5, {{2, "DOK-MESSUNG"}}));
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    db.ausführen(
        QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                       "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"Mandant\") VALUES (?, 'ATV_KV11', 410, "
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

void AtvKv1Starten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_atv_kv1_programm"), umgebung);
}
BENCHMARK(AtvKv1Starten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
    const auto a = reporter.medians.find("AtvKv1Starten");
    const auto b = reporter.medians.find("FensterZeigen");
    if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
        std::printf("ATV_KV1 start with a 40-segment request / plain window: %.2f (%.3g ms vs %.3g ms; target: at "
                    "most 3)\n",
            a->second / b->second,
            a->second,
            b->second);
    return 0;
}
