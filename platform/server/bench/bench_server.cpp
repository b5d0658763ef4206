// SPDX-License-Identifier: GPL-3.0-or-later
// Reading 10,000 rows with RecordSetLesen from the tessaro-server program over its Unix socket,
// beside the same query straight on the SQLite file in the same run.
#include "platform/automation/object.h"
#include "platform/ipc/connection.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace platform::automation;
using namespace platform::server;

namespace
{

constexpr int Zeilen = 10000;

struct Aufbau
{
    QTemporaryDir ordner;
    QString daten;
    QProcess prozess;
    std::shared_ptr<platform::ipc::Connection> verbindung;
    ObjectRef session;
    ObjectRef krankenhaus;

    Aufbau()
    {
        daten = ordner.path() + QStringLiteral("/daten");
        QString kennwort;
        {
            ServerOptionen o;
            o.datenOrdner = daten;
            o.kennwortRunden = 1000;
            Server& s = Server::starten(o);
            for (const DemoKennwort& k : s.demoKennwörter())
                if (k.benutzer == QLatin1String("ADMIN"))
                    kennwort = k.kennwort;
            Datenbank& db = s.db();
            db.beginTrans();
            for (int i = 0; i < Zeilen; ++i)
                db.ausführen(
                    QStringLiteral(
                        "INSERT INTO \"Krankenhaus\" (\"Nummer\", \"IK\", \"Name\", \"Ort\") VALUES (?, ?, ?, ?)"),
                    {1000 + i,
                        QString::number(260200000 + i),
                        QStringLiteral("Krankenhaus Nr. %1").arg(i),
                        QStringLiteral("Ort")});
            db.commitTrans();
            Server::beenden();
        }
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = ordner.path() + QStringLiteral("/server.sock");
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"),
            {QStringLiteral("--daten"), daten, QStringLiteral("--socket"), socket});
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
    }
    ~Aufbau()
    {
        krankenhaus.reset();
        session.reset();
        verbindung.reset();
        prozess.terminate();
        if (!prozess.waitForFinished(5000))
            prozess.kill();
    }
};

Aufbau& aufbau()
{
    static Aufbau a;
    return a;
}

void RecordSetLesenUeberSocket(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const Variant felder = SafeArray::of({Variant::missing(), Variant("Nummer"), Variant("IK"), Variant("Name")});
    for (auto _ : state) {
        const Variant zeilen
            = callMethod(a.krankenhaus, QStringLiteral("RecordSetLesen"), {felder, Variant("WHERE Nummer >= 1000")});
        if (zeilen.asArray().upperBound() != Zeilen)
            state.SkipWithError("falsche Zeilenzahl");
    }
}
BENCHMARK(RecordSetLesenUeberSocket)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The reference: the same query on the same file, read into values of the same subtypes.
void SqliteDirekt(benchmark::State& state)
{
    Aufbau& a = aufbau();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("referenz"));
        db.setDatabaseName(a.daten + QStringLiteral("/tessaro.sqlite"));
        db.open();
        for (auto _ : state) {
            QSqlQuery q(db);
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
            benchmark::DoNotOptimize(zeilen);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("referenz"));
}
BENCHMARK(SqliteDirekt)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
