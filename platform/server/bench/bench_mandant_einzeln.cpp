// SPDX-License-Identifier: GPL-3.0-or-later
// The client check of one message for a user limited to some clients, on the cases of a large
// installation: the check a read of one message makes (`SELECT … FROM "Nachricht" WHERE "Nummer"
// = ? AND <filter>`) with the list form of the message filter (`nachrichtenMandantenFilter`,
// which gathers the other clients' cases) and with the form for one message
// (`einzelnachrichtMandantenFilter`, its case asked by its key), by turns in one run, both at a
// hospital and at an insurer installation. Every message gets the same answer from both; the
// ratio is the list form's time to the one-message form's.
//
//   bench_mandant_einzeln [--faelle N] [--nachrichten N]
//
// The tables hold the columns the filters name; N cases (143,131 unless given, as many as the
// demo's 1,000,000 messages have) over 20 hospitals and 20 insurers. SQLite in a temporary
// file; TESSARO_BENCH_PG="host=… port=… dbname=… user=…" in that PostgreSQL database instead
// (its tables of these names are made anew).
#include "platform/server/fall_klassen.h"
#include "platform/server/server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

namespace s = platform::server;

QSqlDatabase verbinden(const QString& pg, const QString& datei)
{
    if (pg.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(datei);
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"));
    for (const QString& teil : pg.split(u' ', Qt::SkipEmptyParts)) {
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
    return db;
}

void ausführen(QSqlQuery& q, const QString& sql)
{
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

void anlegen(QSqlDatabase& db, int fälle, int nachrichten)
{
    QSqlQuery q(db);
    for (const char* t : {"Nachricht", "FallKK", "FallKH", "Krankenhaus", "Krankenkasse"})
        ausführen(q, QStringLiteral("DROP TABLE IF EXISTS \"%1\"").arg(QString::fromUtf8(t)));
    ausführen(q, QStringLiteral("CREATE TABLE \"Krankenhaus\" (\"Nummer\" INTEGER PRIMARY KEY, \"IK\" TEXT)"));
    ausführen(q, QStringLiteral("CREATE TABLE \"Krankenkasse\" (\"Nummer\" INTEGER PRIMARY KEY, \"IK\" TEXT)"));
    ausführen(
        q, QStringLiteral("CREATE TABLE \"FallKH\" (\"Nummer\" INTEGER PRIMARY KEY, \"IKKH\" TEXT, \"KHNr\" INTEGER)"));
    ausführen(q,
        QStringLiteral("CREATE TABLE \"FallKK\" (\"Nummer\" INTEGER PRIMARY KEY, \"FallNr\" INTEGER, \"IKKK\" TEXT, "
                       "\"IKKH\" TEXT)"));
    ausführen(q, QStringLiteral("CREATE INDEX \"FallKK_FallNr\" ON \"FallKK\" (\"FallNr\")"));
    // The index the data file keeps on the insurer case's number as text.
    ausführen(q,
        QStringLiteral("CREATE INDEX \"FallKK_Nummer_text\" ON \"FallKK\" (") + s::kassenfallNummerAlsText(QString())
            + QLatin1Char(')'));
    ausführen(q, QStringLiteral("CREATE INDEX \"Krankenhaus_IK\" ON \"Krankenhaus\" (\"IK\")"));
    ausführen(q, QStringLiteral("CREATE INDEX \"Krankenkasse_IK\" ON \"Krankenkasse\" (\"IK\")"));
    ausführen(q,
        QStringLiteral("CREATE TABLE \"Nachricht\" (\"Nummer\" INTEGER PRIMARY KEY, \"Mandant\" INTEGER, \"FallNr\" "
                       "INTEGER, \"FallNrKK\" TEXT)"));
    db.transaction();
    for (int i = 1; i <= 20; ++i) {
        ausführen(q,
            QStringLiteral("INSERT INTO \"Krankenhaus\" VALUES (%1, '2600000%2')")
                .arg(i)
                .arg(i, 2, 10, QLatin1Char('0')));
        ausführen(q,
            QStringLiteral("INSERT INTO \"Krankenkasse\" VALUES (%1, '1000000%2')")
                .arg(i)
                .arg(i, 2, 10, QLatin1Char('0')));
    }
    QSqlQuery fall(db), kassenfall(db), nachricht(db);
    fall.prepare(QStringLiteral("INSERT INTO \"FallKH\" VALUES (?, ?, ?)"));
    kassenfall.prepare(QStringLiteral("INSERT INTO \"FallKK\" VALUES (?, ?, ?, ?)"));
    nachricht.prepare(QStringLiteral("INSERT INTO \"Nachricht\" VALUES (?, ?, ?, ?)"));
    for (int f = 1; f <= fälle; ++f) {
        const int haus = 1 + f % 20, kasse = haus;
        const QString ikkh = QStringLiteral("2600000%1").arg(haus, 2, 10, QLatin1Char('0'));
        fall.addBindValue(f);
        fall.addBindValue(ikkh);
        fall.addBindValue(haus);
        fall.exec();
        kassenfall.addBindValue(f);
        kassenfall.addBindValue(f);
        kassenfall.addBindValue(QStringLiteral("1000000%1").arg(kasse, 2, 10, QLatin1Char('0')));
        kassenfall.addBindValue(ikkh);
        kassenfall.exec();
    }
    // Messages naming no client of their own, so that their case decides: half of them of the
    // user's clients' cases (hospital 3 at a hospital, insurer 3 at an insurer), every 50th
    // without a case.
    for (int n = 1; n <= nachrichten; ++n) {
        const int f = n % 2 == 0 ? 2 + 400 * (n % (fälle / 400)) : int((qint64(n) * 7919) % fälle) + 1;
        nachricht.addBindValue(n);
        nachricht.addBindValue(QVariant());
        nachricht.addBindValue(n % 50 == 0 ? QVariant() : QVariant(f));
        nachricht.addBindValue(n % 50 == 0 ? QVariant() : QVariant(QString::number(f)));
        nachricht.exec();
    }
    db.commit();
    ausführen(q, QStringLiteral("ANALYZE"));
}

/// Checks every message with the filter and returns the mean time of one check in ms; the
/// answers go to `sichtbar`.
double prüfen(QSqlDatabase& db, const QString& filter, int nachrichten, std::vector<char>& sichtbar)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM \"Nachricht\" WHERE \"Nummer\" = ? AND ") + filter);
    double summe = 0;
    sichtbar.assign(size_t(nachrichten) + 1, 0);
    for (int n = 1; n <= nachrichten; ++n) {
        QElapsedTimer t;
        t.start();
        q.addBindValue(n);
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
        sichtbar[size_t(n)] = q.next() ? 1 : 0;
        q.finish();
        summe += double(t.nsecsElapsed()) / 1e6;
    }
    return summe / nachrichten;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption fälleOption(QStringLiteral("faelle"), QStringLiteral("Fälle."), QStringLiteral("N"));
    const QCommandLineOption nachrichtenOption(
        QStringLiteral("nachrichten"), QStringLiteral("Geprüfte Nachrichten."), QStringLiteral("N"));
    parser.addOptions({fälleOption, nachrichtenOption});
    parser.addHelpOption();
    parser.process(app);
    const int fälle = parser.isSet(fälleOption) ? parser.value(fälleOption).toInt() : 143131;
    const int nachrichten = parser.isSet(nachrichtenOption) ? parser.value(nachrichtenOption).toInt() : 40;
    const QString pg = qEnvironmentVariable("TESSARO_BENCH_PG");
    QTemporaryDir ordner;
    QSqlDatabase db = verbinden(pg, ordner.filePath(QStringLiteral("mandant.db")));
    if (!db.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    anlegen(db, fälle, nachrichten);
    std::printf("%s, %d cases, %d messages checked (mean of one check, best of three)\n",
        pg.isEmpty() ? "SQLite" : "PostgreSQL",
        fälle,
        nachrichten);
    bool gleich = true;
    for (const bool kasse : {false, true}) {
        s::SitzungsDaten sitzung;
        sitzung.berechtigungMandant = QStringLiteral(">3>7>");
        sitzung.kassenMandanten = kasse;
        std::vector<char> liste, einzeln;
        // By turns, three rounds each; the best of each form.
        double l = 1e9, e = 1e9;
        for (int runde = 0; runde < 3; ++runde) {
            l = std::min(l, prüfen(db, s::nachrichtenMandantenFilter(sitzung), nachrichten, liste));
            e = std::min(e, prüfen(db, s::einzelnachrichtMandantenFilter(sitzung), nachrichten, einzeln));
        }
        const auto gesehen = std::count(einzeln.begin(), einzeln.end(), 1);
        gleich = gleich && liste == einzeln;
        std::printf("%-8s list form %.4f ms, one-message form %.4f ms, ratio %.1f; %lld of %d seen, %s\n",
            kasse ? "insurer" : "hospital",
            l,
            e,
            l / e,
            static_cast<long long>(gesehen),
            nachrichten,
            liste == einzeln ? "same answers" : "ANSWERS DIFFER");
    }
    return gleich ? 0 : 1;
}
