// SPDX-License-Identifier: GPL-3.0-or-later
// ATV_KV1 beside plain Qt doing the same visible work in the same run, offscreen: the start of
// the program's main form (bench_atv_kv1_programm) on a running tessaro-server with the demo
// installation, for an extension request of 40 segments, from process start to the first paint of
// the form with the request read and shown; beside a plain Qt program that shows one window
// (bench_dialog_fenster). Each is a child process from start to end.
#include "bench/median_reporter.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/start_vergleich.h"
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

const auto segment = &dialogbench::BenchSegment;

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
    return dialogbench::NachrichtSpeichern(db, QStringLiteral("ATV_KV11"), 410, Variant(SafeArray::of(std::move(s))));
}

} // namespace

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "AtvKv1Starten";
    v.programm = QStringLiteral("bench_atv_kv1_programm");
    v.text = "ATV_KV1 start with a 40-segment request / plain window";
    v.vorbereiten = nachrichtAnlegen;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
