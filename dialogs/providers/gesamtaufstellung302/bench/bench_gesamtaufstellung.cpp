// SPDX-License-Identifier: GPL-3.0-or-later
// The summary statement of otherprov_summary against the stand-in in this process, offscreen:
// reading a statement bound to 300 billing messages into the open form up to its filled cases
// grid, beside the stand-in's reads of those 300 messages alone (the fields the cases show) in
// the same run.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/providers/gesamtaufstellung302/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/object.h"
#include "platform/server/demo_302_klein.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// Used for the messages created, for the check after the run and for the printed line, so the
// three cannot drift apart.
constexpr int Fälle = 300;

// Holds the in-process server, its data and the loaded form for both benchmarks. The constructor
// changes process-wide state (handlers, registered class, command line), which the destructor sets
// back.
struct Aufbau
{
    // Declared first and therefore destroyed last: the server's data folder lies in it and must
    // outlast the destructor body that ends the server.
    QTemporaryDir ordner;
    qint32 statement = 0;
    QList<qint32> fälle;
    gesamtaufstellung302::frmDialog* form = nullptr;

    Aufbau()
    {
        // Texts are swallowed here and messages are answered with Yes further down, so no window
        // waits for a user during a run.
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        platform::server::Server& server = platform::server::Server::starten(o);
        // The cases come first, as the statement is created with their numbers as its bindings.
        for (int i = 0; i < Fälle; ++i)
            fälle << platform::server::demo302AbrechnungAnlegen(server.db(), QStringLiteral("SLLA"));
        statement = platform::server::demo302GesamtaufstellungAnlegen(server.db(), QStringLiteral("SLGA"), fälle);
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::Ja; });
        // Registered before the form loads, so that a session asked for under this class name is
        // the local one, signed in as ADMIN.
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"),
            [] { return ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))); });
        D::ZustandZurücksetzen();
        // The process id gives each running bench a program name of its own. Name and command line
        // are set after the state reset and before the form is built; the command line carries the
        // statement's number behind -N.
        D::ProgrammName = QStringLiteral("Bench-") + QString::number(QCoreApplication::applicationPid());
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(statement);
        form = new gesamtaufstellung302::frmDialog(gesamtaufstellung302::UnversionierteArt());
        platform::ui::Load(form);
    }
    ~Aufbau()
    {
        // The form is unloaded while server, session class and message function are still in
        // place; the server ends last.
        if (form)
            platform::ui::Unload(form);
        N::ZustandZurücksetzen();
        framework::dialog::MeldungsFunktionSetzen({});
        ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesClient.LocalSession"));
        V::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
};

std::unique_ptr<Aufbau> laufend;

// Built at the first call and then reused. Both benchmarks call it ahead of their timed loop, so
// creating 300 messages and loading the form is not measured.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

void AufstellungLesen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state)
        a.form->ObjektLesen();
    // A read that lists too few cases would look fast; it is reported as an error instead of a
    // time.
    if (a.form->fallZeilen.size() != Fälle)
        state.SkipWithError("Die Abrechnungsfälle sind nicht alle eingetragen.");
}
BENCHMARK(AufstellungLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The yardstick for the form: the same named arguments as NachrichtHolen, but no cache, conversion
// or grid. The field list must stay in step with the one there, or the ratio compares different
// reads.
void BindungenLesen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // One object serves the whole run and is created outside the timed loop.
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    for (auto _ : state)
        for (const qint32 nummer : a.fälle) {
            Args args;
            args.name(QStringLiteral("Nummer"), Variant(nummer), true);
            for (const char* f : {"NachrichtenKennung",
                     "NachrichtStatus",
                     "Herkunft",
                     "Empfänger",
                     "NachrichtDatum",
                     "Eingelesen",
                     "Bindungen",
                     "TestNachricht",
                     "KrankenhausNr",
                     "Berechtigung"})
                args.name(QString::fromUtf8(f), Variant(), true);
            invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, args);
            // Uses a result of the call, so the compiler cannot drop it as unused.
            benchmark::DoNotOptimize(args.named[1].value);
        }
}
BENCHMARK(BindungenLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The set-up is torn down by this callback, not left to the destruction of static objects at
    // program end.
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // A filtered run may lack one of the two medians; then nothing is printed. Medians of
            // 30 ms and 20 ms print a ratio of 1.50.
            const auto a = reporter.medians.find("AufstellungLesen");
            const auto b = reporter.medians.find("BindungenLesen");
            if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
                std::printf(
                    "reading a statement of %d billing cases / NachrichtLesen of the cases: %.2f (%.3g ms vs %.3g ms; "
                    "target: at most 2)\n",
                    Fälle,
                    a->second / b->second,
                    a->second,
                    b->second);
        });
}
