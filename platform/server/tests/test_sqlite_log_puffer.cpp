// SPDX-License-Identifier: GPL-3.0-or-later
// The gathered writes to SQLite's write-ahead log: what a commit wrote is in the file for every
// other connection and after the process's end, also when the transaction spilled pages into the
// log midway, wrote pages again and read them back; a transaction rolled back leaves nothing over
// the next writer's frames; a commit whose log could not be written is refused and stays out.
#include "platform/server/sqlite_log_puffer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <sys/resource.h>

namespace
{

using namespace platform::server;

constexpr const char* KindVariable = "TESSARO_LOGPUFFER_KIND";

sqlite3* öffnen(const QString& datei)
{
    sqliteLogPufferEinrichten();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(db);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    return db;
}

int ausführen(sqlite3* db, const char* sql)
{
    char* fehler = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &fehler);
    if (fehler)
        std::fprintf(stderr, "%s: %s\n", sql, fehler);
    sqlite3_free(fehler);
    return rc;
}

/// Rows of 500 characters each, `anzahl` of them from `ab` on: 10,000 rows are some 1,300 pages.
std::string zeilenEinfügen(int ab, int anzahl, char zeichen = 'x')
{
    return "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(ab) + " UNION ALL SELECT i + 1 FROM n WHERE i < "
        + std::to_string(ab + anzahl - 1)
        + ") INSERT INTO t (nr, text) SELECT i, printf('%05d', i) || replace(hex(zeroblob(248)), '00', '"
        + std::string(2, zeichen) + "') FROM n";
}

struct Stand
{
    qint64 zeilen = -1;
    qint64 summe = -1;
    std::string prüfung;
};

/// What a connection of its own reads from the file.
Stand lesen(const QString& datei)
{
    Stand s;
    sqlite3* db = öffnen(datei);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*), COALESCE(SUM(nr), 0) FROM t", -1, &q, nullptr);
    if (sqlite3_step(q) == SQLITE_ROW) {
        s.zeilen = sqlite3_column_int64(q, 0);
        s.summe = sqlite3_column_int64(q, 1);
    }
    sqlite3_finalize(q);
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr);
    if (sqlite3_step(q) == SQLITE_ROW)
        s.prüfung = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
    sqlite3_close(db);
    return s;
}

qint64 summe(int von, int bis)
{
    return (qint64(von) + bis) * (bis - von + 1) / 2;
}

/// The child of BestätigterCommitÜberstehtDasEndeDesProzesses: commits a large transaction, says
/// so, and is killed before it closes anything.
const bool kindLäuft = [] {
    if (!qEnvironmentVariableIsSet(KindVariable))
        return false;
    sqlite3* db = öffnen(qEnvironmentVariable(KindVariable));
    ausführen(db, "PRAGMA cache_size = -65536");
    ausführen(db, "BEGIN");
    ausführen(db, zeilenEinfügen(1, 20000).c_str());
    if (ausführen(db, "COMMIT") == SQLITE_OK)
        std::fputs("bestätigt\n", stdout);
    std::fflush(stdout);
    std::raise(SIGKILL);
    return true;
}();

TEST(LogPuffer, IstSqlitesDateischicht)
{
    sqliteLogPufferEinrichten();
    sqliteLogPufferEinrichten();
    ASSERT_NE(sqlite3_vfs_find(nullptr), nullptr);
    EXPECT_STREQ(sqlite3_vfs_find(nullptr)->zName, "tessaro-logpuffer");
}

/// A large commit read by another connection while the writer stays open: with a cache that
/// holds the whole transaction, and with one of a few pages, so that pages go into the log before
/// the commit, are read back, and are written again in place (their heads' checksums rewritten).
TEST(LogPuffer, GroßerCommitIstFürAndereVollständig)
{
    for (const char* cache : {"PRAGMA cache_size = -65536", "PRAGMA cache_size = 20"}) {
        SCOPED_TRACE(cache);
        QTemporaryDir ordner;
        const QString datei = ordner.path() + QStringLiteral("/log.sqlite");
        sqlite3* db = öffnen(datei);
        ASSERT_EQ(ausführen(db, "CREATE TABLE t (nr INTEGER PRIMARY KEY, text TEXT)"), SQLITE_OK);
        ASSERT_EQ(ausführen(db, cache), SQLITE_OK);
        ASSERT_EQ(ausführen(db, "BEGIN"), SQLITE_OK);
        ASSERT_EQ(ausführen(db, zeilenEinfügen(1, 20000).c_str()), SQLITE_OK);
        ASSERT_EQ(ausführen(db, "UPDATE t SET text = upper(text) WHERE nr % 7 = 0"), SQLITE_OK);
        ASSERT_EQ(ausführen(db, "DELETE FROM t WHERE nr > 19000"), SQLITE_OK);
        ASSERT_EQ(ausführen(db, "COMMIT"), SQLITE_OK);
        const Stand s = lesen(datei);
        EXPECT_EQ(s.zeilen, 19000);
        EXPECT_EQ(s.summe, summe(1, 19000));
        EXPECT_EQ(s.prüfung, "ok");
        // A small commit after it, seen at once.
        ASSERT_EQ(ausführen(db, "INSERT INTO t (nr, text) VALUES (30000, 'klein')"), SQLITE_OK);
        EXPECT_EQ(lesen(datei).zeilen, 19001);
        sqlite3_close(db);
        EXPECT_EQ(lesen(datei).prüfung, "ok");
    }
}

/// A transaction that wrote pages into the log and was rolled back: the next writer's frames take
/// their place, and nothing of the rolled-back one is written over them later.
TEST(LogPuffer, ZurückgenommeneTransaktionBleibtAusDemLog)
{
    QTemporaryDir ordner;
    const QString datei = ordner.path() + QStringLiteral("/log.sqlite");
    sqlite3* a = öffnen(datei);
    sqlite3* b = öffnen(datei);
    ASSERT_EQ(ausführen(a, "CREATE TABLE t (nr INTEGER PRIMARY KEY, text TEXT)"), SQLITE_OK);
    ASSERT_EQ(ausführen(a, "PRAGMA cache_size = 20"), SQLITE_OK);
    ASSERT_EQ(ausführen(a, "BEGIN"), SQLITE_OK);
    ASSERT_EQ(ausführen(a, zeilenEinfügen(1, 5000, 'a').c_str()), SQLITE_OK);
    ASSERT_EQ(ausführen(a, "ROLLBACK"), SQLITE_OK);
    ASSERT_EQ(ausführen(b, "BEGIN"), SQLITE_OK);
    ASSERT_EQ(ausführen(b, zeilenEinfügen(100, 3000, 'b').c_str()), SQLITE_OK);
    ASSERT_EQ(ausführen(b, "COMMIT"), SQLITE_OK);
    // The first connection reads and writes again after the other's commit.
    ASSERT_EQ(ausführen(a, "INSERT INTO t (nr, text) VALUES (1, 'a')"), SQLITE_OK);
    sqlite3_close(a);
    sqlite3_close(b);
    const Stand s = lesen(datei);
    EXPECT_EQ(s.zeilen, 3001);
    EXPECT_EQ(s.summe, 1 + summe(100, 3099));
    EXPECT_EQ(s.prüfung, "ok");
}

/// A commit whose log could not be written fully (the file size limit of the process) is refused,
/// stays out of the file also for the recovery after a crash (a copy of the files taken while the
/// writer is still open), and the connection writes again once the limit is gone.
TEST(LogPuffer, AbgewiesenerCommitKommtNichtZurück)
{
    QTemporaryDir ordner;
    const QString datei = ordner.path() + QStringLiteral("/log.sqlite");
    sqlite3* db = öffnen(datei);
    ASSERT_EQ(ausführen(db, "CREATE TABLE t (nr INTEGER PRIMARY KEY, text TEXT)"), SQLITE_OK);
    ASSERT_EQ(ausführen(db, "PRAGMA cache_size = -65536"), SQLITE_OK);
    rlimit vorher {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = vorher;
    eng.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    ASSERT_EQ(ausführen(db, "BEGIN"), SQLITE_OK);
    const int eingefügt = ausführen(db, zeilenEinfügen(1, 20000).c_str());
    const int bestätigt = eingefügt == SQLITE_OK ? ausführen(db, "COMMIT") : eingefügt;
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    EXPECT_NE(bestätigt, SQLITE_OK);
    if (!sqlite3_get_autocommit(db))
        ausführen(db, "ROLLBACK");

    QTemporaryDir kopie;
    for (const char* endung : {"", "-wal"})
        QFile::copy(
            datei + QLatin1String(endung), kopie.path() + QStringLiteral("/log.sqlite") + QLatin1String(endung));
    const Stand s = lesen(kopie.path() + QStringLiteral("/log.sqlite"));
    EXPECT_EQ(s.zeilen, 0);
    EXPECT_EQ(s.prüfung, "ok");

    ASSERT_EQ(ausführen(db, "INSERT INTO t (nr, text) VALUES (7, 'danach')"), SQLITE_OK);
    sqlite3_close(db);
    const Stand danach = lesen(datei);
    EXPECT_EQ(danach.zeilen, 1);
    EXPECT_EQ(danach.summe, 7);
    EXPECT_EQ(danach.prüfung, "ok");
}

/// A commit that was answered is in the file when the process is killed right after it.
TEST(LogPuffer, BestätigterCommitÜberstehtDasEndeDesProzesses)
{
    QTemporaryDir ordner;
    const QString datei = ordner.path() + QStringLiteral("/log.sqlite");
    {
        sqlite3* db = öffnen(datei);
        ASSERT_EQ(ausführen(db, "CREATE TABLE t (nr INTEGER PRIMARY KEY, text TEXT)"), SQLITE_OK);
        sqlite3_close(db);
    }
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QString::fromLatin1(KindVariable), datei);
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_list_tests")});
    ASSERT_TRUE(kind.waitForFinished(60000));
    EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(kind.readAllStandardOutput().trimmed(), QByteArray("bestätigt"));
    const Stand s = lesen(datei);
    EXPECT_EQ(s.zeilen, 20000);
    EXPECT_EQ(s.summe, summe(1, 20000));
    EXPECT_EQ(s.prüfung, "ok");
}

} // namespace
