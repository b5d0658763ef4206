// SPDX-License-Identifier: GPL-3.0-or-later
// The tax sums form of prescription_300 against the stand-in in this process, offscreen: opening
// it for a single invoice with 100 product-kind rows (SGA), beside laying out and filling three
// grids with the same rows directly, in the same run.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/prescription/prescription_300/frm_dialog.h"
#include "dialogs/prescription/prescription_300/steuersummen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_300.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_viewer.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// Holds what both benchmarks share: the server, the session class and the loaded form. The
// constructor builds these up in dependency order and the destructor takes them down again. It
// sets process-wide state, so there must be one instance at a time; aufbau() sees to that.
struct Aufbau
{
    // The members are destroyed after the destructor's body has run, so the folder still exists
    // while the server in it is being ended.
    QTemporaryDir ordner;
    qint32 nachricht = 0;
    rezept300::frmDialog* form = nullptr;

    // The order matters: the message needs the server's database, the command line needs the
    // message's number, and the form is loaded last because it reads the message through the
    // session class registered before it.
    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        platform::server::Server& server = platform::server::Server::starten(o);
        nachricht = platform::server::rezept300NachrichtAnlegen(server.db(), QStringLiteral("M"), 1, 100, 1);
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        // Answers a message box with Ja at once, so that the offscreen run does not wait for a
        // click.
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::Ja; });
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"),
            [] { return ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))); });
        // The process number keeps the program names of two runs at the same time apart.
        D::ProgrammName = QStringLiteral("Bench-") + QString::number(QCoreApplication::applicationPid());
        // The number follows -N directly: message 7 gives "-KALVORI TESSARO CLIENT -P:-N7".
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nachricht);
        form = new rezept300::frmDialog();
        platform::ui::Load(form);
    }
    // The form goes first, while session class, dialog state and server are still there for its
    // unloading; the server goes last.
    ~Aufbau()
    {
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

std::unique_ptr<Aufbau> laufend;

Aufbau& aufbau()
{
    // Built on the first call and kept for the repetitions and for the other benchmark, so the
    // cost of server start and form load falls on neither.
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

void SteuersummenÖffnen(benchmark::State& state)
{
    // Setup and creation of the tax sums form happen before the loop. The library times the loop
    // alone, so what is measured is FormfelderFüllen on a form that already exists.
    Aufbau& a = aufbau();
    rezept300::Steuersummen* s = a.form->steuersummenForm();
    for (auto _ : state)
        s->FormfelderFüllen(QStringLiteral("SER001"));
    // One heading row and 100 SGA rows make 101. Another count means that the wrong amount of work
    // was timed, so the result is marked as an error.
    if (s->raster(0)->Rows() != 101)
        state.SkipWithError("Die Steuersummen wurden nicht gezeigt.");
}
BENCHMARK(SteuersummenÖffnen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The same rows into three grids of the same form, laid out and filled directly.
void GridsFüllen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    rezept300::Steuersummen* s = a.form->steuersummenForm();
    // The group is fetched outside the timed loop; splitting it into rows is inside.
    const Variant gruppe = a.form->mSteuersummen().Item(QStringLiteral("SER001"));
    // The empty first title belongs to column 0, which holds the row number in the rows built
    // below.
    auto liste = [](std::initializer_list<const char*> namen) {
        QStringList t {QString()};
        for (const char* n : namen)
            t << QString::fromUtf8(n);
        return t;
    };
    const QStringList titel[3] = {liste({"Produktart",
                                      "Anzahl",
                                      "Betrag brutto",
                                      "Abschlag",
                                      "Abzüge",
                                      "Zwischensumme",
                                      "Steuersatz",
                                      "Betrag USt.",
                                      "Betrag netto"}),
        liste({"Zu-/Abschlag", "Betrag"}),
        liste({"Steuersatz", "Betrag netto", "Summe USt.", "Kennzeichen"})};
    const char* tags[3] = {"SGA", "SGB", "SEU"};
    for (auto _ : state) {
        QList<QStringList> zeilen[3];
        const SafeArray& g = gruppe.asArray();
        // The segments are read from index 2 on. In a segment, index 1 is the tag and the fields
        // start at 2, so a segment with upper bound 10 gives nine fields.
        for (qint32 i = 2; i <= g.upperBound(); ++i) {
            const SafeArray& seg = g.at(i).asArray();
            for (int r = 0; r < 3; ++r) {
                if (toText(seg.at(1)) != QLatin1String(tags[r]))
                    continue;
                // The row number is the count so far plus one: the first SGA row gets 1, the
                // hundredth 100.
                QStringList z {QString::number(zeilen[r].size() + 1)};
                for (qint32 k = 2; k <= seg.upperBound(); ++k)
                    z << toText(seg.at(k));
                zeilen[r] << z;
            }
        }
        for (int r = 0; r < 3; ++r) {
            platform::ui::Grid* grid = s->raster(r);
            D::GridInitialisieren(grid, titel[r], 1);
            // One row more than the data, for the heading; the rows are then set from row 1 on.
            grid->setRows(int(zeilen[r].size()) + 1);
            D::GridZeilenSetzen(grid, 1, zeilen[r]);
        }
    }
}
BENCHMARK(GridsFüllen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // The medians are found by the names of the benchmark functions, so renaming one means
            // changing it here too. If either is missing, nothing is printed. With medians of 3 ms
            // and 2 ms the line shows 1.50.
            const auto a = reporter.medians.find("SteuersummenÖffnen");
            const auto b = reporter.medians.find("GridsFüllen");
            if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
                std::printf(
                    "tax sums form, 100 SGA rows / filling the grids directly: %.2f (%.3g ms vs %.3g ms; target: at "
                    "most 2)\n",
                    a->second / b->second,
                    a->second,
                    b->second);
        });
}
