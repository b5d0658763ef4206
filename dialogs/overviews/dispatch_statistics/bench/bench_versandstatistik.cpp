// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch statistics against the stand-in in this process, offscreen: a count over some 2000
// faulty messages with their error statistics beside the error reads of the same messages alone.
#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/overviews/dispatch_statistics/frm_dialog.h"
#include "dialogs/overviews/shared/fehler_statistik.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_versandstatistik.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// 334 rounds of six give 2004 faulty messages, just above the 2000 that Zählen demands; 333 rounds
// would give 1998 and end the run with an error.
constexpr int Runden = 334; // six faulty messages each

// The environment both benchmarks share. The constructor builds it from the bottom up: server,
// dialog state, session, demo data, then the form, which already needs the others when it loads.
// Members are destroyed after the destructor's body, so the server has ended before the temporary
// folder under its data is removed.
struct Aufbau
{
    QTemporaryDir ordner;
    versandstatistik::frmDialog* form = nullptr;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server::starten(o);
        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        platform::ui::deutscheOberflaecheLaden();
        // The data must be complete before the form counts; the rounds add up in the one database
        // of the running server.
        for (int i = 0; i < Runden; ++i)
            platform::server::versandstatistikDemoFüllen(platform::server::Server::instanz().db());

        form = new versandstatistik::frmDialog();
        platform::ui::Load(form);
        form->show();
        QCoreApplication::processEvents();
        // Works only after Load has filled the list of offered procedures. A name that is not
        // offered changes nothing and returns false.
        form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V"));
        // All clients: no client condition, every faulty message counts.
        for (int i = 0; i < form->cmbMandanten->ListCount(); ++i)
            if (form->cmbMandanten->List(i) == QLatin1String("<alle Mandanten>"))
                form->cmbMandanten->setListIndex(i);
    }
    ~Aufbau()
    {
        // Taken down in the reverse order of the constructor: the form goes while session and
        // server still exist.
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
};

std::unique_ptr<Aufbau> laufend;

Aufbau& aufbau()
{
    // Built on first use, so a run filtered to one benchmark works too. Both benchmarks call this
    // before their timed loop, which keeps the setup out of the measurement.
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// "Suchen": the count, the error reads, the tally and the grid.
void Zählen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        a.form->StatistikErmitteln();
        // The count returns early without a valid period or message type and then leaves the last
        // result as it was. An empty result would look like a very fast run, so it is turned into
        // an error; after SkipWithError the loop has to be left explicitly.
        if (a.form->LetzteZählung().fehlerhaft.size() < 2000) {
            state.SkipWithError("Die fehlerhaften Nachrichten fehlen.");
            break;
        }
    }
}
BENCHMARK(Zählen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the error reads of the same faulty messages in blocks of 500, nothing else.
void ÜbersichtsListen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // One untimed count supplies the message numbers, so this benchmark does not depend on Zählen
    // having run before.
    a.form->StatistikErmitteln();
    const QList<qint32> fehlerhaft = a.form->LetzteZählung().fehlerhaft;
    const Variant spalten = a.form->AktuelleFehlerSpalten();
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // 2004 numbers make five calls for one iteration: four blocks of 500 and one of 4.
    for (auto _ : state)
        for (const QList<qint32>& block : uebersichten::InBlöcken(fehlerhaft, 500)) {
            QStringList t;
            for (qint32 n : block)
                t << QString::number(n);
            benchmark::DoNotOptimize(callMethod(nachricht,
                QStringLiteral("ÜbersichtsListe"),
                {Variant(QStringLiteral("WHERE Nummer IN (") + t.join(QStringLiteral(", ")) + QLatin1Char(')')),
                    spalten}));
        }
}
BENCHMARK(ÜbersichtsListen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // The two names must match the benchmark functions registered above.
            reporter.verhältnis("Zählen",
                "ÜbersichtsListen",
                "dispatch statistics over 2000 faulty messages / its error reads alone",
                2);
        });
}
