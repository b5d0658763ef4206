// SPDX-License-Identifier: GPL-3.0-or-later
// The section-8 statistics of hospital_fee_8 over one year of the hospital installation's
// benchmark data set (400 discharged cases with their invoices, credits and payments): the form's
// run from the case list to the statement lines, beside the stand-in calls it makes alone,
// recorded while the form computed and replayed on the same server objects; in one run, offscreen.
#include "ui_frm_dialog.h"

#include "bench/aufruf_aufzeichner.h"
#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/hospital/case_tools/hospital_fee_8/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using tessaro::bench::Aufruf;
using tessaro::bench::Aufzeichner;

struct Aufbau
{
    QTemporaryDir ordner;
    std::vector<Aufruf> protokoll;
    paragraph8::frmDialog* form = nullptr;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Benchmark;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
        platform::server::Server::starten(o);
        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"), [this] {
            return ObjectRef(std::make_shared<Aufzeichner>(
                ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))), &protokoll));
        });
        platform::ui::deutscheOberflaecheLaden();
        form = new paragraph8::frmDialog();
        platform::ui::Load(form);
        // The discharges of the past year.
        form->ui->txtENTLVon->setText(QDate::currentDate().addDays(-365).toString(QStringLiteral("dd.MM.yyyy")));
        form->ui->txtENTLBis->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        form->ui->cmdAkutalisieren->click();
    }
    ~Aufbau()
    {
        platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesClient.LocalSession"));
        protokoll.clear();
        V::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    void berechnen()
    {
        tessaro::bench::aufrufeAufzeichnen(protokoll, [this] { form->ui->cmdStatistik->click(); });
    }
};

std::unique_ptr<Aufbau> laufend;

Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The form's statistics run over the cases of the year.
void Statistik(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        a.berechnen();
        if (a.form->Rechnungszeile.empty()) {
            state.SkipWithError("Die Statistik hat keine Rechnung gefunden.");
            break;
        }
    }
    state.counters["Fälle"] = double(a.form->Fallliste.size());
    state.counters["Aufrufe"] = double(a.protokoll.size());
}
BENCHMARK(Statistik)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in calls of the last run alone, on the same objects.
void StandInAbfragen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    tessaro::bench::aufrufeAbspielen(state, a.protokoll, [&a] { a.form->ui->cmdStatistik->click(); });
}
BENCHMARK(StandInAbfragen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            reporter.verhältnis(
                "Statistik", "StandInAbfragen", "section-8 statistics of a year / its stand-in calls alone", 2);
        });
}
