// SPDX-License-Identifier: GPL-3.0-or-later
// The §302 search of the billing workbench over every invoice of the demo installation, from
// "&Suchen" to the filled grid (supplement read, overview list, key columns, files), against
// the stand-in in this process; beside the same stand-in calls alone, recorded while the form
// searched and replayed on the same server objects in the same run, offscreen.
#include "bench/aufruf_aufzeichner.h"
#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_box.h"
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

using tessaro::bench::Aufruf;
using tessaro::bench::Aufzeichner;

// Holds what both benchmarks run on: a server in its own temporary folder, a session class whose
// objects record their calls, and the loaded form. The constructor starts the server before the
// form is loaded, because the session logs on to it. The destructor unloads the form while session
// and server still exist.
struct Aufbau
{
    QTemporaryDir ordner;
    // The recorder keeps a pointer to this vector and the registered factory captures this, so the
    // object must stay at one address for its whole life.
    std::vector<Aufruf> protokoll;
    otherprov302::frmDialog* form = nullptr;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server::starten(o);
        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        // Registered before the load, so that a session created while the form loads is already
        // the recording one.
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"), [this] {
            return ObjectRef(std::make_shared<Aufzeichner>(
                ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))), &protokoll));
        });
        platform::ui::deutscheOberflaecheLaden();
        form = new otherprov302::frmDialog();
        platform::ui::Load(form);
        // Every hit into the grid, without the hit panel.
        form->setAppIni(Variant(SafeArray::of({Variant(QStringLiteral("otherprov_302")), Variant(999)})));
        // Set after the load, so that emptied date fields replace a preset period and no date
        // narrows the hits.
        form->comLeistungserbringer->setListIndex(0);
        form->txtAbrechnungVon->setText(QString());
        form->txtAbrechnungBis->setText(QString());
    }
    ~Aufbau()
    {
        platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        // The factory captured this object and must not be callable once it is gone.
        ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesClient.LocalSession"));
        // The recorded calls refer to server objects, so they are dropped before the server ends.
        protokoll.clear();
        V::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    void suchen()
    {
        // The click runs inside the recorder, which leaves the calls of this search in protokoll
        // for the replay.
        tessaro::bench::aufrufeAufzeichnen(protokoll, [this] { form->cmdNachrichtAktualisieren_Click(); });
    }
};

// Built on first use and not as a static object, since widgets need an existing QApplication; main
// hands over the callback that releases it.
std::unique_ptr<Aufbau> laufend;

Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

void SucheBisZumRaster(benchmark::State& state)
{
    // Fetched before the loop, so that server start and form load stay out of the measured time.
    Aufbau& a = aufbau();
    for (auto _ : state) {
        a.suchen();
        // A nearly empty list would give a fast but meaningless time: 399 rows end the run with an
        // error, 400 are accepted.
        if (a.form->Zeilenzahl() < 400) {
            state.SkipWithError("Die Liste ist nicht gefüllt.");
            break;
        }
    }
    state.counters["Nachrichten"] = double(a.form->Zeilenzahl());
    state.counters["Aufrufe"] = double(a.protokoll.size());
}
// Wall time also counts waiting for other threads, which CPU time of this thread would miss. Only
// the aggregates of the five repetitions are reported.
BENCHMARK(SucheBisZumRaster)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in calls of the last search alone, on the same objects.
void StandInAufrufe(benchmark::State& state)
{
    // Benchmarks run in the order of their registration, so the search above has normally filled
    // protokoll by now.
    Aufbau& a = aufbau();
    tessaro::bench::aufrufeAbspielen(state, a.protokoll, [&a] { a.form->cmdNachrichtAktualisieren_Click(); });
}
BENCHMARK(StandInAufrufe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            const double form = reporter.medians["SucheBisZumRaster"];
            const double aufrufe = reporter.medians["StandInAufrufe"];
            // Without a replay median, for example when a filter left that benchmark out, there is
            // no divisor and no line is printed. 30 ms against 20 ms prints 1.50.
            if (aufrufe > 0)
                std::printf(
                    "§302 search to the filled grid / its stand-in calls alone: %.2f (%.4g ms vs %.4g ms; target: at "
                    "most 2)\n",
                    form / aufrufe,
                    form,
                    aufrufe);
        });
}
