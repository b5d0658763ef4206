// SPDX-License-Identifier: GPL-3.0-or-later
// ÜbersichtsListe of 3,000 messages with 13 columns (header fields and fields of three segment
// tables) from the tessaro-server program over its Unix socket, beside the same joins straight on
// the SQLite file in the same run. The data is the demo's benchmark set.
#include "bench/median_reporter.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ipc/connection.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace platform::automation;
using namespace platform::server;

namespace
{

// Serves both as the LIMIT when the message numbers are picked and as the row count each benchmark
// expects, so the data set must hold at least 3,000 messages with a FallNr above 0; with fewer,
// the count checks end the benchmarks with an error.
constexpr int Nachrichten = 3000;

// One column of the request is a pair of table name and field name; fromUtf8 is needed because
// names such as Empfänger contain umlauts.
Variant spalte(const char* tabelle, const char* feld)
{
    return SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))});
}

/// The 13 columns of a message list page.
Variant spalten()
{
    // The count and order must stay in step with the SELECT and the 13 in
    // UebersichtsListeSqliteDirekt, otherwise the two figures compare unequal work.
    return SafeArray::of({spalte("Nachricht", "Nummer"),
                             spalte("Nachricht", "NachrichtenKennung"),
                             spalte("Nachricht", "NachrichtStatus"),
                             spalte("Nachricht", "NachrichtDatum"),
                             spalte("Nachricht", "Herkunft"),
                             spalte("Nachricht", "Empfänger"),
                             spalte("Nachricht", "FallNr"),
                             spalte("Nachricht", "HnweisText"),
                             spalte("SegmentFunktion", "AbsenderIK"),
                             spalte("SegmentFunktion", "EmpfängerIK"),
                             spalte("SegmentInfoVersicherter", "KrankenversichertenNr"),
                             spalte("SegmentNameAdresse", "NameVersicherter"),
                             spalte("SegmentNameAdresse", "VorNameVersicherter")},
        1);
}

// Shared setup of the three benchmarks. A server in this process creates the data and supplies the
// password and message numbers; then tessaro-server is started as a child process on the same
// folder, and a session is opened on each side with the same login.
struct Aufbau
{
    // Declared first and therefore destroyed last, so the folder is removed only after the process
    // object and the connection are gone.
    QTemporaryDir ordner;
    QString daten;
    QProcess prozess;
    std::shared_ptr<platform::ipc::Connection> verbindung;
    ObjectRef session;
    ObjectRef nachricht;
    ObjectRef imProzess;
    ObjectRef nachrichtImProzess;
    std::vector<qint32> nummern;
    Variant auswahl;

    Aufbau()
    {
        daten = ordner.path() + QStringLiteral("/daten");
        QString kennwort;
        {
            ServerOptionen o;
            o.datenOrdner = daten;
            o.kennwortRunden = 1000;
            o.demoUmfang = ServerOptionen::DemoUmfang::Benchmark;
            // The clock covers the start of the server, which fills the data folder, and the count
            // query, but no benchmark time.
            QElapsedTimer uhr;
            uhr.start();
            Server& s = Server::starten(o);
            QSqlQuery anzahl = s.db().ausführen(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""));
            anzahl.next();
            fprintf(stderr,
                "Benchmark-Datenbestand: %lld Nachrichten in %lld ms angelegt\n",
                anzahl.value(0).toLongLong(),
                uhr.elapsed());
            // The plain password comes from the server object in this process, so it is picked up
            // here and used for both logins, the one in process and the one over the socket.
            for (const DemoKennwort& k : s.demoKennwörter())
                if (k.benutzer == QLatin1String("ADMIN"))
                    kennwort = k.kennwort;
            // The newest §301 messages, as a list page asks for them.
            QSqlQuery q = s.db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"FallNr\" > 0 "
                                                          "ORDER BY \"Nummer\" DESC LIMIT %1")
                                               .arg(Nachrichten));
            while (q.next())
                nummern.push_back(qint32(q.value(0).toLongLong()));
            // The in-process server stays for the run without the socket.
            imProzess = ClassRegistry::instance().createObject(QStringLiteral("kalVORITesServer.Session"));
            callMethod(imProzess,
                QStringLiteral("SessionAnmelden"),
                {Variant("ADMIN"), Variant(kennwort), Variant("Benchmark")});
            // Index 2 is the third argument; it is marked as passed by reference, in the same way
            // as for the session over the socket, so both sides make the identical call.
            Args n {Variant("Nachricht"), Variant(false), Variant(false)};
            n.markByRef(2);
            nachrichtImProzess = objectOf(invoke(imProzess, QStringLiteral("CreateObject"), InvokeKind::Method, n));
        }
        // The selection is an array with bounds 1 to size, hence the shift by one: nummern[0], the
        // newest message, goes to a(1).
        SafeArray a(1, qint32(nummern.size()));
        for (size_t i = 0; i < nummern.size(); ++i)
            a(qint32(i + 1)) = Variant(int(nummern[i]));
        auswahl = a;
        // Only the owner may enter the folder, and this is set before the child process starts and
        // is given a socket path inside it.
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = ordner.path() + QStringLiteral("/server.sock");
        // Error output goes straight to the console, so what readAll returns below is only the
        // standard output, where the word "bereit" is looked for.
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"),
            {QStringLiteral("--daten"), daten, QStringLiteral("--socket"), socket});
        // The connection below must wait for the child's report that it is up; each wait for more
        // output lasts at most 10 seconds.
        while (prozess.waitForReadyRead(10000))
            if (prozess.readAll().contains("bereit"))
                break;
        verbindung = platform::ipc::Connection::connectLocal(socket);
        session = verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(
            session, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(kennwort), Variant("Benchmark")});
        Args n {Variant("Nachricht"), Variant(false), Variant(false)};
        n.markByRef(2);
        nachricht = objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, n));
    }
    ~Aufbau()
    {
        // Order matters: the in-process objects are released before their server ends, and the
        // remote objects before their connection, which in turn goes before the child process is
        // stopped.
        nachrichtImProzess.reset();
        imProzess.reset();
        Server::beenden();
        nachricht.reset();
        session.reset();
        verbindung.reset();
        prozess.terminate();
        // A child that has not ended 5 seconds after terminate is killed.
        if (!prozess.waitForFinished(5000))
            prozess.kill();
    }
};

Aufbau& aufbau()
{
    // Built on the first call and then shared, so the costly setup happens once, outside the timed
    // loops, and after main has created the QCoreApplication that the process handling needs.
    static Aufbau a;
    return a;
}

void UebersichtsListeUeberSocket(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const Variant s = spalten();
    for (auto _ : state) {
        const Variant zeilen = callMethod(a.nachricht, QStringLiteral("ÜbersichtsListe"), {a.auswahl, s});
        // A list that came back short or empty would look like a fast run; the check turns it into
        // an error instead.
        if (zeilen.asArray().upperBound() != Nachrichten)
            state.SkipWithError("falsche Zeilenzahl");
    }
}
// Wall-clock time is needed here because the list is built in the child process, whose work does
// not show in the CPU time of this process.
BENCHMARK(UebersichtsListeUeberSocket)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// The same list from the server linked in process: the share of the socket in the figure above.
void UebersichtsListeImProzess(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const Variant s = spalten();
    for (auto _ : state) {
        // Same selection and columns as over the socket, so the difference between the two figures
        // comes from the transport and the separate process.
        const Variant zeilen = callMethod(a.nachrichtImProzess, QStringLiteral("ÜbersichtsListe"), {a.auswahl, s});
        if (zeilen.asArray().upperBound() != Nachrichten)
            state.SkipWithError("falsche Zeilenzahl");
    }
}
BENCHMARK(UebersichtsListeImProzess)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// The reference: the message header joined to the first row of each of the three segment
/// tables, on the same file, read into rows of values of the same subtypes.
void UebersichtsListeSqliteDirekt(benchmark::State& state)
{
    Aufbau& a = aufbau();
    {
        // A named connection keeps this handle apart from the server's own. The function runs once
        // per repetition, so the name is added and removed on each run.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("referenz"));
        db.setDatabaseName(a.daten + QStringLiteral("/tessaro.sqlite"));
        db.open();
        QStringList liste;
        // The number list and the SQL text are built once before the timed loop; only execution
        // and reading are measured.
        for (qint32 n : a.nummern)
            liste << QString::number(n);
        const QString sql
            = QStringLiteral(
                  "SELECT n.\"Nummer\", n.\"NachrichtenKennung\", n.\"NachrichtStatus\", n.\"NachrichtDatum\", "
                  "n.\"Herkunft\", "
                  "n.\"Empfänger\", n.\"FallNr\", n.\"HinweisText\", f.\"AbsenderIK\", f.\"EmpfängerIK\", "
                  "i.\"KrankenversichertenNr\", d.\"NameVersicherter\", d.\"VorNameVersicherter\" FROM \"Nachricht\" n "
                  "LEFT JOIN \"SegmentFunktion\" f ON f.\"Nachricht\" = n.\"Nummer\" "
                  "LEFT JOIN \"SegmentInfoVersicherter\" i ON i.\"Nachricht\" = n.\"Nummer\" "
                  "LEFT JOIN \"SegmentNameAdresse\" d ON d.\"Nachricht\" = n.\"Nummer\" WHERE n.\"Nummer\" IN (")
            + liste.join(QStringLiteral(", ")) + QLatin1Char(')');
        for (auto _ : state) {
            QSqlQuery q(db);
            // Forward-only reading spares Qt from caching rows already passed, which would add to
            // the reference time.
            q.setForwardOnly(true);
            q.exec(sql);
            std::vector<SafeArray> zeilen;
            while (q.next()) {
                // Bounds 0 to 13 give 14 slots: slot 0 holds a flag, slot 1 the number, and query
                // columns 1 to 12 go to slots 2 to 13, so c = 12 fills z(13).
                SafeArray z(0, 13);
                z(0) = Variant(true);
                z(1) = Variant(int(q.value(0).toLongLong()));
                for (int c = 1; c < 13; ++c)
                    z(c + 1) = Variant(q.value(c).toString());
                zeilen.push_back(std::move(z));
            }
            if (zeilen.size() != size_t(Nachrichten))
                state.SkipWithError("falsche Zeilenzahl");
            // Keeps the compiler from dropping the rows, which nothing else reads apart from their
            // count.
            benchmark::DoNotOptimize(zeilen);
        }
        db.close();
    }
    // Must come after the inner block, because Qt requires that no QSqlDatabase or QSqlQuery still
    // uses the connection when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("referenz"));
}
BENCHMARK(UebersichtsListeSqliteDirekt)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tessaro::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Needs the results the reporter gathered during the run, and finds them by name, so the
    // strings must match the benchmark functions.
    reporter.verhältnis("UebersichtsListeUeberSocket",
        "UebersichtsListeSqliteDirekt",
        "ÜbersichtsListe 3,000 x 13 over the socket / the same joins on SQLite",
        2,
        "ms",
        4);
    benchmark::Shutdown();
    return 0;
}
