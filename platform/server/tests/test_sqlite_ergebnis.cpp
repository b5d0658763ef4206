// SPDX-License-Identifier: GPL-3.0-or-later
// The server's SELECTs on SQLite with bound values, read through the library behind a QSqlQuery
// (SqliteErgebnis): every value, its type and its NULL as Qt's driver gives them, kept statements
// run again, reads of one text nested, errors, and a connection that closes under an open read.
#include "platform/automation/automation_error.h"
#include "platform/server/datenbank.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using namespace platform::automation;
using namespace platform::server;

struct Wert
{
    int typ;
    bool null;
    QVariant wert;
    bool operator==(const Wert&) const = default;
};

void PrintTo(const Wert& w, std::ostream* os)
{
    *os << QMetaType(w.typ).name() << (w.null ? " NULL " : " ") << w.wert.toString().left(40).toStdString();
}

class SqliteErgebnisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        db = std::make_unique<Datenbank>(Verbindung::sqlite(ordner.path() + QStringLiteral("/ergebnis.sqlite")));
        db->ausführen(QStringLiteral(
            "CREATE TABLE t (\"Nummer\" INTEGER, \"Text\" TEXT, \"Betrag\" REAL, \"Daten\" BLOB, \"Frei\")"));
        const QVariantList zeilen[] = {
            {1, QStringLiteral("ASCII"), 1.5, QByteArray("\x01\x00\x02", 3), 7},
            {2, QStringLiteral("Müller-Lüdenscheidt ß € \U0001F600"), -0.25, QByteArray(""), QStringLiteral("x")},
            {3, QString(QLatin1String("")), QVariant(), QVariant(), 2.5},
            {4, QVariant(), 0.0, QByteArray(5000, 'a'), QVariant()},
            {qlonglong(1) << 40, QString(3000, QChar(0x00E4)), 1e300, QVariant(), QByteArray("b")},
        };
        for (const QVariantList& z : zeilen)
            db->ausführen(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?)"), z);
    }

    static std::vector<Wert> werte(QSqlQuery& q)
    {
        std::vector<Wert> alle;
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                alle.push_back({q.value(i).typeId(), q.isNull(i), q.value(i)});
        return alle;
    }

    /// The rows as Qt's driver reads them, with the same values bound.
    std::vector<Wert> vonQt(const QString& sql, const QVariantList& gebunden)
    {
        QSqlQuery q(db->db());
        q.setForwardOnly(true);
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (qsizetype i = 0; i < gebunden.size(); ++i)
            q.bindValue(int(i), gebunden[i]);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return werte(q);
    }

    QTemporaryDir ordner;
    std::unique_ptr<Datenbank> db;
};

TEST_F(SqliteErgebnisTest, JederWertTypUndNullWieQtsTreiber)
{
    const struct
    {
        QString sql;
        QVariantList gebunden;
    } fälle[] = {
        {QStringLiteral("SELECT * FROM t WHERE \"Nummer\" > ? ORDER BY \"Nummer\""), {0}},
        // Expressions, a bound text compared, a bound value given back, no row at all.
        {QStringLiteral("SELECT \"Nummer\" * 2, length(\"Text\"), ? || \"Text\", NULL, ? FROM t WHERE \"Text\" <> ?"),
            {QStringLiteral("ä"), 3.25, QStringLiteral("ASCII")}},
        {QStringLiteral("SELECT \"Text\" FROM t WHERE \"Text\" = ?"),
            {QStringLiteral("Müller-Lüdenscheidt ß € \U0001F600")}},
        {QStringLiteral("SELECT \"Nummer\" FROM t WHERE \"Nummer\" = ?"), {-1}},
    };
    for (const auto& f : fälle) {
        const std::vector<Wert> erwartet = vonQt(f.sql, f.gebunden);
        QSqlQuery q = db->ausführen(f.sql, f.gebunden);
        EXPECT_TRUE(q.isActive());
        EXPECT_TRUE(q.isSelect());
        EXPECT_EQ(werte(q), erwartet) << f.sql.toStdString();
        EXPECT_FALSE(q.next());
    }
    // The first case reads every column of every row, each in its own type.
    EXPECT_EQ(vonQt(fälle[0].sql, fälle[0].gebunden).size(), 25u);
}

TEST_F(SqliteErgebnisTest, BehalteneAnweisungLäuftWiederAuchGeschachtelt)
{
    const QString sql = QStringLiteral("SELECT \"Nummer\" FROM t WHERE \"Nummer\" >= ? ORDER BY 1");
    const auto nummern = [](QSqlQuery& q) {
        std::vector<qint64> n;
        while (q.next())
            n.push_back(q.value(0).toLongLong());
        return n;
    };
    QSqlQuery kept = db->vorbereitet(sql);
    for (int ab : {3, 1, 4}) {
        db->ausführen(kept, {ab});
        ASSERT_TRUE(kept.next());
        EXPECT_EQ(kept.value(0).toInt(), ab);
        // The same text read to its end while the outer read stands on its first row.
        QSqlQuery innen = db->ausführen(sql, {2});
        EXPECT_EQ(nummern(innen), (std::vector<qint64> {2, 3, 4, qint64(1) << 40}));
        std::vector<qint64> rest = nummern(kept);
        EXPECT_EQ(rest.size(), size_t(5 - ab));
        kept.finish();
        EXPECT_FALSE(kept.isActive());
    }
    // The record counts the columns before the first row and after the last.
    QSqlQuery q = db->ausführen(QStringLiteral("SELECT \"Nummer\", \"Text\", 1 FROM t WHERE \"Nummer\" = ?"), {2});
    EXPECT_EQ(q.record().count(), 3);
    EXPECT_EQ(q.record().fieldName(1), QStringLiteral("Text"));
    while (q.next()) { }
    EXPECT_EQ(q.record().count(), 3);
}

TEST_F(SqliteErgebnisTest, FehlerIstMinus90000UndDieVerbindungLiestWeiter)
{
    try {
        db->ausführen(QStringLiteral("SELECT 1 FROM \"GibtEsNicht\" WHERE 1 = ?"), {1});
        ADD_FAILURE() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Datenbankfehler: no such table")))
            << e.description().toStdString();
        EXPECT_FALSE(e.description().contains(QStringLiteral("SELECT")));
    }
    QSqlQuery q = db->ausführen(QStringLiteral("SELECT count(*) FROM t WHERE \"Nummer\" > ?"), {0});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 5);
}

TEST_F(SqliteErgebnisTest, EineOffeneLesungHältDieVerbindungNichtAuf)
{
    // A read left open keeps nobody from closing the connection, and its query reads no more.
    QSqlQuery offen = db->ausführen(QStringLiteral("SELECT \"Nummer\" FROM t WHERE \"Nummer\" > ?"), {0});
    ASSERT_TRUE(offen.next());
    db.reset();
    EXPECT_FALSE(offen.isActive());
    EXPECT_FALSE(offen.next());
    // The connection closed, the last of the file: it copied its log back and removed it.
    EXPECT_FALSE(QFile::exists(ordner.path() + QStringLiteral("/ergebnis.sqlite-wal")));
    Datenbank wieder(Verbindung::sqlite(ordner.path() + QStringLiteral("/ergebnis.sqlite")));
    wieder.ausführen(QStringLiteral("DELETE FROM t WHERE \"Nummer\" = ?"), {1});
    QSqlQuery q = wieder.ausführen(QStringLiteral("SELECT count(*) FROM t WHERE \"Nummer\" > ?"), {0});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 4);
}

} // namespace
