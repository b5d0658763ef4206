// SPDX-License-Identifier: GPL-3.0-or-later
// The program tessaro-server over its Unix socket, on SQLite and PostgreSQL: a message save that
// never reaches its Update leaves nothing, writes of single fields move the change stamp, a
// request too large to decode is refused while the connection goes on, the intake refuses what
// it could not give back, and a stopped server costs a client its connection, not its patience.
#include "framework/base/datei_teile.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ipc/connection.h"
#include "server_fixture.h"
#include "testsupport/wait_until.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/types.h>

using namespace platform::automation;

namespace
{

// Runs the tests against a tessaro-server process started anew for every test, with a temporary
// directory of its own. SetUp waits for the server, picks the password out of a file below its
// data directory and connects; a test then logs in with anmelden, binds objects to that session
// with objekt and calls them by name. What the server answers can be held against zählen, which
// opens the database directly. TearDown also runs after a skip or a failed assertion in SetUp, so
// it has to cope with a process that was not started and with empty members.
class Speichern : public ::testing::TestWithParam<servertest::Backend>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        if (GetParam() == servertest::Backend::PostgreSQL) {
            // Without the variable the PostgreSQL runs count as skipped, not failed. The skip
            // leaves SetUp before a server is started, and the test body does not run.
            if (qEnvironmentVariableIsEmpty("TESSARO_TEST_PG"))
                GTEST_SKIP() << "TESSARO_TEST_PG ist nicht gesetzt";
            m_postgres = servertest::postgresTestDatenbank();
        }
        QFile::setPermissions(m_ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_socket = m_ordner.path() + QStringLiteral("/server.sock");
        QStringList argumente {QStringLiteral("--daten"),
            m_ordner.path() + QStringLiteral("/daten"),
            QStringLiteral("--socket"),
            m_socket,
            // The large file's intake may take longer than the default request deadline.
            QStringLiteral("--anfrage-frist"),
            QStringLiteral("300000")};
        // An empty m_postgres stands for SQLite here, in zählen and in TearDown; the server gets
        // the option just when there is a connection string to pass.
        if (!m_postgres.isEmpty())
            argumente << QStringLiteral("--postgres") << m_postgres;
        // Error output goes straight to the test's own, so the standard output read below carries
        // nothing but what the server prints there.
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"), argumente);
        ASSERT_TRUE(m_prozess.waitForStarted(10000));
        QByteArray ausgabe;
        // The word may arrive split over two reads, so the output is collected and searched as a
        // whole. The 90 seconds hold for one wait, not for the loop; a server that exits or stays
        // silent ends the loop, and the assertion then shows what it had printed.
        while (!ausgabe.contains("bereit") && m_prozess.waitForReadyRead(90000))
            ausgabe += m_prozess.readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit")) << ausgabe.toStdString();
        QFile datei(m_ordner.path() + QStringLiteral("/daten/demo-kennwoerter.txt"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // The prefix "ADMIN: " is 7 characters long, so mid(7) leaves the password: "ADMIN: abc"
        // gives "abc".
        for (const QByteArray& zeile : datei.readAll().split('\n'))
            if (zeile.startsWith("ADMIN: "))
                m_kennwort = QString::fromUtf8(zeile.mid(7));
        m_verbindung = platform::ipc::Connection::connectLocal(m_socket);
    }
    void TearDown() override
    {
        m_verbindung.reset();
        // A process halted by SIGSTOP does not act on SIGTERM until it is resumed, and the test
        // that halts the server can leave by a failed assertion before it resumes it. Hence
        // SIGCONT goes out first; for a running process it changes nothing. A server that has not
        // ended after 10 seconds is killed.
        if (m_prozess.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_prozess.processId()), SIGCONT);
            m_prozess.terminate();
            if (!m_prozess.waitForFinished(10000))
                m_prozess.kill();
            m_prozess.waitForFinished(5000);
        }
        // The connection name is shared by the whole test program: left registered, it would make
        // zählen in the next test query this test's database. No handle is open by now, as zählen
        // keeps its database and query objects local. The removal precedes the PostgreSQL
        // clean-up, so that this connection is closed by then.
        if (QSqlDatabase::contains(QStringLiteral("nachsehen")))
            QSqlDatabase::removeDatabase(QStringLiteral("nachsehen"));
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }

    // Taking the connection as a parameter lets a test hold two sessions of the same user at once,
    // each over its own connection.
    ObjectRef anmelden(const std::shared_ptr<platform::ipc::Connection>& verbindung)
    {
        ObjectRef s = verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(s, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(m_kennwort), Variant("Test")});
        return s;
    }
    ObjectRef anmelden() { return anmelden(m_verbindung); }
    /// A server object of a class, bound to the session as a dialog binds it.
    static ObjectRef objekt(const ObjectRef& session, const QString& klasse)
    {
        // The object is created on the connection the session came from, so objects of a second
        // session travel over the second connection and not over m_verbindung.
        ObjectRef o = platform::ipc::connectionOf(session)->createObject(QStringLiteral("kalVORITesServer.") + klasse);
        callMethod(o, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
        return o;
    }

    /// A number the database answers to a query, read beside the server (not through it).
    qint64 zählen(const QString& sql, const QVariantList& werte = {})
    {
        // Opened at the first query of a test and found again by its name in later ones.
        if (!QSqlDatabase::contains(QStringLiteral("nachsehen"))) {
            QSqlDatabase db;
            if (m_postgres.isEmpty()) {
                db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nachsehen"));
                db.setDatabaseName(m_ordner.path() + QStringLiteral("/daten/tessaro.sqlite"));
            } else {
                db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("nachsehen"));
                // Takes one value out of a "key=value" string, up to the next blank: from "host=db
                // port=5433", teil("port") gives "5433". A key that does not occur gives an empty
                // text.
                const auto teil = [this](const char* name) {
                    return QRegularExpression(QStringLiteral("%1=(\\S+)").arg(QLatin1String(name)))
                        .match(m_postgres)
                        .captured(1);
                };
                db.setHostName(teil("host"));
                db.setPort(teil("port").toInt());
                db.setDatabaseName(teil("dbname"));
                db.setUserName(teil("user"));
            }
            EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        }
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("nachsehen")));
        EXPECT_TRUE(q.prepare(sql));
        for (const QVariant& w : werte)
            q.addBindValue(w);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        // The answer -1 means that no row came, as after a failed query, so an error cannot pass
        // for a count of 0.
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    // Declared first and therefore destroyed last: the directory outlives the process and
    // connection objects that use paths in it.
    QTemporaryDir m_ordner;
    QString m_socket;
    QString m_kennwort;
    QString m_postgres;
    QProcess m_prozess;
    std::shared_ptr<platform::ipc::Connection> m_verbindung;
};

/// A §301 segment array of one function segment naming `wer`.
Variant segmente(const QString& wer)
{
    // Index 0 holds a null, so the segment sits at index 1. Inside it the tag "FKT" is at index 1
    // and `wer` at index 3, the place gespeicherterName reads.
    return SafeArray::of(
        {Variant::null(), Variant(SafeArray::of({Variant("6FKT5"), Variant("FKT"), Variant("10"), Variant(wer)}))});
}

/// The second value of the first segment of a stored message (the name NachrichtSchreiben wrote).
QString gespeicherterName(const ObjectRef& nachricht, qint32 nummer)
{
    Args lesen;
    lesen.name(QStringLiteral("Nummer"), Variant(int(nummer)));
    // Goes in empty and is filled by the call. It is read back as named[1], so it must stay the
    // second name added.
    lesen.name(QStringLiteral("Segmente"), Variant(), true);
    invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
    // An answer that is no array, or has nothing beyond index 0, gives an empty text; the
    // comparison in the test then fails instead of an access out of range.
    const Variant& s = lesen.named[1].value;
    if (!s.isArray() || s.asArray().upperBound() < 1)
        return {};
    return toText(s.asArray().at(1).asArray().at(3));
}

// Puts the same text into the header field Benutzer and into the segment, so a test can tell for
// both parts separately which write they come from. The tests call it between AddNew or Edit and
// the Update.
void nachrichtSchreiben(const ObjectRef& nachricht, const QString& wer)
{
    Args a;
    a.name(QStringLiteral("Benutzer"), Variant(wer));
    a.name(QStringLiteral("Segmente"), segmente(wer));
    invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
}

// An empty text means that `f` raised no AutomationError, so comparing with QString() expects
// success. Exceptions of other types pass through.
QString fehlerText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const AutomationError& e) {
        return e.description();
    }
    return {};
}

/// The intake's call of a file transfer (Session.Einlesen): the answer's head (more, number) and
/// its rows.
struct Antwort
{
    // While true, the caller has to ask again with an empty `datei`, as speichernLassen does.
    bool mehr = false;
    qint32 zahl = 0;
    QStringList codes;
    QStringList texte;
};

// `datei` is the whole interchange in the first call and empty in those that continue it. The file
// name and the "301" stay the same in all of them.
Antwort einlesen(const ObjectRef& session, bool speichern, const QString& datei)
{
    Args a {Variant(false),
        Variant(speichern),
        Variant(datei),
        Variant(0),
        Variant(QStringLiteral("/daten/ein/KH0001.EDI")),
        Variant(QStringLiteral("301")),
        Variant(SafeArray::of({Variant("T3"), Variant(true)})),
        Variant(QString()),
        Variant(1)};
    // Marks positions 2 to 5, from `datei` to "301", as passed by reference. What the call may
    // leave in them is not looked at; the result is taken from the returned array.
    for (size_t i = 2; i < 6; ++i)
        a.markByRef(i);
    const SafeArray z = invoke(session, QStringLiteral("Einlesen"), InvokeKind::Method, a).asArray();
    Antwort antwort {toBoolean(z.at(0).asArray().at(1)), toLong(z.at(0).asArray().at(2)), {}, {}};
    // Element 0 is the head and the rows start at 1, so an answer without rows leaves both lists
    // empty. In a row the code is at index 6 and the text at index 5.
    for (qint32 i = 1; i <= z.upperBound(); ++i) {
        antwort.codes << toText(z.at(i).asArray().at(6));
        antwort.texte << toText(z.at(i).asArray().at(5));
    }
    return antwort;
}

/// A §301 interchange of one admission message from the client 260100013 at a syntax level, with
/// the patient segment as given (a text that carries bytes, one character per byte).
QString übertragung(const QString& ebene, const QString& nad)
{
    // The trailer UNT+4 counts UNH, FKT, the patient segment and UNT itself, so `nad` must be
    // exactly one segment and bring its closing apostrophe. The references 00001 and 4711 have to
    // agree between UNH and UNT and between UNB and UNZ.
    return QStringLiteral("UNB+") + ebene
        + QStringLiteral(":3+260100013+101000015+260101:1200+4711'\r\nUNH+00001+AUFN:13:000:00'\r\n"
                         "FKT+10+01+260100013+101000015'\r\n")
        + nad + QStringLiteral("\r\nUNT+4+00001'\r\nUNZ+1+4711'\r\n");
}

/// Stores a file through the session's intake, call by call as the file transfer does: the codes
/// of its rows; the messages stored are counted by `anzahl`.
QStringList speichernLassen(const ObjectRef& session, const QString& datei)
{
    Antwort a = einlesen(session, true, datei);
    QStringList codes = a.codes;
    // The session keeps its place in the file between calls. A finding can come with any of the
    // answers, so the codes are complete only once `mehr` is false.
    while (a.mehr) {
        a = einlesen(session, true, QString());
        codes << a.codes;
    }
    return codes;
}

} // namespace

TEST_P(Speichern, NachrichtOhneUpdateHinterlässtWederKopfNochSegmente)
{
    ObjectRef session = anmelden();
    ObjectRef n = objekt(session, QStringLiteral("Nachricht"));
    // A message stored as the dialogs store it: AddNew, its segments, Update.
    callMethod(n, QStringLiteral("AddNew"));
    // The number is already there after AddNew, before anything is stored. That is what lets the
    // test search below for rows of a message that was lost.
    const qint32 nummer = toLong(getProperty(n, QStringLiteral("Nummer")));
    nachrichtSchreiben(n, QStringLiteral("ALT"));
    callMethod(n, QStringLiteral("Update"));
    EXPECT_EQ(gespeicherterName(n, nummer), QStringLiteral("ALT"));
    // The message names the table holding its segments. A semicolon in the answer would mean more
    // than one table, and the counts below would then cover just a part. The name is put into the
    // SQL text because a table name cannot be bound as a parameter.
    const QString tabelle = toText(callMethod(n,
        QStringLiteral("FeldLesen"),
        {Variant("SegmentTabellen"), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))}));
    ASSERT_FALSE(tabelle.isEmpty());
    ASSERT_FALSE(tabelle.contains(u';'));
    const auto segmentZeilen = [&](qint32 nr) {
        return zählen(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Nachricht\" = ?").arg(tabelle), {nr});
    };
    EXPECT_EQ(segmentZeilen(nummer), 1);
    // The total is kept besides the count per message, so that rows left behind under some other
    // number would show as well.
    const qint64 alleVorher = zählen(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabelle));

    // A new message whose connection is lost before its Update leaves no row at all.
    callMethod(n, QStringLiteral("AddNew"));
    const qint32 neu = toLong(getProperty(n, QStringLiteral("Nummer")));
    ASSERT_GT(neu, 0);
    nachrichtSchreiben(n, QStringLiteral("VERLOREN"));
    m_verbindung->close();
    m_verbindung = platform::ipc::Connection::connectLocal(m_socket);
    // The session and its objects belonged to the closed connection, so both are made anew before
    // the test goes on.
    session = anmelden();
    n = objekt(session, QStringLiteral("Nachricht"));
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {neu}), 0);
    EXPECT_EQ(segmentZeilen(neu), 0);
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabelle)), alleVorher);

    // The stored message edited: its segments and header stay as they were until the Update,
    // which stores both with one stamp.
    const auto laden = [&](const ObjectRef& o) {
        // Positions the object on the stored message and returns its stamp. The test calls it
        // before each Edit, since Edit works on the loaded record.
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        return getProperty(o, QStringLiteral("Änderungsstand"));
    };
    const auto benutzer = [&](const ObjectRef& o) {
        return toText(callMethod(o,
            QStringLiteral("FeldLesen"),
            {Variant("Benutzer"), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))}));
    };
    const Variant stand = laden(n);
    callMethod(n, QStringLiteral("Edit"));
    letProperty(n, QStringLiteral("Änderungsstand"), stand);
    nachrichtSchreiben(n, QStringLiteral("NEU"));
    // Before the Update another session sees the old message, whole.
    auto zweite = platform::ipc::Connection::connectLocal(m_socket);
    // This second connection stays open to the end of the test: it watches the message while the
    // first one edits, and still answers after the first has been closed.
    const ObjectRef zweiteSession = anmelden(zweite);
    ObjectRef andere = objekt(zweiteSession, QStringLiteral("Nachricht"));
    EXPECT_EQ(gespeicherterName(andere, nummer), QStringLiteral("ALT"));
    EXPECT_EQ(benutzer(andere), QStringLiteral("ALT"));
    EXPECT_EQ(laden(andere), stand);
    callMethod(n, QStringLiteral("Update"));
    EXPECT_EQ(gespeicherterName(andere, nummer), QStringLiteral("NEU"));
    EXPECT_EQ(benutzer(andere), QStringLiteral("NEU"));
    // Header and segments are both rewritten, yet the stamp moves by one and not by two. The
    // unchanged row count after it shows that the new segment replaced the old one.
    EXPECT_EQ(toLong(laden(andere)), toLong(stand) + 1);
    EXPECT_EQ(segmentZeilen(nummer), 1);

    // Edited again and lost before the Update: the message stays the one stored.
    laden(n);
    callMethod(n, QStringLiteral("Edit"));
    nachrichtSchreiben(n, QStringLiteral("HALB"));
    m_verbindung->close();
    EXPECT_EQ(gespeicherterName(andere, nummer), QStringLiteral("NEU"));
    EXPECT_EQ(benutzer(andere), QStringLiteral("NEU"));
    EXPECT_EQ(segmentZeilen(nummer), 1);
}

TEST_P(Speichern, EinzelneFelderBewegenDenStandUndDerEigeneSchreiberNimmtIhn)
{
    // Compared in full with what fehlerText returns, so another error does not pass for the
    // refusal of an outdated record.
    const QString veraltet = QStringLiteral(
        "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");
    ObjectRef s1 = anmelden();
    auto zweite = platform::ipc::Connection::connectLocal(m_socket);
    ObjectRef s2 = anmelden(zweite);
    // A loaded form saved after another session's write of one field of its record is refused;
    // one that takes the stamp of its own write saves.
    struct Fall
    {
        const char* klasse;
        const char* feld;
        // Writes to the record through the given session and returns the stamp the write left, or
        // an empty Variant if the called method is not asked for one.
        std::function<Variant(const ObjectRef& session, qint32 nummer)> schreiben;
    };
    const Fall fälle[] = {
        {"FallKH",
            "Name",
            [](const ObjectRef& s, qint32 nummer) {
                return callMethod(objekt(s, QStringLiteral("FallKH")),
                    QStringLiteral("FelderUpdaten"),
                    {Variant(int(nummer)), SafeArray::of({Variant::missing(), Variant("Name"), Variant("Anders")})});
            }},
        {"Krankenhaus",
            "Name",
            [](const ObjectRef& s, qint32 nummer) {
                // Writes Ort while the form changes Name: the refusal hangs on the stamp of the
                // record, not on both sides touching the same field.
                return callMethod(objekt(s, QStringLiteral("Krankenhaus")),
                    QStringLiteral("FelderUpdaten"),
                    {Variant(int(nummer)), SafeArray::of({Variant::missing(), Variant("Ort"), Variant("Anderswo")})});
            }},
        {"SchluesselVerzeichnis",
            "Bezeichnung",
            [](const ObjectRef& s, qint32 nummer) {
                // The entry is written under the directory's Kennung, not its number, so that is
                // looked up first. Although the write concerns an entry, it has to move the stamp
                // of the directory's own record.
                ObjectRef v = objekt(s, QStringLiteral("SchluesselVerzeichnis"));
                const QString kennung = toText(callMethod(v,
                    QStringLiteral("FeldLesen"),
                    {Variant("Kennung"), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))}));
                callMethod(v,
                    QStringLiteral("SchlüsselEintragSchreiben"),
                    {Variant(kennung), Variant("ZZ"), Variant("2"), Variant("3"), Variant("Gelernt")});
                return Variant();
            }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.klasse);
        ObjectRef form = objekt(s1, QString::fromLatin1(f.klasse));
        const qint32 nummer = toLong(
            callMethod(form, QStringLiteral("FeldLesen"), {Variant("MIN(Nummer)"), Variant("WHERE Nummer > 0")}));
        ASSERT_GT(nummer, 0);
        // Loads the record afresh and then sets `stand` over the stamp just loaded. Without that
        // assignment the form would carry the current stamp, and no save here would count as
        // outdated. Returns the error text, empty if the save went through.
        const auto speichern = [&](const Variant& stand) {
            return fehlerText([&] {
                callMethod(form, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
                callMethod(form, QStringLiteral("Edit"));
                letProperty(form, QStringLiteral("Änderungsstand"), stand);
                letProperty(form, QString::fromLatin1(f.feld), Variant(QStringLiteral("Formular")));
                // A refused Update leaves the edit open; CancelUpdate ends it so that the same
                // form can be loaded again. The error is thrown on, as fehlerText needs its text.
                try {
                    callMethod(form, QStringLiteral("Update"));
                } catch (...) {
                    callMethod(form, QStringLiteral("CancelUpdate"));
                    throw;
                }
            });
        };
        callMethod(form, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        const Variant geladen = getProperty(form, QStringLiteral("Änderungsstand"));
        ASSERT_TRUE(geladen.isNumeric());
        // Another session's write: the form loaded before is refused.
        f.schreiben(s2, nummer);
        EXPECT_EQ(speichern(geladen), veraltet);
        // The form's own write answers the stamp it left; taken, the next save goes through.
        callMethod(form, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        // Read again because the other session's write has moved the stamp since `geladen`.
        const Variant vorher = getProperty(form, QStringLiteral("Änderungsstand"));
        const Variant eigener = f.schreiben(s1, nummer);
        // With a returned stamp, say 6 after a loaded 5, the form saves by taking the 6.
        // SchluesselVerzeichnis returns none here, so the form still holds the 5 and is refused
        // even though its own session did the writing.
        if (eigener.isNumeric()) {
            EXPECT_EQ(toLong(eigener), toLong(vorher) + 1);
            EXPECT_EQ(speichern(eigener), QString());
        } else {
            EXPECT_EQ(speichern(vorher), veraltet);
        }
    }
}

TEST_P(Speichern, ZuGroßeWerteEinerAnfrageWerdenAbgewiesenUndDieVerbindungBleibt)
{
    ObjectRef session = anmelden();
    // A million empty elements: 2 MiB as a request, some 40 MB as values.
    SafeArray leere(0, 1024 * 1024 - 1);
    try {
        // The same method answers true below without the array, so the refusal comes from the size
        // of the argument and not from the method or the session.
        callMethod(session, QStringLiteral("SessionAktuell"), {Variant(leere)});
        FAIL() << "angenommen";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 7);
        EXPECT_TRUE(
            e.description().startsWith(QStringLiteral("Die Anfrage ist zu groß: ihre Werte brauchten mehr als")))
            << e.description().toStdString();
        EXPECT_FALSE(platform::ipc::isConnectionLost(e));
    }
    EXPECT_TRUE(m_verbindung->isConnected());
    EXPECT_EQ(callMethod(session, QStringLiteral("SessionAktuell")), Variant(true));
    // The same values in a text (2 MiB as characters) pass.
    EXPECT_EQ(callMethod(objekt(session, QStringLiteral("Krankenhaus")),
                  QStringLiteral("FeldLesen"),
                  {Variant("Nummer"), Variant(QStringLiteral("WHERE Name = '") + QString(1024 * 1024, u'x') + u'\'')}),
        Variant());
}

TEST_P(Speichern, NachrichtÜberDerAntwortgrenzeWirdNichtÜbernommen)
{
    ObjectRef session = anmelden();
    ObjectRef ein = objekt(session, QStringLiteral("Einlesen"));
    ObjectRef n = objekt(session, QStringLiteral("Nachricht"));
    const auto anzahl = [&] {
        return toLong(callMethod(n, QStringLiteral("FeldLesen"), {Variant("COUNT(*)"), Variant("WHERE Nummer > 0")}));
    };
    ObjectRef dateien = objekt(session, QStringLiteral("DateiInhausPartner"));
    const auto dateiAnzahl = [&] {
        return toLong(
            callMethod(dateien, QStringLiteral("FeldLesen"), {Variant("COUNT(*)"), Variant("WHERE Nummer > 0")}));
    };
    const qint32 vorher = anzahl();
    const qint32 dateienVorher = dateiAnzahl();
    // One name of 34 million characters: read back, the message would take 68 MB.
    const QString datei = übertragung(
        QStringLiteral("UNOC"), QStringLiteral("NAD+") + QString(34'000'000, u'M') + QStringLiteral("+Jürgen+M'"));
    // The second round sends the same file to the same object that has just refused it. Parts kept
    // from the first round, or a file noted as received, would show in the error text or in the
    // counts.
    for (int mal = 1; mal <= 2; ++mal) {
        SCOPED_TRACE(mal);
        // The file goes over in parts through the callback; the piece returned was not sent yet
        // and travels with the Einlesen call itself.
        const QString rest = framework::base::DateiInTeilenÜbergeben(
            datei, [&](const QString& teil) { callMethod(ein, QStringLiteral("DateiTeilAnhängen"), {Variant(teil)}); });
        Args a {Variant("301"), Variant(QString()), Variant(false), Variant(true), Variant(rest), Variant(0)};
        a.markByRef(5);
        const QString fehler = fehlerText([&] { invoke(ein, QStringLiteral("Einlesen"), InvokeKind::Method, a); });
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei wurde nicht übernommen: "))
            && fehler.contains(QStringLiteral("Die Nachricht ist zu groß: gelesen bräuchte sie")))
            << fehler.toStdString();
        EXPECT_EQ(anzahl(), vorher);
        EXPECT_EQ(dateiAnzahl(), dateienVorher);
    }
}

TEST_P(Speichern, ZeichensatzUndZusammengesetzteWerteWerdenGeprüft)
{
    ObjectRef session = anmelden();
    ObjectRef n = objekt(session, QStringLiteral("Nachricht"));
    const auto neueste = [&] {
        return toLong(
            callMethod(n, QStringLiteral("FeldLesen"), {Variant("MAX(Nummer)"), Variant("WHERE Nummer > 0")}));
    };
    // UTF-8 in UNOW and UNOY: the bytes of "Müller" (a text carries one character per byte) are
    // stored as "Müller".
    for (const char* ebene : {"UNOW", "UNOY"}) {
        SCOPED_TRACE(ebene);
        const qint32 vorher = neueste();
        // fromLatin1 makes one character of each byte, so the "ü" goes in as two characters and
        // the name as 7; the stored one must have 6. A hex escape in a literal takes in all hex
        // digits that follow, so a name with a letter from a to f right after the escape would
        // need a split literal.
        const QString nad = QString::fromLatin1(QByteArray("NAD+M\xC3\xBCller+J\xC3\xBCrgen+M'"));
        const QStringList codes = speichernLassen(session, übertragung(QString::fromLatin1(ebene), nad));
        EXPECT_FALSE(codes.contains(QStringLiteral("E018")));
        EXPECT_FALSE(codes.contains(QStringLiteral("E022")));
        const qint32 nummer = neueste();
        ASSERT_GT(nummer, vorher);
        Args lesen;
        lesen.name(QStringLiteral("Nummer"), Variant(int(nummer)));
        lesen.name(QStringLiteral("Segmente"), Variant(), true);
        invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
        QString name;
        const SafeArray s = lesen.named[1].value.asArray();
        // Segments start at index 1, with the tag at 1 and the first element at 2. The interchange
        // has one NAD, so there is one name to find.
        for (qint32 i = 1; i <= s.upperBound(); ++i)
            if (toText(s.at(i).asArray().at(1)) == QLatin1String("NAD"))
                name = toText(s.at(i).asArray().at(2));
        EXPECT_EQ(name, QStringLiteral("Müller"));
    }
    // Refused with a finding, nothing stored: bytes that are no UTF-8 in UNOW, a level not known,
    // a composite where the catalogue names a simple element.
    const struct
    {
        const char* ebene;
        // In the first row the single byte FC is "ü" in Latin-1 but cannot occur in UTF-8. In the
        // last, "?" releases the character after it, so "?+" and "?'" are plain text; the colon is
        // not released and splits the element into "Müller+Söhne" and "Jürgen 'Jo'".
        QString nad;
        const char* code;
    } abgewiesen[] = {
        {"UNOW", QString::fromLatin1(QByteArray("NAD+M\xFCller+J\xFCrgen+M'")), "E022"},
        {"XXXX", QStringLiteral("NAD+Müller+Jürgen+M'"), "E021"},
        {"UNOC", QStringLiteral("NAD+Müller?+Söhne:Jürgen ?'Jo?'+M'"), "E023"},
    };
    for (const auto& f : abgewiesen) {
        SCOPED_TRACE(f.code);
        const qint32 vorher = neueste();
        const QStringList codes = speichernLassen(session, übertragung(QString::fromLatin1(f.ebene), f.nad));
        EXPECT_TRUE(codes.contains(QString::fromLatin1(f.code))) << codes.join(u' ').toStdString();
        // E090 is expected beside the specific code in all three cases; a file that was taken is
        // recognised in the next test by its absence.
        EXPECT_TRUE(codes.contains(QStringLiteral("E090"))) << codes.join(u' ').toStdString();
        EXPECT_EQ(neueste(), vorher);
    }
}

// A call with an empty text is also how a running transfer is continued. Once the file is
// finished, the session must have let go of it: the call then counts as a file without messages
// and gives one row, not the findings of the file before.
TEST_P(Speichern, EinlesenOhneDateiNachEinerDateiAntwortetE009)
{
    ObjectRef session = anmelden();
    const QStringList codes
        = speichernLassen(session, übertragung(QStringLiteral("UNOC"), QStringLiteral("NAD+Müller+Jürgen+M'")));
    EXPECT_FALSE(codes.contains(QStringLiteral("E090"))) << codes.join(u' ').toStdString();
    const Antwort leer = einlesen(session, true, QString());
    EXPECT_FALSE(leer.mehr);
    EXPECT_EQ(leer.zahl, 0);
    EXPECT_EQ(leer.codes, QStringList {QStringLiteral("E009")});
    EXPECT_EQ(leer.texte, QStringList {QStringLiteral("Die Datei enthält keine Nachricht.")});
}

TEST_P(Speichern, AngehaltenerServerKostetDieVerbindungNachDerAntwortfrist)
{
    ObjectRef session = anmelden();
    ObjectRef kh = objekt(session, QStringLiteral("Krankenhaus"));
    // Milliseconds; the error text below gives the limit in whole seconds, so 1500 appears there
    // as 2 s.
    m_verbindung->setAnswerTimeout(1500);
    const Variant felder = SafeArray::of({Variant::missing(), Variant("Nummer")});
    // The same kind of call is answered within the limit while the server runs, so the failure
    // further down is due to the halt.
    EXPECT_GT(
        callMethod(kh, QStringLiteral("RecordSetLesen"), {felder, Variant("WHERE Nummer > 0")}).asArray().upperBound(),
        0);
    ASSERT_EQ(::kill(pid_t(m_prozess.processId()), SIGSTOP), 0);
    // Stopped once every thread of it is (state "T").
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const QString fäden = QStringLiteral("/proc/%1/task").arg(m_prozess.processId());
        // SIGSTOP takes effect on the threads one after another, and a thread still running could
        // answer the request. A stat line reads like "123 (name) S 1 ...", so the part after the
        // closing bracket begins with the state. A thread whose file cannot be read counts as not
        // stopped, and the check is repeated.
        for (const QString& faden : QDir(fäden).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(fäden + u'/' + faden + QStringLiteral("/stat"));
            if (!stat.open(QIODevice::ReadOnly) || !stat.readAll().split(')').value(1).trimmed().startsWith('T'))
                return false;
        }
        return true;
    }));
    QElapsedTimer uhr;
    uhr.start();
    try {
        callMethod(kh, QStringLiteral("RecordSetLesen"), {felder, Variant("WHERE Nummer > 1")});
        ADD_FAILURE() << "beantwortet";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(platform::ipc::isConnectionLost(e)) << e.description().toStdString();
        // The request had gone out before the wait began. Reported as not sent, it would invite a
        // caller to repeat it, although the server can still carry it out once resumed.
        EXPECT_FALSE(platform::ipc::isConnectionLostNotSent(e));
        EXPECT_TRUE(e.description().contains(QStringLiteral("keine Antwort innerhalb von 2 s")))
            << e.description().toStdString();
    }
    // The lower bound lies 100 ms under the limit to allow for timer tolerance; the upper one is
    // wide enough for a slow machine and still catches a wait without end.
    EXPECT_GE(uhr.elapsed(), 1400);
    EXPECT_LT(uhr.elapsed(), 30000);
    // Running out of time costs the whole connection, not just the one call, so the test has to
    // connect and log in anew.
    EXPECT_FALSE(m_verbindung->isConnected());
    ::kill(pid_t(m_prozess.processId()), SIGCONT);
    // The server goes on: a new connection works.
    m_verbindung = platform::ipc::Connection::connectLocal(m_socket);
    EXPECT_EQ(callMethod(anmelden(), QStringLiteral("SessionAktuell")), Variant(true));
}

// Runs every test above once per backend, with backendName supplying the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Datenbanken,
    Speichern,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);
