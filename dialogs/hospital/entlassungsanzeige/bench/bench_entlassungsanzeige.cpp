// SPDX-License-Identifier: GPL-3.0-or-later
// Entlassungsanzeige beside plain Qt doing the same visible work in the same run, offscreen:
// the start of the program's main form (bench_entlassungsanzeige_programm) on a running
// tessaro-server with the demo installation, for a discharge notice "ENTL16" of ten discharge
// entries with three secondary diagnoses each and five departments, from process start to the
// first paint of the form with the message read and shown; beside a plain Qt program that
// shows one window (bench_dialog_fenster). Each is a child process from start to end.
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
    return dialogbench::NachrichtSpeichern(db,
        QStringLiteral("ENTL16"),
        dialogbench::VarianteNummer(db, QStringLiteral("ENTL16")),
        Variant(SafeArray::of(std::move(s))));
}

} // namespace

int main(int argc, char** argv)
{
    dialogbench::StartVergleich v;
    v.name = "EntlassungsanzeigeStarten";
    v.programm = QStringLiteral("bench_entlassungsanzeige_programm");
    v.text = "Entlassungsanzeige start with ENTL16 of 10 entries / plain window";
    v.vorbereiten = nachrichtAnlegen;
    return dialogbench::StartVergleichAusführen(argc, argv, v);
}
