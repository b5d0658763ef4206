// SPDX-License-Identifier: GPL-3.0-or-later
// follow_up_rehab beside plain Qt doing the same visible work in the same run, offscreen: the
// start of the program's main form (bench_follow_up_rehab_programm) on a running tessaro-server
// with the rehabilitation clinic's demo, for an application of 60 segments, from process start to
// the first paint of the form with the application read and shown; beside a plain Qt program that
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
#include <QSqlQuery>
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

/// The application of 60 segments: header, application, insured person, family doctor, two
/// representatives, contact, facility, 30 diagnoses, 10 operations with two OPS codes each, 5
/// impairments, 2 criteria, 2 justifications, a requirement, the physician and the document ids.
qint32 nachrichtAnlegen(platform::server::Datenbank& db)
{
    std::vector<Variant> s {Variant::null()};
    s.push_back(segment("arHDR", "HDR", 13, {{2, "260100013"}, {7, "101000015"}, {8, "20260301"}, {9, "101500"}}));
    std::map<int, QString> arh;
    for (int i = 2; i <= 58; ++i)
        arh[i] = QStringLiteral("Wert %1").arg(i);
    s.push_back(segment("arARH", "ARH", 59, arh));
    s.push_back(segment("arVRS", "VRS", 23, {{5, "Messung"}, {6, "Martha"}, {20, "19620315"}, {21, "w"}}));
    for (const char* tag : {"HAR", "VTR", "VTR", "ASP", "REH"})
        s.push_back(segment((QByteArray("ar") + tag).constData(), tag, 23, {{5, "Name"}, {6, "Vorname"}}));
    for (int i = 0; i < 30; ++i)
        s.push_back(segment("arDIA",
            "DIA",
            6,
            {{2, QString::number(i + 1)}, {3, "Diagnose"}, {4, QStringLiteral("M%1.1").arg(10 + i)}}));
    for (int i = 0; i < 10; ++i)
        s.push_back(Variant(SafeArray::of({Variant::null(),
            segment("arOPS", "OPS", 4, {{2, "1"}, {3, "20260215"}}),
            segment("arOPC", "OPC", 3, {{2, QStringLiteral("5-820.%1").arg(i)}}),
            segment("arOPC", "OPC", 3, {{2, QStringLiteral("5-786.%1").arg(i)}})})));
    for (int i = 0; i < 5; ++i)
        s.push_back(segment("arBEI", "BEI", 4, {{2, "d450"}, {3, QString::number(i)}}));
    for (const char* tag : {"KRI", "KRI", "BEG", "BEG", "ANF"})
        s.push_back(segment((QByteArray("ar") + tag).constData(), tag, 3, {{2, "01"}}));
    s.push_back(segment("arARZ", "ARZ", 23, {{5, "Doktor"}, {14, "20260301"}}));
    s.push_back(segment("arDID", "DID", 5, {{2, "DOK-MESSUNG"}}));
    QSqlQuery v
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = 'ARH'"));
    const qint32 variante = v.next() ? v.value(0).toInt() : 0;
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    db.ausführen(
        QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                       "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"Mandant\") VALUES (?, 'ARH', ?, "
                       "'M', 'KH', 'KK', 1)"),
        {qlonglong(nummer), qlonglong(variante)});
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

void FollowUpRehabStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_follow_up_rehab_programm"), umgebung);
}
BENCHMARK(FollowUpRehabStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
    const auto a = reporter.medians.find("FollowUpRehabStarten");
    const auto b = reporter.medians.find("FensterZeigen");
    if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
        std::printf(
            "follow_up_rehab start with a 60-segment application / plain window: %.2f (%.3g ms vs %.3g ms; target: at "
            "most 3)\n",
            a->second / b->second,
            a->second,
            b->second);
    return 0;
}
