// SPDX-License-Identifier: GPL-3.0-or-later
// "ambulante Operation" beside plain Qt doing the same visible work in the same run, offscreen:
// - the start of the program's main form (bench_ambulante_operation_programm) on a running
//   tessaro-server with the demo installation, for a version-16 invoice of 60 fee rows, from
//   process start to the first paint of the form with the invoice shown; beside a plain Qt
//   program that shows one window (bench_dialog_fenster). Each is a child process.
// - the change from version 11 to 12 of a form showing 200 fee rows (the fee grid re-titled
//   keeping its cells, the other lists and fields of the version), against the stand-in in this
//   process; beside filling the fee grid with the same 200 rows.
#include "ui_frm_dialog.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/outpatient/ambulante_operation/frm_dialog.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_ambo.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using dialogbench::LaufenderServer;
using dialogbench::programmStarten;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

qint32 rechnung(platform::server::Datenbank& db, int version, int entgelte)
{
    return platform::server::ambulanteOperationDemoNachrichtAnlegen(db,
        version,
        QStringLiteral("M"),
        0,
        0,
        QStringLiteral("260100013"),
        QStringLiteral("101000015"),
        false,
        entgelte);
}

std::unique_ptr<LaufenderServer> laufend;
qint32 nachricht = 0;

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>(
            [](platform::server::Datenbank& db) { nachricht = rechnung(db, 16, 60); });
    return *laufend;
}

void AmboStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_ambulante_operation_programm"), umgebung);
}
BENCHMARK(AmboStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The form in this process for a version-11 invoice of 200 fee rows.
struct FormImProzess
{
    QTemporaryDir ordner;
    QPointer<ambo::frmDialog> form;
    FormImProzess()
    {
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        platform::server::Server::starten(o);
        const qint32 nr = rechnung(platform::server::Server::instanz().db(), 11, 200);
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::OK; });
        D::ProgrammName = QStringLiteral("ambulante Operation-Messung");
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nr);
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        form = new ambo::frmDialog();
        platform::ui::Load(form);
        V::ModusÄndernSetzen();
    }
    ~FormImProzess()
    {
        if (form)
            platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        dialogtest::LocalSession::abmelden();
        V::SteuerungZurücksetzen();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
};
std::unique_ptr<FormImProzess> imProzess;

void VersionWechseln(benchmark::State& state)
{
    if (!imProzess)
        imProzess = std::make_unique<FormImProzess>();
    auto* ui = imProzess->form->ui.get();
    for (auto _ : state) {
        state.PauseTiming();
        ui->scrVersion->setValue(11);
        state.ResumeTiming();
        ui->scrVersion->setValue(12);
    }
    if (ui->grdEntgelt->Rows() != 201 || ui->grdEntgelt->Cols() != 15)
        state.SkipWithError("Die Entgeltliste hat nicht 200 Zeilen in 14 Spalten.");
}
BENCHMARK(VersionWechseln)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void GridFüllen(benchmark::State& state)
{
    if (!imProzess)
        imProzess = std::make_unique<FormImProzess>();
    auto* grid = imProzess->form->ui->grdEntgelt;
    // The rows the version change keeps, as texts.
    QList<QStringList> zeilen;
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList z;
        for (int c = 0; c < grid->Cols(); ++c)
            z << grid->TextMatrix(r, c);
        zeilen << z;
    }
    QStringList titel;
    for (int c = 0; c < grid->Cols(); ++c)
        titel << grid->TextMatrix(0, c);
    platform::ui::Grid leer;
    for (auto _ : state) {
        state.PauseTiming();
        D::GridInitialisieren(&leer, titel);
        state.ResumeTiming();
        leer.setRows(int(zeilen.size()) + 1);
        D::GridZeilenSetzen(&leer, 1, zeilen);
    }
}
BENCHMARK(GridFüllen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.imWechsel = true;
    // The stand-in's demo is written in this process before the run: in a shuffled order an
    // in-process benchmark could otherwise hold the in-process server when it is first needed.
    v.vorbereiten = [] { laufenderServer(); };
    v.aufräumen = [] {
        imProzess.reset();
        laufend.reset();
    };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis(
            "AmboStarten", "FensterZeigen", "ambulante Operation start with 60 fee rows / plain window", 4);
        reporter.verhältnis(
            "VersionWechseln", "GridFüllen", "version 11 -> 12 with 200 fee rows / filling the grid", 2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
