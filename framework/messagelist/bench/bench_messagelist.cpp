// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the message list with 3,000 messages of three variants (13 columns) from the
// tessaro-server program over its Unix socket, beside the server's ÜbersichtsListe call alone
// for the same messages with the columns of one variant, in the same run, offscreen.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "platform/server/server.h"
#include "platform/ui/grid.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

// Times how long a grid takes to fill with the message list and, in the same run, how long one
// server query takes for the same messages, so that main can report the ratio of the two. The
// setup writes the messages through a server inside this process, ends it, and starts the server
// program as a child process on the same data folder. Both benchmarks reach that process through
// one connection and session. The first benchmark that asks for the setup builds it; the other
// reuses it.
constexpr int Nachrichten = 3000;

// Builds one segment as an array of texts. The literals are read as UTF-8 because some of them
// contain umlauts.
Variant seg(std::initializer_list<const char*> werte)
{
    std::vector<Variant> v;
    for (const char* w : werte)
        v.emplace_back(QString::fromUtf8(w));
    return Variant(SafeArray::of(std::move(v)));
}

// The member order matters: members are destroyed in reverse, so the temporary folder, which
// deletes itself, goes after the process and the connection that use it.
struct Aufbau
{
    QTemporaryDir ordner;
    QProcess prozess;
    std::shared_ptr<platform::ipc::Connection> verbindung;
    SafeArray nummern = SafeArray(1, 0);

    Aufbau()
    {
        const QString daten = ordner.path() + QStringLiteral("/daten");
        // Declared outside the inner block because two logins need it: the one that writes the
        // messages and the one at the child process.
        QString kennwort;
        {
            platform::server::ServerOptionen o;
            o.datenOrdner = daten;
            o.kennwortRunden = 1000;
            platform::server::Server& s = platform::server::Server::starten(o);
            for (const auto& k : s.demoKennwörter())
                if (k.benutzer == QLatin1String("ADMIN"))
                    kennwort = k.kennwort;
            const ObjectRef sitzung
                = ClassRegistry::instance().createObject(QStringLiteral("kalVORITesServer.Session"));
            callMethod(sitzung,
                QStringLiteral("SessionAnmelden"),
                {Variant("ADMIN"), Variant(kennwort), Variant("Benchmark")});
            Args neu {Variant("Nachricht"), Variant(false), Variant(false)};
            neu.markByRef(2);
            const ObjectRef n = objectOf(invoke(sitzung, QStringLiteral("CreateObject"), InvokeKind::Method, neu));
            const qint32 varianten[] = {1, 3, 7};
            // The variants take turns: i = 0, 1, 2, 3 gives 1, 3, 7, 1, so each variant gets 1,000
            // of the messages.
            for (int i = 0; i < Nachrichten; ++i) {
                Args a;
                // Passed by reference so that the server can hand back the number it assigned. It
                // has to stay the first named argument, because the loop reads it from `named[0]`
                // after the call.
                a.name(QStringLiteral("Nummer"), Variant(0), true);
                a.name(QStringLiteral("NachrichtenTypVariante"), Variant(varianten[i % 3]));
                a.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("C")));
                a.name(QStringLiteral("Herkunft"), Variant(QStringLiteral("KH")));
                a.name(QStringLiteral("Empfänger"), Variant(QStringLiteral("KK")));
                a.name(QStringLiteral("Segmente"),
                    Variant(SafeArray::of({Variant::null(),
                        seg({"FKT", "FKT", "10", "01", "260100013", "101000015"}),
                        seg({"NAD", "NAD", "Müller", "Jürgen"})})));
                invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
                nummern.append(a.named[0].value);
            }
            // The in-process server ends here, before the child process starts on the same data
            // folder.
            platform::server::Server::beenden();
        }
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = ordner.path() + QStringLiteral("/server.sock");
        // Only the error output is passed through. The standard output stays readable here, which
        // the wait for "bereit" depends on.
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"),
            {QStringLiteral("--daten"), daten, QStringLiteral("--socket"), socket});
        // Connecting too early would find no socket, so this waits for the server's ready line.
        // Each wait lasts up to 10,000 ms; a timeout also leaves the loop.
        while (prozess.waitForReadyRead(10000))
            if (prozess.readAll().contains("bereit"))
                break;
        verbindung = platform::ipc::Connection::connectLocal(socket);
        D::Sitzung = verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(
            D::Sitzung, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(kennwort), Variant("Benchmark")});
        D::ClntKonfig = std::make_shared<framework::dialog::SpeicherKonfig>();
        framework::base::Schluessel::setServerFabrik(
            [](const QString& klasse) { return D::ServerObjektErzeugen(klasse); });
    }
    // The dialog state holds the session, which lives on the connection, so it is cleared first,
    // then the connection, then the process. A process that has not ended after 5 seconds is
    // killed.
    ~Aufbau()
    {
        D::ZustandZurücksetzen();
        verbindung.reset();
        prozess.terminate();
        if (!prozess.waitForFinished(5000))
            prozess.kill();
    }
};

// A pointer rather than a local static, so that the cleanup step in main can end the child process
// before static destruction.
std::unique_ptr<Aufbau> laufend;

Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

// Fetching the setup before the loop keeps it out of the measured time. Setting up the grid's
// columns happens inside the loop and counts.
void ListeFuellen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    platform::ui::Grid grid;
    for (auto _ : state) {
        N::NachrichtenListeEinrichten(&grid, 1);
        N::ListenFüllung f;
        f.beschäftigt = false;
        N::NachrichtenListeFüllen(&grid, Variant(a.nummern), false, 0, f);
        // One row more than there are messages: 3,001 rows for 3,000. A wrong size marks the run
        // as failed, so an incomplete list is not reported as a fast one.
        if (grid.Rows() != Nachrichten + 1 || grid.Cols() != 13)
            state.SkipWithError("falsche Zeilenzahl");
    }
}
// Real time is measured because much of the work happens in the server's process, which the CPU
// time of this process would not show.
BENCHMARK(ListeFuellen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: one overview query of the server for all messages with the columns of one
/// variant and the list's trailing columns.
void UebersichtsListe(benchmark::State& state)
{
    Aufbau& a = aufbau();
    Variant spalten = N::GemeinsameSpalten();
    bool p = false, b = false, u = false;
    QString r;
    qint32 f = 0, v = 0;
    // Only `spalten` is used afterwards; the other variables just receive the remaining output
    // parameters.
    N::SchlüsselspaltenJeVerfahren(QStringLiteral("AUFN"), QStringLiteral("AUFN"), spalten, p, b, r, f, u, v);
    for (const char* feld : {"*Versandeinheitstyp", "*DateiNr"})
        spalten.array().append(
            Variant(SafeArray::of({Variant("NachrichtenZuordnung"), Variant(QString::fromUtf8(feld))})));
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true));
    for (auto _ : state) {
        const Variant antwort = callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {Variant(a.nummern), spalten});
        if (antwort.asArray().upperBound() != Nachrichten)
            state.SkipWithError("falsche Zeilenzahl");
    }
}
BENCHMARK(UebersichtsListe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

// The reporter finds the two results by the function names given as text, so renaming a benchmark
// function means changing them here too.
int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.aufräumen = [] { laufend.reset(); };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis(
            "ListeFuellen", "UebersichtsListe", "message list 3,000 messages / ÜbersichtsListe alone", 2, "ms", 4);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
