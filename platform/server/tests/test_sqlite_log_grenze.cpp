// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite log's size on disk: a log that grew far past its bound while a large transaction was
// written is cut back to the bound when it starts over, and every row stays stored.
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>

namespace
{

using namespace platform::server;

class SqliteLog : public servertest::ServerBasis
{
protected:
    servertest::Backend backend() const override { return servertest::Backend::SQLite; }

    QString logDatei() const
    {
        QDirIterator it(m_ordner.path(), {QStringLiteral("*-wal")}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }

    void textSchreiben(Datenbank& d, const QString& text)
    {
        d.ausführen(QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\") VALUES (?, ?)"),
            {qlonglong(d.neueNummer(QStringLiteral("Texte"))), text});
    }

    /// Copies the whole log into the database; the server's own copies may be running beside.
    static bool logKopiert(Datenbank& d)
    {
        for (int versuch = 0; versuch < 100; ++versuch) {
            QSqlQuery antwort = d.ausführen(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
            if (antwort.next() && antwort.value(0).toInt() == 0 && antwort.value(1).toInt() == antwort.value(2).toInt())
                return true;
            QThread::msleep(50);
        }
        return false;
    }
};

TEST_F(SqliteLog, GewachsenesLogWirdBeimNeubeginnAufSeineGrenzeGekürzt)
{
    Datenbank& d = Server::instanz().db();
    const QString megabyte(1024 * 1024, QLatin1Char('x'));
    constexpr int blöcke = 80;
    d.beginTrans();
    for (int i = 0; i < blöcke; ++i)
        textSchreiben(d, megabyte);
    d.commitTrans();
    const QString log = logDatei();
    ASSERT_FALSE(log.isEmpty());
    ASSERT_GT(QFileInfo(log).size(), SqliteLogGrenzeBytes);

    ASSERT_TRUE(logKopiert(d));
    textSchreiben(d, QStringLiteral("danach"));
    EXPECT_LE(QFileInfo(log).size(), SqliteLogGrenzeBytes);

    QSqlQuery zahl = d.ausführen(
        QStringLiteral("SELECT COUNT(*) FROM \"Texte\" WHERE length(\"Text\") = ?"), {qlonglong(megabyte.size())});
    ASSERT_TRUE(zahl.next());
    EXPECT_EQ(zahl.value(0).toInt(), blöcke);
}

} // namespace
