// SPDX-License-Identifier: GPL-3.0-or-later
// The intake of a 10 MB interchange of about 20,000 segments through the session's Einlesen, in
// process: checked only, and checked and stored; beside splitting the same text into segments
// and elements with QString::split. Rates by the wall clock: the intake's reading runs on a
// thread of its own beside the request's.
//
// TESSARO_BENCH_PG="host=… port=… dbname=… user=…": the same run on PostgreSQL, in a database of
// its own beside that one ("tessaro_einlesen"), dropped and made anew by every run and dropped at
// its end, so that a second run finds the same empty database as the first.
#include "bench/server_im_prozess.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace platform::automation;
using namespace platform::server;

namespace
{

/// §301 messages of 21 segments each (header, function, name, 17 long free texts, trailer): 1,218
/// messages, 25,580 segments.
QString übertragung()
{
    const QString text = QString(468, QLatin1Char('x')).replace(0, 20, QStringLiteral("Freitext mit Ä?+ö?'ü "));
    QString t = QStringLiteral("UNB+UNOC:3+260100013+101000015+260101:1200+1'\r\n");
    int n = 0;
    while (t.size() < 10'000'000) {
        const QString ref = QString::number(++n);
        t += QStringLiteral("UNH+") + ref + QStringLiteral("+AUFN:13:000:00'\r\nFKT+10+01+260100013+101000015'\r\n")
            + QStringLiteral("NAD+Müller+Jürgen+M+19600101+Straße 1+12345+Ort'\r\n");
        for (int i = 0; i < 17; ++i)
            t += QStringLiteral("TXT+") + text + QStringLiteral("'\r\n");
        t += QStringLiteral("UNT+21+") + ref + QStringLiteral("'\r\n");
    }
    return t + QStringLiteral("UNZ+") + QString::number(n) + QStringLiteral("+1'\r\n");
}

/// The benchmark's own PostgreSQL database beside the one `basis` names.
const QString BenchDatenbank = QStringLiteral("tessaro_einlesen");

/// Runs `anweisungen` on the database `basis` names (outside a transaction); the first error's
/// text, or an empty one.
QString verwalten(const QString& basis, const QStringList& anweisungen)
{
    const Verbindung v = Verbindung::postgres(basis);
    QString fehler;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_verwalten"));
        v.postgresEinstellen(db);
        if (!db.open()) {
            fehler = db.lastError().text();
        } else {
            QSqlQuery q(db);
            for (const QString& a : anweisungen)
                if (fehler.isEmpty() && !q.exec(a))
                    fehler = q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_verwalten"));
    return fehler;
}

/// The connection text `basis` with the benchmark's own database.
QString eigeneVerbindung(const QString& basis)
{
    QStringList teile;
    for (const QString& t : basis.split(u' ', Qt::SkipEmptyParts))
        if (!t.startsWith(QLatin1String("dbname=")))
            teile << t;
    return (teile << QStringLiteral("dbname=") + BenchDatenbank).join(u' ');
}

struct Aufbau
{
    QTemporaryDir ordner;
    ObjectRef session;
    QString datei = übertragung();

    Aufbau()
    {
        ServerOptionen o;
        o.datenOrdner = ordner.path() + QStringLiteral("/daten");
        o.kennwortRunden = 1000;
        if (const QString pg = qEnvironmentVariable("TESSARO_BENCH_PG"); !pg.isEmpty()) {
            const QString fehler = verwalten(pg,
                {QStringLiteral("DROP DATABASE IF EXISTS ") + BenchDatenbank,
                    QStringLiteral("CREATE DATABASE ") + BenchDatenbank
                        + QStringLiteral(" TEMPLATE template0 ENCODING 'UTF8'")});
            if (!fehler.isEmpty())
                throw std::runtime_error(
                    "Die Datenbank " + BenchDatenbank.toStdString() + " ist nicht anzulegen: " + fehler.toStdString());
            o.verbindung = Verbindung::postgres(eigeneVerbindung(pg));
        }
        Server::starten(o);
        session = tessaro::bench::adminSitzung();
    }
};

std::unique_ptr<Aufbau> aufbauZeiger;

/// Set up in main() before the benchmarks run.
Aufbau& aufbau()
{
    return *aufbauZeiger;
}

/// The file transfer's run over the file: the first call with the data, then one call per message.
qint32 einlesen(const ObjectRef& session, const QString& datei, bool speichern)
{
    Variant inhalt(datei);
    Variant nummer(0);
    bool mehr = true;
    while (mehr) {
        Args a {Variant(false),
            Variant(speichern),
            inhalt,
            nummer,
            Variant(QStringLiteral("bench.edi")),
            Variant(QStringLiteral("301"))};
        for (size_t i = 2; i < 6; ++i)
            a.markByRef(i);
        const Variant antwort = invoke(session, QStringLiteral("Einlesen"), InvokeKind::Method, a);
        inhalt = Variant(QString());
        nummer = a.positional[3];
        mehr = toBoolean(antwort.asArray().at(0).asArray().at(1));
    }
    return toLong(nummer);
}

void EinlesenNurPrüfen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state)
        einlesen(a.session, a.datei, false);
    state.SetBytesProcessed(state.iterations() * a.datei.size());
}
BENCHMARK(EinlesenNurPrüfen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

/// The stored rate of the last run of EinlesenUndSpeichern, for the line that states the target.
double gespeicherteRate = 0;

void EinlesenUndSpeichern(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const auto beginn = std::chrono::steady_clock::now();
    for (auto _ : state)
        if (einlesen(a.session, a.datei, true) <= 0)
            state.SkipWithError("nicht gespeichert");
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - beginn;
    state.SetBytesProcessed(state.iterations() * a.datei.size());
    // What the target compares: the stored rate (2^20 characters a second, by the wall clock)
    // against 40 on SQLite, 20 on PostgreSQL.
    const double rate = double(state.iterations()) * double(a.datei.size()) / dauer.count() / double(1 << 20);
    const double ziel = qEnvironmentVariableIsEmpty("TESSARO_BENCH_PG") ? 40 : 20;
    gespeicherteRate = rate;
    state.counters["MB_s"] = rate;
    state.counters["ziel_MB_s"] = ziel;
    state.counters["vs_ziel"] = rate / ziel;
}
BENCHMARK(EinlesenUndSpeichern)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

/// The reference: the same text split into segments and their elements.
void TextZerlegen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        qsizetype elemente = 0;
        for (const QString& segment : a.datei.split(QLatin1Char('\'')))
            elemente += segment.trimmed().split(QLatin1Char('+')).size();
        benchmark::DoNotOptimize(elemente);
    }
    state.SetBytesProcessed(state.iterations() * a.datei.size());
}
BENCHMARK(TextZerlegen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString pg = qEnvironmentVariable("TESSARO_BENCH_PG");
    try {
        aufbauZeiger = std::make_unique<Aufbau>();
    } catch (const AutomationError& e) {
        std::fprintf(stderr, "bench_einlesen: Der Server ist nicht bereit: %s\n", qPrintable(e.description()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_einlesen: %s\n", e.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gespeicherteRate > 0)
        std::printf("a 10 MB interchange read in and stored on %s: %.1f MB/s (target: at least %d MB/s)\n",
            pg.isEmpty() ? "SQLite" : "PostgreSQL",
            gespeicherteRate,
            pg.isEmpty() ? 40 : 20);
    aufbauZeiger->session = ObjectRef();
    Server::beenden();
    aufbauZeiger.reset();
    if (!pg.isEmpty())
        if (const QString fehler = verwalten(pg, {QStringLiteral("DROP DATABASE IF EXISTS ") + BenchDatenbank});
            !fehler.isEmpty())
            std::fprintf(stderr, "bench_einlesen: %s\n", qPrintable(fehler));
    return 0;
}
