// SPDX-License-Identifier: GPL-3.0-or-later
// The case search of "Fall Krankenkasse" over the benchmark data set of the insurer installation
// (a surname search with its hospital-side alternative, then the rebuilt selection list), beside
// the stand-in's query of the same condition alone, in one run, offscreen.
#include "ui_frm_dialog.h"

#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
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

// The environment shared by both benchmarks: a server in this process with the benchmark data set,
// a local session for ADMIN and the loaded form with its search name filled in. The server has to
// run before the session and the form are set up, and the destructor releases them in the reverse
// order.
struct Aufbau
{
    // Outlives the destructor body, so the server's data folder is still there when the server
    // ends.
    QTemporaryDir ordner;
    fallkk::frmDialog* form = nullptr;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Benchmark;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
        platform::server::Server::starten(o);
        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        platform::ui::deutscheOberflaecheLaden();
        form = new fallkk::frmDialog();
        platform::ui::Load(form);
        // Client and name are set once after loading and stay in the form, so each measured click
        // searches with the same input.
        form->ui->cmbMandanten->setListIndex(0);
        form->ui->txtVorgabeName->setText(QStringLiteral("mann"));
    }
    ~Aufbau()
    {
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
};

// Emptied by the clean-up function in main, so that form, session and server end before static
// objects are destroyed.
std::unique_ptr<Aufbau> laufend;

// The first caller builds the environment outside its timed loop; later callers get the same form
// and data.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The form's search: the condition, the framework's selection list and its rebuild.
void Suche(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state)
        a.form->cmdSuchen_Click();
    // Taken from the selection list after the last search. An empty list is reported as an error,
    // because the time of a search without hits says nothing about rebuilding the list.
    state.counters["Treffer"] = double(a.form->ui->comKennung->ListCount());
    if (a.form->ui->comKennung->ListCount() == 0)
        state.SkipWithError("Die Suche findet keinen Fall.");
}
BENCHMARK(Suche)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in's selection list of the same condition alone.
void StandInAbfrage(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // One untimed search lets the form write its condition into txtVorgabe. The reference takes
    // the condition from there, so it follows the form when the way the condition is built
    // changes.
    a.form->cmdSuchen_Click();
    const QString bedingung = a.form->ui->txtVorgabe->Text().toUpper();
    // Created before the loop, so that only the query and fetching its list are timed.
    const ObjectRef fälle = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    for (auto _ : state) {
        // The record set is opened anew in each pass, since Liste alone would leave the query
        // itself out of the measurement.
        callMethod(fälle,
            QStringLiteral("OpenRecordSet"),
            {Variant(bedingung), Variant(QStringLiteral("FallNrKH DESC")), Variant(true)});
        // Keeps the compiler from treating the unused result as dispensable.
        benchmark::DoNotOptimize(callMethod(fälle, QStringLiteral("Liste")));
    }
}
BENCHMARK(StandInAbfrage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    // Runs the destructor of Aufbau at a defined point, if a benchmark has built one at all;
    // resetting an empty pointer does nothing.
    v.aufräumen = [] { laufend.reset(); };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        // Both names must match the registered functions, as the ratio is formed from their
        // results.
        reporter.verhältnis("Suche", "StandInAbfrage", "insurer case search / the stand-in's query alone", 2, "ms", 4);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
