// SPDX-License-Identifier: GPL-3.0-or-later
// Krankenkasse beside plain Qt, in the same run, offscreen: the start of the program's main form
// (bench_krankenkasse_programm) on a running tessaro-server with the demo installation, from
// process start to the first paint with the insurer "101000015" loaded, beside a plain Qt
// program that shows one window (bench_dialog_fenster). And the routing over 300 insurers
// through the form's "berechnen", beside the stand-in's routing calls alone, in this process.
#include "ui_frm_dialog.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/partners/krankenkasse/frm_dialog.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

std::unique_ptr<LaufenderServer> laufend;

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>([](platform::server::Datenbank&) {});
    return *laufend;
}

void KrankenkasseStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    programmStarten(state, QStringLiteral("bench_krankenkasse_programm"), umgebung);
}
BENCHMARK(KrankenkasseStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

constexpr int Kassen = 300;

/// The stand-in in this process with 300 more insurers, each with a group and links, and the
/// form started on it.
struct ImProzess
{
    QTemporaryDir ordner;
    frmDialog* form = nullptr;
    QStringList iks;
    ImProzess()
    {
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        auto& db = platform::server::Server::instanz().db();
        QSqlQuery g = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"KrankenkassenGruppe\""));
        const qlonglong gruppe = g.next() ? g.value(0).toLongLong() : 0;
        for (int i = 0; i < Kassen; ++i) {
            const QString ik = QStringLiteral("18%1").arg(i, 7, 10, QLatin1Char('0'));
            iks << ik;
            db.ausführen(QStringLiteral("INSERT INTO \"Krankenkasse\" (\"Nummer\", \"IK\", \"Name\", \"Ort\", \"Typ\", "
                                        "\"KrankenkassenGruppe302\", \"KostenträgerVerknüpfung\") SELECT ?, ?, ?, "
                                        "'Messstadt', 'KK', ?, \"KostenträgerVerknüpfung\" FROM \"Krankenkasse\" WHERE "
                                        "\"IK\" = '101000015'"),
                {qlonglong(db.neueNummer(QStringLiteral("Krankenkasse"))),
                    ik,
                    QStringLiteral("Messkasse ") + QString::number(i),
                    gruppe});
        }
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL");
        D::ProgrammName = QStringLiteral("Krankenkasse-Messung");
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::OK; });
        form = new frmDialog();
        platform::ui::Load(form);
        // The routing of §302 for every insurer of the list.
        for (int i = 0; i < form->ui->cmbGesetzesbereichRouting->ListCount(); ++i)
            if (form->ui->cmbGesetzesbereichRouting->List(i).endsWith(QStringLiteral("; §302 SGB V")))
                form->ui->cmbGesetzesbereichRouting->setListIndex(i);
        form->ui->chkKostenträgerroutingAlle->setValue(1);
    }
    ~ImProzess()
    {
        if (form)
            platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        dialogtest::LocalSession::abmelden();
        V::SteuerungZurücksetzen();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    /// The stand-in's routing calls alone: one per insurer, as the form makes them.
    void routingAufrufe() const
    {
        const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        const int gv = form->ui->cmbGesetzesbereichRouting->ItemData(form->ui->cmbGesetzesbereichRouting->ListIndex());
        for (int i = 1; i < form->ui->cmbKrankenkasseRouting->ListCount(); ++i) {
            const QString ik = form->ui->cmbKrankenkasseRouting->List(i).left(9);
            platform::automation::Args a {
                Variant(gv), Variant(QString()), Variant(QString()), Variant(ik), Variant(QStringLiteral("07"))};
            for (size_t j = 0; j < 5; ++j)
                a.markByRef(j);
            benchmark::DoNotOptimize(platform::automation::invoke(
                nachricht, QStringLiteral("routing"), platform::automation::InvokeKind::Method, a));
        }
    }
};

std::unique_ptr<ImProzess> imProzess;

void RoutingAlle(benchmark::State& state)
{
    if (!imProzess)
        imProzess = std::make_unique<ImProzess>();
    for (auto _ : state) {
        imProzess->form->cmdRoutingBerechnen_Click();
        benchmark::DoNotOptimize(imProzess->form->ui->grdKostenträgerRouting->Rows());
    }
    state.counters["Kassen"] = double(imProzess->form->ui->grdKostenträgerRouting->Rows() - 1);
}
BENCHMARK(RoutingAlle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RoutingAufrufe(benchmark::State& state)
{
    if (!imProzess)
        imProzess = std::make_unique<ImProzess>();
    for (auto _ : state)
        imProzess->routingAufrufe();
}
BENCHMARK(RoutingAufrufe)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.imWechsel = true;
    // The stand-in's demo is written in this process before the run: in a shuffled order an
    // in-process benchmark could otherwise hold the in-process server when it is first needed.
    v.vorbereiten = [] { laufenderServer(); };
    v.aufräumen = [] {
        laufend.reset();
        imProzess.reset();
    };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis(
            "KrankenkasseStarten", "FensterZeigen", "Krankenkasse start with an insurer / plain window", 4);
        reporter.verhältnis(
            "RoutingAlle", "RoutingAufrufe", "Routing over 300 insurers / the stand-in's routing calls", 2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
