// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's re-check against the stand-in in this process, offscreen: "&Prüfen" over 500
// shown §301 messages beside the same 500 reads, application procedures, pre-checks and writes
// made directly.
#include "ui_frm_dialog.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/overviews/dispatch_log/bench/versand_im_prozess.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Times the form's own check of a page of messages and the same work done by direct server calls,
// then reports the two as a ratio. Both benchmarks take their message numbers from one shared
// Aufbau, which is built by whichever runs first and released through the callback in main. The
// direct path is a chain: the results of the read fill the header for "Fachverfahren", whose
// arguments go on to "Vorprüfung", and the outcome of both is written back.
constexpr int Nachrichten = 500;

struct Aufbau : versandbench::VersandImProzess
{
    // Both benchmarks go through this one list in the same order, which keeps their times
    // comparable.
    QList<qint32> nummern;

    Aufbau()
        : VersandImProzess(platform::server::ServerOptionen::DemoUmfang::Installation, framework::dialog::Antwort::OK)
    {
        // The newest 500 §301 messages of the demo, shown as the page to check.
        nummern = neuesteNachrichten(Nachrichten);
    }
};

// Empty until the first call of aufbau(). The callback in main empties it; left alone, it would
// live on until static destruction, after main has returned.
std::unique_ptr<Aufbau> laufend;

// The benchmarks call this ahead of their timing loop, so the cost of building the environment is
// in neither result.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// "&Prüfen" over the 500 messages, with its boxes answered and the page refreshed.
void Pruefen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        const QString ergebnis = a.form->NachrichtenPrüfen(a.nummern);
        // A run over fewer messages would look faster than it is, so the count in the answer is
        // checked in each pass. The 500 is written out in the text and has to change together with
        // Nachrichten.
        if (!ergebnis.startsWith(QStringLiteral("Geprüfte Nachrichten Anzahl: 500"))) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("Die Prüfung lief nicht über alle Nachrichten.");
            break;
        }
    }
}
// Real time also counts waiting, which CPU time would leave out. Of the five repetitions only the
// aggregates are reported.
BENCHMARK(Pruefen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: per message the read, the application procedure, the pre-check and the write,
/// called directly.
void DirekteAufrufe(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // Created once ahead of the loop, so the creation of the object is not timed.
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Fetches a named argument from the list after a call; a name that is not in the list gives a
    // default Variant.
    const auto feld = [](const Args& args, const char* name) {
        for (const auto& n : args.named)
            if (n.name == QLatin1String(name))
                return n.value;
        return Variant();
    };
    for (auto _ : state)
        for (qint32 nummer : a.nummern) {
            Args lesen;
            lesen.name(QStringLiteral("Nummer"), Variant(nummer));
            // These arguments go in empty and take the results of the read; feld picks them out of
            // lesen afterwards.
            for (const char* n : {"NachrichtenTypVariante",
                     "Empfänger",
                     "Herkunft",
                     "NachrichtStatus",
                     "FallNr",
                     "FallNrKK",
                     "FallNrBST",
                     "NachrichtDatum",
                     "TestNachricht",
                     "LevelQuittung",
                     "Fehler",
                     "Segmente"})
                lesen.name(QString::fromUtf8(n), Variant(), true);
            invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
            const Variant typ = feld(lesen, "NachrichtenTypVariante");
            const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(typ);
            // Positions 1 to 11 are filled, the others stay as the array was created. Position 3
            // alone comes from the type table instead of the read, and is an empty text when the
            // table gives no row.
            SafeArray kopf(0, 18);
            kopf(1) = Variant(nummer);
            kopf(2) = feld(lesen, "Empfänger");
            kopf(3) = zeile.isArray() ? zeile.asArray().at(1) : Variant(QString());
            kopf(4) = feld(lesen, "FallNr");
            kopf(5) = feld(lesen, "FallNrKK");
            kopf(6) = feld(lesen, "NachrichtStatus");
            kopf(7) = feld(lesen, "NachrichtDatum");
            kopf(8) = feld(lesen, "TestNachricht");
            kopf(9) = feld(lesen, "Herkunft");
            kopf(10) = feld(lesen, "FallNrBST");
            kopf(11) = feld(lesen, "LevelQuittung");
            Args fach {Variant(kopf), feld(lesen, "Segmente"), Variant(0)};
            fach.markByRef(0);
            fach.markByRef(1);
            invoke(nachricht, QStringLiteral("Fachverfahren"), InvokeKind::Method, fach);
            // Takes header and segments from fach and not from kopf, so the pre-check sees what
            // "Fachverfahren" left in its by-reference arguments. The calls can't be swapped.
            Args vor {fach.positional[0], fach.positional[1], Variant(), Variant(true)};
            for (size_t i = 0; i < 4; ++i)
                vor.markByRef(i);
            invoke(nachricht, QStringLiteral("Vorprüfung"), InvokeKind::Method, vor);
            // The segments come from fach and the errors from position 2 of vor. If the pre-check
            // left no array there, an array built with (1, 0) takes its place, so "Fehler" is an
            // array in either case.
            Args schreiben;
            schreiben.name(QStringLiteral("Nummer"), Variant(nummer))
                .name(QStringLiteral("NachrichtenTypVariante"), typ)
                .name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("C")))
                .name(QStringLiteral("Segmente"), fach.positional[1])
                .name(QStringLiteral("Fehler"),
                    vor.positional[2].isArray() ? vor.positional[2] : Variant(SafeArray(1, 0)));
            invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
        }
}
BENCHMARK(DirekteAufrufe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // The first two strings are the names under which BENCHMARK registers the functions,
            // so renaming a function means changing its string here too.
            reporter.verhältnis("Pruefen",
                "DirekteAufrufe",
                "dispatch log re-check of 500 messages / the same server calls made directly",
                1.5);
        });
}
