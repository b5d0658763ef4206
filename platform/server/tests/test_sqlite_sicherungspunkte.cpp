// SPDX-License-Identifier: GPL-3.0-or-later
// The checkpoints of an SQLite file: after writes that grew the log past its bound the log is
// copied back into the database file while the database stays open, and closing the database
// leaves neither the checkpoint thread nor a connection to the file behind.
#include "platform/server/datenbank.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace platform::server;

/// The threads of this process now.
int fädenDesProzesses()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

/// How many files this process holds open whose name begins with `datei` (the database, its log
/// and its shared memory index).
int offeneDateien(const QString& datei)
{
    const QString ziel = QFileInfo(datei).absoluteFilePath();
    int zahl = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (QFile::symLinkTarget(fds.filePath(fd)).startsWith(ziel))
            ++zahl;
    return zahl;
}

/// Waits up to ten seconds for `bedingung`.
template <class F> bool bisZuZehnSekunden(F bedingung)
{
    const QDeadlineTimer frist(10000);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

class SqliteSicherungspunkte : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }

    QString datei(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }

    /// Twelve rows of 1 MB, each committed alone: the log grows past 1,000 pages, and again.
    static void megabytesSchreiben(Datenbank& d)
    {
        d.ausführen(QStringLiteral("CREATE TABLE t (\"Nummer\" INTEGER, \"Text\" TEXT)"));
        const QString megabyte(1024 * 1024, QLatin1Char('x'));
        for (int i = 0; i < 12; ++i)
            d.ausführen(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {i, megabyte});
    }

    QTemporaryDir ordner;
};

TEST_F(SqliteSicherungspunkte, DasLogWirdNachDenSchreibenInDieDatenbankdateiKopiert)
{
    const QString pfad = datei("kopie.sqlite");
    Datenbank d(Verbindung::sqlite(pfad));
    megabytesSchreiben(d);
    // The rows reach the database file itself while the database is open: only a checkpoint
    // copies them there from the log.
    EXPECT_TRUE(bisZuZehnSekunden([&] { return QFileInfo(pfad).size() > 6 * 1024 * 1024; })) << QFileInfo(pfad).size();
}

TEST_F(SqliteSicherungspunkte, NachDemSchließenBleibtKeinFadenUndKeineVerbindungZurück)
{
    // What the first database of the process starts for good is started before the count.
    std::make_unique<Datenbank>(Verbindung::sqlite(datei("vorab.sqlite"))).reset();
    const int fädenVorher = fädenDesProzesses();
    const QString pfad = datei("schliessen.sqlite");
    {
        Datenbank d(Verbindung::sqlite(pfad));
        megabytesSchreiben(d);
        ASSERT_TRUE(bisZuZehnSekunden([&] { return QFileInfo(pfad).size() > 6 * 1024 * 1024; }));
    }
    EXPECT_TRUE(bisZuZehnSekunden([&] { return fädenDesProzesses() == fädenVorher; }))
        << fädenDesProzesses() << " statt " << fädenVorher;
    EXPECT_EQ(offeneDateien(pfad), 0);
    // The last connection that closed copied the log back and removed it.
    EXPECT_FALSE(QFileInfo::exists(pfad + QStringLiteral("-wal")));
}

TEST_F(SqliteSicherungspunkte, EineNeuGeöffneteDatenbankWirdWiederKopiert)
{
    const QString pfad = datei("wieder.sqlite");
    {
        Datenbank d(Verbindung::sqlite(pfad));
        megabytesSchreiben(d);
    }
    Datenbank d(Verbindung::sqlite(pfad));
    const qint64 vorher = QFileInfo(pfad).size();
    const QString megabyte(1024 * 1024, QLatin1Char('y'));
    for (int i = 0; i < 12; ++i)
        d.ausführen(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {100 + i, megabyte});
    EXPECT_TRUE(bisZuZehnSekunden([&] { return QFileInfo(pfad).size() > vorher + 6 * 1024 * 1024; }))
        << QFileInfo(pfad).size() << " nach " << vorher;
}

} // namespace
