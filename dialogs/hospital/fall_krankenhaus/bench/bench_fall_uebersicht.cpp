// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a hospital case with 200 messages in "Fall Krankenhaus" on its messages tab, up to
// the filled overview (case record, insurer cases, the overview query, the files, the message
// list with its key columns, markers and the selection of the newest message), against the
// stand-in in this process; beside the same stand-in calls alone, recorded while the form
// opened the case and replayed on the same server objects in the same run, offscreen.
#include "ui_frm_dialog.h"

#include "bench/aufruf_aufzeichner.h"
#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/server_im_prozess.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Times the form's click handler that opens the demo case, and a replay of the server calls it
// causes, and reports the ratio of the two. Both benchmarks share one Aufbau, which aufbau()
// creates on first use and the cleanup hook in main destroys. Aufbau starts the server, fills up
// the case, and registers a session class wrapped in an Aufzeichner before it creates the form, so
// that the form's calls can be recorded in `protokoll`. FallOeffnen also checks the row counts, so
// an opening that failed does not pass as a fast one.
constexpr int Nachrichten = 200;
const QString Fall = QStringLiteral("A2029990");

using tessaro::bench::Aufruf;
using tessaro::bench::Aufzeichner;

Variant seg(std::initializer_list<QString> werte)
{
    // An entry given as {} becomes an empty text and holds its place, so the fields after it keep
    // their positions in the segment.
    std::vector<Variant> v;
    for (const QString& w : werte)
        v.emplace_back(w);
    return Variant(SafeArray::of(std::move(v)));
}

struct Aufbau
{
    // Declared first and therefore destroyed last: the folder goes only after the destructor body
    // has ended the server that keeps its data in it.
    QTemporaryDir ordner;
    // The registered session factory holds the address of this member, so an Aufbau must not be
    // copied or moved.
    std::vector<Aufruf> protokoll;
    fallkh::frmDialog* form = nullptr;

    Aufbau()
    {
        // With an empty handler, texts meant for the viewer go nowhere and no window has to be
        // closed during the run.
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server& server = platform::server::Server::starten(o);
        // Runs before the Aufzeichner is registered, so the writing of the messages does not get
        // into the recording. The form's search below then finds the case already filled.
        nachrichtenErgänzen(server);

        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        // From here on, whoever creates this class gets an ADMIN session inside an Aufzeichner.
        // The form is created after this, otherwise its calls could bypass the recording.
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"), [this] {
            return ObjectRef(std::make_shared<Aufzeichner>(
                ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))), &protokoll));
        });
        platform::ui::deutscheOberflaecheLaden();
        form = new fallkh::frmDialog();
        platform::ui::Load(form);
        // Every message without the hit-limit frame.
        form->setAppIni(Variant(SafeArray::of({Variant(QStringLiteral("Fall Krankenhaus")), Variant(999)})));
        form->ui->sstObjekt->setTab(2);
        // The number and the comparison "Gleich" have to be set before the search is clicked. List
        // index 0 then picks the first hit, the case that both benchmarks reopen through
        // comKennung_Click.
        form->ui->txtVorgabeFallNummer->setText(Fall);
        form->ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Gleich"));
        form->ui->cmdSuchen->click();
        form->ui->comKennung->setListIndex(0);
    }
    ~Aufbau()
    {
        // The form goes first, while its session class and the server still exist. The recorded
        // calls are dropped before the server ends, because they are replayed on its objects.
        platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesClient.LocalSession"));
        protokoll.clear();
        V::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }

    /// The demo case gets messages until 200 of them are shown (deleted ones are not).
    static void nachrichtenErgänzen(platform::server::Server& server)
    {
        const ObjectRef sitzung = tessaro::bench::adminSitzung();
        const ObjectRef n = tessaro::bench::objektErzeugen(sitzung, QStringLiteral("Nachricht"));
        const auto zahl = [&server](const QString& sql) {
            QSqlQuery q = server.db().ausführen(sql);
            // A query without a row gives 0, so a missing case shows up as number 0 and not as an
            // error here.
            return q.next() ? q.value(0).toInt() : 0;
        };
        const int fall = zahl(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE \"FallNrKH\" = '") + Fall + "'");
        const int kk = zahl(
            QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\" WHERE \"FallNr\" = ") + QString::number(fall));
        const int da = zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtStatus\" <> 'L' AND "
                                           "\"FallNr\" = ")
            + QString::number(fall));
        // Variants repeat every 4 messages and statuses every 5, so 20 messages in a row hold each
        // pairing once. None of the statuses is "L", so every message written here counts as
        // shown.
        const qint32 varianten[] = {1, 2, 7, 10};
        const char* const status[] = {"C", "S", "E", "M", "O"};
        // Starts at the number already present: with 12 messages, i runs from 12 to 199 and 188
        // are added; with 200 or more, none.
        for (int i = da; i < Nachrichten; ++i) {
            // Three of four messages go from hospital to insurer. i % 4 == 3 is the reverse
            // direction, so variant 10 always comes from "KK".
            const bool vonKH = i % 4 != 3;
            const QString kh = QStringLiteral("260100013"), kasse = QStringLiteral("103000037");
            Args a;
            a.name(QStringLiteral("Nummer"), Variant(0), true);
            a.name(QStringLiteral("NachrichtenTypVariante"), Variant(varianten[i % 4]));
            a.name(QStringLiteral("NachrichtStatus"), Variant(QString::fromUtf8(status[i % 5])));
            a.name(QStringLiteral("Herkunft"), Variant(vonKH ? QStringLiteral("KH") : QStringLiteral("KK")));
            a.name(QStringLiteral("Empfänger"), Variant(vonKH ? QStringLiteral("KK") : QStringLiteral("KH")));
            a.name(QStringLiteral("FallNr"), Variant(fall));
            a.name(QStringLiteral("FallNrKK"), Variant(kk));
            a.name(QStringLiteral("Vorsystem"), Variant(1));
            // The sender and receiver in the FKT segment swap with `vonKH`, to agree with Herkunft
            // and Empfänger above.
            a.name(QStringLiteral("Segmente"),
                Variant(SafeArray::of({Variant::null(),
                    seg({"FKT", "FKT", "10", "01", vonKH ? kh : kasse, vonKH ? kasse : kh}),
                    seg({"INV", "INV", "A777000111", "10000", {}, {}, {}, {}, Fall}),
                    seg({"NAD", "NAD", "Langzeit", "Käthe"})})));
            invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        }
    }
};

// Held by pointer so that main can end the server and the form at a chosen moment, not during
// static destruction.
std::unique_ptr<Aufbau> laufend;

Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The form opens the case on its messages tab: the overview is filled.
void FallOeffnen(benchmark::State& state)
{
    // Fetched ahead of the loop, so that starting the server and loading the form are not part of
    // the measured time.
    Aufbau& a = aufbau();
    for (auto _ : state) {
        tessaro::bench::aufrufeAufzeichnen(a.protokoll, [&a] { a.form->comKennung_Click(); });
        // The grid has one row more than the overview, its heading: 201 for 200 messages. After
        // SkipWithError the loop must be left by hand, hence the break.
        if (a.form->Übersicht().Zeilen() != Nachrichten || a.form->ui->grdNachrichten->Rows() != Nachrichten + 1) {
            state.SkipWithError("Die Übersicht ist nicht gefüllt.");
            break;
        }
    }
    state.counters["Aufrufe"] = double(a.protokoll.size());
}
// Wall-clock time is measured. The five repetitions run on the same Aufbau, and only their
// aggregates are reported.
BENCHMARK(FallOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in calls of the last opening alone, on the same objects.
void StandInAufrufe(benchmark::State& state)
{
    Aufbau& a = aufbau();
    tessaro::bench::aufrufeAbspielen(state, a.protokoll, [&a] { a.form->comKennung_Click(); });
}
BENCHMARK(StandInAufrufe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.aufräumen = [] { laufend.reset(); };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        // The first two texts are the names under which BENCHMARK registers the functions above;
        // renaming a function means changing them too.
        reporter.verhältnis("FallOeffnen",
            "StandInAufrufe",
            "case with 200 messages opened to its overview / its stand-in calls alone",
            1.5,
            "ms",
            4);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
