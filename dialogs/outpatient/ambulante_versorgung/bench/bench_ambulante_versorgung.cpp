// SPDX-License-Identifier: GPL-3.0-or-later
// "ambulante Versorgung" beside plain Qt doing the same visible work in the same run, offscreen:
// - the start of the program's main form (bench_ambulante_versorgung_programm) on a running
//   tessaro-server with the demo installation, for an invoice of 50 services with 5 material
//   costs each, from process start to the first paint of the form with the invoice shown;
//   beside a plain Qt program that shows one window (bench_dialog_fenster). Each is a child
//   process.
// - clicking through the 50 service rows of that invoice (the material-cost, gene and
//   procedure lists refilled per row), against the stand-in in this process; beside filling
//   the three lists with the same rows directly.
#include "ui_frm_dialog.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/outpatient/ambulante_versorgung/frm_dialog.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_asv.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QPointer>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <tuple>

namespace
{

using dialogbench::LaufenderServer;
using dialogbench::programmStarten;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

qint32 rechnung(platform::server::Datenbank& db)
{
    return platform::server::ambulanteVersorgungDemoNachrichtAnlegen(
        db, 3, QStringLiteral("M"), 0, QStringLiteral("260100013"), QStringLiteral("101000015"), false, 50, 5);
}

std::unique_ptr<LaufenderServer> laufend;
qint32 nachricht = 0;

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>([](platform::server::Datenbank& db) { nachricht = rechnung(db); });
    return *laufend;
}

void AsvStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_ambulante_versorgung_programm"), umgebung);
}
BENCHMARK(AsvStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The form in this process showing the invoice of 50 services.
struct FormImProzess
{
    QTemporaryDir ordner;
    QPointer<asv::frmDialog> form;
    FormImProzess()
    {
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        platform::server::Server::starten(o);
        const qint32 nr = rechnung(platform::server::Server::instanz().db());
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::OK; });
        D::ProgrammName = QStringLiteral("ambulante Versorgung-Messung");
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nr);
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        form = new asv::frmDialog();
        platform::ui::Load(form);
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

QList<QStringList> zeilenVon(const platform::ui::Grid* g)
{
    QList<QStringList> zeilen;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList z;
        for (int c = 0; c < g->Cols(); ++c)
            z << g->TextMatrix(r, c);
        zeilen << z;
    }
    return zeilen;
}

QStringList titelVon(const platform::ui::Grid* g)
{
    QStringList t;
    for (int c = 0; c < g->Cols(); ++c)
        t << g->TextMatrix(0, c);
    return t;
}

void LeistungenDurchklicken(benchmark::State& state)
{
    if (!imProzess)
        imProzess = std::make_unique<FormImProzess>();
    auto* form = imProzess->form.data();
    auto* ui = form->ui.get();
    for (auto _ : state)
        for (int r = 1; r < ui->grdLEA->Rows(); ++r) {
            ui->grdLEA->setRow(r);
            form->grdLEA_Click();
        }
    if (ui->grdLEA->Rows() != 51 || ui->grdSAC->Rows() != 6)
        state.SkipWithError("Die Rechnung zeigt nicht 50 Leistungen mit je 5 Sachkosten.");
}
BENCHMARK(LeistungenDurchklicken)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ListenFüllen(benchmark::State& state)
{
    if (!imProzess)
        imProzess = std::make_unique<FormImProzess>();
    auto* form = imProzess->form.data();
    auto* ui = form->ui.get();
    // The rows each service shows in the three lists, gathered once.
    struct Stand
    {
        QList<QStringList> sac, gen, opa;
    };
    QList<Stand> stände;
    for (int r = 1; r < ui->grdLEA->Rows(); ++r) {
        ui->grdLEA->setRow(r);
        form->grdLEA_Click();
        stände << Stand {zeilenVon(ui->grdSAC), zeilenVon(ui->grdGEN), zeilenVon(ui->grdOPA)};
    }
    const QStringList tSac = titelVon(ui->grdSAC);
    const QStringList tGen = titelVon(ui->grdGEN);
    const QStringList tOpa = titelVon(ui->grdOPA);
    platform::ui::Grid sac, gen, opa;
    using Liste = std::tuple<platform::ui::Grid*, const QStringList*, const QList<QStringList>*>;
    for (auto _ : state)
        for (const Stand& s : stände)
            for (const auto& [g, t, z] :
                {Liste {&sac, &tSac, &s.sac}, Liste {&gen, &tGen, &s.gen}, Liste {&opa, &tOpa, &s.opa}}) {
                D::GridInitialisieren(g, *t, 2);
                g->setRows(int(z->size()) + 1);
                D::GridZeilenSetzen(g, 1, *z);
            }
}
BENCHMARK(ListenFüllen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
        reporter.verhältnis("AsvStarten",
            "FensterZeigen",
            "ambulante Versorgung start with 50 services x 5 material costs / plain window",
            4);
        reporter.verhältnis("LeistungenDurchklicken",
            "ListenFüllen",
            "clicking through 50 services / filling the three lists directly",
            2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
