// SPDX-License-Identifier: GPL-3.0-or-later
// For the benchmarks that compare a dialog program's start with the start of a plain Qt program
// showing one window: the message the program shows, stored in the demo database before the
// server starts, and the whole benchmark run with its ratio line.
#pragma once

#include "bench/im_wechsel.h"
#include "bench/median_reporter.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "platform/automation/safe_array.h"
#include "platform/os/zeitzone.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dialogbench
{

/// A segment of `anzahl` elements: structure key, tag, the values at their positions and ""
/// elsewhere.
inline platform::automation::Variant BenchSegment(
    const char* schlüssel, const char* tag, int anzahl, const std::map<int, QString>& werte)
{
    platform::automation::SafeArray s(0, anzahl - 1);
    s.set(0, platform::automation::Variant(QString::fromUtf8(schlüssel)));
    s.set(1, platform::automation::Variant(QString::fromUtf8(tag)));
    for (int i = 2; i < anzahl; ++i) {
        const auto w = werte.find(i);
        s.set(i, platform::automation::Variant(w != werte.end() ? w->second : QString()));
    }
    return platform::automation::Variant(std::move(s));
}

/// The number of the message-type variant of that name; 0 when the catalogue has none.
inline qint32 VarianteNummer(platform::server::Datenbank& db, const QString& name)
{
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {name});
    return q.next() ? q.value(0).toInt() : 0;
}

/// A message of client 1 in state "M" with the segments (a list of segments and segment groups
/// from index 1 on), stored as the stand-in stores one; its number.
inline qint32 NachrichtSpeichern(platform::server::Datenbank& db,
    const QString& kennung,
    qint32 variante,
    platform::automation::Variant segmente,
    const QString& herkunft = QStringLiteral("KH"),
    const QString& empfänger = QStringLiteral("KK"))
{
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    db.ausführen(QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", "
                                "\"NachrichtenTypVariante\", \"NachrichtStatus\", \"Herkunft\", \"Empfänger\", "
                                "\"Mandant\") VALUES (?, ?, ?, 'M', ?, ?, 1)"),
        {qlonglong(nummer), kennung, qlonglong(variante), herkunft, empfänger});
    const QStringList tabellen = platform::server::segmente::schreiben(db, nummer, segmente);
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                "WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

/// A start benchmark: the program `programm` (beside the benchmark) on a running tessaro-server
/// with the demo installation, from process start to its end after the first paint, beside the
/// plain window (bench_dialog_fenster). `vorbereiten`, when given, adds to the demo database
/// before the server starts and answers the message the program shows (0: none), handed to the
/// program in TESSARO_BENCH_NACHRICHT.
struct StartVergleich
{
    /// The name of the program's benchmark, as the results name it ("AtvKv1Starten").
    std::string name;
    QString programm;
    /// The ratio line's text ("ATV_KV1 start with a 40-segment request / plain window").
    std::string text;
    std::function<qint32(platform::server::Datenbank&)> vorbereiten;
    platform::server::ServerOptionen::DemoUmfang umfang = platform::server::ServerOptionen::DemoUmfang::OhneFälle;
    double ziel = 4;
    /// Further variables of the program's environment (what it checks it has shown, say).
    std::vector<std::pair<QString, QString>> umgebung;
};

/// Prints the medians of the lines the program's starts wrote to `datei` (see `PhasenSchreiben`
/// in programm_start.h): where the program's CPU went, beside the ratio of the wall times.
inline void PhasenAusgeben(const QString& datei, const std::string& text)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    std::vector<std::vector<double>> spalten(4);
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.split(' ');
        if (teile.size() != 4)
            continue;
        for (int i = 0; i < 4; ++i)
            spalten[i].push_back(teile[i].toDouble());
    }
    if (spalten[0].empty())
        return;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    std::printf("%s, CPU of the program per start (medians of %zu starts): %.1f ms up to the form (dynamic "
                "loader, QApplication, the font thread), %.1f ms building the form (main thread), %.1f ms loading "
                "it up to the first paint (main thread), %.1f ms the whole process\n",
        text.c_str(),
        spalten[0].size(),
        median(spalten[0]),
        median(spalten[1]),
        median(spalten[2]),
        median(spalten[3]));
}

/// Prints the median of each step of the timelines the program's starts wrote to `datei` (see
/// `Zeitpunkt` in programm_start.h): ms of wall time from the start to each step.
inline void ZeitlinieAusgeben(const QString& datei, const std::string& text)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    std::vector<std::string> schritte;
    std::map<std::string, std::vector<double>> werte;
    std::size_t starts = 0;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.split(' ');
        if (teile.size() < 2)
            continue;
        ++starts;
        for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
            const std::string schritt = teile[i].toStdString();
            if (!werte.count(schritt))
                schritte.push_back(schritt);
            werte[schritt].push_back(teile[i + 1].toDouble());
        }
    }
    if (schritte.empty())
        return;
    std::string ausgabe;
    for (const std::string& schritt : schritte) {
        std::vector<double> v = werte[schritt];
        std::sort(v.begin(), v.end());
        const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        char teil[96];
        std::snprintf(teil, sizeof teil, "%s%s %.1f", ausgabe.empty() ? "" : ", ", schritt.c_str(), median);
        ausgabe += teil;
    }
    std::printf("%s, wall time from the start to each step (ms, medians of %zu starts): %s\n",
        text.c_str(),
        starts,
        ausgabe.c_str());
}

/// The main of a benchmark program that compares a start: registers the program's benchmark and
/// "FensterZeigen" (five repetitions each, in a shuffled order), runs them and prints the ratio of
/// their medians.
inline int StartVergleichAusführen(int argc, char** argv, const StartVergleich& v)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::os::ZeitzoneFesthalten();
    QApplication app(argc, argv);
    std::unique_ptr<LaufenderServer> laufend;
    qint32 nachricht = 0;
    QTemporaryDir phasenOrdner;
    const QString phasen = phasenOrdner.filePath(QStringLiteral("phasen.txt"));
    const QString zeitlinie = phasenOrdner.filePath(QStringLiteral("zeitlinie.txt"));
    const QString zeitlinieFenster = phasenOrdner.filePath(QStringLiteral("zeitlinie_fenster.txt"));
    const auto server = [&]() -> LaufenderServer& {
        if (!laufend)
            laufend = std::make_unique<LaufenderServer>(
                [&](platform::server::Datenbank& db) {
                    if (v.vorbereiten)
                        nachricht = v.vorbereiten(db);
                },
                v.umfang);
        return *laufend;
    };
    benchmark::RegisterBenchmark(v.name.c_str(),
        [&](benchmark::State& state) {
            QProcessEnvironment umgebung = server().umgebung();
            umgebung.insert(QString::fromLatin1(KennwortVariable), server().kennwort);
            if (nachricht > 0)
                umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
            for (const auto& [name, wert] : v.umgebung)
                umgebung.insert(name, wert);
            umgebung.insert(QString::fromLatin1(PhasenVariable), phasen);
            umgebung.insert(QString::fromLatin1(ZeitlinieVariable), zeitlinie);
            programmStarten(state, v.programm, umgebung);
        })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("FensterZeigen",
        [&](benchmark::State& state) {
            QProcessEnvironment umgebung = server().umgebung();
            umgebung.insert(QString::fromLatin1(ZeitlinieVariable), zeitlinieFenster);
            programmStarten(state, QStringLiteral("bench_dialog_fenster"), umgebung);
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
    reporter.verhältnis(v.name.c_str(), "FensterZeigen", v.text.c_str(), v.ziel);
    PhasenAusgeben(phasen, v.name);
    ZeitlinieAusgeben(zeitlinie, v.name);
    ZeitlinieAusgeben(zeitlinieFenster, "FensterZeigen");
    return 0;
}

} // namespace dialogbench
