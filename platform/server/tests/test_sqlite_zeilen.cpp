// SPDX-License-Identifier: GPL-3.0-or-later
// Rows read straight through SQLite (Datenbank::SqliteZeilen): every value in the wire form as
// lesen() gives it for its column's type, kept statements, reads nested in reads of the same text,
// and errors.
#include "platform/automation/automation_error.h"
#include "platform/automation/serialization.h"
#include "platform/server/datenbank.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using namespace platform::automation;
using namespace platform::server;

class SqliteZeilenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        db = std::make_unique<Datenbank>(Verbindung::sqlite(ordner.path() + QStringLiteral("/zeilen.sqlite")));
        db->ausführen(QStringLiteral("CREATE TABLE t (\"Nummer\" INTEGER, \"Text\" TEXT, \"Datum\" TEXT, "
                                     "\"Betrag\" REAL, \"Schalter\" INTEGER)"));
        const QString lang = QString(5000, QChar(0x00E4)) + QStringLiteral("\r\nEnde");
        const QVariantList zeilen[] = {
            {1, QStringLiteral("ASCII"), QStringLiteral("2026-12-28 15:20:00"), 1.5, 1},
            {2, QStringLiteral("Müller-Lüdenscheidt ß €"), QStringLiteral("2026-02-01"), -0.25, 0},
            {3, QString(QLatin1String("")), QVariant(), QVariant(), QVariant()},
            {4, QVariant(), QStringLiteral("kein Datum"), 0.0, 1},
            {5, lang, QStringLiteral("1999-12-31 23:59:59"), 1e300, 0},
            {qlonglong(-2147483647) - 1, QStringLiteral("Kleinste"), QVariant(), QVariant(), QVariant()},
        };
        for (const QVariantList& z : zeilen)
            db->ausführen(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?)"), z);
    }

    /// The rows as lesen() gives them from Qt's rows, each written out as the wire writes it.
    std::vector<QByteArray> erwartet(const std::vector<Spaltentyp>& typen)
    {
        std::vector<QByteArray> werte;
        QSqlQuery q = db->ausführen(sql);
        while (q.next())
            for (int i = 0; i < int(typen.size()); ++i)
                werte.push_back(serialize(db->lesen(q.value(i), typen[size_t(i)])));
        return werte;
    }

    std::vector<QByteArray> gelesen(Datenbank::SqliteZeilen& z, const std::vector<Spaltentyp>& typen)
    {
        std::vector<QByteArray> werte;
        while (z.nächste())
            for (int i = 0; i < int(typen.size()); ++i) {
                ValueWriter w;
                z.schreiben(i, typen[size_t(i)], w);
                werte.push_back(w.take());
            }
        return werte;
    }

    QTemporaryDir ordner;
    std::unique_ptr<Datenbank> db;
    const QString sql = QStringLiteral("SELECT \"Nummer\", \"Text\", \"Datum\", \"Betrag\", \"Schalter\" FROM t "
                                       "ORDER BY \"Nummer\"");
};

TEST_F(SqliteZeilenTest, JederWertWieLesenIhnGibt)
{
    // The same columns read as other types too: a number as text, a text as number, a date.
    for (const std::vector<Spaltentyp>& typen : {
             std::vector {
                 Spaltentyp::Long, Spaltentyp::String, Spaltentyp::Date, Spaltentyp::Double, Spaltentyp::Boolean},
             std::vector {
                 Spaltentyp::String, Spaltentyp::Long, Spaltentyp::String, Spaltentyp::Currency, Spaltentyp::Integer},
             std::vector {
                 Spaltentyp::Integer, Spaltentyp::Binary, Spaltentyp::Date, Spaltentyp::String, Spaltentyp::Byte},
         }) {
        Datenbank::SqliteZeilen z(*db, sql, {});
        EXPECT_EQ(z.spalten(), 5);
        EXPECT_EQ(gelesen(z, typen), erwartet(typen));
    }
}

TEST_F(SqliteZeilenTest, ZahlTextUndNull)
{
    Datenbank::SqliteZeilen z(*db,
        QStringLiteral("SELECT \"Nummer\", \"Text\", \"Datum\", \"Betrag\" FROM t WHERE \"Nummer\" > 0 "
                       "ORDER BY \"Nummer\" LIMIT 3"),
        {});
    ASSERT_TRUE(z.nächste());
    EXPECT_EQ(z.zahl(0), 1);
    EXPECT_EQ(z.text(1), QStringLiteral("ASCII"));
    EXPECT_EQ(z.text(3), QStringLiteral("1.5"));
    ASSERT_TRUE(z.nächste());
    EXPECT_EQ(z.text(1), QStringLiteral("Müller-Lüdenscheidt ß €"));
    ASSERT_TRUE(z.nächste());
    EXPECT_FALSE(z.istNull(1));
    EXPECT_TRUE(z.istNull(2));
    EXPECT_FALSE(z.nächste());
}

/// Texts bound in one statement of many rows are stored byte for byte as QString::toUtf8 gives
/// them: also lone surrogates, at the end of a text before the next one, and the null text as the
/// empty one.
TEST_F(SqliteZeilenTest, TexteEinesStapelsWieToUtf8)
{
    const QChar hoch(char16_t(0xD83D));
    const QChar tief(char16_t(0xDE00));
    const QString texte[] = {QString(hoch),
        QString(tief) + QStringLiteral("x"),
        QStringLiteral("a") + hoch,
        QString(hoch) + tief + QStringLiteral(" Grinsen"),
        QString(),
        QString(QLatin1String("")),
        QStringLiteral("Müller ß € \r\n"),
        QString(3000, QChar(0x20AC)) + hoch};
    QVariantList werte;
    QStringList zeilen;
    for (int i = 0; i < int(std::size(texte)); ++i) {
        werte << 100 + i << texte[i];
        zeilen << QStringLiteral("(?, ?)");
    }
    db->ausführenViele(
        QStringLiteral("INSERT INTO t (\"Nummer\", \"Text\") VALUES ") + zeilen.join(QLatin1Char(',')), werte);
    QSqlQuery q = db->ausführen(QStringLiteral(
        "SELECT \"Nummer\", typeof(\"Text\"), hex(\"Text\") FROM t WHERE \"Nummer\" >= 100 ORDER BY \"Nummer\""));
    for (const QString& t : texte) {
        ASSERT_TRUE(q.next());
        SCOPED_TRACE(q.value(0).toInt());
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("text"));
        EXPECT_EQ(q.value(2).toString().toLatin1(), t.toUtf8().toHex().toUpper());
    }
}

TEST_F(SqliteZeilenTest, GeschachtelteLesungDesselbenTextsUndBehalteneAnweisung)
{
    const std::vector<Spaltentyp> typen(5, Spaltentyp::String);
    const std::vector<QByteArray> alle = erwartet(typen);
    for (int runde = 0; runde < 3; ++runde) {
        Datenbank::SqliteZeilen außen(*db, sql, {});
        ASSERT_TRUE(außen.nächste());
        EXPECT_EQ(außen.zahl(0), -2147483648LL);
        {
            // The kept statement is in use: the inner read prepares its own.
            Datenbank::SqliteZeilen innen(*db, sql, {});
            EXPECT_EQ(gelesen(innen, typen), alle);
        }
        int weitere = 0;
        while (außen.nächste())
            ++weitere;
        EXPECT_EQ(weitere, 5);
    }
    // A bound value and a long list of numbers (written into the text) read as bound.
    QVariantList nummern;
    for (int i = 0; i < 600; ++i)
        nummern << (i % 2 ? 2 : 5);
    QString liste = QStringLiteral("?");
    for (int i = 1; i < 600; ++i)
        liste += QStringLiteral(", ?");
    Datenbank::SqliteZeilen in(*db,
        QStringLiteral("SELECT \"Nummer\" FROM t WHERE \"Nummer\" IN (") + liste + QStringLiteral(") ORDER BY 1"),
        nummern);
    std::vector<qint64> gefunden;
    while (in.nächste())
        gefunden.push_back(in.zahl(0));
    EXPECT_EQ(gefunden, (std::vector<qint64> {2, 5}));
}

TEST_F(SqliteZeilenTest, FehlerIstMinus90000)
{
    try {
        Datenbank::SqliteZeilen z(*db, QStringLiteral("SELECT 1 FROM \"GibtEsNicht\""), {});
        ADD_FAILURE() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_FALSE(e.description().contains(QStringLiteral("SELECT")));
    }
    // The connection reads on after the error.
    Datenbank::SqliteZeilen z(*db, sql, {});
    EXPECT_TRUE(z.nächste());
}

} // namespace
