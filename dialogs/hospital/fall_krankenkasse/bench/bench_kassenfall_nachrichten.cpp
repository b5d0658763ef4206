// SPDX-License-Identifier: GPL-3.0-or-later
// Opening an insurer case with 200 messages in "Fall Krankenkasse" on its messages tab, up to
// the filled list (case record, hospital case, the message query, the message list, its files
// and markers), against the stand-in in this process; beside the same stand-in calls alone,
// recorded while the form opened the case and replayed on the same objects in the same run.
#include "ui_frm_dialog.h"

#include "bench/aufruf_aufzeichner.h"
#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/server_im_prozess.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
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

using namespace platform::automation;
using tessaro::bench::Aufruf;
using tessaro::bench::Aufzeichner;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Both the number of messages the data is filled up to and the least number of rows a measured
// opening must list.
constexpr int Nachrichten = 200;

// The environment both benchmarks share: a server in this process, a case with enough messages, a
// session that records its calls and the loaded form. The constructor's order matters, since each
// step relies on the ones before it, and the destructor takes the form down before the session
// class and the server.
struct Aufbau
{
    // Holds the server's data folder. As a member it is destroyed after the destructor body, when
    // the server has already been ended.
    QTemporaryDir ordner;
    // The recorders keep a pointer to this list, so it must stay in place as long as a session
    // created here is in use.
    std::vector<Aufruf> protokoll;
    fallkk::frmDialog* form = nullptr;
    qint32 fall = 0;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
        platform::server::Server& server = platform::server::Server::starten(o);
        // The messages are written before the recording class is registered, so these calls don't
        // enter the record.
        fall = nachrichtenErgänzen(server);

        // The case number is appended to the start text: case 12 gives "... -P:-N12". It therefore
        // has to be known before this call.
        tessaro::bench::dialogZustandEinrichten(
            framework::dialog::Antwort::OK, QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(fall));
        // Whoever creates the session class by this name gets a recorder wrapped around a local
        // session logged on as ADMIN. This must be registered before the form is created, or the
        // form's calls would bypass the record.
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"), [this] {
            return ObjectRef(std::make_shared<Aufzeichner>(
                ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))), &protokoll));
        });
        platform::ui::deutscheOberflaecheLaden();
        form = new fallkk::frmDialog();
        platform::ui::Load(form);
        form->ui->sstObjekt->setTab(3);
    }
    ~Aufbau()
    {
        // The form goes first, while the session and the server it works with still exist.
        platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesClient.LocalSession"));
        // The recorded calls are dropped while the server still runs, because they refer to
        // objects of the session.
        protokoll.clear();
        V::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }

    /// The first insurer case with messages gets messages until 200 of them are listed.
    static qint32 nachrichtenErgänzen(platform::server::Server& server)
    {
        const ObjectRef sitzung = tessaro::bench::adminSitzung();
        const ObjectRef n = tessaro::bench::objektErzeugen(sitzung, QStringLiteral("Nachricht"));
        // Cases come in order of their number, and only those with at least one message. The third
        // column counts just the messages of the four variants written below, so messages of other
        // variants don't count towards the target.
        QSqlQuery q = server.db().ausführen(QStringLiteral(
            "SELECT k.\"Nummer\", k.\"FallNr\", (SELECT COUNT(*) FROM \"Nachricht\" m WHERE m.\"FallNrKK\" = "
            "CAST(k.\"Nummer\" AS TEXT) "
            "AND m.\"NachrichtenTypVariante\" IN (1, 2, 7, 10)) FROM \"FallKK\" k WHERE EXISTS (SELECT 1 FROM "
            "\"Nachricht\" m WHERE m.\"FallNrKK\" = CAST(k.\"Nummer\" AS TEXT)) ORDER BY k.\"Nummer\""));
        // Without such a case the number is 0 and nothing is written; the check in FallOeffnen
        // then reports the unfilled list.
        if (!q.next())
            return 0;
        const qint32 kk = q.value(0).toInt(), fallKH = q.value(1).toInt();
        const qint32 varianten[] = {1, 2, 7, 10};
        const char* const status[] = {"C", "S", "E", "M", "O"};
        // Starts at the number already present and adds only the difference: with 30 messages i
        // runs from 30 to 199 and 170 are written; with 200 or more none are.
        for (int i = q.value(2).toInt(); i < Nachrichten; ++i) {
            // Three of four messages go from KH to KK. The fourth, the one with variant 10, goes
            // the other way. Variants repeat every 4 and states every 5 messages, so all 20 pairs
            // occur in turn.
            const bool vonKH = i % 4 != 3;
            Args a;
            a.name(QStringLiteral("Nummer"), Variant(0), true);
            a.name(QStringLiteral("NachrichtenTypVariante"), Variant(varianten[i % 4]));
            a.name(QStringLiteral("NachrichtStatus"), Variant(QString::fromUtf8(status[i % 5])));
            a.name(QStringLiteral("Herkunft"), Variant(vonKH ? QStringLiteral("KH") : QStringLiteral("KK")));
            a.name(QStringLiteral("Empfänger"), Variant(vonKH ? QStringLiteral("KK") : QStringLiteral("KH")));
            a.name(QStringLiteral("FallNr"), Variant(fallKH));
            a.name(QStringLiteral("FallNrKK"), Variant(kk));
            a.name(QStringLiteral("Vorsystem"), Variant(1));
            invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        }
        return kk;
    }
};

// Released through the clean-up function set in main, not left to the destruction of static
// objects at program end.
std::unique_ptr<Aufbau> laufend;

// Built on first use and before the timed loop, so the set-up isn't measured. Both benchmarks get
// the same object, which the replay needs for the recorded calls.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

size_t gelistet(const Aufbau& a)
{
    return a.form->NachrichtJeZeile().size();
}

/// The form opens the case on its messages tab: the list is filled.
void FallOeffnen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        // The click handler is called directly and does the whole opening; its session calls end
        // up in protokoll for the reference benchmark.
        tessaro::bench::aufrufeAufzeichnen(a.protokoll, [&a] { a.form->comKennung_Click(); });
        // A short list would mean less work and a misleadingly good time, so the run ends with an
        // error instead of a figure.
        if (gelistet(a) < size_t(Nachrichten)) {
            state.SkipWithError("Die Nachrichtenliste ist nicht gefüllt.");
            break;
        }
    }
    // Read after the loop, so both counters describe the last opening.
    state.counters["Nachrichten"] = double(gelistet(a));
    state.counters["Aufrufe"] = double(a.protokoll.size());
}
// Wall-clock time over five repetitions, with only the aggregates reported. The reference below
// uses the same settings, which keeps the two comparable.
BENCHMARK(FallOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in calls of the last opening alone, on the same objects.
void StandInAufrufe(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // Works on the record that FallOeffnen fills, and so relies on the shared Aufbau.
    tessaro::bench::aufrufeAbspielen(state, a.protokoll, [&a] { a.form->comKennung_Click(); });
}
BENCHMARK(StandInAufrufe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.aufräumen = [] { laufend.reset(); };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        // The two names are plain strings and must match the benchmark functions; renaming a
        // function means changing it here too.
        reporter.verhältnis("FallOeffnen",
            "StandInAufrufe",
            "insurer case with 200 messages opened on its messages tab / its stand-in calls alone",
            3,
            "ms",
            4);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
