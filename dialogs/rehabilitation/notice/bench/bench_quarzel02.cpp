// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel02 beside the stand-in in the same run, in this process and offscreen: a notice of 10
// admission and 10 extension diagnoses, 9 nationalities and 15 companions read by the stand-in's
// NachrichtLesen, and the same read followed by the form emptied and filled with it.
#include "bench/median_reporter.h"
#include "bench/nachricht_im_formular.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/rehabilitation/notice/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using namespace platform::automation;

Variant seg(const char* schlüssel, const char* tag, int letztes, std::initializer_list<std::pair<int, QString>> werte)
{
    SafeArray s(0, letztes);
    // letztes is the upper bound, so 5 gives six elements. Each starts as empty text, and werte
    // then overwrites single ones; its indexes must not go beyond letztes.
    for (int i = 0; i <= letztes; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QString::fromUtf8(tag));
    for (const auto& [i, w] : werte)
        s(i) = Variant(w);
    return Variant(s);
}

Variant meldung()
{
    // Element 0 of the list is Null, so the segments count from 1. A group is an array of its own
    // with the same Null in front, and takes up one element of the list.
    SafeArray l = SafeArray::of({Variant::null(),
        seg("4BGM", "BGM", 5, {{2, "02"}, {4, "10"}}),
        seg("4D137", "DTM", 4, {{2, "137"}, {3, "20260301"}, {4, "102"}}),
        seg("4RFNG", "RFF", 3, {{2, "ACD"}, {3, "01"}}),
        Variant(SafeArray::of({Variant::null(), seg("4PNMS", "PNA", 20, {{2, "MS"}, {6, "510912345"}})})),
        Variant(SafeArray::of({Variant::null(), seg("4PNMR", "PNA", 20, {{2, "MR"}, {6, "980000004"}})})),
        seg("4PNBM", "PNA", 20, {{2, "BM"}, {10, "1"}, {11, "Messung"}, {12, "2"}, {13, "Martha"}})});
    // The keys run from 100 to 108, so the nine rows differ from each other.
    for (int i = 0; i < 9; ++i)
        l.append(seg("4NAT", "NAT", 3, {{2, "2"}, {3, QStringLiteral("%1").arg(100 + i)}}));
    for (const char* prc : {"4PRA3", "4PRA4"}) {
        // Each of the two groups holds a PRC segment and ten diagnoses with the keys M10.1 to
        // M19.1.
        SafeArray g = SafeArray::of({Variant::null(), seg(prc, "PRC", 3, {{2, "ADMIN"}})});
        for (int i = 0; i < 10; ++i)
            g.append(
                seg("4CIDI", "CIN", 12, {{2, "DIA"}, {4, QStringLiteral("M%1.1").arg(10 + i)}, {5, "I10"}, {8, "G"}}));
        l.append(Variant(g));
    }
    SafeArray b = SafeArray::of({Variant::null()});
    for (int i = 0; i < 15; ++i)
        b.append(seg("4BPS",
            "BPS",
            30,
            {{3, "4"}, {5, QStringLiteral("Begleiter%1").arg(i)}, {8, "Messung"}, {10, "20100101"}, {27, "x"}}));
    l.append(Variant(b));
    return Variant(l);
}

using Umgebung = tessaro::bench::NachrichtImFormular<quarzel02::frmDialog>;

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
        // The notice is read again in each pass, so the time includes the read that NachrichtLesen
        // measures alone.
        const Variant segmente = umgebung->lesen();
        umgebung->form->ObjektInitialisieren();
        umgebung->form->FormfelderFüllen(segmente);
    }
    // Checked after the loop, so it costs no measured time. A count other than the 15 companions
    // of meldung marks the run as an error.
    if (umgebung->form->mnBegleitpersonZeile != 15)
        state.SkipWithError("companions not filled");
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
            platform::server::ServerOptionen::DemoArt::Rehaklinik, meldung, QStringLiteral("MEDR02-02"));
    };
    // Without the reset the form would live on until the static objects are destroyed, after main
    // has returned.
    v.aufräumen = [] { umgebung.reset(); };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis("FormularFüllen",
            "NachrichtLesen",
            "Quarzel02 notice of 10 + 10 diagnoses, 9 nationalities and 15 companions read into the form / "
            "NachrichtLesen of it",
            2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
