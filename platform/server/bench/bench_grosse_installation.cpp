// SPDX-License-Identifier: GPL-3.0-or-later
// The same work on a large installation (tessaro-server --demo-nachrichten, 1,000,000 messages
// unless given) and on a small one (10,000), both in one run, over the program's Unix socket:
// a case with 200 messages opened as the case dialog opens it, the dispatch log's search by
// period and procedure to its first page and by admission number, the message list of a case,
// a page of `ÜbersichtsListe` and of `RecordSetLesen`, a condition over a segment table, the
// intake of a 10 MB interchange, 32 clients of mixed calls, and the server's memory at rest and
// under the 32 clients. Each figure is the median of several runs (TESSARO_BENCH_WIEDERHOLUNGEN,
// seven unless given), the two installations served at once and measured by turns; the ratios
// are the large installation's to the small one's. TESSARO_BENCH_NUR="case" measures only the
// work whose name begins so ("32 clients" the clients alone).
//
//   bench_grosse_installation [--klein N] [--gross N] [--ordner DIR] [--neu]
//
// The installations are made in DIR (TESSARO_BENCH_ORDNER, else a folder in the temporary
// folder) and kept there for the next run (a PostgreSQL one for the server it was made on);
// --neu makes them again. TESSARO_BENCH_PG="host=… port=… dbname=… user=…": the installations
// in PostgreSQL databases of their own beside that one ("tessaro_gross_<N>"), made with it.
//
// Run with --client it is one of the 32 clients (used by the run itself).
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace platform::automation;

namespace
{

// A client round starts 32 processes with 200 timed passes apiece, so its rate counts 32 * 200 =
// 6400 passes. Seite is both the size of an overview page and the least number of hits the period
// search must find.
constexpr int Clients = 32;
constexpr int ClientAufrufe = 200;
constexpr int Seite = 100;

// The number of measured runs per work, without the warm-up. Unset, not a number, zero or negative
// all give 7; the intake does not use this setting.
int wiederholungen()
{
    bool zahl = false;
    // `zahl` separates a variable that could not be read as a number from one that holds a number;
    // the call returns 0 for the former.
    const int n = qEnvironmentVariableIntValue("TESSARO_BENCH_WIEDERHOLUNGEN", &zahl);
    return zahl && n > 0 ? n : 7;
}

// Takes the values by copy, as it sorts them. {3, 1, 2} gives 2; {4, 1, 3, 2} has `mitte` 2 and
// gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> werte)
{
    // Empty input is a regular case: with the client rounds deselected, messen() passes empty
    // vectors and gets 0.
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

// The process's resident memory in KiB, from its status file under /proc; 0 when that file cannot
// be opened or has no such line, for example because the process has ended.
qint64 rssKiB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS:\t  20480 kB" loses its six-character label, then the tab and blanks,
    // and the first word left is 20480.
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Gets a server object through the logged-in session's CreateObject, not from the connection
// directly as the session itself is made. The reference returned must be released before the
// session and the connection, as beenden() does.
ObjectRef erzeugen(const ObjectRef& session, const QString& klasse)
{
    Args args {Variant(klasse), Variant(false), Variant(false)};
    // Index 2, counted from zero, is the third argument; it goes by reference.
    args.markByRef(2);
    return objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
}

// A day's first or last second as an ODBC timestamp literal: the first day of 1900 with `ende`
// false gives {ts '1900-01-01 00:00:00'}. A start and an end literal in one BETWEEN take in both
// days whole.
QString zeitstempel(const QDate& d, bool ende)
{
    return QStringLiteral("{ts '") + d.toString(QStringLiteral("yyyy-MM-dd"))
        + (ende ? QStringLiteral(" 23:59:59'}") : QStringLiteral(" 00:00:00'}"));
}

// The field list for RecordSetLesen. The names decide the places in the rows that come back:
// callers read the first name at element 1 of a row and the second at element 2.
Variant felder(std::initializer_list<const char*> namen)
{
    // The null fills the first place, so the names begin at the second. Without it each name would
    // move one place forward.
    std::vector<Variant> v {Variant::null()};
    for (const char* n : namen)
        v.emplace_back(QString::fromUtf8(n));
    return SafeArray::of(std::move(v));
}

// One column of an overview as a pair of table and field. The names are decoded as UTF-8 because
// some hold umlauts, such as "Empfänger".
Variant spalte(const char* tabelle, const char* feld)
{
    return SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))});
}

/// The 13 columns of a message list page.
Variant spalten()
{
    // Eight of the columns belong to Nachricht, the other five to three segment tables, so a page
    // needs more than the message table.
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

// The message numbers of a RecordSetLesen answer, in the order of its rows. It reads element 1 of
// a row, so the query must name Nummer as its first field. An answer that is not an array counts
// as no hits.
std::vector<qint32> nummernAus(const Variant& zeilen)
{
    std::vector<qint32> n;
    if (!zeilen.isArray())
        return n;
    const SafeArray& a = zeilen.asArray();
    // Rows are read from index 1 on, even when the array has a row 0; a lower bound above 1 is
    // respected.
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        n.push_back(toLong(a.at(i).asArray().at(1)));
    return n;
}

// The first `höchstens` numbers as an array counted from 1: of 250 numbers and a limit of 100 it
// takes the first 100, of 30 all 30. After a search ordered by descending Nummer these are the
// newest.
Variant auswahl(const std::vector<qint32>& nummern, size_t höchstens)
{
    const size_t n = std::min(höchstens, nummern.size());
    SafeArray a(1, qint32(n));
    for (size_t i = 0; i < n; ++i)
        a(qint32(i + 1)) = Variant(int(nummern[i]));
    return a;
}

/// A §301 interchange of about 10 MB: 21 segments a message, hospital 1 to insurer 1.
QString übertragung()
{
    // In EDIFACT a question mark releases the character behind it, so the "+" and the apostrophe
    // in this text are data: they neither start a new element nor end the segment.
    const QString text = QString(468, QLatin1Char('x')).replace(0, 20, QStringLiteral("Freitext mit Ä?+ö?'ü "));
    QString t = QStringLiteral("UNB+UNOC:3+260100013+101000015+260101:1200+1'\r\n");
    int n = 0;
    // The size is checked before a message is added, so the text ends a little above ten million
    // characters, with its last message whole. The count is of characters, not of bytes.
    while (t.size() < 10'000'000) {
        const QString ref = QString::number(++n);
        // The same reference opens the message in UNH and closes it in UNT; the two must agree.
        t += QStringLiteral("UNH+") + ref + QStringLiteral("+AUFN:13:000:00'\r\nFKT+10+01+260100013+101000015'\r\n")
            + QStringLiteral("NAD+Müller+Jürgen+M+19600101+Straße 1+12345+Ort'\r\n");
        // With UNH, FKT, NAD and UNT the 17 texts make the 21 segments that the UNT below states.
        // Another number of texts needs another number there.
        for (int i = 0; i < 17; ++i)
            t += QStringLiteral("TXT+") + text + QStringLiteral("'\r\n");
        t += QStringLiteral("UNT+21+") + ref + QStringLiteral("'\r\n");
    }
    // The trailer repeats the number of messages and the interchange reference 1 of the UNB
    // segment.
    return t + QStringLiteral("UNZ+") + QString::number(n) + QStringLiteral("+1'\r\n");
}

/// The dispatch log's procedures.
constexpr const char* Verfahren = "NachrichtenTypVariante IN (1, 2, 3, 7, 10, 11)";

/// The dispatch log's search by period and procedure, from `von` up to yesterday: the intake
/// measured below stores its messages of today.
QString zeitraumBedingung(const QDate& von)
{
    // Leaves out the ORDER BY, which callers append when they need one. Both ends count: with
    // `von` five days ago the condition covers five whole days, from that day's 00:00:00 to
    // yesterday's 23:59:59.
    return QStringLiteral("WHERE ") + QLatin1String(Verfahren)
        + QStringLiteral(" AND (Herkunft = 'KH') AND (NachrichtStatus <> 'S') AND (NachrichtDatum BETWEEN ")
        + zeitstempel(von, false) + QStringLiteral(" AND ") + zeitstempel(QDate::currentDate().addDays(-1), true)
        + QLatin1Char(')');
}

/// One installation: made once in its folder (and database), served by a tessaro-server of its own.
struct Installation
{
    // The number of messages asked for when the installation is made. Works and clients also
    // derive the message numbers they read from it, so it must fit the data in the folder.
    qint64 nachrichten = 0;
    // Holds the server's data, the password file, the socket and the mark "fertig"; anlegen()
    // deletes it whole when it makes the installation again.
    QString ordner;
    QString pg; ///< the PostgreSQL connection text, empty for SQLite
    QString socket;
    // The password of ADMIN, read by starten() and handed on to the client processes.
    QString kennwort;
    QProcess prozess;
    // The session and the objects below are reached through this connection, so beenden() drops it
    // after them.
    std::shared_ptr<platform::ipc::Connection> verbindung;
    ObjectRef session;
    ObjectRef nachricht;
    ObjectRef fallKH;
    ObjectRef fallKK;
    ObjectRef zuordnung;
    // The server's resident memory right after login and the making of the four objects, before
    // the first query.
    qint64 ruheKiB = 0;
    // The Nummer of the case G0000001, whose messages the case dialog's work opens; 0 until
    // starten() has found it.
    qint32 langerFall = 0;
    // The Nummer of the latest case admitted more than a year ago; 0 when there is none, which
    // makes starten() fail.
    qint32 kurzerFall = 0;
    QString kurzerFallNr;
    // Derived from kurzerFallNr by replacing its first letter and appending a zero: G0000123 gives
    // R00001230.
    QString rechnungsNr;
    // The large installation keeps this value; zeitraumAngleichen() moves the small one's.
    QDate zeitraumVon = QDate::currentDate().addDays(-8); ///< the first day of the period searched

    // Shared by the run that makes the data and the run that serves it, so that both use the same
    // folder, socket and database.
    QStringList argumente() const
    {
        QStringList a {QStringLiteral("--daten"), ordner, QStringLiteral("--socket"), socket};
        if (!pg.isEmpty())
            a << QStringLiteral("--postgres") << pg;
        return a;
    }

    // Keeps an installation whose mark fits; otherwise empties the folder and the database, lets a
    // server generate the messages, stops it and writes the mark last. A run broken off in between
    // leaves no mark, so the next one starts over. False when the database, the server or the mark
    // fails.
    bool anlegen(bool neu)
    {
        const QString fertig = ordner + QStringLiteral("/fertig");
        if (!neu && fertigFürDiesenServer(fertig))
            return true;
        // This removes the old mark too, before any new data exists.
        QDir(ordner).removeRecursively();
        QDir().mkpath(ordner);
        // The folder is open to its owner alone, as the password file and the socket lie in it.
        QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!pg.isEmpty() && !pgNeu())
            return false;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"),
            argumente() << QStringLiteral("--demo-art") << QStringLiteral("KH") << QStringLiteral("--demo-nachrichten")
                        << QString::number(nachrichten));
        QByteArray ausgabe;
        // A second without output just leads to another round, since generating many messages can
        // take long. The loop ends at the ready word or when the process ends. The output is
        // collected because the word may arrive split over two reads.
        while (!ausgabe.contains("bereit") && p.state() != QProcess::NotRunning)
            if (p.waitForReadyRead(1000))
                ausgabe += p.readAllStandardOutput();
        // The server is asked to end and given a minute, so that it can close its data before the
        // measured server opens it.
        p.terminate();
        p.waitForFinished(60000);
        // Reached without the word when the server ended early; no mark is written then.
        if (!ausgabe.contains("bereit"))
            return false;
        QFile f(fertig);
        // The mark counts as written only at its full length. For SQLite that length is 0, and the
        // empty file itself is the mark.
        return f.open(QIODevice::WriteOnly) && f.write(serverMerkmal()) == serverMerkmal().size();
    }

    /// What the mark of a finished installation holds: for PostgreSQL a hash of the connection
    /// text (its database lives in that server, and a password must not be written down), for
    /// SQLite nothing, as the folder holds the data.
    QByteArray serverMerkmal() const
    {
        // The hash covers the whole connection text, so another host, port, user or database name
        // makes the mark differ.
        return pg.isEmpty() ? QByteArray() : QCryptographicHash::hash(pg.toUtf8(), QCryptographicHash::Sha256).toHex();
    }

    /// Whether the installation was finished for the server it runs on now: a PostgreSQL
    /// installation made on another server (a test cluster started anew) is made again.
    bool fertigFürDiesenServer(const QString& fertig) const
    {
        // The file must open as well as match: SQLite's mark is empty, so without the first test a
        // missing file would look like a finished installation.
        QFile f(fertig);
        return f.open(QIODevice::ReadOnly) && f.readAll() == serverMerkmal();
    }

    /// The installation's own PostgreSQL database, dropped and made anew.
    bool pgNeu()
    {
        // Connects to the database named in the environment, not to the one in `pg`: PostgreSQL
        // cannot drop the database a connection is using, and on a first run the other does not
        // exist yet.
        const QString basis = qEnvironmentVariable("TESSARO_BENCH_PG");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("anlegen"));
        QStringList optionen;
        for (const QString& teil : basis.split(u' ', Qt::SkipEmptyParts)) {
            // The value is all that follows the first "=", so a value may itself contain one:
            // "x=a=b" gives the name x and the value a=b.
            const QString name = teil.section(u'=', 0, 0), wert = teil.section(u'=', 1);
            if (name == QLatin1String("host"))
                db.setHostName(wert);
            else if (name == QLatin1String("port"))
                db.setPort(wert.toInt());
            else if (name == QLatin1String("dbname"))
                db.setDatabaseName(wert);
            else if (name == QLatin1String("user"))
                db.setUserName(wert);
            else if (name == QLatin1String("password"))
                db.setPassword(wert);
        }
        bool ok = db.open();
        // The name must be the one main() puts into `pg`; otherwise the server would be pointed at
        // another database than the one made here.
        const QString name = QStringLiteral("tessaro_gross_%1").arg(nachrichten);
        if (ok) {
            QSqlQuery q(db);
            // The result of the drop is not looked at: if the old database stays, the CREATE below
            // fails and its message is printed.
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
            ok = q.exec(QStringLiteral("CREATE DATABASE ") + name);
            if (!ok)
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        }
        db.close();
        // Qt wants no handle or query of a connection left when it is removed. The query ended
        // with its block, and this assignment lets go of the handle.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("anlegen"));
        return ok;
    }

    // Serves the finished installation and prepares what the works need: password, process,
    // connection, login, objects, memory at rest and the two cases, in this order. False when the
    // server does not report ready or one of the cases is missing; the caller then calls
    // beenden().
    bool starten()
    {
        // Expects a line "ADMIN: " followed by the password; the seven characters before it are
        // cut off.
        QFile datei(ordner + QStringLiteral("/demo-kennwoerter.txt"));
        if (datei.open(QIODevice::ReadOnly))
            for (const QByteArray& zeile : datei.readAll().split('\n'))
                if (zeile.startsWith("ADMIN: "))
                    kennwort = QString::fromUtf8(zeile.mid(7)).trimmed();
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"), argumente());
        QByteArray ausgabe;
        // Waits up to ten minutes for each piece of output; the wait also fails when the process
        // ends.
        while (!ausgabe.contains("bereit") && prozess.waitForReadyRead(600000))
            ausgabe += prozess.readAllStandardOutput();
        if (!ausgabe.contains("bereit"))
            return false;
        // The connection is made after the ready word, when the server takes requests.
        verbindung = platform::ipc::Connection::connectLocal(socket);
        session = verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(session,
            QStringLiteral("SessionAnmelden"),
            {Variant(QStringLiteral("ADMIN")), Variant(kennwort), Variant(QStringLiteral("Benchmark"))});
        nachricht = erzeugen(session, QStringLiteral("Nachricht"));
        fallKH = erzeugen(session, QStringLiteral("FallKH"));
        fallKK = erzeugen(session, QStringLiteral("FallKK"));
        zuordnung = erzeugen(session, QStringLiteral("NachrichtenZuordnung"));
        // Taken before the queries below, so that what they load does not count as memory at rest.
        ruheKiB = rssKiB(prozess.processId());
        // The cases the work opens: the long-running one and one of a year ago.
        langerFall = toLong(callMethod(
            fallKH, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant("WHERE FallNrKH = 'G0000001'")}));
        // Sorted by the latest admission first, with Nummer deciding between equal dates, so the
        // same data on the same day gives the same case. Just the first row is used.
        const Variant kurz = callMethod(fallKH,
            QStringLiteral("RecordSetLesen"),
            {felder({"Nummer", "FallNrKH"}),
                Variant(QStringLiteral("WHERE Aufnahmedatum < ") + zeitstempel(QDate::currentDate().addYears(-1), false)
                    + QStringLiteral(
                        " AND FallNrKH LIKE 'G%' AND FallNrKH <> 'G0000001' ORDER BY Aufnahmedatum DESC, Nummer"))});
        // The row's elements follow the field list: 1 is Nummer, 2 is FallNrKH.
        if (kurz.isArray() && kurz.asArray().upperBound() >= 1) {
            kurzerFall = toLong(kurz.asArray().at(1).asArray().at(1));
            kurzerFallNr = kurz.asArray().at(1).asArray().at(2).asString();
        }
        // The case's invoice, as the generator numbers it.
        rechnungsNr = QStringLiteral("R") + kurzerFallNr.mid(1) + QStringLiteral("0");
        // Without both cases the works would time searches that find nothing.
        return langerFall > 0 && kurzerFall > 0;
    }

    // Also called for an installation that was not started, as messen() ends both when one fails;
    // there is then nothing to release or stop.
    void beenden()
    {
        // The objects go first, then the session, then the connection, and the process last, so
        // that each release can still reach the server.
        zuordnung.reset();
        fallKK.reset();
        fallKH.reset();
        nachricht.reset();
        session.reset();
        verbindung.reset();
        prozess.terminate();
        // Thirty seconds to end in order, then the process is killed.
        if (!prozess.waitForFinished(30000))
            prozess.kill();
    }
};

/// The work measured, each as one function of an installation.
struct Arbeit
{
    // The label printed, the key in Ergebnis::ms and what TESSARO_BENCH_NUR is matched against. A
    // name that begins with "intake" also gets a fixed number of runs and a line of its own in the
    // output.
    const char* name;
    // The highest ratio of the large installation's time to the small one's; for the intake it is
    // the lowest ratio of the throughputs.
    double ziel;
    // One whole run, timed from outside. It may throw AutomationError when the answer is not what
    // the work expects, which ends the measurement instead of timing an empty search.
    std::function<void(Installation&)> lauf;
};

// The functions hold copies of `verfahren` and `datei`, so the list may outlive both. The intake
// stands last because it adds messages to the installation.
std::vector<Arbeit> arbeiten(const QString& datei)
{
    const QString verfahren = QLatin1String(Verfahren);
    return {
        {"case with 200 messages opened (case, insurer cases, its messages, their overview, files)",
            1.5,
            [](Installation& i) {
                // Follows the dialog's steps one after another; the numbers found by the third
                // call are the input of the last two.
                const QString fall = QString::number(i.langerFall);
                callMethod(i.fallKH,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer", "FallNrKH", "Name", "Vorname", "Geburtsdatum", "Aufnahmedatum", "IKKK"}),
                        Variant(QStringLiteral("WHERE Nummer = ") + fall)});
                callMethod(i.fallKK,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer", "IKKK", "FallNrKK", "KrankenversichertenNr"}),
                        Variant(QStringLiteral("WHERE FallNr = ") + fall + QStringLiteral(" ORDER BY Nummer"))});
                const std::vector<qint32> n = nummernAus(callMethod(i.nachricht,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer"}),
                        Variant(QStringLiteral("WHERE FallNr = ") + fall
                            + QStringLiteral(" AND NachrichtStatus <> 'L' ORDER BY Nummer DESC"))}));
                // The case's 200 messages less its deleted ones, which the stand-in does not list.
                if (n.size() < 150 || n.size() > 200)
                    throw AutomationError(-1, QStringLiteral("Der Fall hat %1 Nachrichten.").arg(n.size()));
                // The overview is asked for all messages of the case at once, not for one page.
                callMethod(i.nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(n, n.size()), spalten()});
                QStringList liste;
                for (qint32 x : n)
                    liste << QString::number(x);
                // The numbers go into the condition as text, so its length grows with the number
                // of messages.
                callMethod(i.zuordnung,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nachricht", "DateiNr"}),
                        Variant(QStringLiteral("WHERE Nachricht IN (") + liste.join(u',') + QStringLiteral(")"))});
            }},
        {"dispatch log: search by period (the 7 days before today on the large one) and procedure, to its first page",
            2,
            [](Installation& i) {
                // The search returns the numbers of the whole period; the page is cut from them
                // afterwards. The time thus depends on how many messages the period holds, which
                // is why zeitraumAngleichen() evens this out.
                const std::vector<qint32> n = nummernAus(callMethod(i.nachricht,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer"}),
                        Variant(zeitraumBedingung(i.zeitraumVon) + QStringLiteral(" ORDER BY Nummer DESC"))}));
                // With fewer hits than a page the overview below would have less to do than on the
                // other installation.
                if (n.size() < size_t(Seite))
                    throw AutomationError(-1, QStringLiteral("Der Zeitraum hält %1 Nachrichten.").arg(n.size()));
                callMethod(i.nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(n, Seite), spalten()});
            }},
        {"dispatch log: search by admission number",
            1.5,
            [verfahren](Installation& i) {
                // The condition ties the case to the message inside the EXISTS, so the search goes
                // from an admission number over FallKH to the messages.
                const std::vector<qint32> n = nummernAus(callMethod(i.nachricht,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer"}),
                        Variant(QStringLiteral("WHERE ") + verfahren
                            + QStringLiteral(" AND EXISTS (SELECT * FROM FallKH FKH WHERE FKH.FallNrKH IN ('")
                            + i.kurzerFallNr
                            + QStringLiteral("') AND FKH.Nummer = Nachricht.FallNr) ORDER BY Nummer DESC"))}));
                // No hit would leave the overview nothing to load, and the time would say little.
                if (n.empty())
                    throw AutomationError(-1, QStringLiteral("Keine Nachricht zur Aufnahmenummer."));
                callMethod(i.nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(n, Seite), spalten()});
            }},
        {"message list of a case",
            1.5,
            [](Installation& i) {
                callMethod(i.nachricht,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer",
                         "NachrichtenKennung",
                         "NachrichtStatus",
                         "NachrichtDatum",
                         "Herkunft",
                         "Empfänger"}),
                        Variant(QStringLiteral("WHERE FallNr = %1 ORDER BY Nummer").arg(i.kurzerFall))});
            }},
        {"ÜbersichtsListe page (100 messages of a year ago, 13 columns)",
            2,
            [](Installation& i) {
                // The page begins at nine tenths of the numbers: 900,000 to 900,099 with a million
                // messages, 9,000 to 9,099 with ten thousand. Both installations thus load a
                // hundred successive numbers.
                std::vector<qint32> n;
                for (qint32 k = 0; k < Seite; ++k)
                    n.push_back(qint32(i.nachrichten * 9 / 10) + k);
                callMethod(i.nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(n, n.size()), spalten()});
            }},
        {"RecordSetLesen page (100 messages of a year ago, 6 fields)",
            2,
            [](Installation& i) {
                // The same hundred numbers as the page above, here as a range. BETWEEN includes
                // both ends, hence the - 1.
                const qint64 von = i.nachrichten * 9 / 10;
                callMethod(i.nachricht,
                    QStringLiteral("RecordSetLesen"),
                    {felder(
                         {"Nummer", "NachrichtenKennung", "NachrichtStatus", "NachrichtDatum", "Herkunft", "FallNr"}),
                        Variant(QStringLiteral("WHERE Nummer BETWEEN %1 AND %2 ORDER BY Nummer")
                                    .arg(von)
                                    .arg(von + Seite - 1))});
            }},
        {"segment-table condition (EXISTS over SegmentRechnung: an invoice by its number)",
            2,
            [](Installation& i) {
                // Searches for the invoice that starten() derived from the short case, through a
                // table that hangs on the message.
                const std::vector<qint32> n = nummernAus(callMethod(i.nachricht,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer"}),
                        Variant(QStringLiteral("WHERE NachrichtenTypVariante IN (7, 11) AND EXISTS (SELECT * FROM "
                                               "SegmentRechnung R WHERE "
                                               "R.Nachricht = Nachricht.Nummer AND R.RechnungsNr = '")
                            + i.rechnungsNr + QStringLiteral("') ORDER BY Nummer DESC"))}));
                // No hit means that the derived invoice number does not occur in the data.
                if (n.empty())
                    throw AutomationError(-1, QStringLiteral("Keine Rechnung ") + i.rechnungsNr);
            }},
        {"intake of a 10 MB interchange (checked and stored)",
            0.8,
            [datei](Installation& i) {
                // The first call hands over the text, the following ones an empty text and the
                // number from the call before. The answer's flag says whether another call is due.
                Variant inhalt(datei);
                Variant nummer(0);
                bool mehr = true;
                while (mehr) {
                    Args a {Variant(false),
                        Variant(true),
                        inhalt,
                        nummer,
                        Variant(QStringLiteral("bench.edi")),
                        Variant(QStringLiteral("301"))};
                    // The text, the number, the file name and the format at places 2 to 5 go by
                    // reference; the loop needs the number back.
                    for (size_t k = 2; k < 6; ++k)
                        a.markByRef(k);
                    const Variant antwort = invoke(i.session, QStringLiteral("Einlesen"), InvokeKind::Method, a);
                    // From the second call on the text is empty, so the ten megabytes cross the
                    // socket once.
                    inhalt = Variant(QString());
                    // Carries the number the server wrote back into the next call; after the loop
                    // it shows whether the file was stored.
                    nummer = a.positional[3];
                    mehr = toBoolean(antwort.asArray().at(0).asArray().at(1));
                }
                if (toLong(nummer) <= 0)
                    throw AutomationError(-1, QStringLiteral("Die Datei wurde nicht gespeichert."));
            }},
    };
}

/// 32 clients of mixed calls: per call by turns a case's message list, a message's header
/// fields, a page of the overview, a number search and a write of a record of their own.
struct Last
{
    // All clients' passes over the time from the first client's start to the last one's end.
    double aufrufeProSekunde = 0;
    // The highest of the samples taken about every 20 ms; a shorter peak between two samples can
    // be missed.
    qint64 spitzeKiB = 0;
    // False when a client did not get ready or ended with an error; messen() then discards the
    // figures and stops.
    bool ok = true;
};

// One round of load: starts this program again as 32 clients, waits until they are logged in, lets
// them go together and gathers their figures while sampling the server's memory. The two-step
// start keeps process start and login out of the rate.
Last last(Installation& inst)
{
    std::vector<std::unique_ptr<QProcess>> clients;
    for (int c = 0; c < Clients; ++c) {
        auto p = std::make_unique<QProcess>();
        // The order behind --client is the order in which client() reads them: socket, password,
        // number of messages, client number.
        p->start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--client"),
                inst.socket,
                inst.kennwort,
                QString::number(inst.nachrichten),
                QString::number(c)});
        clients.push_back(std::move(p));
    }
    Last e;
    std::vector<QByteArray> aus(clients.size());
    // The clients can be awaited one by one, since a client that is ready stays blocked on its
    // input until the word below.
    for (size_t c = 0; c < clients.size(); ++c) {
        while (!aus[c].contains("bereit\n") && clients[c]->state() != QProcess::NotRunning
            && clients[c]->waitForReadyRead(60000))
            aus[c] += clients[c]->readAllStandardOutput();
        e.ok = e.ok && aus[c].contains("bereit\n");
    }
    // Sent after the wait for all of them, so that the clients run at the same time and not in the
    // order of their start.
    for (auto& p : clients) {
        p->write("los\n");
        p->waitForBytesWritten(10000);
    }
    // Starting from the two extremes, the first client's figures replace both values.
    qint64 beginn = std::numeric_limits<qint64>::max(), ende = 0, aufrufe = 0;
    for (size_t c = 0; c < clients.size(); ++c) {
        QProcess& p = *clients[c];
        // Waiting in steps of 20 ms leaves room for a memory sample in between. While one client
        // is awaited the others go on, and their output is kept until their turn.
        while (p.state() != QProcess::NotRunning) {
            e.spitzeKiB = std::max(e.spitzeKiB, rssKiB(inst.prozess.processId()));
            p.waitForFinished(20);
        }
        aus[c] += p.readAllStandardOutput();
        const QList<QByteArray> zeilen = aus[c].trimmed().split('\n');
        // A complete client has written two lines, the ready word and its figures. Otherwise its
        // error text is passed on and its figures are left out.
        if (p.exitCode() != 0 || zeilen.size() < 2) {
            std::fprintf(stderr, "%s", p.readAllStandardError().constData());
            e.ok = false;
            continue;
        }
        // The last line reads "start end passes", the times in microseconds.
        const QList<QByteArray> z = zeilen.last().split(' ');
        beginn = std::min(beginn, z.value(0).toLongLong());
        ende = std::max(ende, z.value(1).toLongLong());
        aufrufe += z.value(2).toLongLong();
    }
    e.spitzeKiB = std::max(e.spitzeKiB, rssKiB(inst.prozess.processId()));
    // 6400 passes between a start and an end 2,000,000 microseconds apart give 6400 * 1e6 / 2e6 =
    // 3200 a second. If no client delivered figures the rate stays 0.
    if (ende > beginn)
        e.aufrufeProSekunde = double(aufrufe) * 1e6 / double(ende - beginn);
    return e;
}

// The system clock, because last() compares times from different processes and they need a common
// starting point; a steady clock promises none.
qint64 jetztUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The body of a client process: logs in, makes a record of its own, reports ready, waits for a
// line and then runs its passes. Standard output carries just the two lines that last() reads;
// errors go to standard error with exit code 1.
int client(const QStringList& a)
{
    const QString socket = a.value(0), kennwort = a.value(1);
    const qint64 nachrichten = a.value(2).toLongLong();
    const int nr = a.value(3).toInt();
    QTextStream aus(stdout);
    try {
        auto verbindung = platform::ipc::Connection::connectLocal(socket);
        ObjectRef session = verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(session, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(kennwort), Variant("Last")});
        const ObjectRef nachricht = erzeugen(session, QStringLiteral("Nachricht"));
        const ObjectRef kh = erzeugen(session, QStringLiteral("Krankenhaus"));
        // With a record of its own a client's writes do not meet those of the others on the same
        // row. Its Nummer is read after Update has stored it.
        callMethod(kh, QStringLiteral("AddNew"));
        setProperty(kh, QStringLiteral("Name"), Variant(QStringLiteral("Last %1").arg(nr)));
        callMethod(kh, QStringLiteral("Update"));
        const int eigene = getProperty(kh, QStringLiteral("Nummer")).asLong();
        // Qt::endl also flushes; without that the word would stay in the buffer and last() would
        // wait for it.
        aus << "bereit" << Qt::endl;
        // Blocks until last() sends its line, so the time taken below begins with the common
        // start.
        QTextStream(stdin).readLine();
        const qint64 beginn = jetztUs();
        // The seed depends on the client's number alone, so clients read different messages, while
        // a repeated round asks for the same ones on the same installation size.
        quint64 stand = quint64(nr) * 2654435761u + 1;
        for (int i = 0; i < ClientAufrufe; ++i) {
            // A step of a linear congruential generator; the unsigned product wraps at 2^64, which
            // is intended arithmetic.
            stand = stand * 6364136223846793005ULL + 1442695040888963407ULL;
            // The shift drops the low bits, which vary least in such a generator. With 10,000
            // messages a shifted value of 25,003 leaves 5,003 and gives message 5,004; the result
            // lies between 1 and `nachrichten`. The max keeps the divisor from being 0.
            const qint64 n = 1 + qint64((stand >> 33) % quint64(std::max<qint64>(1, nachrichten)));
            // The five kinds take turns, so 200 passes make 40 of each. The first kind sends two
            // requests and counts as one pass.
            switch (i % 5) {
            case 0: {
                const Variant v = callMethod(nachricht,
                    QStringLiteral("FeldLesen"),
                    {Variant("FallNr"), Variant(QStringLiteral("WHERE Nummer = %1").arg(n))});
                // A message without a case, or one that was not found, gives case 0, and the list
                // is then asked for that number.
                const qint32 fall = v.isNull() || v.isEmpty() ? 0 : toLong(v);
                callMethod(nachricht,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer", "NachrichtenKennung", "NachrichtStatus", "NachrichtDatum"}),
                        Variant(QStringLiteral("WHERE FallNr = %1 ORDER BY Nummer").arg(fall))});
                break;
            }
            case 1:
                callMethod(nachricht,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer", "NachrichtenKennung", "NachrichtStatus", "Herkunft", "Empfänger", "FallNr"}),
                        Variant(QStringLiteral("WHERE Nummer = %1").arg(n))});
                break;
            case 2: {
                // Twenty successive numbers; near the upper end some of them can lie beyond the
                // generated messages.
                std::vector<qint32> seite;
                for (qint32 k = 0; k < 20; ++k)
                    seite.push_back(qint32(n) + k);
                callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(seite, seite.size()), spalten()});
                break;
            }
            case 3:
                // A window of at most 51 numbers, from n to n + 50 with both ends.
                callMethod(nachricht,
                    QStringLiteral("RecordSetLesen"),
                    {felder({"Nummer"}),
                        Variant(QStringLiteral("WHERE NachrichtenTypVariante IN (1, 2, 3, 7, 10, 11) AND Nummer "
                                               "BETWEEN %1 AND %2 ORDER BY Nummer DESC")
                                    .arg(n)
                                    .arg(n + 50))});
                break;
            default:
                // Writes the client's own record. The list starts with a missing value and then
                // pairs field and value; the pass number in the name makes the value differ from
                // write to write.
                callMethod(kh,
                    QStringLiteral("FelderUpdaten"),
                    {Variant(eigene),
                        Variant(SafeArray::of({Variant::missing(),
                            Variant("Name"),
                            Variant(QStringLiteral("Last %1 %2").arg(nr).arg(i))}))});
            }
        }
        // The format last() takes apart: start, end and passes, separated by blanks, as the last
        // line of the output.
        aus << beginn << ' ' << jetztUs() << ' ' << ClientAufrufe << Qt::endl;
    } catch (const AutomationError& e) {
        QTextStream(stderr) << e.description() << Qt::endl;
        return 1;
    }
    return 0;
}

// The figures of one installation, filled by messen() and set against the other's in main().
struct Ergebnis
{
    // The median time per work in milliseconds, under the work's name.
    std::map<std::string, double> ms;
    double ruheMiB = 0;
    double lastMiB = 0;
    double aufrufeProSekunde = 0;
    // In units of 2^20 characters a second; stays 0 when the intake was not selected.
    double einlesenMBs = 0;
};

/// Whether TESSARO_BENCH_NUR, when set, picks the work of this name.
bool gewählt(const char* name)
{
    // Compares the beginning of the name, upper and lower case apart. Unset and empty both select
    // everything.
    const QByteArray nur = qgetenv("TESSARO_BENCH_NUR");
    return nur.isEmpty() || QByteArray(name).startsWith(nur);
}

/// The small installation's period made to hold as many of the search's messages as the large
/// one's 7 days, so that both searches return the same work: the small one's days before today
/// back to the day of its n-th newest such message. Its 7 days held a few dozen, less than a page.
void zeitraumAngleichen(Installation& klein, const Installation& gross)
{
    // How many messages the large installation's search returns; this is the number the small one
    // has to match.
    const size_t n = nummernAus(callMethod(gross.nachricht,
                                    QStringLiteral("RecordSetLesen"),
                                    {felder({"Nummer"}), Variant(zeitraumBedingung(gross.zeitraumVon))}))
                         .size();
    // The small installation's messages of the same kind from 1900 up to yesterday, the newest
    // first, so that row n is the n-th newest.
    const Variant zeilen = callMethod(klein.nachricht,
        QStringLiteral("RecordSetLesen"),
        {felder({"Nummer", "NachrichtDatum"}),
            Variant(zeitraumBedingung(QDate(1900, 1, 1)) + QStringLiteral(" ORDER BY NachrichtDatum DESC"))});
    if (n == 0 || !zeilen.isArray() || zeilen.asArray().upperBound() < 1)
        throw AutomationError(-1, QStringLiteral("Keine Nachricht im Zeitraum."));
    const SafeArray& a = zeilen.asArray();
    // If the small installation has fewer than n such messages, its oldest one sets the period:
    // with n = 7000 and 6000 rows, row 6000.
    const Variant datum = a.at(std::min(a.upperBound(), qint32(n))).asArray().at(2);
    // Only the day is kept, and the search starts at its first second. Other messages of that day
    // are thus found too, and the small period can hold somewhat more than n.
    klein.zeitraumVon = datum.isDate() ? fromOADate(datum.asDate()).date() : klein.zeitraumVon;
    size_t imKleinen = 0;
    // Counts what the new period really holds, for the line below that lets a reader compare the
    // two.
    for (qint32 k = 1; k <= a.upperBound(); ++k) {
        const Variant d = a.at(k).asArray().at(2);
        imKleinen += d.isDate() && fromOADate(d.asDate()).date() >= klein.zeitraumVon;
    }
    std::fprintf(stderr,
        "Zeitraum: %zu Nachrichten ab %s, %zu ab %s.\n",
        n,
        qPrintable(gross.zeitraumVon.toString(Qt::ISODate)),
        imKleinen,
        qPrintable(klein.zeitraumVon.toString(Qt::ISODate)));
}

/// Both installations served at once and each work run on them by turns, so that a change of
/// the machine's load meets both alike.
bool messen(Installation& klein,
    Installation& gross,
    const std::vector<Arbeit>& liste,
    qsizetype dateiZeichen,
    Ergebnis& ek,
    Ergebnis& eg)
{
    // Index 0 is the small installation and 1 the large one, here and in the arrays below.
    Installation* beide[] = {&klein, &gross};
    Ergebnis* ergebnisse[] = {&ek, &eg};
    for (Installation* inst : beide)
        if (!inst->starten()) {
            std::fprintf(stderr,
                "Die Installation in %s startet nicht (Fälle %d, %d).\n",
                qPrintable(inst->ordner),
                inst->langerFall,
                inst->kurzerFall);
            // Both are ended whichever of them failed, as the other may already be running.
            klein.beenden();
            gross.beenden();
            return false;
        }
    for (int i = 0; i < 2; ++i)
        ergebnisse[i]->ruheMiB = double(beide[i]->ruheKiB) / 1024;
    try {
        // Has to come before the works, as the period search uses the day it sets.
        zeitraumAngleichen(klein, gross);
    } catch (const AutomationError& f) {
        std::fprintf(stderr, "Fehler: %s\n", qPrintable(f.description()));
        klein.beenden();
        gross.beenden();
        return false;
    }
    try {
        for (const Arbeit& a : liste) {
            const bool einlesen = QByteArray(a.name).startsWith("intake");
            std::vector<double> zeiten[2];
            // The intake is measured three times whatever the setting says; each run stores
            // another interchange in both installations.
            const int n = einlesen ? 3 : wiederholungen();
            for (Installation* inst : beide)
                a.lauf(*inst); // once to warm up
            // The inner loop goes over the installations, so the runs alternate small, large,
            // small, large.
            for (int k = 0; k < n; ++k)
                for (int i = 0; i < 2; ++i) {
                    QElapsedTimer uhr;
                    uhr.start();
                    a.lauf(*beide[i]);
                    zeiten[i].push_back(double(uhr.nsecsElapsed()) / 1e6);
                }
            for (int i = 0; i < 2; ++i) {
                ergebnisse[i]->ms[a.name] = median(zeiten[i]);
                // 10,485,760 characters in a median of 500 ms are 10 units of 2^20 in half a
                // second, so 20.
                if (einlesen)
                    ergebnisse[i]->einlesenMBs = double(dateiZeichen) / (1 << 20) / (ergebnisse[i]->ms[a.name] / 1000);
            }
        }
    } catch (const AutomationError& f) {
        // One failing work ends the whole measurement, since a ratio needs both installations'
        // figures.
        std::fprintf(stderr, "Fehler: %s\n", qPrintable(f.description()));
        klein.beenden();
        gross.beenden();
        return false;
    }
    std::vector<double> raten[2], spitzen[2];
    // Three rounds per installation, by turns; none when the clients are deselected, and the
    // medians below are then 0.
    for (int k = 0; k < (gewählt("32 clients") ? 3 : 0); ++k)
        for (int i = 0; i < 2; ++i) {
            // The round runs after the works, so the server's memory also holds what those have
            // left.
            const Last l = last(*beide[i]);
            if (!l.ok) {
                std::fprintf(stderr, "Ein Client brach ab.\n");
                klein.beenden();
                gross.beenden();
                return false;
            }
            raten[i].push_back(l.aufrufeProSekunde);
            spitzen[i].push_back(double(l.spitzeKiB) / 1024);
        }
    for (int i = 0; i < 2; ++i) {
        ergebnisse[i]->aufrufeProSekunde = median(raten[i]);
        ergebnisse[i]->lastMiB = median(spitzen[i]);
    }
    klein.beenden();
    gross.beenden();
    return true;
}

} // namespace

// Makes both installations, measures the selected works and prints the ratios. The exit code is 1
// when an installation or the measurement fails; a missed target shows in the printed figures and
// leaves it 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Checked before the option parser, which does not know --client and would end the process.
    // The first two arguments, program and switch, are cut off.
    if (argc > 1 && QByteArray(argv[1]) == "--client")
        return client(app.arguments().mid(2));
    QCommandLineParser parser;
    const QCommandLineOption klein(QStringLiteral("klein"),
        QStringLiteral("Nachrichten der kleinen Installation."),
        QStringLiteral("n"),
        QStringLiteral("10000"));
    const QCommandLineOption gross(QStringLiteral("gross"),
        QStringLiteral("Nachrichten der großen Installation."),
        QStringLiteral("n"),
        QStringLiteral("1000000"));
    const QCommandLineOption ordner(
        QStringLiteral("ordner"), QStringLiteral("Ordner der Installationen."), QStringLiteral("ordner"));
    const QCommandLineOption neu(QStringLiteral("neu"), QStringLiteral("Die Installationen neu anlegen."));
    parser.addOptions({klein, gross, ordner, neu});
    parser.process(app);
    // The folder comes from the option, else from the environment, else from the temporary folder.
    QString basis = parser.value(ordner);
    if (basis.isEmpty())
        basis = qEnvironmentVariable(
            "TESSARO_BENCH_ORDNER", QDir::tempPath() + QStringLiteral("/tessaro-grosse-installation"));
    const QString pg = qEnvironmentVariable("TESSARO_BENCH_PG");
    // Fills in the description of an installation; nothing is made on disk until anlegen().
    const auto installation = [&](qint64 n) {
        auto i = std::make_unique<Installation>();
        i->nachrichten = n;
        // Database kind and size are part of the folder's name, so installations of different
        // sizes and kinds stay side by side.
        i->ordner = basis + (pg.isEmpty() ? QStringLiteral("/sqlite-%1") : QStringLiteral("/pg-%1")).arg(n);
        i->socket = i->ordner + QStringLiteral("/s.sock");
        if (!pg.isEmpty()) {
            QStringList teile;
            // Replaces the database in the connection text: "host=h dbname=x user=u" becomes
            // "host=h user=u dbname=tessaro_gross_10000" for 10,000 messages.
            for (const QString& t : pg.split(u' ', Qt::SkipEmptyParts))
                if (!t.startsWith(QLatin1String("dbname=")))
                    teile << t;
            i->pg = (teile << QStringLiteral("dbname=tessaro_gross_%1").arg(n)).join(u' ');
        }
        return i;
    };
    std::unique_ptr<Installation> k = installation(parser.value(klein).toLongLong());
    std::unique_ptr<Installation> g = installation(parser.value(gross).toLongLong());
    // Both are made before the first is served, so generating one does not disturb the measuring
    // of the other.
    for (Installation* i : {k.get(), g.get()}) {
        QElapsedTimer uhr;
        uhr.start();
        if (!i->anlegen(parser.isSet(neu))) {
            std::fprintf(stderr, "Die Installation von %lld Nachrichten wurde nicht angelegt.\n", i->nachrichten);
            return 1;
        }
        std::fprintf(
            stderr, "Installation von %lld Nachrichten bereit (%lld s).\n", i->nachrichten, uhr.elapsed() / 1000);
    }
    const QString datei = übertragung();
    std::vector<Arbeit> liste = arbeiten(datei);
    // The deselected works are removed before measuring, so the output loop below meets only names
    // with a time.
    liste.erase(
        std::remove_if(liste.begin(), liste.end(), [](const Arbeit& a) { return !gewählt(a.name); }), liste.end());
    Ergebnis ek, eg;
    if (!messen(*k, *g, liste, datei.size(), ek, eg))
        return 1;
    std::printf("Datenbank: %s; %lld vs %lld Nachrichten\n",
        pg.isEmpty() ? "SQLite" : "PostgreSQL",
        g->nachrichten,
        k->nachrichten);
    for (const Arbeit& a : liste) {
        if (QByteArray(a.name).startsWith("intake"))
            continue;
        // x is the large installation's time and y the small one's: 30 ms against 20 ms gives
        // 1.50, which meets a target of 2.
        const double x = eg.ms[a.name], y = ek.ms[a.name];
        std::printf("%s: %.2f (%.3g ms vs %.3g ms; target: at most %g)\n", a.name, y > 0 ? x / y : 0, x, y, a.ziel);
    }
    // Throughput is better when higher, so here the ratio has a lower limit, unlike the times
    // above.
    if (gewählt("intake"))
        std::printf("intake of a 10 MB interchange, throughput: %.2f (%.3g MB/s vs %.3g MB/s; target: at least 0.8)\n",
            ek.einlesenMBs > 0 ? eg.einlesenMBs / ek.einlesenMBs : 0,
            eg.einlesenMBs,
            ek.einlesenMBs);
    if (gewählt("32 clients"))
        std::printf("32 clients of mixed calls, throughput: %.2f (%.0f vs %.0f calls/s; target: at least 0.8)\n",
            ek.aufrufeProSekunde > 0 ? eg.aufrufeProSekunde / ek.aufrufeProSekunde : 0,
            eg.aufrufeProSekunde,
            ek.aufrufeProSekunde);
    // Printed whatever was selected, as starten() takes this figure on each run.
    std::printf("memory at rest: %.2f (%.1f MiB vs %.1f MiB; target: at most 2)\n",
        eg.ruheMiB / ek.ruheMiB,
        eg.ruheMiB,
        ek.ruheMiB);
    if (gewählt("32 clients"))
        std::printf("memory under 32 clients: %.2f (%.1f MiB vs %.1f MiB; target: at most 2)\n",
            eg.lastMiB / ek.lastMiB,
            eg.lastMiB,
            ek.lastMiB);
    return 0;
}
