// SPDX-License-Identifier: GPL-3.0-or-later
// The tessaro-server program's memory per large request: requests of 1, 16 and 64 MiB over its
// Unix socket, an interchange read in and stored by the intake ("kalVORITesServer.Einlesen", the
// 64 MiB one handed over in parts) and a plain large text (the message of `ProtokollSchreiben`,
// of which the server keeps the first 4000 characters), on SQLite and, with TESSARO_TEST_PG set
// (scripts/start-test-postgres), on PostgreSQL. Prints the server's peak resident memory above
// its resting size as a multiple of the request, and what it holds a quiet second after them;
// also for a request of 8 million empty elements, which the server refuses while decoding it.
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ipc/connection.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using namespace platform::automation;
using namespace platform::server;

namespace
{

constexpr qsizetype MiB = 1024 * 1024;
constexpr double Ziel = 4.0;
constexpr double RuheZielMB = 20.0;
/// The parts of an interchange too large for one request, as the client library makes them.
constexpr qsizetype TeilZeichen = 8 * MiB;

/// A kilobyte figure of a process's /proc status ("VmHWM", "VmRSS").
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

/// Sets the process's peak back to what it holds now.
void spitzeZurücksetzen(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/clear_refs").arg(pid));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

/// A §301 interchange of small messages (4 segments each) of about `zeichen` characters.
QString übertragung(qsizetype zeichen)
{
    QString t = QStringLiteral("UNB+UNOC:3+260100013+101000015+260101:1200+1'\r\n");
    t.reserve(zeichen + 200);
    int n = 0;
    while (t.size() < zeichen - 40) {
        const QString ref = QString::number(++n);
        t += QStringLiteral("UNH+") + ref + QStringLiteral("+AUFN:13:000:00'\r\nFKT+10+01+260100013+101000015'\r\n")
            + QStringLiteral("NAD+Müller+Jürgen+M'\r\nUNT+4+") + ref + QStringLiteral("'\r\n");
    }
    t += QStringLiteral("UNZ+") + QString::number(n) + QStringLiteral("+1'\r\n");
    return t;
}

/// Runs statements on the PostgreSQL cluster's database named by `verbindung`.
bool pgVerwalten(const QString& verbindung, const QStringList& anweisungen)
{
    const Verbindung v = Verbindung::postgres(verbindung);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("verwaltung"));
        v.postgresEinstellen(db);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& a : anweisungen)
            ok = ok && q.exec(a);
        if (!ok)
            std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(q.lastError().text() + db.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("verwaltung"));
    return ok;
}

/// The program on a new demo installation, a session of ADMIN logged in over the socket.
struct Stellvertreter
{
    QTemporaryDir ordner;
    QString pg; ///< the PostgreSQL connection, empty for SQLite
    QString pgBasis;
    QProcess prozess;
    std::shared_ptr<platform::ipc::Connection> verbindung;
    ObjectRef session;
    ObjectRef einlesen;

    explicit Stellvertreter(const QString& postgresBasis)
        : pgBasis(postgresBasis)
    {
        const QString daten = ordner.path() + QStringLiteral("/daten");
        if (!pgBasis.isEmpty()) {
            const QString name = QStringLiteral("tessaro_speicher_%1").arg(QCoreApplication::applicationPid());
            pgVerwalten(pgBasis,
                {QStringLiteral("DROP DATABASE IF EXISTS ") + name,
                    QStringLiteral("CREATE DATABASE ") + name + QStringLiteral(" TEMPLATE template0 ENCODING 'UTF8'")});
            pg = pgBasis;
            pg.replace(QRegularExpression(QStringLiteral("dbname=\\S+")), QStringLiteral("dbname=") + name);
        }
        QString kennwort;
        {
            ServerOptionen o;
            o.datenOrdner = daten;
            o.kennwortRunden = 1000;
            if (!pg.isEmpty())
                o.verbindung = Verbindung::postgres(pg);
            Server& s = Server::starten(o);
            for (const DemoKennwort& k : s.demoKennwörter())
                if (k.benutzer == QLatin1String("ADMIN"))
                    kennwort = k.kennwort;
            Server::beenden();
        }
        QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = ordner.path() + QStringLiteral("/server.sock");
        QStringList argumente {QStringLiteral("--daten"), daten, QStringLiteral("--socket"), socket};
        if (!pg.isEmpty())
            argumente << QStringLiteral("--postgres") << pg;
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // TESSARO_BENCH_SERVER names another build's program, for measurements by turns.
        prozess.start(
            qEnvironmentVariable("TESSARO_BENCH_SERVER", QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")), argumente);
        while (prozess.waitForReadyRead(10000))
            if (prozess.readAll().contains("bereit"))
                break;
        verbindung = platform::ipc::Connection::connectLocal(socket);
        session = verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(
            session, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(kennwort), Variant("Benchmark")});
        einlesen = verbindung->createObject(QStringLiteral("kalVORITesServer.Einlesen"));
    }
    ~Stellvertreter()
    {
        einlesen.reset();
        session.reset();
        verbindung.reset();
        prozess.terminate();
        if (!prozess.waitForFinished(5000))
            prozess.kill();
        if (!pg.isEmpty()) {
            const QString name = Verbindung::postgres(pg).datenbank;
            pgVerwalten(pgBasis, {QStringLiteral("DROP DATABASE IF EXISTS ") + name});
        }
    }
    qint64 pid() const { return prozess.processId(); }

    /// The whole interchange read in and stored in one call; in parts when it is larger than a part.
    void übertragungEinlesen(const QString& t)
    {
        Variant text(t);
        if (t.size() > TeilZeichen) {
            for (qsizetype von = 0; von < t.size(); von += TeilZeichen)
                callMethod(einlesen, QStringLiteral("DateiTeilAnhängen"), {Variant(t.mid(von, TeilZeichen))});
            text = Variant(QString());
        }
        Args a {Variant("301"), Variant("101000015"), Variant(false), Variant(true), text, Variant(0)};
        a.markByRef(5);
        invoke(einlesen, QStringLiteral("Einlesen"), InvokeKind::Method, a);
        if (toLong(a.positional[5]) <= 0)
            throw AutomationError(-1, QStringLiteral("nicht gespeichert"), QStringLiteral("bench"));
    }

    void protokoll(const QString& meldung)
    {
        callMethod(session,
            QStringLiteral("ProtokollSchreiben"),
            {Variant("I"), Variant(1), Variant(0), Variant(0), Variant(""), Variant(meldung)});
    }
};

/// Each request once on one database; false when a target is missed.
bool messen(const char* datenbank, const QString& pgBasis)
{
    Stellvertreter s(pgBasis);
    // The resting size is that of a server in use: the catalogue and the statements loaded, the
    // connection's page cache filled to its usual size, the threads' heaps made, by one request
    // of each kind first (measured cold, the first 1 MiB request costs about 4.5 times itself).
    s.übertragungEinlesen(übertragung(MiB / 2));
    s.protokoll(QString(MiB / 2, QLatin1Char('x')));
    QThread::msleep(1000);
    const qint64 ruhe = speicher(s.pid(), "VmRSS:");
    bool erfüllt = true;
    for (const qsizetype mib : {1, 16, 64}) {
        const qsizetype bytes = mib * MiB;
        for (const bool austausch : {true, false}) {
            // A plain value fills a frame of its size but for the call's few other bytes.
            const QString inhalt
                = austausch ? übertragung(bytes / 2) : QString(bytes / 2 - (mib == 64 ? 512 : 0), QLatin1Char('x'));
            spitzeZurücksetzen(s.pid());
            try {
                if (austausch)
                    s.übertragungEinlesen(inhalt);
                else
                    s.protokoll(inhalt);
            } catch (const AutomationError& e) {
                std::printf("%s %lld MiB (%s): %s\n",
                    austausch ? "Einlesen" : "ProtokollSchreiben",
                    qlonglong(mib),
                    datenbank,
                    qPrintable(e.description()));
                erfüllt = false;
                continue;
            }
            const qint64 spitze = speicher(s.pid(), "VmHWM:");
            const double faktor = double(spitze - ruhe) * 1024.0 / double(bytes);
            erfüllt = erfüllt && faktor <= Ziel;
            std::printf("%s of %lld MiB (%s), the server's peak over its resting size / the request: %.2f (%.1f MB vs "
                        "%.1f MB; target: at most %g)\n",
                austausch ? "Einlesen of an interchange" : "ProtokollSchreiben of a plain text",
                qlonglong(mib),
                datenbank,
                faktor,
                double(spitze - ruhe) * 1024.0 / 1e6,
                double(bytes) / 1e6,
                Ziel);
            std::fflush(stdout);
        }
    }
    {
        // A request of any shape: 16 MiB of eight million empty elements, which the server refuses
        // while decoding, before their values take 25 times the request.
        const SafeArray leere(0, qint32(8 * MiB) - 1);
        spitzeZurücksetzen(s.pid());
        // Against what the server holds right before it (the large requests before leave some).
        const qint64 davor = speicher(s.pid(), "VmRSS:");
        QString antwort = QStringLiteral("angenommen");
        try {
            callMethod(s.session, QStringLiteral("SessionAktuell"), {Variant(leere)});
        } catch (const AutomationError& e) {
            antwort = e.description().left(40);
        }
        const qint64 spitze = speicher(s.pid(), "VmHWM:");
        const double faktor = double(spitze - davor) * 1024.0 / double(16 * MiB);
        erfüllt = erfüllt && faktor <= Ziel;
        std::printf("An array of 8 million empty elements, 16 MiB (%s): %s; the server's peak over what it held "
                    "before / the request: %.2f (target: at most %g)\n",
            datenbank,
            qPrintable(antwort),
            faktor,
            Ziel);
        std::fflush(stdout);
    }
    QThread::msleep(1000);
    const qint64 danach = speicher(s.pid(), "VmRSS:");
    const double über = double(danach - ruhe) * 1024.0 / 1e6;
    erfüllt = erfüllt && über <= RuheZielMB;
    std::printf("Resident a quiet second after the requests (%s) above the resting size: %.1f MB (%.1f MB vs %.1f "
                "MB; target: at most %g MB)\n",
        datenbank,
        über,
        double(danach) * 1024.0 / 1e6,
        double(ruhe) * 1024.0 / 1e6,
        RuheZielMB);
    std::fflush(stdout);
    return erfüllt;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool erfüllt = messen("SQLite", QString());
    const QString pg = qEnvironmentVariable("TESSARO_TEST_PG");
    if (pg.isEmpty())
        std::printf("PostgreSQL: not measured (TESSARO_TEST_PG is not set; scripts/start-test-postgres)\n");
    else
        erfüllt = messen("PostgreSQL", pg) && erfüllt;
    std::printf("%s\n", erfüllt ? "All targets met." : "Targets missed.");
    return 0;
}
