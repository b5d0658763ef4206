// SPDX-License-Identifier: GPL-3.0-or-later
// The single voucher of otherprov_billing against the stand-in in this process, offscreen,
// beside the stand-in's own work on the same message in the same run: a billing case of 40
// positions opened in the open voucher and paged to its last page (and the same with the
// voucher form built and unloaded each time), vs. the NachrichtLesen of that message alone.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/providers/otherprov_billing/erfassung_slla.h"
#include "dialogs/providers/otherprov_billing/frm_dialog.h"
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
#include "platform/server/demo_302_alt.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <tuple>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// The scene the three benchmarks share: a server on a temporary folder, one message in it, and the
// main form opened for that message. It is built once and kept between the benchmarks, so their
// times refer to the same data and can be divided by each other.
struct Aufbau
{
    // The destructor's body ends the server before the members are destroyed, so this folder is
    // removed only when the server no longer uses it.
    QTemporaryDir ordner;
    qint32 nachricht = 0; ///< one billing case of 40 positions
    otherprovbilling::frmDialog* form = nullptr;

    // The order counts: the server must run before the message can be created, and the message
    // must exist before its number goes into the command line the form is opened with.
    Aufbau()
    {
        // Texts go to a handler that drops them, so no viewer opens during the run.
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        platform::server::Server& server = platform::server::Server::starten(o);
        nachricht = platform::server::demo302FallNachrichtAnlegen(server.db(), 1, 40);
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::Ja; });
        // Code that creates this class by name gets a local session logged on as ADMIN.
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"),
            [] { return ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))); });
        // The process id in the name gives two runs at the same time different program names.
        D::ProgrammName = QStringLiteral("Bench-") + QString::number(QCoreApplication::applicationPid());
        // For message 7 the command line ends in "-P:-N7".
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nachricht);
        form = new otherprovbilling::frmDialog();
        platform::ui::Load(form);
        V::ModusÄndernSetzen();
    }
    // Takes the scene down from the inside out: the voucher, the main form, the dialog state, and
    // last the server.
    ~Aufbau()
    {
        // A voucher still loaded holds the main form in oForm and enables its window on unloading,
        // so it must go before that form.
        if (otherprovbilling::ErfassungSLLA* b = otherprovbilling::ErfassungSLLA::instanz())
            platform::ui::Unload(b);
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

// Emptied by a callback that main passes on, so the teardown need not wait for the destruction of
// statics at the program's end.
std::unique_ptr<Aufbau> laufend;

// Builds the scene on first use. A benchmark calls it before its timed loop, so the building is
// not measured.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The case's pages shown to the last one; false when it was not reached.
bool blättern(otherprovbilling::ErfassungSLLA* b)
{
    // A page holds eight lines: ErstePosition goes 1, 9, 17, 25, 33, and 33 + 8 = 41 ends the loop
    // after four clicks, on page 5. The 40 must match the positions created in Aufbau.
    while (b->ErstePosition + 8 <= 40)
        b->cmdFolgebeleg_Click();
    return b->AktuelleSeite == 5;
}

// Measures loading and paging alone: the voucher form is built and shown once, before the timed
// loop.
void BelegBlaettern(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // Exactly one case is expected, at index 1. Without it the run is reported as failed instead
    // of timing an empty voucher.
    if (!a.form->mFälle.isArray() || a.form->mFälle.asArray().upperBound() != 1) {
        state.SkipWithError("Die Nachricht ist nicht geöffnet.");
        return;
    }
    auto* b = otherprovbilling::ErfassungSLLA::neu();
    // Form_Load reads the segments, ObjektOffen and oForm, so they are set before Show.
    b->OrginalSegmente = a.form->mFälle.asArray().at(1);
    b->ObjektOffen = true;
    b->oForm = a.form;
    b->Show();
    for (auto _ : state) {
        b->OrginalSegmente = a.form->mFälle.asArray().at(1);
        // Puts ErstePosition back to 1. Without it the second pass would still stand at 33 and
        // page nothing.
        b->FelderInitialisieren();
        b->SegmenteEintragen();
        if (!blättern(b)) {
            state.SkipWithError("Die letzte Seite wurde nicht erreicht.");
            break;
        }
    }
    platform::ui::Unload(b);
    // Events left over from the unloading are handled here and not in the time of the next
    // benchmark.
    QCoreApplication::processEvents();
}
BENCHMARK(BelegBlaettern)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The counterpart of BelegBlaettern with the form's whole life inside the timed loop, from neu()
// to Unload.
void BelegFormularNeuBlaettern(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        auto* b = otherprovbilling::ErfassungSLLA::neu();
        b->OrginalSegmente = a.form->mFälle.asArray().at(1);
        b->ObjektOffen = true;
        b->oForm = a.form;
        b->Show();
        // The result is kept because the form must not be used after Unload, which has to run for
        // a failed pass too.
        const bool ende = blättern(b);
        platform::ui::Unload(b);
        QCoreApplication::processEvents();
        if (!ende) {
            state.SkipWithError("Die letzte Seite wurde nicht erreicht.");
            break;
        }
    }
}
BENCHMARK(BelegFormularNeuBlaettern)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The divisor of both ratios: the server object is created once, and the loop times only the
// reading of the message.
void NachrichtLesen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    for (auto _ : state) {
        // Segmente goes in empty and is read back from the same argument after the call, so each
        // pass starts with fresh arguments.
        Args args;
        args.name(QStringLiteral("Nummer"), Variant(a.nachricht), true);
        args.name(QStringLiteral("Segmente"), Variant(), true);
        invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, args);
        benchmark::DoNotOptimize(args.named[1].value);
    }
}
BENCHMARK(NachrichtLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // Medians are found by the benchmark's function name, so renaming a function means
            // changing its name here too.
            const auto b = reporter.medians.find("NachrichtLesen");
            // The target is the voucher's own work on a case; building the form is the starts'
            // business (their benchmarks hold it to a plain window), so the second line has none.
            for (const auto& [name, text, ziel] :
                {std::tuple {"BelegBlaettern",
                     "case of 40 positions opened in the voucher and paged to its end",
                     "target: at most 2"},
                    std::tuple {"BelegFormularNeuBlaettern",
                        "the same with the voucher form built and unloaded",
                        "for information: the form's build is measured by the start benchmarks"}}) {
                // A benchmark that has no median prints no line, and a zero divisor is kept out.
                // Medians of 3 ms and 2 ms print 1.50. The target is only printed, not compared
                // with the ratio.
                const auto a = reporter.medians.find(name);
                if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
                    std::printf("%s / NachrichtLesen: %.2f (%.3g ms vs %.3g ms; %s)\n",
                        text,
                        a->second / b->second,
                        a->second,
                        b->second,
                        ziel);
            }
        });
}
