// SPDX-License-Identifier: GPL-3.0-or-later
// The two case lists of "Fall Zuweisen" over the benchmark data set of the insurer installation,
// beside the stand-in's case read and overview read of the same lists alone, in one run, offscreen.
#include "ui_frm_dialog.h"

#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/hospital/case_tools/fall_zuweisen/frm_dialog.h"
#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Holds what both benchmarks share: a server on a temporary folder, a registered session and the
// loaded form. The destructor takes these down in reverse, form first and server last. As a
// member, ordner is destroyed only after that body has run, so the folder outlives the server that
// writes to it.
struct Aufbau
{
    QTemporaryDir ordner;
    fallzuweisen::frmDialog* form = nullptr;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        // The data folder lies inside ordner, which is new in each run, so no run starts with data
        // left by an earlier one.
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Benchmark;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
        platform::server::Server::starten(o);
        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        platform::ui::deutscheOberflaecheLaden();
        form = new fallzuweisen::frmDialog();
        platform::ui::Load(form);
    }
    ~Aufbau()
    {
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
};

// Global, so that the benchmarks and all their repetitions work on one setup. main resets it
// through aufräumen, because its own destruction would come only after main has returned.
std::unique_ptr<Aufbau> laufend;

Aufbau& aufbau()
{
    // Built on first use, so either benchmark can run alone or first.
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The form's two lists: cases, their latest messages' details, the grids.
void Listen(benchmark::State& state)
{
    // Fetched before the timed loop, so starting the server and loading the form do not count. The
    // loop relies on an insurer being selected in the form; without one both readers skip their
    // queries.
    Aufbau& a = aufbau();
    for (auto _ : state) {
        a.form->NeueFälleLesen(a.form->Sortierfeld());
        a.form->VerlegungsFälleLesen(a.form->Sortierfeld());
    }
    // Each grid has one header row, hence the 2: 40 new and 10 transfer cases give 41 + 11 - 2 =
    // 50.
    state.counters["Fälle"] = double(a.form->ui->grdFälle->Rows() + a.form->ui->grdVerlegungFälle->Rows() - 2);
}
// Wall-clock time is what counts here, not the CPU time of this thread alone. Five repetitions are
// run and only their aggregates, such as the median, are reported.
BENCHMARK(Listen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: for each list the stand-in's case read and its overview read alone.
void StandInAbfragen(benchmark::State& state)
{
    // Only the running server and the session are needed here; the form is not used.
    aufbau();
    const qint32 variante = fallwerkzeuge::VarianteNummer(QStringLiteral("MEDR01-11"));
    const ObjectRef fall = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Same condition and order as in ObjektInitialisieren, so row 1 is the insurer the form
    // selects first and both benchmarks read the same cases.
    const Variant gruppen = fallwerkzeuge::datensätze(D::ServerObjektErzeugen(QStringLiteral("KrankenkassenGruppe")),
        {QStringLiteral("IK")},
        QStringLiteral("WHERE Nummer > 0 ORDER BY Name"));
    const QString kasse = fallwerkzeuge::text(fallwerkzeuge::element(fallwerkzeuge::element(gruppen, 1), 1));
    // Must stay the same column list as in übersicht, or the two benchmarks no longer compare the
    // same overview read. Position 0 is left out, so the columns count from 1.
    const Variant spalten(SafeArray::of({Variant::missing(),
        Variant(SafeArray::of(
            {Variant(QStringLiteral("SegmentKlinischeInformationReha")), Variant(QStringLiteral("Diagnose"))})),
        Variant(SafeArray::of({Variant(QStringLiteral("SegmentAnforderungenBedingungenReha")),
            Variant(QStringLiteral("AnforderungBedingung")),
            Variant(QStringLiteral("WHERE Schluessel = 'A12'"))})),
        Variant(SafeArray::of({Variant(QStringLiteral("SegmentAnforderungenBedingungenReha")),
            Variant(QStringLiteral("AnforderungBedingung")),
            Variant(QStringLiteral("WHERE Schluessel = 'A09'"))})),
        Variant(SafeArray::of({Variant(QStringLiteral("Nachricht")), Variant(QStringLiteral("FallNrKK"))}))}));
    // The two conditions are those of NeueFälleLesen and VerlegungsFälleLesen. A change there has
    // to be repeated here for the ratio to keep its meaning.
    for (auto _ : state)
        for (const char* teil :
            {"IKKH = '000000000' AND EXISTS (SELECT * FROM Nachricht WHERE FallNrKK = FallKK.Nummer AND "
             "NachrichtenTypVariante = %1 AND NachrichtStatus = 'C')",
                "AnzahlAufnahmen IS NULL AND AnzahlEntlassungen IS NULL AND EXISTS (SELECT * FROM Nachricht WHERE "
                "FallNrKK = FallKK.Nummer AND NachrichtenTypVariante = %1 AND NachrichtStatus = 'V')"}) {
            // arg works on the condition fragment alone, before the parts are joined, so a percent
            // sign in the insurer's text could not be taken for a placeholder.
            const Variant fälle = fallwerkzeuge::datensätze(fall,
                {QStringLiteral("Nummer"), QStringLiteral("NameVersicherter"), QStringLiteral("IKKH")},
                QStringLiteral("WHERE IKKK = ") + D::SQLText(kasse) + QStringLiteral(" AND ")
                    + QString::fromUtf8(teil).arg(variante) + QStringLiteral(" ORDER BY NameVersicherter"));
            QList<qint32> n;
            // Nummer is the first field of this read, hence position 1; in the form's own reads it
            // comes last.
            for (qint32 i = 1; i <= fallwerkzeuge::obergrenze(fälle); ++i)
                n << fallwerkzeuge::zahl(fallwerkzeuge::element(fallwerkzeuge::element(fälle, i), 1));
            // DoNotOptimize keeps the otherwise ignored result from being dropped by the compiler.
            benchmark::DoNotOptimize(callMethod(nachricht,
                QStringLiteral("ÜbersichtsListe"),
                {Variant(QStringLiteral("WHERE FallNrKK ") + fallwerkzeuge::InListe(n)
                     + QStringLiteral(" ORDER BY NachrichtDatum")),
                    spalten}));
        }
}
BENCHMARK(StandInAbfragen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.aufräumen = [] { laufend.reset(); };
    // The two names must match the registered benchmark functions, so renaming Listen or
    // StandInAbfragen means changing them here as well.
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis(
            "Listen", "StandInAbfragen", "assignment lists / the stand-in's case and overview reads alone", 2, "ms", 4);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
