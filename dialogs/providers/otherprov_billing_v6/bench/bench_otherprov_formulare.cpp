// SPDX-License-Identifier: GPL-3.0-or-later
// The record forms of otherprov_billing_v6 against the stand-in in this process, offscreen,
// each beside the stand-in's own work on the same message in the same run:
// - filling record form GN (set-up and FormfelderFüllen) from a message of 500 positions, vs.
//   the NachrichtLesen of that message alone;
// - saving a message of record form C with 300 positions (both forms read out and the message
//   written), vs. the NachrichtSchreiben of the same segments alone.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/providers/otherprov_billing_v6/frm_dialog.h"
#include "dialogs/providers/section302/datenformular.h"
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
#include "platform/automation/safe_array.h"
#include "platform/server/demo_302_weitere.h"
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

// Times two record-form operations and two direct calls of the Nachricht object in one process,
// then prints the ratio of their medians. The benchmarks share one fixture, built on first use,
// which starts the server, creates both messages and holds at most one open dialog. A form
// benchmark opens the dialog for its own message before its timed loop, and opening first closes
// the previous dialog and resets the global dialog state. The fixture is torn down through a
// callback that main passes on.
struct Aufbau
{
    // The server keeps its data in here. As a member it is removed only after the destructor body
    // has run, so the server has been ended by then.
    QTemporaryDir ordner;
    qint32 sonstige = 0; ///< record form GN, 500 positions
    qint32 krankenpflege = 0; ///< record form C, 300 positions
    // Null while no dialog is open. schließen clears it after the unload, so a second call does
    // not unload the same form again.
    otherprov::frmDialog* form = nullptr;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        platform::server::Server& server = platform::server::Server::starten(o);
        sonstige = platform::server::demo302NachrichtMitPositionenAnlegen(
            server.db(), QStringLiteral("SLLA16"), QStringLiteral("330100078"), 500);
        krankenpflege = platform::server::demo302NachrichtMitPositionenAnlegen(
            server.db(), QStringLiteral("SLLA14C"), QStringLiteral("330100034"), 300);
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        // Message boxes are answered with Ja at once, so a run needs nobody to click.
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::Ja; });
        // Creating an object of this class name runs the lambda, which logs ADMIN on in this
        // process.
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"),
            [] { return ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))); });
    }
    ~Aufbau()
    {
        // The dialog goes first, while the server, the message function and the session class it
        // was opened with are still in place.
        schließen();
        framework::dialog::MeldungsFunktionSetzen({});
        ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesClient.LocalSession"));
        V::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    /// The program started for the message.
    void öffnen(qint32 nummer)
    {
        schließen();
        // The reset comes before the two assignments below, so that it cannot take the new name
        // and command line away again.
        D::ZustandZurücksetzen();
        // The process id keeps the program names of two runs going on at the same time apart.
        D::ProgrammName = QStringLiteral("Bench-") + QString::number(QCoreApplication::applicationPid());
        // The number follows -N without a space: message 42 gives "-KALVORI TESSARO CLIENT
        // -P:-N42".
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nummer);
        form = new otherprov::frmDialog();
        platform::ui::Load(form);
    }
    void schließen()
    {
        // With no form open only the unload is skipped; the record forms and the message state are
        // still reset.
        if (form)
            platform::ui::Unload(form);
        form = nullptr;
        section302::DatenformulareVerwerfen();
        N::ZustandZurücksetzen();
    }
};

std::unique_ptr<Aufbau> laufend;

// The first call pays for the set-up, but each benchmark calls this ahead of its timed loop, so
// that cost is not measured. Later calls return the same fixture.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The message read through the stand-in's Nachricht object, segments included.
Variant lesen(const ObjectRef& nachricht, qint32 nummer)
{
    Args args;
    args.name(QStringLiteral("Nummer"), Variant(nummer), true);
    args.name(QStringLiteral("Segmente"), Variant(), true);
    invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, args);
    // The segments come back through the argument list, not as a return value. Index 1 is Segmente
    // because it was added second, so the order of the two name calls matters.
    return args.named[1].value;
}

void FormularGNFuellen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    a.öffnen(a.sonstige);
    // Looked up after öffnen, since opening discards the record forms of the dialog before.
    section302::Datenformular302* gn = section302::DatenformularZuSatzart(QStringLiteral("GN"));
    // Loading the dialog has put the message into Kopf; the check below ends the benchmark with an
    // error if that did not happen.
    const Variant segmente = N::Kopf.Segmente;
    if (!gn || !segmente.isArray()) {
        state.SkipWithError("Die Nachricht ist nicht geöffnet.");
        return;
    }
    for (auto _ : state) {
        // Both arguments are made anew in each round, so a change that either call makes to them
        // does not reach the next one.
        QString kennung = QStringLiteral("SLLA16");
        Variant s = segmente;
        gn->Initialisieren(kennung);
        gn->FormfelderFüllen(s);
    }
}
// The five repetitions supply the median that main compares; the single runs are not reported.
BENCHMARK(FormularGNFuellen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void NachrichtLesen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // DoNotOptimize keeps the otherwise unused result alive for the compiler.
    for (auto _ : state)
        benchmark::DoNotOptimize(lesen(nachricht, a.sonstige));
}
BENCHMARK(NachrichtLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FormularCSpeichern(benchmark::State& state)
{
    Aufbau& a = aufbau();
    a.öffnen(a.krankenpflege);
    // Set after öffnen, which resets the dialog state, and before the loop, so only the saving is
    // timed.
    V::ModusÄndernSetzen();
    for (auto _ : state)
        a.form->ObjektSchreiben(false);
}
BENCHMARK(FormularCSpeichern)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void NachrichtSchreiben(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Read once outside the timing; each round then writes these same segments back under the same
    // number.
    const Variant segmente = lesen(nachricht, a.krankenpflege);
    for (auto _ : state) {
        Args args;
        args.name(QStringLiteral("Nummer"), Variant(a.krankenpflege), true);
        args.name(QStringLiteral("Segmente"), segmente);
        invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, args);
    }
}
BENCHMARK(NachrichtSchreiben)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // The names must equal those of the benchmark functions, which BENCHMARK registers.
            // After a rename on one side only, the look-up finds nothing and the line is left out
            // without a message.
            for (const auto& [unser, bezug, text] :
                {std::tuple {"FormularGNFuellen", "NachrichtLesen", "filling form GN, 500 positions / NachrichtLesen"},
                    std::tuple {"FormularCSpeichern",
                        "NachrichtSchreiben",
                        "saving form C, 300 positions / NachrichtSchreiben"}}) {
                const auto a = reporter.medians.find(unser);
                const auto b = reporter.medians.find(bezug);
                // A median is missing when a filter left that benchmark out, and the last test
                // prevents a division by zero. Medians of 30 ms and 20 ms print as 1.50; the
                // target is only printed, not compared.
                if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
                    std::printf("%s: %.2f (%.3g ms vs %.3g ms; target: at most 2)\n",
                        text,
                        a->second / b->second,
                        a->second,
                        b->second);
            }
        });
}
