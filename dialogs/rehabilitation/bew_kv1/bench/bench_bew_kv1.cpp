// SPDX-License-Identifier: GPL-3.0-or-later
// BEW_KV1 beside plain Qt doing the same visible work in the same run, offscreen: the start of
// the program's main form (bench_bew_kv1_programm) on a running tessaro-server with the demo
// installation, for an approval of 40 segments, from process start to the first paint of the
// form with the approval read and shown; beside a plain Qt program that shows one window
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

/// The approval of 40 segments: header, admin data, insured person, costs, admission
/// information, 21 diagnoses, 10 companions, 3 children with a diagnosis each and the document
/// ids, stored beside the demo's messages; its number.
qint32 nachrichtAnlegen(platform::server::Datenbank& db)
{
    std::vector<Variant> s {Variant::null()};
    s.push_back(segment("rxKOP_KV",
        "KOP",
        26,
        {{2, "20260301101500"}, {3, "101000015"}, {4, "260100013"}, {5, "101000015"}, {7, "260100013"}, {21, "N"}}));
    s.push_back(segment("rxADM_ALL", "ADM", 7, {{2, "1"}, {3, "01"}, {4, "2026"}}));
    s.push_back(segment("rxVRS_BEW", "VRS", 31, {{5, "Messung"}, {8, "Martha"}, {10, "19620315"}}));
    s.push_back(segment("rxKOS", "KOS", 10, {{2, "1"}, {3, "14"}}));
    s.push_back(segment("rxIAU_KV", "IAU", 28, {{6, "1"}, {9, "20260310"}, {13, "20260301"}, {17, "21"}}));
    for (int i = 0; i < 21; ++i)
        s.push_back(segment("rxDIA", "DIA", 10, {{2, QStringLiteral("M%1.1").arg(10 + i)}, {3, "B"}, {4, "G"}}));
    for (int i = 0; i < 10; ++i)
        s.push_back(segment("rxBPS", "BPS", 31, {{5, QStringLiteral("Begleiter%1").arg(i)}, {8, "Bernd"}}));
    for (int i = 0; i < 3; ++i)
        s.push_back(Variant(SafeArray::of({Variant::null(),
            segment("rxKND", "KND", 13, {{2, QStringLiteral("Kind%1").arg(i)}, {3, "Klara"}, {7, "J"}}),
            segment("rxDIA", "DIA", 10, {{2, "J45.0"}, {4, "G"}})})));
    s.push_back(segment("rxDOKID", "DID", 5, {{2, "DOK-MESSUNG"}}));
    return dialogbench::NachrichtSpeichern(db,
        QStringLiteral("BEW_KV11"),
        28,
        Variant(SafeArray::of(std::move(s))),
        QStringLiteral("KK"),
        QStringLiteral("KH"));
}

} // namespace

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "BewKv1Starten";
    v.programm = QStringLiteral("bench_bew_kv1_programm");
    v.text = "BEW_KV1 start with a 40-segment approval / plain window";
    v.vorbereiten = nachrichtAnlegen;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
