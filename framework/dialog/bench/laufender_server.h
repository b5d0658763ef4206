// SPDX-License-Identifier: GPL-3.0-or-later
// For the benchmarks that time a dialog program's start: the stand-in as users have it, and the
// start of a program beside the benchmark.
#pragma once

#include "framework/dialog/bench/erstes_bild.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>

namespace dialogbench
{

/// The tessaro-server program on a demo installation, running before the first program starts
/// and through all its starts. `vorbereiten` adds to the demo database before the program
/// serves it (a message to show, say); `umfang` the demo's extent.
struct LaufenderServer
{
    QTemporaryDir ordner;
    QProcess prozess;
    QString kennwort;

    explicit LaufenderServer(const std::function<void(platform::server::Datenbank&)>& vorbereiten = {},
        platform::server::ServerOptionen::DemoUmfang umfang = platform::server::ServerOptionen::DemoUmfang::OhneFälle)
    {
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString daten = ordner.filePath(QStringLiteral("daten"));
        {
            // The demo installation, with few password rounds so that logging on stays cheap.
            platform::server::ServerOptionen o;
            o.datenOrdner = daten;
            o.kennwortRunden = 1000;
            o.demoUmfang = umfang;
            for (const auto& k : platform::server::Server::starten(o).demoKennwörter())
                if (k.benutzer == QLatin1String("ADMIN"))
                    kennwort = k.kennwort;
            if (vorbereiten)
                vorbereiten(platform::server::Server::instanz().db());
            platform::server::Server::beenden();
        }
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess.setProcessEnvironment(umgebung());
        // TESSARO_BENCH_SERVER: another build's tessaro-server, for runs by turns of two servers
        // under one dialog program, or a command with it ("valgrind --tool=callgrind …/tessaro-server").
        QStringList server = qEnvironmentVariable("TESSARO_BENCH_SERVER").split(u' ', Qt::SkipEmptyParts);
        if (server.isEmpty())
            server << QStringLiteral(TESSARO_BIN_DIR "/tessaro-server");
        prozess.start(server.takeFirst(), server << QStringLiteral("--daten") << daten);
        while (prozess.waitForReadyRead(10000))
            if (prozess.readAll().contains("bereit"))
                break;
    }
    ~LaufenderServer()
    {
        prozess.terminate();
        prozess.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(LaufenderServer)

    /// The environment of the server and the dialogs: the same private socket folder.
    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("TESSARO_RUNTIME_DIR"), ordner.path());
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner.path());
        return e;
    }
};

/// Starts a program beside this one and waits for its end, once per iteration.
inline void programmStarten(benchmark::State& state, const QString& programm, const QProcessEnvironment& umgebung)
{
    // Once a start fails, every later repetition fails too: measured repetitions beside failed ones
    // crash the benchmark library's statistics and leave the server stand-in running.
    static QSet<QString> gescheitert;
    if (gescheitert.contains(programm)) {
        state.SkipWithError("Das Programm ist nicht sauber gelaufen.");
        return;
    }
    const QString pfad = QCoreApplication::applicationDirPath() + u'/' + programm;
    // The CPU the program used (user and system), from the children this process has reaped:
    // the server stand-in runs on and is not counted. On a shared machine this moves far less
    // with the load than the wall time does.
    const auto kinderCpuMs = [] {
        rusage r {};
        ::getrusage(RUSAGE_CHILDREN, &r);
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
    };
    const double cpuVorher = kinderCpuMs();
    for (auto _ : state) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The moment of the start, for the program's timeline of its start.
        QProcessEnvironment mitStartzeit = umgebung;
        timespec jetzt {};
        ::clock_gettime(CLOCK_REALTIME, &jetzt);
        mitStartzeit.insert(QString::fromLatin1(StartZeitVariable),
            QString::number(qint64(jetzt.tv_sec) * 1000000000 + qint64(jetzt.tv_nsec)));
        p.setProcessEnvironment(mitStartzeit);
        // TESSARO_BENCH_STARTER: a command to start the program through, for a measurement of
        // the program alone ("perf record -o /tmp/eln.data", "valgrind --tool=callgrind").
        QStringList starter = qEnvironmentVariable("TESSARO_BENCH_STARTER").split(u' ', Qt::SkipEmptyParts);
        if (starter.isEmpty())
            p.start(pfad, {});
        else
            p.start(starter.takeFirst(), starter << pfad);
        const bool beendet = p.waitForFinished(60000);
        if (!beendet || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            // Said on the error channel: the benchmark's table shows only the repetitions' summary.
            const QString grund = !beendet               ? QStringLiteral("nach 60 s noch nicht beendet")
                : p.exitStatus() != QProcess::NormalExit ? QStringLiteral("abgestürzt")
                                                         : QStringLiteral("mit Code %1 beendet").arg(p.exitCode());
            std::fprintf(stderr,
                "%s: Start %lld %s.\n",
                qPrintable(programm),
                static_cast<long long>(state.iterations()),
                qPrintable(grund));
            if (!beendet)
                p.kill();
            state.SkipWithError("Das Programm ist nicht sauber gelaufen.");
            gescheitert.insert(programm);
            break;
        }
    }
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = (kinderCpuMs() - cpuVorher) / double(state.iterations());
}

} // namespace dialogbench
