// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log against the stand-in in this process, offscreen: the search and fill of 1000
// §301 messages (43 columns) beside the stand-in's overview list of the same numbers and columns
// alone. The start is timed as a program by bench_versand_start.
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

// Times the form's search for a list of messages, including the filling of its grid, and the
// server's "ÜbersichtsListe" call for the same numbers. Both take the numbers from one shared
// Aufbau, and the direct call also builds its column list from the form's own column table, so a
// change to that table reaches both sides. Texts, lists and objects are prepared ahead of the
// loops, which leaves only the calls themselves and the grid check in the measured time.
constexpr int Nachrichten = 1000;

struct Aufbau : versandbench::VersandImProzess
{
    QList<qint32> nummern;

    Aufbau()
        : VersandImProzess(platform::server::ServerOptionen::DemoUmfang::Installation, framework::dialog::Antwort::OK)
    {
        nummern = neuesteNachrichten(Nachrichten);
    }
};

// Filled by the first benchmark that runs and then kept for the other, until main's callback
// releases it.
std::unique_ptr<Aufbau> laufend;

Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The form's search of the numbers and the fill of their 1000 rows.
void SuchenUndFuellen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    QStringList t;
    for (qint32 n : a.nummern)
        t << QString::number(n);
    // The form takes the numbers as one text in parentheses: 7 and 9 become "(7,9)".
    const QString liste = QLatin1Char('(') + t.join(QLatin1Char(',')) + QLatin1Char(')');
    for (auto _ : state) {
        a.form->NachrichtenErmitteln(liste);
        // The grid has one row more than there are messages, so 1000 messages have to give 1001
        // rows.
        if (a.form->ui->grdNachrichten->Rows() != Nachrichten + 1) {
            state.SkipWithError("Das Raster ist nicht gefüllt.");
            break;
        }
    }
}
BENCHMARK(SuchenUndFuellen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in's overview list of the same numbers and the same columns.
void UebersichtsListe(benchmark::State& state)
{
    Aufbau& a = aufbau();
    std::vector<Variant> spalten;
    const auto& s = a.form->Spaltentabelle().spalten;
    // Leaves out the last column of the table. Written as k + 1 < size, because size() - 1 would
    // wrap round to a huge number for an empty table. A column with a condition gives three parts,
    // one without gives two.
    for (size_t k = 0; k + 1 < s.size(); ++k)
        spalten.emplace_back(s[k].Bedingung.isEmpty()
                ? SafeArray::of({Variant(s[k].Tabelle), Variant(s[k].Feld)})
                : SafeArray::of({Variant(s[k].Tabelle), Variant(s[k].Feld), Variant(s[k].Bedingung)}));
    // These five fields and the number below are added to the table's columns. With the last
    // column left out, a table of 40 columns gives 39 + 5 + 1 = 45 entries.
    for (auto [t, f] : {std::pair {"Nachricht", "BearbeitungsStatus"},
             std::pair {"Nachricht", "HinweisText"},
             std::pair {"Nachricht", "SystemHinweis"},
             std::pair {"NachrichtenZuordnung", "*Versandeinheitstyp"},
             std::pair {"NachrichtenZuordnung", "*DateiNr"}})
        spalten.emplace_back(SafeArray::of({Variant(QString::fromUtf8(t)), Variant(QString::fromUtf8(f))}));
    spalten.emplace_back(SafeArray::of({Variant(QStringLiteral("Nachricht")), Variant(QStringLiteral("Nummer"))}));
    // The vector is moved into the array, so spalten must not be relied on after this line.
    const Variant spaltenListe(SafeArray::of(std::move(spalten), 1));
    std::vector<Variant> auswahl;
    for (qint32 n : a.nummern)
        auswahl.emplace_back(n);
    const Variant nummern(SafeArray::of(std::move(auswahl), 1));
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // DoNotOptimize keeps the compiler from treating the unused result as dead.
    for (auto _ : state)
        benchmark::DoNotOptimize(callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {nummern, spaltenListe}));
}
BENCHMARK(UebersichtsListe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // The strings name the two functions as BENCHMARK registers them, the form's search
            // first and the bare call second, in the order of the label.
            reporter.verhältnis("SuchenUndFuellen",
                "UebersichtsListe",
                "dispatch log search and fill of 1000 messages / ÜbersichtsListe alone",
                2);
        });
}
