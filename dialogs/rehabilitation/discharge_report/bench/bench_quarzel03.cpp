// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel03 beside the stand-in in the same run, in this process and offscreen: a full discharge
// report (three KTL parts of 25 rows of 11 lines, 99 Epikrise lines, a report of two pages) read
// by the stand-in's NachrichtLesen, and the same read followed by the form emptied and filled.
#include "bench/median_reporter.h"
#include "bench/nachricht_im_formular.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/rehabilitation/discharge_report/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_reha.h"
#include "platform/server/server.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using namespace platform::automation;

using Umgebung = tessaro::bench::NachrichtImFormular<quarzel03::frmDialog>;

std::unique_ptr<Umgebung> umgebung;

void NachrichtLesen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(umgebung->lesen());
}
BENCHMARK(NachrichtLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FormularFüllen(benchmark::State& state)
{
    for (auto _ : state) {
        const Variant segmente = umgebung->lesen();
        umgebung->form->ObjektInitialisieren();
        umgebung->form->FormfelderFüllen(segmente);
    }
    if (umgebung->form->LeistungsdatenTexte[3].zeilen[25].texte[10].isEmpty())
        state.SkipWithError("the last KTL row was not filled");
}
BENCHMARK(FormularFüllen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The share of the emptying alone.
void FormularLeeren(benchmark::State& state)
{
    for (auto _ : state)
        umgebung->form->ObjektInitialisieren();
}
BENCHMARK(FormularLeeren)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.vorbereiten = [] {
        umgebung = std::make_unique<Umgebung>(
            platform::server::ServerOptionen::DemoArt::Rehaklinik,
            [] { return platform::server::rehaEntlassberichtVoll(QStringLiteral("BENCH-1")); },
            QStringLiteral("MEDR03-2115A"));
    };
    v.aufräumen = [] { umgebung.reset(); };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis("FormularFüllen",
            "NachrichtLesen",
            "Quarzel03 full discharge report read into the form / NachrichtLesen of it",
            2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
