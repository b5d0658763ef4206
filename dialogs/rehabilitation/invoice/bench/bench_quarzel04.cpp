// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel04 beside the stand-in in the same run, in this process and offscreen: a payment with 30
// fee rows and 60 ENT rows (30 of the invoice, 30 of the payment) read by the stand-in's
// NachrichtLesen, and the same read followed by the form emptied and filled.
#include "ui_frm_dialog.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/rehabilitation/invoice/frm_dialog.h"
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

// Holds one demo server, one session, one message object and one form for the whole run. The
// constructor stores the payment once, so the timed loops measure reading and filling and not the
// set-up.
struct Umgebung
{
    // Declared first and so destroyed last: the server's data folder lies in here, and the
    // destructor body ends the server before any member goes.
    QTemporaryDir ordner;
    ObjectRef sitzung;
    ObjectRef nachricht;
    qint32 nummer = 0;
    std::unique_ptr<quarzel04::frmDialog> form;

    Umgebung()
    {
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
        platform::server::Server::starten(o);
        namespace D = framework::dialog::kalVORITesDialog;
        // The process-wide dialog state is reset before the session is put into it, so that the
        // session set next is part of the fresh state.
        D::ZustandZurücksetzen();
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
        QString kennwort;
        for (const auto& k : platform::server::Server::instanz().demoKennwörter())
            if (k.benutzer == QLatin1String("ADMIN"))
                kennwort = k.kennwort;
        sitzung = ClassRegistry::instance().createObject(QStringLiteral("kalVORITesServer.Session"));
        const ObjectRef& s = sitzung;
        callMethod(s, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(kennwort), Variant("Benchmark")});
        // Index 2 is the third argument, counted from 0; it is handed over by reference.
        Args neu {Variant("Nachricht"), Variant(false), Variant(false)};
        neu.markByRef(2);
        nachricht = objectOf(invoke(s, QStringLiteral("CreateObject"), InvokeKind::Method, neu));
        // Nummer goes in as 0 and comes back through the same slot: named[0] holds the number of
        // the stored message after the call, and lesen() asks for that number.
        Args schreiben;
        schreiben.name(QStringLiteral("Nummer"), Variant(0), true);
        schreiben.name(QStringLiteral("Segmente"), platform::server::rehaZahlungVoll(30, 30, 30));
        schreiben.name(QStringLiteral("NachrichtenKennung"), Variant(QStringLiteral("MEDR04-31a")));
        schreiben.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("M")));
        invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
        nummer = toLong(schreiben.named[0].value);
        // The form is entered as the main form before it is initialised. The destructor takes the
        // opposite way and resets that control state before the form is destroyed.
        form = std::make_unique<quarzel04::frmDialog>();
        framework::dialog::kalVORITesVorgabe::HauptFormSetzen(form.get());
        form->ObjektInitialisieren();
    }
    // The order matters: the control state is reset while the form still exists, then the form and
    // the two objects are released, and the server is ended last because they came from its
    // session.
    ~Umgebung()
    {
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        form.reset();
        nachricht.reset();
        sitzung.reset();
        framework::dialog::kalVORITesDialog::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    // Reads the stored message by its number. Segmente is passed empty and by reference, so the
    // segments are found in named[1] after the call.
    Variant lesen() const
    {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer), true);
        a.name(QStringLiteral("Segmente"), Variant(), true);
        invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        return a.named[1].value;
    }
};

// Filled by the vorbereiten hook in main and released by aufräumen. The benchmarks dereference it
// without a test, so they run only between the two.
std::unique_ptr<Umgebung> umgebung;

void NachrichtLesen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(umgebung->lesen());
}
BENCHMARK(NachrichtLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Times the read, the emptying and the filling together. The emptying belongs to every pass
// because FormfelderFüllen expects an empty form: it leaves a grid alone when the message has no
// rows for it.
void FormularFüllen(benchmark::State& state)
{
    for (auto _ : state) {
        const Variant segmente = umgebung->lesen();
        umgebung->form->ObjektInitialisieren();
        umgebung->form->FormfelderFüllen(segmente);
    }
    // Checked once after the timed loop, so it costs the measurement nothing. Row 30 is the last
    // of the 30 rows written for each grid; an empty cell there turns the result into an error
    // instead of a fast but meaningless time.
    if (umgebung->form->ui->grdEntgelt->TextMatrix(30, 2).isEmpty()
        || umgebung->form->ui->grdENT_0->TextMatrix(30, 1).isEmpty()
        || umgebung->form->ui->grdENT_1->TextMatrix(30, 1).isEmpty())
        state.SkipWithError("the last fee row was not filled");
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
    // The names given to the reporter must match the benchmark functions, since the ratio is
    // formed from their results.
    tessaro::bench::Vergleich v;
    v.vorbereiten = [] { umgebung = std::make_unique<Umgebung>(); };
    v.aufräumen = [] { umgebung.reset(); };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis("FormularFüllen",
            "NachrichtLesen",
            "Quarzel04 payment of 30 fee rows and 60 ENT rows read into the form / NachrichtLesen of it",
            2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
