// SPDX-License-Identifier: GPL-3.0-or-later
// Writers beside a long transaction: while one connection holds the write lock for seconds (as a
// session storing a large file in one transaction does), the writes of other sessions wait their
// turn and are all stored, once each, and readers read on.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace
{

using namespace platform::automation;
using namespace platform::server;

class SchreibenNebeneinander : public servertest::ServerTest
{
protected:
    /// A session with a text object for each writer and one more for the reader; answers the
    /// number of the text "gelesen" that the reader reads.
    Variant sitzungenAnlegen(int schreiber)
    {
        for (int i = 0; i <= schreiber; ++i) {
            sitzungen.push_back(anmelden(QStringLiteral("ADMIN")));
            texte.push_back(objekt(sitzungen.back(), QStringLiteral("Texte")));
        }
        Args neu {Variant(0), Variant("gelesen")};
        neu.markByRef(0);
        invoke(texte.back(), QStringLiteral("TextSchreiben"), InvokeKind::Method, neu);
        return neu.positional[0];
    }
    std::vector<ObjectRef> sitzungen, texte;
};

TEST_P(SchreibenNebeneinander, SchreiberWartenHinterEinerLangenTransaktion)
{
    constexpr int schreiber = 32;
    const Variant gelesen = sitzungenAnlegen(schreiber);
    const ObjectRef leser = texte.back();

    // The long transaction: longer than writers used to wait before they gave up.
    std::mutex m;
    std::condition_variable cv;
    bool hält = false;
    std::thread halter([&] {
        Datenbank& d = Server::instanz().db();
        d.beginTrans();
        d.ausführen(QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\") VALUES (?, ?)"),
            {qlonglong(d.neueNummer(QStringLiteral("Texte"))), QStringLiteral("lange Transaktion")});
        {
            const std::lock_guard l(m);
            hält = true;
        }
        cv.notify_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(6500));
        d.commitTrans();
    });
    {
        std::unique_lock l(m);
        cv.wait(l, [&] { return hält; });
    }

    std::atomic<bool> fertig {false};
    std::atomic<int> lesungen {0};
    std::mutex fehlerSperre;
    std::vector<std::string> fehler;
    auto merken = [&](const std::string& wer, const AutomationError& e) {
        const std::lock_guard l(fehlerSperre);
        fehler.push_back(wer + ": " + e.description().toStdString());
    };
    std::thread lesen([&] {
        while (!fertig) {
            try {
                if (callMethod(leser, QStringLiteral("TextLesen"), {gelesen}) == Variant(QStringLiteral("gelesen")))
                    ++lesungen;
            } catch (const AutomationError& e) {
                merken("Leser", e);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::vector<std::thread> schreibende;
    std::vector<qint32> nummern(schreiber, 0);
    for (int i = 0; i < schreiber; ++i)
        schreibende.emplace_back([&, i] {
            try {
                Args a {Variant(0), Variant(QStringLiteral("Schreiber %1").arg(i))};
                a.markByRef(0);
                invoke(texte[size_t(i)], QStringLiteral("TextSchreiben"), InvokeKind::Method, a);
                nummern[size_t(i)] = toLong(a.positional[0]);
            } catch (const AutomationError& e) {
                merken("Schreiber " + std::to_string(i), e);
            }
        });
    for (std::thread& t : schreibende)
        t.join();
    halter.join();
    fertig = true;
    lesen.join();

    EXPECT_TRUE(fehler.empty()) << fehler.size() << " Fehler, zuerst " << fehler.front();
    EXPECT_GT(lesungen.load(), 0);
    for (int i = 0; i < schreiber; ++i) {
        EXPECT_GT(nummern[size_t(i)], 0) << i;
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*), MIN(\"Nummer\") FROM \"Texte\" WHERE \"Text\" = ?"),
            {QStringLiteral("Schreiber %1").arg(i)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1) << i;
        EXPECT_EQ(q.value(1).toInt(), nummern[size_t(i)]) << i;
    }
}

/// Many writers at once, outside any transaction, while a reader reads on: every write is
/// acknowledged without an error and stored once (the writers take turns and share the syncs of
/// their commits).
TEST_P(SchreibenNebeneinander, ZweiunddreißigSchreiberNebenEinemLeser)
{
    constexpr int schreiber = 32;
    constexpr int jeSchreiber = 15;
    const Variant gelesen = sitzungenAnlegen(schreiber);
    const ObjectRef leser = texte.back();

    std::atomic<bool> fertig {false};
    std::atomic<int> lesungen {0};
    std::mutex fehlerSperre;
    std::vector<std::string> fehler;
    auto merken = [&](const std::string& wer, const std::string& was) {
        const std::lock_guard l(fehlerSperre);
        fehler.push_back(wer + ": " + was);
    };
    std::thread lesen([&] {
        while (!fertig) {
            try {
                if (callMethod(leser, QStringLiteral("TextLesen"), {gelesen}) == Variant(QStringLiteral("gelesen")))
                    ++lesungen;
                else
                    merken("Leser", "falscher Text");
            } catch (const AutomationError& e) {
                merken("Leser", e.description().toStdString());
            }
        }
    });
    std::vector<std::thread> schreibende;
    std::vector<std::vector<qint32>> nummern(schreiber);
    for (int i = 0; i < schreiber; ++i)
        schreibende.emplace_back([&, i] {
            for (int j = 0; j < jeSchreiber; ++j) {
                try {
                    Args a {Variant(0), Variant(QStringLiteral("Schreiber %1.%2").arg(i).arg(j))};
                    a.markByRef(0);
                    invoke(texte[size_t(i)], QStringLiteral("TextSchreiben"), InvokeKind::Method, a);
                    nummern[size_t(i)].push_back(toLong(a.positional[0]));
                } catch (const AutomationError& e) {
                    merken("Schreiber " + std::to_string(i), e.description().toStdString());
                }
            }
        });
    for (std::thread& t : schreibende)
        t.join();
    fertig = true;
    lesen.join();

    EXPECT_TRUE(fehler.empty()) << fehler.size() << " Fehler, zuerst " << fehler.front();
    EXPECT_GT(lesungen.load(), 0);
    QSqlQuery alle = Server::instanz().db().ausführen(
        QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT \"Text\") FROM \"Texte\" WHERE \"Text\" LIKE 'Schreiber %'"));
    ASSERT_TRUE(alle.next());
    EXPECT_EQ(alle.value(0).toInt(), schreiber * jeSchreiber);
    EXPECT_EQ(alle.value(1).toInt(), schreiber * jeSchreiber);
    for (int i = 0; i < schreiber; ++i) {
        ASSERT_EQ(nummern[size_t(i)].size(), size_t(jeSchreiber)) << i;
        for (int j = 0; j < jeSchreiber; ++j) {
            QSqlQuery q = Server::instanz().db().ausführen(
                QStringLiteral("SELECT \"Text\" FROM \"Texte\" WHERE \"Nummer\" = ?"),
                {qlonglong(nummern[size_t(i)][size_t(j)])});
            ASSERT_TRUE(q.next()) << i << "." << j;
            EXPECT_EQ(q.value(0).toString(), QStringLiteral("Schreiber %1.%2").arg(i).arg(j));
        }
    }
}

/// 32 writers outside any transaction, each changing its own text over and over, adding rows of
/// its own and now and then a row whose number is taken, while a reader reads on: the writes of
/// different sessions are committed together, yet each is acknowledged and stored once, and the
/// one that fails takes back only itself.
TEST_P(SchreibenNebeneinander, GemeinsamGeschriebeneÄnderungenBleibenEinzeln)
{
    constexpr int schreiber = 32;
    constexpr int jeSchreiber = 12;
    constexpr qlonglong ersteEigene = 900000;
    const Variant gelesen = sitzungenAnlegen(schreiber);
    const ObjectRef leser = texte.back();
    const QString einfügen = QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\") VALUES (?, ?)");

    std::atomic<bool> fertig {false};
    std::atomic<int> lesungen {0};
    std::atomic<int> abgewiesen {0};
    std::mutex fehlerSperre;
    std::vector<std::string> fehler;
    auto merken = [&](const std::string& wer, const std::string& was) {
        const std::lock_guard l(fehlerSperre);
        fehler.push_back(wer + ": " + was);
    };
    std::thread lesen([&] {
        while (!fertig) {
            try {
                if (callMethod(leser, QStringLiteral("TextLesen"), {gelesen}) == Variant(QStringLiteral("gelesen")))
                    ++lesungen;
                else
                    merken("Leser", "falscher Text");
            } catch (const AutomationError& e) {
                merken("Leser", e.description().toStdString());
            }
        }
    });
    std::vector<std::thread> schreibende;
    std::vector<qint32> nummern(schreiber, 0);
    for (int i = 0; i < schreiber; ++i)
        schreibende.emplace_back([&, i] {
            const std::string wer = "Schreiber " + std::to_string(i);
            try {
                Args neu {Variant(0), Variant(QStringLiteral("Gruppe %1.neu").arg(i))};
                neu.markByRef(0);
                invoke(texte[size_t(i)], QStringLiteral("TextSchreiben"), InvokeKind::Method, neu);
                nummern[size_t(i)] = toLong(neu.positional[0]);
            } catch (const AutomationError& e) {
                merken(wer, e.description().toStdString());
                return;
            }
            for (int j = 0; j < jeSchreiber; ++j) {
                try {
                    // An existing text is changed in place: the write answers the row it changed.
                    Args a {Variant(nummern[size_t(i)]), Variant(QStringLiteral("Gruppe %1.%2").arg(i).arg(j))};
                    a.markByRef(0);
                    invoke(texte[size_t(i)], QStringLiteral("TextSchreiben"), InvokeKind::Method, a);
                    if (toLong(a.positional[0]) != nummern[size_t(i)])
                        merken(wer, "neue Nummer beim Ändern");
                    Server::instanz().db().ausführen(
                        einfügen, {ersteEigene + i * 100 + j, QStringLiteral("eigen %1.%2").arg(i).arg(j)});
                } catch (const AutomationError& e) {
                    merken(wer, e.description().toStdString());
                }
                if (j % 3 != 0)
                    continue;
                try {
                    Server::instanz().db().ausführen(einfügen, {qlonglong(toLong(gelesen)), QStringLiteral("doppelt")});
                    merken(wer, "doppelte Nummer angenommen");
                } catch (const AutomationError& e) {
                    if (e.description().startsWith(QStringLiteral("Datenbankfehler: ")))
                        ++abgewiesen;
                    else
                        merken(wer, e.description().toStdString());
                }
            }
        });
    for (std::thread& t : schreibende)
        t.join();
    fertig = true;
    lesen.join();

    EXPECT_TRUE(fehler.empty()) << fehler.size() << " Fehler, zuerst " << fehler.front();
    EXPECT_GT(lesungen.load(), 0);
    EXPECT_EQ(abgewiesen.load(), schreiber * ((jeSchreiber + 2) / 3));
    Datenbank& d = Server::instanz().db();
    for (int i = 0; i < schreiber; ++i) {
        QSqlQuery q = d.ausführen(QStringLiteral("SELECT COUNT(*), MIN(\"Text\") FROM \"Texte\" WHERE \"Text\" LIKE ?"),
            {QStringLiteral("Gruppe %1.%").arg(i)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1) << i;
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("Gruppe %1.%2").arg(i).arg(jeSchreiber - 1)) << i;
    }
    QSqlQuery eigene = d.ausführen(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT \"Text\") FROM \"Texte\" WHERE "
                                                  "\"Nummer\" >= ? AND \"Text\" LIKE 'eigen %'"),
        {ersteEigene});
    ASSERT_TRUE(eigene.next());
    EXPECT_EQ(eigene.value(0).toInt(), schreiber * jeSchreiber);
    EXPECT_EQ(eigene.value(1).toInt(), schreiber * jeSchreiber);
    EXPECT_EQ(callMethod(leser, QStringLiteral("TextLesen"), {gelesen}), Variant(QStringLiteral("gelesen")));
}

/// A write that waits in vain for the write lock names the real cause: another session's
/// transaction only when one is open, else the other writes it waited behind.
TEST(SchreibsperreBelegt, MeldungNenntDenWirklichenGrund)
{
    QTemporaryDir ordner;
    const Verbindung v = Verbindung::sqlite(ordner.path() + QStringLiteral("/sperre.sqlite"));
    Datenbank halter(v);
    Datenbank schreiber(v);
    halter.ausführen(QStringLiteral("CREATE TABLE \"T\" (\"X\" INTEGER)"));
    const auto meldung = [&] {
        const Datenbank::FristBereich frist(300);
        try {
            schreiber.ausführen(QStringLiteral("INSERT INTO \"T\" (\"X\") VALUES (?)"), {1});
        } catch (const AutomationError& e) {
            return e.description();
        }
        return QString();
    };
    struct Fall
    {
        Datenbank::Sperre sperre;
        const char* anfang;
    };
    for (const Fall& f :
        {Fall {Datenbank::Sperre::Sofort, "Die Datenbank ist durch andere Schreibvorgänge ausgelastet"},
            Fall {Datenbank::Sperre::BeimSchreiben, "Die Datenbank ist durch die Transaktion einer anderen Sitzung"}}) {
        halter.beginTrans(f.sperre);
        halter.ausführen(QStringLiteral("INSERT INTO \"T\" (\"X\") VALUES (?)"), {0});
        const QString text = meldung();
        halter.rollbackTrans();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(f.anfang))) << text.toStdString();
    }
    EXPECT_TRUE(meldung().isEmpty());
}

/// A write of a connection whose read is still open is seen by that connection's next read, also
/// when other connections' writes are committed in groups beside it.
TEST(SchreibenNebenOffenerLesung, EigeneÄnderungBleibtSichtbar)
{
    QTemporaryDir ordner;
    const Verbindung v = Verbindung::sqlite(ordner.path() + QStringLiteral("/offen.sqlite"));
    Datenbank d(v);
    Datenbank andere(v);
    d.ausführen(QStringLiteral("CREATE TABLE \"T\" (\"X\" INTEGER)"));
    for (int x : {1, 2, 3})
        d.ausführen(QStringLiteral("INSERT INTO \"T\" (\"X\") VALUES (?)"), {x});
    QSqlQuery offen = d.ausführen(QStringLiteral("SELECT \"X\" FROM \"T\" ORDER BY \"X\""));
    ASSERT_TRUE(offen.next());
    QSqlQuery geändert = d.ausführen(QStringLiteral("UPDATE \"T\" SET \"X\" = 5 WHERE \"X\" = 2"));
    EXPECT_EQ(geändert.numRowsAffected(), 1);
    andere.ausführen(QStringLiteral("INSERT INTO \"T\" (\"X\") VALUES (?)"), {7});
    QSqlQuery q = d.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"T\" WHERE \"X\" = 5"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    q.finish();
    offen.finish();
    // With no read open, its writes and the others' are all seen.
    QSqlQuery alle = d.ausführen(QStringLiteral("SELECT COUNT(*), SUM(\"X\") FROM \"T\""));
    ASSERT_TRUE(alle.next());
    EXPECT_EQ(alle.value(0).toInt(), 4);
    EXPECT_EQ(alle.value(1).toInt(), 1 + 5 + 3 + 7);
}

/// Writers queued behind a group that waits in vain for the write lock: one whose time runs out
/// leaves the queue, the one behind it still writes its group once the lock is free, and the
/// group's writer is told that it waited in vain.
TEST(GruppenSchreiber, ZeitÜberschreitungGibtDieReiheWeiter)
{
    QTemporaryDir ordner;
    const Verbindung v = Verbindung::sqlite(ordner.path() + QStringLiteral("/reihe.sqlite"));
    Datenbank halter(v);
    halter.ausführen(QStringLiteral("CREATE TABLE \"T\" (\"X\" INTEGER)"));
    halter.beginTrans(Datenbank::Sperre::Sofort);
    halter.ausführen(QStringLiteral("INSERT INTO \"T\" (\"X\") VALUES (?)"), {0});
    const auto schreiben = [&v](int x, int fristMs, QString* fehler) {
        Datenbank d(v);
        try {
            std::optional<Datenbank::FristBereich> frist;
            if (fristMs > 0)
                frist.emplace(fristMs);
            d.ausführen(QStringLiteral("INSERT INTO \"T\" (\"X\") VALUES (?)"), {x});
        } catch (const AutomationError& e) {
            *fehler = e.description();
        }
    };
    QString fehlerGruppe, fehlerUngeduldig, fehlerGeduldig;
    // The first writes a group and waits for the lock 400 ms; the two behind it queue meanwhile,
    // the impatient one first, which gives up before that group does.
    std::thread gruppe(schreiben, 1, 400, &fehlerGruppe);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::thread ungeduldig(schreiben, 3, 150, &fehlerUngeduldig);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::thread geduldig(schreiben, 2, 0, &fehlerGeduldig);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    halter.commitTrans();
    gruppe.join();
    ungeduldig.join();
    geduldig.join();
    EXPECT_FALSE(fehlerGruppe.isEmpty());
    EXPECT_TRUE(fehlerUngeduldig.contains(QStringLiteral("Zeitgrenze"))) << fehlerUngeduldig.toStdString();
    EXPECT_TRUE(fehlerGeduldig.isEmpty()) << fehlerGeduldig.toStdString();
    QSqlQuery q = halter.ausführen(QStringLiteral("SELECT \"X\" FROM \"T\" ORDER BY \"X\""));
    std::vector<int> werte;
    while (q.next())
        werte.push_back(q.value(0).toInt());
    EXPECT_EQ(werte, (std::vector<int> {0, 2}));
}

/// The log is copied back into the database file while the connections stay open: it did not
/// grow past a bound, and reads searched it whole.
TEST(Sicherungspunkt, LogKommtBeiOffenenVerbindungenInDieDatei)
{
    QTemporaryDir ordner;
    const QString datei = ordner.path() + QStringLiteral("/log.sqlite");
    Datenbank d(Verbindung::sqlite(datei));
    d.ausführen(QStringLiteral("CREATE TABLE \"T\" (\"X\" BLOB)"));
    // Eight megabytes in writes of their own: some 2,000 pages of the log, past the 1,000 at which
    // a checkpoint is asked for.
    const QByteArray megabyte(1 << 20, 'x');
    for (int i = 0; i < 8; ++i)
        d.ausführen(QStringLiteral("INSERT INTO \"T\" (\"X\") VALUES (?)"), {megabyte});
    const auto größe = [&] { return QFileInfo(datei).size(); };
    for (int i = 0; i < 200 && größe() < 4 * (1 << 20); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GE(größe(), 4 * (1 << 20));
    QSqlQuery q = d.ausführen(QStringLiteral("SELECT COUNT(*), SUM(LENGTH(\"X\")) FROM \"T\""));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 8);
    EXPECT_EQ(q.value(1).toLongLong(), 8LL << 20);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken,
    SchreibenNebeneinander,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
