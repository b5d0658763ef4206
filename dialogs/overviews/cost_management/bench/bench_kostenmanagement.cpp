// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management against the stand-in in this process, offscreen: a category run over 5000
// insurer cases beside the stand-in's FallKK RecordSetLesen with the same condition alone, and
// the distribution engine over 15000 cases beside the case fetch it follows.
#include "ui_frm_dialog.h"

#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/zeitzone.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Sets how many rows fälleAnlegen inserts and how many its check expects, numbered 900000 to
// 914999. The report texts in main spell out 15000 and 5000 by hand, so they change together with
// these two constants.
constexpr int Fälle = 15000;
constexpr int Kategoriefälle = 5000;

// The constructor goes from the server over session and cases to the form, and the destructor goes
// back the other way, because each step uses the ones before it.
struct Aufbau
{
    // Members are destroyed after the destructor's body, so the folder is removed only once the
    // server working in it has ended.
    QTemporaryDir ordner;
    kosten::frmDialog* form = nullptr;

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
        fälleAnlegen();
        form = new kosten::frmDialog();
        platform::ui::Load(form);
        form->show();
        // Handles the events that showing the form has queued, so that they do not fall into the
        // first timed run.
        QCoreApplication::processEvents();
        // VerfahrenWählen takes only a procedure that the form's initialisation has offered, hence
        // after the load. It also builds the category tree that KategorieWählen searches later.
        form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V"));
        // The form starts with the last 14 days as its period. The cases are admitted from
        // 2024-01-01 to 2025-12-30, so without this wide period the number found would depend on
        // the day of the run.
        form->ui->txtDatumVon->setText(QStringLiteral("01.01.2000 00:00"));
        form->ui->txtDatumBis->setText(QStringLiteral("31.12.2099 23:59"));
    }
    ~Aufbau()
    {
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
    /// 15000 insurer cases of one hospital at 40 insurers: the first 5000 admitted and not
    /// discharged, the others discharged; admissions spread over two years.
    static void fälleAnlegen()
    {
        auto& db = platform::server::Server::instanz().db();
        // One transaction around all inserts; otherwise each of the 15000 rows would be committed
        // on its own.
        db.ausführen(QStringLiteral("BEGIN"));
        const QDate anfang(2024, 1, 1);
        // The remainders spread the values repeatably. For i = 5003 this gives Nummer 905003,
        // insurer 101010003, Name3, postcode 10203, Ort83, admission on 2025-09-15 (day 623 after
        // the start) and one discharge, as 5003 is not below Kategoriefälle.
        for (int i = 0; i < Fälle; ++i)
            db.ausführen(
                QStringLiteral("INSERT INTO \"FallKK\" (\"Nummer\", \"FallNr\", \"FallNrKH\", \"IKKH\", \"IKKK\", "
                               "\"NameVersicherter\", \"Postleitzahl\", \"Wohnort\", \"AufnahmeDatum\", "
                               "\"AnzahlAufnahmen\", \"AnzahlEntlassungen\", \"AnzahlRechnungssätzeAmbu\", "
                               "\"IstAbgeschlossen\", \"MerkmalKostenübernahme\", \"AufnahmeGrund\") VALUES (?, 0, ?, "
                               "'260100013', ?, ?, ?, ?, ?, 1, ?, 0, ?, ?, '0101')"),
                {900000 + i,
                    QStringLiteral("B%1").arg(i),
                    QStringLiteral("1010%1").arg(10000 + i % 40),
                    QStringLiteral("Name%1").arg(i % 500),
                    QStringLiteral("%1").arg(10000 + i % 300),
                    QStringLiteral("Ort%1").arg(i % 120),
                    anfang.addDays(i % 730).toString(Qt::ISODate) + QStringLiteral(" 00:00:00"),
                    i < Kategoriefälle ? 0 : 1,
                    false,
                    false});
        db.ausführen(QStringLiteral("COMMIT"));
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"Nummer\" >= 900000"));
        // A wrong number of rows would make every later time meaningless, so the process stops
        // here instead of reporting figures.
        if (!q.next() || q.value(0).toInt() != Fälle)
            qFatal("Die Fälle des Benchmarks wurden nicht angelegt.");
    }
};

// Built by the first benchmark that asks for it and shared by the later ones. main has to empty it
// while its QApplication still exists: left to static destruction, the form would outlive the
// application object.
std::unique_ptr<Aufbau> laufend;

/// A stand-in call that fails (a read stopped by its time limit, say) ends its benchmark with
/// the error instead of the whole run.
template <typename F> bool ohneFehler(benchmark::State& state, F&& aufruf)
{
    // The caller must leave its loop or function on false, since SkipWithError marks the benchmark
    // as failed but does not itself end the running code.
    try {
        aufruf();
        return true;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
}

// Called ahead of the timed loops, so the set-up is in no measurement. If the constructor throws,
// laufend stays empty and the exception travels on to main.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The form's run of "Fälle ohne Entlassung": condition, fetch, names, case list, distributions,
/// the first case's preview and the paint of the result.
void Kategorielauf(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // Chosen once is enough: Statistiklauf reads the selected tree node anew at each run and
    // leaves the selection alone.
    a.form->KategorieWählen(QStringLiteral("Fälle ohne Entlassung"));
    for (auto _ : state) {
        // Statistiklauf catches server errors itself and answers false, so ohneFehler is not
        // needed here. It also answers true when no category matched, which is why the selection
        // is checked as well. Names found in the first run stay cached in the form, so later
        // rounds look up only those still without one.
        if (!a.form->Statistiklauf() || a.form->Fallauswahl().isEmpty()) {
            state.SkipWithError(QStringLiteral("Die Kategorie hat ihre Fälle nicht gefunden (%1): %2")
                                    .arg(a.form->Fallauswahl().size())
                                    .arg(a.form->LetzteBedingung())
                                    .toStdString()
                                    .c_str());
            break;
        }
        // The run ends for its user when the form shows its result: the paint belongs to it.
        QCoreApplication::processEvents();
    }
    state.counters["Fälle"] = double(a.form->Fallauswahl().size());
}
// Real time is used because the CPU time of this thread would leave out any waiting and any work
// done on other threads.
BENCHMARK(Kategorielauf)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in's FallKK RecordSetLesen with the same condition and columns.
void RecordSetLesen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    a.form->KategorieWählen(QStringLiteral("Fälle ohne Entlassung"));
    // An untimed run that only produces the condition, so this benchmark also works when a filter
    // selects it alone.
    a.form->Statistiklauf();
    // Cuts the first 8 characters by length, without comparing them: "FALLKK::WHERE x" becomes
    // "WHERE x". A change of that prefix has to be followed here.
    const QString bedingung = a.form->LetzteBedingung().mid(QStringLiteral("FALLKK::").size());
    std::vector<Variant> f;
    for (const QString& s : kosten::Fallspalten(QStringLiteral("Versichertenstatus")))
        f.emplace_back(s);
    const Variant felder(SafeArray::of(std::move(f), 1));
    const ObjectRef fallKK = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    for (auto _ : state)
        if (!ohneFehler(state, [&] {
                benchmark::DoNotOptimize(
                    callMethod(fallKK, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}));
            }))
            break;
}
BENCHMARK(RecordSetLesen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The fetch of all 15000 cases as the run reads them.
void Fallabruf(benchmark::State& state)
{
    // Called for its effect only: the server, the session and the rows must exist before the
    // object is created.
    aufbau();
    std::vector<Variant> f;
    for (const QString& s : kosten::Fallspalten(QStringLiteral("Versichertenstatus")))
        f.emplace_back(s);
    const Variant felder(SafeArray::of(std::move(f), 1));
    const ObjectRef fallKK = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    for (auto _ : state)
        if (!ohneFehler(state, [&] {
                benchmark::DoNotOptimize(callMethod(fallKK,
                    QStringLiteral("RecordSetLesen"),
                    {felder, Variant(QStringLiteral("WHERE Nummer >= 900000"))}));
            }))
            break;
}
BENCHMARK(Fallabruf)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The distribution engine over the 15000 fetched cases with the five case distributions.
void StatistikAufbereiten(benchmark::State& state)
{
    aufbau();
    std::vector<Variant> f;
    const QStringList spalten = kosten::Fallspalten(QStringLiteral("Versichertenstatus"));
    for (const QString& s : spalten)
        f.emplace_back(s);
    const ObjectRef fallKK = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    Variant z;
    // The fetch is preparation and stays outside the timing. The column list is moved away inside
    // the call, so this lambda may run only once.
    if (!ohneFehler(state, [&] {
            z = callMethod(fallKK,
                QStringLiteral("RecordSetLesen"),
                {Variant(SafeArray::of(std::move(f), 1)), Variant(QStringLiteral("WHERE Nummer >= 900000"))});
        }))
        return;
    QList<kosten::Fallzeile> fälle;
    const SafeArray& arr = z.asArray();
    for (qint32 r = 1; r <= arr.upperBound(); ++r) {
        // One slot more than there are columns: index 0 stays empty and column c sits at index c,
        // the same layout the form's FälleErmitteln builds.
        kosten::Fallzeile zeile(spalten.size() + 1);
        for (qint32 c = 1; c <= qint32(spalten.size()); ++c)
            zeile[c] = arr.at(r).asArray().at(c);
        fälle << zeile;
    }
    kosten::Auswertungsumgebung u;
    u.verfahren = QStringLiteral("§301 Abs 1 SGB V");
    // Fixed answers replace the look-ups that the form makes at this point, as only the category's
    // definition is wanted here.
    u.typVarianten = [](const QString&, const QString&) { return QStringLiteral("(1)"); };
    u.variantenNummer = [](const QString&) { return QStringLiteral("1"); };
    const auto k = kosten::KategorieAuswerten(QStringLiteral("Fälle mit Aufnahme"), QString(), u);
    for (auto _ : state) {
        // The engine converts dates in the rows in place, so each round needs the unconverted
        // ones. QList shares its data until the first write, so the real copying falls into the
        // engine's call and is timed with it. No callbacks are passed, which keeps progress
        // display out of the figure.
        QList<kosten::Fallzeile> kopie = fälle;
        benchmark::DoNotOptimize(kosten::StatistikAufbereiten(kopie, k->definition));
    }
}
BENCHMARK(StatistikAufbereiten)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::os::ZeitzoneFesthalten();
    QApplication app(argc, argv);
    // Removes the library's own options from argv, and QApplication has already taken Qt's;
    // whatever is left is unknown and ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    tessaro::bench::MedianReporter reporter;
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        // Inside the try, so that an exception during the teardown is reported like one from the
        // set-up.
        laufend.reset();
    } catch (const std::exception& e) {
        // The set-up itself failed: reported, and the run ends with an error code.
        std::fprintf(stderr, "Benchmark abgebrochen: %s\n", e.what());
        laufend.reset();
        return 1;
    }
    benchmark::Shutdown();
    // The names are those of the benchmark functions as registered above; renaming a function
    // means renaming it here too.
    reporter.verhältnis("Kategorielauf",
        "RecordSetLesen",
        "cost management category run over 5000 cases / FallKK RecordSetLesen with the same condition alone",
        2);
    reporter.verhältnis(
        "StatistikAufbereiten", "Fallabruf", "distributions over 15000 cases / the case fetch of the 15000 cases", 3);
    return 0;
}
