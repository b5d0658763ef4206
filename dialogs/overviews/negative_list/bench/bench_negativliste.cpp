// SPDX-License-Identifier: GPL-3.0-or-later
// The negative lists against the stand-in in this process, offscreen: reading and showing a list
// of 5000 lines beside the stand-in's block reads of the same numbers alone.
#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/overviews/negative_list/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Both benchmarks work on this many list lines, so their times can be compared. The form holds the
// header as a row of its own, hence `Liste()` has 5001 entries after a complete read.
constexpr int Zeilen = 5000;
const QString Name = QStringLiteral("Negativliste3011 Bench.csv");

// What both measurements share: the server in this process, the session, the list file and the
// loaded form. `ordner` is declared first and so destroyed last, after the destructor's body has
// stopped the server that keeps its data there.
struct Aufbau
{
    QTemporaryDir ordner;
    negativliste::frmDialog* form = nullptr;
    QList<qint32> nummern;

    // The order matters: the server runs before the session is registered, and the list file is
    // written before the form is loaded and lists the folder.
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

        // A list of 5000 lines over the demo's messages.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" ORDER BY \"Nummer\""));
        // Takes at most 5000 numbers. The demo may hold fewer messages; the lines below then use
        // the numbers again from the start.
        while (q.next() && nummern.size() < Zeilen)
            nummern << qint32(q.value(0).toLongLong());
        QString text = QStringLiteral("IKMandant,KTSNummer,NachrichtenTyp,Name,Vorname,AufnahmeNr,Status,Fehlertext,"
                                      "Aufnahmedatum,IKKasse,NameKasse\r\n");
        for (int i = 0; i < Zeilen; ++i)
            text += QStringLiteral("260100013,%1,AUFN,\"Muster, Hans\",Demo,A-%2,E,\"Fehler (Abt. 0100)\",01.03.2025,"
                                   "101000015,Musterkasse\r\n")
                        .arg(nummern.value(i % std::max<qsizetype>(1, nummern.size())))
                        .arg(i);
        QFile datei(o.datenOrdner + QStringLiteral("/Verzeichnisse/NEGATIVLISTE3011/") + Name);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(text.toLatin1());
        datei.close();

        // Loading, showing and the first event round happen here, outside the timed loops.
        form = new negativliste::frmDialog();
        platform::ui::Load(form);
        form->show();
        QCoreApplication::processEvents();
    }
    ~Aufbau()
    {
        // Taken down in the reverse order of the set-up: the form goes while its session and the
        // server still exist.
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
};

// Reset by the callback `main` hands over, so the tear-down does not wait for the destruction of
// static objects.
std::unique_ptr<Aufbau> laufend;

// Built at the first call by whichever benchmark runs first; the second one gets the same object.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The form reads the list file, parses it, reads the server data and fills its view.
void LesenUndAnzeigen(benchmark::State& state)
{
    // Fetched before the loop, so that the set-up is not part of the measured time.
    Aufbau& a = aufbau();
    for (auto _ : state) {
        a.form->ListeLesen(Name);
        // `SkipWithError` does not leave the function by itself, so the loop is ended by hand. A
        // list file that could not be written shows up here too.
        if (a.form->Liste().size() != Zeilen + 1) {
            state.SkipWithError("Die Liste ist nicht gelesen.");
            break;
        }
    }
}
BENCHMARK(LesenUndAnzeigen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in's reads of the same numbers in blocks of 900, the same fields.
void BlockLesungen(benchmark::State& state)
{
    // The server object, the field list and the numbers are made before the loop; the loop builds
    // the conditions and makes the calls.
    Aufbau& a = aufbau();
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    std::vector<Variant> f;
    for (const char* n :
        {"Nummer", "Herkunft", "Empfänger", "NachrichtStatus", "HnweisText", "Bearbeitungsstatus", "SystemHinweis"})
        f.emplace_back(QString::fromUtf8(n));
    const Variant felder(SafeArray::of(std::move(f), 1));
    QList<qint32> alle;
    for (int i = 0; i < Zeilen; ++i)
        alle << a.nummern.value(i % std::max<qsizetype>(1, a.nummern.size()));
    // 5000 numbers in blocks of 900 make six calls: five full ones and a last one of 500, which
    // `mid` cuts to what is left.
    for (auto _ : state)
        for (qsizetype i = 0; i < alle.size(); i += negativliste::Blockgröße) {
            QStringList t;
            for (qint32 n : alle.mid(i, negativliste::Blockgröße))
                t << QString::number(n);
            benchmark::DoNotOptimize(callMethod(nachricht,
                QStringLiteral("RecordSetLesen"),
                {felder,
                    Variant(QStringLiteral("WHERE Nummer IN (") + t.join(QStringLiteral(", "))
                        + QStringLiteral(") ORDER BY Nummer"))}));
        }
}
BENCHMARK(BlockLesungen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The first callback releases the shared set-up, the second names the two benchmarks whose
    // times are set against each other.
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            reporter.verhältnis("LesenUndAnzeigen",
                "BlockLesungen",
                "negative list of 5000 lines read and shown / the block reads of its numbers alone",
                2);
        });
}
