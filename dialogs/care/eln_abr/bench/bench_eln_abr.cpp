// SPDX-License-Identifier: GPL-3.0-or-later
// ELN_ABR beside plain Qt doing the same visible work in the same run, offscreen: the start of
// the program's main form (bench_eln_abr_programm) on a running tessaro-server with the demo
// installation, for a billing message of 60 segments (header, billing data, 57 attached proofs
// of service, document identifiers), from process start to the first paint of the form with
// the message read and shown; beside a plain Qt program that shows one window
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
    return dialogbench::NachrichtSpeichern(db, QStringLiteral("ELNABR"), 43, Variant(SafeArray::of(std::move(s))));
}

} // namespace

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "ElnAbrStarten";
    v.programm = QStringLiteral("bench_eln_abr_programm");
    v.text = "ELN_ABR start with a 60-segment message / plain window";
    v.vorbereiten = nachrichtAnlegen;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
