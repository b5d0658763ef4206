// SPDX-License-Identifier: GPL-3.0-or-later
// Reading 10,000 rows with RecordSetLesen, and a message of 60 segments with NachrichtLesen, from
// the tessaro-server program over its Unix socket, beside the same queries straight on the SQLite
// file in the same run.
#include "bench/median_reporter.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ipc/connection.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace platform::automation;
using namespace platform::server;

namespace
{

// The rows get the numbers 1000 to 10999, and both row benchmarks read back from 1000 on and
// compare with this count; a change of the first number must be made in their conditions too.
constexpr int Zeilen = 10000;
// Has to stay a multiple of 6: the message is built in Segmente / 6 rounds of six segments, here
// ten rounds, and the readers expect exactly this many back.
constexpr int Segmente = 60;

/// A §301 message of 60 segments over six segment tables.
Variant nachrichtMit60Segmenten()
{
    // Turns one segment's texts into an array of its own; the source texts are UTF-8 because of
    // the umlauts in name and street.
    auto seg = [](std::initializer_list<const char*> werte) {
        std::vector<Variant> v;
        for (const char* w : werte)
            v.emplace_back(QString::fromUtf8(w));
        return Variant(SafeArray::of(std::move(v)));
    };
    // The null takes the first place of the array, so that the segments come after it, in the
    // order they are pushed.
    std::vector<Variant> s {Variant::null()};
    for (int i = 0; i < Segmente / 6; ++i) {
        s.push_back(seg({"FKT", "FKT", "10", "01", "260100013", "101000015"}));
        s.push_back(
            seg({"INV", "INV", "A123456789", "1000", "", "", "", "Fall-1", "", "", "", "", "", "", "", "", "", ""}));
        s.push_back(
            seg({"NAD", "NAD", "Müller", "Jürgen", "M", "19600101", "Straße 1", "12345", "Ort", "", "", "", "", ""}));
        s.push_back(seg({"REC", "REC", "R1", "20260101", "01", "20251201", "1234,56", "", "", "", "", ""}));
        s.push_back(seg({"CUX", "CUX", "EUR"}));
        s.push_back(seg({"TXT", "TXT", "Ein Freitext mit einigen Worten darin."}));
    }
    return SafeArray::of(std::move(s));
}

// Prepares the data inside this process, shuts that server down, then starts the server program on
// the same folder and logs in over its socket. The password found in the first half serves for
// both logins.
struct Aufbau
{
    // Declared first and so destroyed last: the folder is removed only when the process and
    // connection members are gone.
    QTemporaryDir ordner;
    QString daten;
    QProcess prozess;
    std::shared_ptr<platform::ipc::Connection> verbindung;
    ObjectRef session;
    ObjectRef krankenhaus;
    ObjectRef nachricht;
    // The number the stored message was given; both message benchmarks ask for it.
    qint32 nachrichtNr = 0;

    Aufbau()
    {
        daten = ordner.path() + QStringLiteral("/daten");
        QString kennwort;
        {
            ServerOptionen o;
            o.datenOrdner = daten;
            o.kennwortRunden = 1000;
            Server& s = Server::starten(o);
            // The password of ADMIN is picked out here because the later login to the separate
            // program needs it as well.
            for (const DemoKennwort& k : s.demoKennwörter())
                if (k.benutzer == QLatin1String("ADMIN"))
                    kennwort = k.kennwort;
            Datenbank& db = s.db();
            // One transaction around all inserts; without it SQLite would commit each of the
            // 10,000 rows on its own.
            db.beginTrans();
            // Row 0 becomes number 1000 with IK 260200000, row 9999 becomes number 10999 with IK
            // 260209999.
            for (int i = 0; i < Zeilen; ++i)
                db.ausführen(
                    QStringLiteral(
                        "INSERT INTO \"Krankenhaus\" (\"Nummer\", \"IK\", \"Name\", \"Ort\") VALUES (?, ?, ?, ?)"),
                    {1000 + i,
                        QString::number(260200000 + i),
                        QStringLiteral("Krankenhaus Nr. %1").arg(i),
                        QStringLiteral("Ort")});
            db.commitTrans();
            {
                // This block ends before the server is shut down, so that the session and the
                // message object are released while it still runs.
                const ObjectRef sitzung
                    = ClassRegistry::instance().createObject(QStringLiteral("kalVORITesServer.Session"));
                callMethod(sitzung,
                    QStringLiteral("SessionAnmelden"),
                    {Variant("ADMIN"), Variant(kennwort), Variant("Benchmark")});
                Args neu {Variant("Nachricht"), Variant(false), Variant(false)};
                neu.markByRef(2);
                const ObjectRef n = objectOf(invoke(sitzung, QStringLiteral("CreateObject"), InvokeKind::Method, neu));
                Args a;
                // Marked as by reference: the call writes the new message's number back into this
                // argument, which is named[0] because it is added first.
                a.name(QStringLiteral("Nummer"), Variant(0), true);
                a.name(QStringLiteral("NachrichtenTypVariante"), Variant(1));
                a.name(QStringLiteral("Segmente"), nachrichtMit60Segmenten());
                invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
                nachrichtNr = toLong(a.named[0].value);
            }
            // The server in this process has to end before the program below opens the same data
            // folder.
            Server::beenden();
        }
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = ordner.path() + QStringLiteral("/server.sock");
        // The program's error output passes through to the benchmark's own, while its standard
        // output stays readable for the wait below.
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // TESSARO_BENCH_SERVER names another build's program, for measurements by turns.
        prozess.start(qEnvironmentVariable("TESSARO_BENCH_SERVER", QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")),
            {QStringLiteral("--daten"), daten, QStringLiteral("--socket"), socket});
        // The wait ends with the word "bereit" on standard output, or when no output comes for ten
        // seconds.
        while (prozess.waitForReadyRead(10000))
            if (prozess.readAll().contains("bereit"))
                break;
        verbindung = platform::ipc::Connection::connectLocal(socket);
        session = verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(
            session, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(kennwort), Variant("Benchmark")});
        Args args {Variant("Krankenhaus"), Variant(false), Variant(false)};
        args.markByRef(2);
        krankenhaus = objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
        Args n {Variant("Nachricht"), Variant(false), Variant(false)};
        n.markByRef(2);
        nachricht = objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, n));
    }
    // Takes things down in the reverse order of their making: first the remote objects, then the
    // connection they were reached through, then the process. The program gets five seconds to end
    // by itself before it is killed.
    ~Aufbau()
    {
        krankenhaus.reset();
        nachricht.reset();
        session.reset();
        verbindung.reset();
        prozess.terminate();
        if (!prozess.waitForFinished(5000))
            prozess.kill();
    }
};

// Built at the first call and shared by all benchmarks of the run. Each benchmark calls it before
// its timing loop, so the setup isn't part of a measured time.
Aufbau& aufbau()
{
    static Aufbau a;
    return a;
}

void RecordSetLesenUeberSocket(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // The field list begins with a missing value, and the three field names follow it.
    const Variant felder = SafeArray::of({Variant::missing(), Variant("Nummer"), Variant("IK"), Variant("Name")});
    for (auto _ : state) {
        const Variant zeilen
            = callMethod(a.krankenhaus, QStringLiteral("RecordSetLesen"), {felder, Variant("WHERE Nummer >= 1000")});
        // The upper bound itself is the row count here, 10,000, and not one less as in an array
        // filled with rows from index 0.
        if (zeilen.asArray().upperBound() != Zeilen)
            state.SkipWithError("falsche Zeilenzahl");
    }
}
// Real time, because the work is done in the server process and the CPU time of this one would
// leave it out.
BENCHMARK(RecordSetLesenUeberSocket)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The reference: the same query on the same file, read into values of the same subtypes.
void SqliteDirekt(benchmark::State& state)
{
    Aufbau& a = aufbau();
    {
        // The connection has a name of its own and lives in an inner block: Qt wants every handle
        // and query of a connection gone before removeDatabase is called with its name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("referenz"));
        db.setDatabaseName(a.daten + QStringLiteral("/tessaro.sqlite"));
        db.open();
        for (auto _ : state) {
            QSqlQuery q(db);
            // Forward-only reading spares the query from keeping rows already passed, which would
            // add to the reference's time.
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT \"Nummer\", \"IK\", \"Name\" FROM \"Krankenhaus\" WHERE \"Nummer\" >= ?"));
            q.addBindValue(1000);
            q.exec();
            std::vector<std::vector<Variant>> zeilen;
            while (q.next())
                zeilen.push_back({Variant(int(q.value(0).toLongLong())),
                    Variant(q.value(1).toString()),
                    Variant(q.value(2).toString())});
            if (zeilen.size() != size_t(Zeilen))
                state.SkipWithError("falsche Zeilenzahl");
            // Keeps the compiler from dropping the rows, which nothing else uses after the count.
            benchmark::DoNotOptimize(zeilen);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("referenz"));
}
BENCHMARK(SqliteDirekt)->Unit(benchmark::kMillisecond)->UseRealTime();

void NachrichtLesenUeberSocket(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        // Made anew for every call, since the call writes the segments into it.
        Args args;
        args.name(QStringLiteral("Nummer"), Variant(int(a.nachrichtNr)));
        args.name(QStringLiteral("Segmente"), Variant(), true);
        invoke(a.nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, args);
        // named[1] is the argument Segmente, the second one added; its upper bound is 60 when all
        // segments came back.
        if (args.named[1].value.asArray().upperBound() != Segmente)
            state.SkipWithError("falsche Segmentzahl");
    }
}
// Runs with the same unit and repetitions as NachrichtSqliteDirekt, because main sets the two
// against each other.
BENCHMARK(NachrichtLesenUeberSocket)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// One small call, as a dialog's start makes dozens: a setting of the server's configuration.
void KonfigurationsFeldUeberSocket(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // The object is created once, ahead of the loop, so that only the property call is timed.
    Args args {Variant("Konfiguration"), Variant(false), Variant(false)};
    args.markByRef(2);
    const ObjectRef konfiguration
        = objectOf(invoke(a.session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
    for (auto _ : state)
        benchmark::DoNotOptimize(getProperty(konfiguration, QStringLiteral("IsKartenleser")));
}
BENCHMARK(KonfigurationsFeldUeberSocket)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The reference: the message's rows of the six segment tables straight from the file, each row
/// read into an array of texts.
void NachrichtSqliteDirekt(benchmark::State& state)
{
    Aufbau& a = aufbau();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("referenz2"));
        db.setDatabaseName(a.daten + QStringLiteral("/tessaro.sqlite"));
        db.open();
        // Each table holds ten rows of the message, one per round of nachrichtMit60Segmenten,
        // which makes the 60 checked below. A new kind of segment there needs its table here.
        const QStringList tabellen {QStringLiteral("SegmentFunktion"),
            QStringLiteral("SegmentInfoVersicherter"),
            QStringLiteral("SegmentNameAdresse"),
            QStringLiteral("SegmentRechnung"),
            QStringLiteral("SegmentWährung"),
            QStringLiteral("SegmentText")};
        for (auto _ : state) {
            std::vector<Variant> segmente;
            for (const QString& t : tabellen) {
                QSqlQuery q(db);
                q.setForwardOnly(true);
                // Prepared once per table, as a table's name can't be a bound value; the
                // preparation counts in the measured time.
                q.prepare(QStringLiteral("SELECT * FROM \"") + t
                    + QStringLiteral("\" WHERE \"Nachricht\" = ? ORDER BY \"Position\""));
                q.addBindValue(a.nachrichtNr);
                q.exec();
                while (q.next()) {
                    // The tables differ in their columns, so the size of the array is taken from
                    // the record.
                    const int n = q.record().count();
                    SafeArray s(0, n - 1);
                    for (int i = 0; i < n; ++i)
                        s(i) = Variant(q.value(i).toString());
                    segmente.emplace_back(std::move(s));
                }
            }
            if (segmente.size() != size_t(Segmente))
                state.SkipWithError("falsche Segmentzahl");
            benchmark::DoNotOptimize(segmente);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("referenz2"));
}
BENCHMARK(NachrichtSqliteDirekt)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// A kilobyte figure of the server process's /proc status ("VmHWM", "VmRSS").
qint64 speicher(qint64 pid, const char* feld)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith(feld))
            return zeile.mid(qsizetype(qstrlen(feld)) + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

/// A 16 MiB request (8 million characters as UTF-16): an interchange of about 72,000 small §301
/// messages, checked and stored by one Einlesen over the socket (the data at once, then one call
/// per message as the file transfer makes them). The counter speicher_je_anfrage is the server's
/// peak memory above what it held before, as a multiple of the request; davon_pruefung the same
/// up to the end of the first call (received and checked).
void EinlesenGrossUeberSocket(benchmark::State& state)
{
    Aufbau& a = aufbau();
    QString t = QStringLiteral("UNB+UNOC:3+260100013+101000015+260101:1200+1'\r\n");
    int n = 0;
    // The loop ends with the first message that reaches 8 million characters, so the text is
    // longer than that by less than one message.
    while (t.size() < 8'000'000) {
        const QString ref = QString::number(++n);
        // The 4 in UNT counts the message's segments with UNH and UNT themselves, and its
        // reference repeats the one in UNH; a segment added here changes the count.
        t += QStringLiteral("UNH+") + ref + QStringLiteral("+AUFN:13:000:00'\r\nFKT+10+01+260100013+101000015'\r\n")
            + QStringLiteral("NAD+Müller+Jürgen+M'\r\nUNT+4+") + ref + QStringLiteral("'\r\n");
    }
    // The trailer names the number of messages and repeats the interchange reference 1 of the UNB
    // segment.
    t += QStringLiteral("UNZ+") + QString::number(n) + QStringLiteral("+1'\r\n");
    double faktor = 0;
    double prüfSpitze = 0;
    // The catalogue the reader needs is loaded once per process: by a small file first.
    {
        // The text up to the second UNH: the header and the first message only. This call lies
        // before the timing loop, so the loading falls neither into the time nor into the memory
        // figures.
        Args klein {Variant(false),
            Variant(false),
            Variant(t.left(t.indexOf(QStringLiteral("UNH+2+")))),
            Variant(0),
            Variant(QStringLiteral("klein.edi")),
            Variant(QStringLiteral("301"))};
        invoke(a.session, QStringLiteral("Einlesen"), InvokeKind::Method, klein);
    }
    for (auto _ : state) {
        // "5" sets the peak back to what the process holds now.
        QFile zurück(QStringLiteral("/proc/%1/clear_refs").arg(a.prozess.processId()));
        if (zurück.open(QIODevice::WriteOnly))
            zurück.write("5");
        zurück.close();
        // Read right after the peak was set back, so that a later peak minus this value is what
        // the request added.
        const qint64 vorher = speicher(a.prozess.processId(), "VmRSS:");
        Variant inhalt(t);
        Variant nummer(0);
        bool mehr = true;
        // One call with the data; the further calls ask for every remaining message at once.
        Args args {Variant(false),
            Variant(true),
            inhalt,
            nummer,
            Variant(QStringLiteral("gross.edi")),
            Variant(QStringLiteral("301"))};
        // Marks the last four arguments, from the data to the type, as by reference.
        for (size_t i = 2; i < 6; ++i)
            args.markByRef(i);
        Variant antwort = invoke(a.session, QStringLiteral("Einlesen"), InvokeKind::Method, args);
        // The reply's first element is an array itself: its third entry is taken as the number of
        // messages, its second, further down, as the sign that more remain.
        const qint32 anzahl = toLong(antwort.asArray().at(0).asArray().at(2));
        // The figures of /proc are in kilobytes and a UTF-16 character has two bytes: 31,250 kB
        // more for 8,000,000 characters are 32,000,000 by 16,000,000 bytes, a factor of 2.
        prüfSpitze = std::max(
            prüfSpitze, double(speicher(a.prozess.processId(), "VmHWM:") - vorher) * 1024.0 / double(t.size() * 2));
        // Bounded by the count of the first reply as well as by the flag, so that the loop ends
        // even if the flag stays set.
        for (qint32 i = 0; i < anzahl && mehr; ++i) {
            Args weiter {Variant(false),
                Variant(true),
                Variant(QString()),
                nummer,
                Variant(QStringLiteral("gross.edi")),
                Variant(QStringLiteral("301"))};
            weiter.markByRef(3);
            antwort = invoke(a.session, QStringLiteral("Einlesen"), InvokeKind::Method, weiter);
            mehr = toBoolean(antwort.asArray().at(0).asArray().at(1));
            // The number that comes back goes into the next call, as the arguments are built anew
            // each time.
            nummer = weiter.positional[3];
        }
        // The number is taken over from the further calls only; it is still 0 when none was made,
        // and the run then counts as failed.
        if (toLong(nummer) <= 0)
            state.SkipWithError("nicht gespeichert");
        // The peak since it was set back, over the first call and all further ones, and so never
        // below the one read after the first call.
        const qint64 spitze = speicher(a.prozess.processId(), "VmHWM:");
        faktor = std::max(faktor, double(spitze - vorher) * 1024.0 / double(t.size() * 2));
    }
    state.counters["nachrichten"] = n;
    state.counters["speicher_je_anfrage"] = faktor;
    state.counters["davon_pruefung"] = prüfSpitze;
    state.SetBytesProcessed(state.iterations() * t.size() * 2);
}
// Fixed to one pass: each pass stores the whole interchange in the shared database, and the
// library would otherwise choose the number of passes itself. It is registered last, so the other
// benchmarks run before the database grows.
BENCHMARK(EinlesenGrossUeberSocket)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before the first benchmark runs, which starts the process and opens the socket.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tessaro::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Called after the run, when the reporter has received the results; the two names must match
    // the registered functions.
    reporter.verhältnis("NachrichtLesenUeberSocket",
        "NachrichtSqliteDirekt",
        "NachrichtLesen of 60 segments over the socket / the rows straight from SQLite",
        1.5,
        "us",
        4);
    benchmark::Shutdown();
    return 0;
}
