// SPDX-License-Identifier: GPL-3.0-or-later
// The program tessaro-server over its Unix socket, as a dialog-shaped client uses it: login,
// records read and written with conditions, session members, a server restart, and the same
// over TLS.
#include "framework/base/datei_teile.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ipc/calls_together.h"
#include "platform/ipc/connection.h"
#include "server_fixture.h"
#include "testsupport/tls_zertifikat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::automation;

namespace
{

// Runs the real tessaro-server as a child process for each test, in a temporary folder and on the
// database chosen by the test parameter, and checks it from outside through platform::ipc. Set-up
// starts the program, waits until it reports ready, connects and reads the administrator's
// password from the data folder. Tests then create remote objects by name, log a session in and
// bind further objects to it by its id. Extra options go into m_zusatz before starten(); for a
// restart the old process must have ended first, and the data folder carries the records over.
class ServerProgramm : public ::testing::TestWithParam<servertest::Backend>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        // A PostgreSQL run needs the environment variable. The skip returns while m_postgres is
        // still empty, so TearDown, which runs after a skip too, has no database to remove.
        if (GetParam() == servertest::Backend::PostgreSQL) {
            if (qEnvironmentVariableIsEmpty("TESSARO_TEST_PG"))
                GTEST_SKIP() << "TESSARO_TEST_PG ist nicht gesetzt";
            m_postgres = servertest::postgresTestDatenbank();
        }
        // Leaves read, write and search rights to the owner alone (0700) on the folder that holds
        // both the data and the socket.
        QFile::setPermissions(m_ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_socket = m_ordner.path() + QStringLiteral("/server.sock");
        // Has to come before the password file is read: the file lies in the folder passed as
        // --daten, which the first start fills.
        starten();
        QFile datei(m_ordner.path() + QStringLiteral("/daten/demo-kennwoerter.txt"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // The prefix "ADMIN: " is seven characters long, so mid(7) keeps what follows it: "ADMIN:
        // abc" gives "abc". Should several lines match, the last one counts.
        for (const QByteArray& zeile : datei.readAll().split('\n'))
            if (zeile.startsWith("ADMIN: "))
                m_kennwort = QString::fromUtf8(zeile.mid(7));
        // Stops here with a clear cause if the file has no line for ADMIN; otherwise the tests
        // would fail later with a refused login.
        ASSERT_FALSE(m_kennwort.isEmpty());
    }
    void TearDown() override
    {
        // The server goes first, so that it no longer holds connections to the database when that
        // is removed.
        beenden();
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }

    // Starts the program, collects its output until "bereit" appears and opens m_verbindung. It
    // can be called again within a test: folder, socket path and database stay the same, so the
    // new process sees the records of the old one. QProcess does not start a second time while it
    // is still running, hence beenden(), or kill() with a wait, comes before.
    void starten()
    {
        QStringList argumente {QStringLiteral("--daten"),
            m_ordner.path() + QStringLiteral("/daten"),
            QStringLiteral("--socket"),
            m_socket};
        // Without this option the data are kept in SQLite files below the --daten folder.
        if (!m_postgres.isEmpty())
            argumente << QStringLiteral("--postgres") << m_postgres;
        argumente << m_zusatz;
        // Standard error goes straight to the test's own, so the server's messages show up in the
        // test log, while standard output stays readable here for the ready message.
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"), argumente);
        ASSERT_TRUE(m_prozess.waitForStarted(10000));
        // Output is gathered over several reads because the word may arrive in pieces. The 90
        // seconds apply to each wait for more output, not to the whole start. The loop also ends
        // when the process exits early, and the check after it then prints what had been written.
        QByteArray ausgabe;
        // Creating the demo takes long in the sanitizer build on a busy machine.
        while (!ausgabe.contains("bereit") && m_prozess.waitForReadyRead(90000))
            ausgabe += m_prozess.readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit")) << ausgabe.toStdString();
        // Kept beyond this method because the TLS fixture reads the chosen port from it.
        m_ausgabe = ausgabe;
        // Replaces the connection of an earlier start. Objects created through the old one stay
        // tied to the ended process and have to be created again.
        m_verbindung = platform::ipc::Connection::connectLocal(m_socket);
    }
    // Drops the client's connection, then asks the process to end and kills it if it has not done
    // so within ten seconds. Does nothing to a process that has already ended, so TearDown can
    // call it after a test that killed the server itself.
    void beenden()
    {
        m_verbindung.reset();
        if (m_prozess.state() != QProcess::NotRunning) {
            m_prozess.terminate();
            if (!m_prozess.waitForFinished(10000))
                m_prozess.kill();
            // After a kill this waits for the process to be gone, so that starten() can use the
            // same QProcess again. If it already ended in time, the call returns at once.
            m_prozess.waitForFinished(5000);
        }
    }
    /// Eight mixed clients beside one that fails its logins: each gets every answer.
    void gleichzeitigeClientsPrüfen();
    // Creates a new Session object on the shared connection and logs it in as ADMIN; two calls
    // give two independent sessions. A refused login arrives as an AutomationError, so no result
    // is checked here.
    ObjectRef anmelden()
    {
        ObjectRef s = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(
            s, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(m_kennwort), Variant("Kein Dialog")});
        return s;
    }

    // Declared before m_prozess and m_verbindung on purpose of order: members are destroyed in
    // reverse, so connection and process are gone before the folder with their files is deleted.
    QTemporaryDir m_ordner;
    QStringList m_zusatz; ///< further arguments of the program
    QByteArray m_ausgabe; ///< its output up to "bereit"
    QString m_socket;
    QString m_kennwort;
    // Handed to --postgres; empty means SQLite, and that there is nothing to remove at the end.
    QString m_postgres;
    QProcess m_prozess;
    std::shared_ptr<platform::ipc::Connection> m_verbindung;
};

} // namespace

TEST_P(ServerProgramm, DialogLiestUndSchreibtÜberDenSocket)
{
    // The main path of a dialog: log in, bind an object by the session id, read with a condition,
    // add a record, read it back, and have an unacceptable condition refused.
    ObjectRef session = anmelden();
    EXPECT_EQ(callMethod(session, QStringLiteral("SessionAktuell")), Variant(true));
    // As a dialog does: create the class directly and bind it with the session id.
    ObjectRef kh = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Krankenhaus"));
    callMethod(kh, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
    // Field lists carry a placeholder at index 0, so the names start at 1. Results have the same
    // shape: row 0 is no data, row 1 is the first record, and its column 2 is the second name
    // asked for, here IK.
    const Variant felder = SafeArray::of({Variant::missing(), Variant("Nummer"), Variant("IK")});
    const SafeArray zeilen
        = callMethod(kh, QStringLiteral("RecordSetLesen"), {felder, Variant("WHERE NAME LIKE 'ST. JÜRGEN%'")})
              .asArray();
    // With row 0 unused, the upper bound is the number of records, so 1 means exactly one match.
    ASSERT_EQ(zeilen.upperBound(), 1);
    EXPECT_EQ(zeilen.at(1).asArray().at(2), Variant(QStringLiteral("260100024")));

    callMethod(kh, QStringLiteral("AddNew"));
    // AddNew has already assigned the number before Update stores the record, so it can be read
    // now and used to find the record afterwards.
    const Variant nummer = getProperty(kh, QStringLiteral("Nummer"));
    letProperty(kh, QStringLiteral("Name"), Variant("Neues Haus"));
    letProperty(kh, QStringLiteral("IK"), Variant("260199999"));
    callMethod(kh, QStringLiteral("Update"));
    EXPECT_EQ(callMethod(kh,
                  QStringLiteral("FeldLesen"),
                  {Variant("Name"), Variant(QStringLiteral("WHERE Nummer = ") + toText(nummer))}),
        Variant(QStringLiteral("Neues Haus")));

    try {
        // A semicolon that starts a second statement must be refused as a whole. The check on the
        // text makes sure that it is this rule that answers, since -90000 is used for other
        // refusals too.
        callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant("WHERE 1 = 1; DELETE FROM Krankenhaus")});
        FAIL() << "nicht abgewiesen";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Mehrere Anweisungen"))) << e.description().toStdString();
    }
    const SafeArray status = callMethod(session, QStringLiteral("ServerStatus")).asArray();
    EXPECT_EQ(status.at(1), Variant(1));
    EXPECT_GE(status.at(2).asLong(), 1);
}

TEST_P(ServerProgramm, LangeUndTiefeBedingungenLassenDenServerStehen)
{
    ObjectRef session = anmelden();
    ObjectRef kh = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Krankenhaus"));
    callMethod(kh, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
    const Variant felder = SafeArray::of({Variant::missing(), Variant("Nummer")});
    // Builds a condition of n terms, numbered upwards from von: kette(3, " OR ", "Nummer = %1")
    // gives "WHERE Nummer = 1 OR Nummer = 2 OR Nummer = 3".
    auto kette = [](int n, const QString& verbinder, const QString& term, int von = 1) {
        QStringList teile;
        for (int k = von; k < von + n; ++k)
            teile << term.arg(k);
        return QStringLiteral("WHERE ") + teile.join(verbinder);
    };
    // 20,000 terms of OR and of AND, and XOR of 20 terms (each term once in the SQL), over the
    // demo's hospitals (numbered from 1).
    const qint32 alle = callMethod(kh, QStringLiteral("RecordSetLesen"), {felder, Variant("WHERE Nummer > 0")})
                            .asArray()
                            .upperBound();
    // With a single hospital the AND chain below, which is to leave just one record, could not be
    // told from a condition that filters nothing.
    ASSERT_GE(alle, 2);
    // The terms name the numbers 1 to 20000, which covers every hospital of the demo, so the chain
    // has to find as many records as the plain condition did.
    EXPECT_EQ(callMethod(kh,
                  QStringLiteral("RecordSetLesen"),
                  {felder, Variant(kette(20000, QStringLiteral(" OR "), QStringLiteral("Nummer = %1")))})
                  .asArray()
                  .upperBound(),
        alle);
    // Starting at 2, the terms exclude the numbers 2 to 20001, so only hospital 1 is left.
    EXPECT_EQ(callMethod(kh,
                  QStringLiteral("RecordSetLesen"),
                  {felder, Variant(kette(20000, QStringLiteral(" AND "), QStringLiteral("Nummer <> %1"), 2))})
                  .asArray()
                  .upperBound(),
        1);
    // Record n fulfils the first n of the terms "Nummer >= 1" to "Nummer >= 20". Number 3 fulfils
    // three, an odd count, and is found; number 4 fulfils four and is not. With five hospitals
    // that leaves 1, 3 and 5, which is (5 + 1) / 2 = 3. The reckoning holds for consecutive
    // numbers up to 20.
    const SafeArray xor20 = callMethod(kh,
        QStringLiteral("RecordSetLesen"),
        {felder, Variant(kette(20, QStringLiteral(" XOR "), QStringLiteral("Nummer >= %1")))})
                                .asArray();
    // True where an odd number of the terms hold: the odd numbers.
    ASSERT_EQ(xor20.upperBound(), (alle + 1) / 2);
    // Without an order the database may answer in any order (PostgreSQL moves updated rows).
    QList<qint32> ungerade;
    for (qint32 i = 1; i <= xor20.upperBound(); ++i)
        ungerade << platform::automation::toLong(xor20.at(i).asArray().at(1));
    std::sort(ungerade.begin(), ungerade.end());
    // first() needs a list that is not empty. As alle is at least 2, the count checked above is at
    // least (2 + 1) / 2 = 1.
    EXPECT_EQ(ungerade.first(), 1);
    EXPECT_TRUE(std::all_of(ungerade.cbegin(), ungerade.cend(), [](qint32 n) { return n % 2 == 1; }));
    // COUNT( nested 20,000 deep is refused with an error, and the server answers on.
    const QString tief
        = QStringLiteral("COUNT(").repeated(20000) + QStringLiteral("Nummer") + QStringLiteral(")").repeated(20000);
    // The first round nests both the field list and the condition, the second only the condition.
    // Both expect the message about the condition, so that message also wins when the field is too
    // deep as well.
    for (const Variant& feld : {Variant(tief), Variant(QStringLiteral("Nummer"))}) {
        try {
            callMethod(kh,
                QStringLiteral("RecordSetLesen"),
                {SafeArray::of({Variant::missing(), feld}),
                    Variant(QStringLiteral("WHERE ") + tief + QStringLiteral(" > 1"))});
            // Records the failure without leaving the test, so the second round and the check that
            // the server still answers run in either case.
            ADD_FAILURE() << "nicht abgewiesen";
        } catch (const AutomationError& e) {
            EXPECT_EQ(
                e.description(), QStringLiteral("Fehler in der Bedingung: Die Bedingung ist zu tief geschachtelt."));
        }
    }
    // The session must still be known. Recursion without a depth limit could use up the stack on
    // such input and end the whole process, and this call would then fail with a lost connection.
    EXPECT_EQ(callMethod(session, QStringLiteral("SessionAktuell")), Variant(true));
}

TEST_P(ServerProgramm, NachNeustartVerbindungsfehlerUndNeueAnmeldung)
{
    ObjectRef session = anmelden();
    ObjectRef kh;
    {
        // CreateObject takes its third argument by reference. markByRef counts from 0, so 2 marks
        // the third one.
        Args args {Variant("Krankenhaus"), Variant(false), Variant(false)};
        args.markByRef(2);
        kh = objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
    }
    // Ends the process at once, with no chance to log sessions out or close connections. The wait
    // makes sure it is gone before the next call is made.
    m_prozess.kill();
    m_prozess.waitForFinished(5000);
    try {
        callMethod(session, QStringLiteral("SessionAktuell"));
        FAIL() << "kein Fehler nach dem Ende des Servers";
    } catch (const AutomationError& e) {
        // Compared in upper case, so the spelling of the prefix may vary. Callers recognise a lost
        // server by this prefix.
        EXPECT_TRUE(e.description().toUpper().startsWith(QStringLiteral("CORBA SYSTEM EXCEPTION:")))
            << e.description().toStdString();
    }
    // Both refer to objects of the ended process, so they are let go before starten() replaces the
    // connection they came from.
    kh.reset();
    session.reset();
    starten();
    ObjectRef neu = anmelden();
    EXPECT_EQ(callMethod(neu, QStringLiteral("SessionAktuell")), Variant(true));
}

namespace
{

// Changes the name of one hospital through FelderUpdaten, which takes the record's number and a
// list of names and values in turn, starting at index 1 behind the placeholder.
void nameSetzen(const ObjectRef& kh, int nummer, const QString& name)
{
    callMethod(kh,
        QStringLiteral("FelderUpdaten"),
        {Variant(nummer), Variant(SafeArray::of({Variant::missing(), Variant("Name"), Variant(name)}))});
}

// Lets the session itself create the object, which makes it part of that session without
// OpenObject. The transaction test relies on this: BeginTrans is called on the session and the
// write on the object.
ObjectRef erzeugen(const ObjectRef& session, const QString& klasse)
{
    Args args {Variant(klasse), Variant(false), Variant(false)};
    args.markByRef(2);
    return objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
}

} // namespace

/// A client that vanishes inside its transaction takes it with it, also when it kept its
/// session (NoDestroy): the others write the same record at once, and their acknowledged writes
/// survive the server's kill.
TEST_P(ServerProgramm, TransaktionEinesVerschwundenenClientsWirdZurückgenommen)
{
    ObjectRef session = anmelden();
    ObjectRef kh = erzeugen(session, QStringLiteral("Krankenhaus"));
    // First a client whose session ends with its connection, then one that asked for its session
    // to be kept. In both cases the open transaction must not outlive the connection.
    for (const bool behalten : {false, true}) {
        {
            // The vanishing client has a connection of its own, so that closing it leaves
            // m_verbindung and its session untouched.
            auto weg = platform::ipc::Connection::connectLocal(m_socket);
            ObjectRef s = weg->createObject(QStringLiteral("kalVORITesServer.Session"));
            callMethod(s, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(m_kennwort), Variant("x")});
            if (behalten)
                platform::ipc::keepRemote(s, true);
            ObjectRef khWeg = erzeugen(s, QStringLiteral("Krankenhaus"));
            callMethod(s, QStringLiteral("BeginTrans"));
            nameSetzen(khWeg, 2, QStringLiteral("nie bestätigt"));
            // Closes with the transaction still open, neither committed nor rolled back, after
            // record 2 has been changed in it.
            weg->close();
        }
        // Writes the record the vanished client had changed; a transaction still open on the
        // server would hold it up. The bool is inserted as a number, so the rounds write "danach
        // bestätigt 0" and then "danach bestätigt 1", and the second is the name expected after
        // the restart.
        nameSetzen(kh, 2, QStringLiteral("danach bestätigt %1").arg(behalten));
        for (int i = 0; i < 20; ++i)
            nameSetzen(kh, 1, QStringLiteral("bestätigt %1").arg(i));
    }
    // Comes right after the last acknowledged write, with no orderly shutdown in between, so only
    // what the database had really committed by then can be read back.
    m_prozess.kill();
    m_prozess.waitForFinished(5000);
    kh.reset();
    session.reset();
    starten();
    session = anmelden();
    kh = erzeugen(session, QStringLiteral("Krankenhaus"));
    // The inner loop counts from 0 to 19 in both rounds, so its last acknowledged value is
    // "bestätigt 19".
    EXPECT_EQ(callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant("WHERE Nummer = 1")}),
        Variant(QStringLiteral("bestätigt 19")));
    // Must be the name written after the client had vanished, not the "nie bestätigt" from its
    // open transaction.
    EXPECT_EQ(callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant("WHERE Nummer = 2")}),
        Variant(QStringLiteral("danach bestätigt 1")));
}

/// A lost server before a request went out and while it was on its way are told apart by the
/// error's number; both keep the prefix the repeat rules look for.
TEST_P(ServerProgramm, VerbindungVerlorenVorDemSendenUndUnterwegs)
{
    ObjectRef session = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
    // Tries a login with a wrong password and hands back the error for inspection. An accepted
    // login gives an error with number 0 and no text, which none of the checks below accepts.
    auto fehlAnmelden = [&] {
        try {
            callMethod(session, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant("falsch"), Variant("x")});
        } catch (const AutomationError& e) {
            return e;
        }
        return AutomationError(0, QString());
    };
    // Failed logins are answered later and later: the fifth waits half a second on the server.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fehlAnmelden().number(), -90002);
    // The 150 ms fall inside the half second for which the server holds back the fifth answer, so
    // the request has been sent but not answered when the process dies. The timer can only fire if
    // the waiting call keeps handling Qt events.
    QTimer::singleShot(150, &m_prozess, [this] { m_prozess.kill(); });
    // The counter covers the whole test process, so only its change is checked, not its value.
    const quint64 vorher = platform::ipc::requestsMaybeExecuted();
    const AutomationError unterwegs = fehlAnmelden();
    EXPECT_TRUE(platform::ipc::isConnectionLost(unterwegs)) << unterwegs.description().toStdString();
    EXPECT_FALSE(platform::ipc::isConnectionLostNotSent(unterwegs));
    // The request may have been carried out, so it gets its own number and counts once in
    // requestsMaybeExecuted(); a caller must not simply repeat it.
    EXPECT_EQ(unterwegs.number(), platform::ipc::kConnectionLostNumber);
    EXPECT_EQ(platform::ipc::requestsMaybeExecuted(), vorher + 1);
    // Makes sure the process is gone before the next try, so that this one meets a connection
    // already lost.
    m_prozess.waitForFinished(5000);
    const AutomationError ungesendet = fehlAnmelden();
    EXPECT_TRUE(platform::ipc::isConnectionLostNotSent(ungesendet)) << ungesendet.description().toStdString();
    // Still one more than at the start: a request that never went out cannot have been executed,
    // and the counter stays as it was.
    EXPECT_EQ(platform::ipc::requestsMaybeExecuted(), vorher + 1);
    session.reset();
}

namespace
{

/// A record opened for a change as the framework saves it: opened anew, Edit, the stamp the
/// user loaded, the values, Update.
struct Bearbeitung
{
    ObjectRef objekt;
    // The stamp from the last load or successful save. A refused save leaves it unchanged, so it
    // stays outdated until laden() is called.
    Variant stand;

    // Opens the record only long enough to read its stamp and closes it again. Between load and
    // save nothing is held on the server, which is what lets two users load the same record.
    void laden(qint32 nummer)
    {
        callMethod(objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        stand = getProperty(objekt, QStringLiteral("Änderungsstand"));
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    }
    // Opening anew brings in the record's current stamp, so the loaded one is put in its place
    // after Edit and before the values; only then can the server notice a change made in between.
    // If schreiben or Update throws, stand keeps its old value and the closing call is not
    // reached.
    void speichern(qint32 nummer, const std::function<void()>& schreiben, bool mitStand = true)
    {
        callMethod(objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        callMethod(objekt, QStringLiteral("Edit"));
        if (mitStand)
            letProperty(objekt, QStringLiteral("Änderungsstand"), stand);
        schreiben();
        callMethod(objekt, QStringLiteral("Update"));
        // Reads the stamp as raised by this save, so the same user can save again without loading.
        stand = getProperty(objekt, QStringLiteral("Änderungsstand"));
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    }
};

// Turns a refusal into its text so that it can be compared in one expression. An empty text means
// that f went through; exceptions of other types are passed on.
QString fehlerText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const AutomationError& e) {
        return e.description();
    }
    return {};
}

} // namespace

/// Two users load the same message and save it: the first save lands, the second is refused
/// with the German text before any of its segments is stored, and the first change is kept.
TEST_P(ServerProgramm, ZweiterSpeichernderDerselbenNachrichtWirdAbgewiesen)
{
    ObjectRef s1 = anmelden();
    ObjectRef s2 = anmelden();
    Bearbeitung erster {erzeugen(s1, QStringLiteral("Nachricht")), {}};
    Bearbeitung zweiter {erzeugen(s2, QStringLiteral("Nachricht")), {}};
    // Takes a message whose status is not 'S'. NULL is asked for separately because in SQL a
    // comparison of NULL with 'S' is not true, so messages without a status would otherwise be
    // left out.
    const qint32 nummer = toLong(callMethod(erster.objekt,
        QStringLiteral("FeldLesen"),
        {Variant("Nummer"), Variant("WHERE Nummer > 0 AND (NachrichtStatus IS NULL OR NachrichtStatus <> 'S')")}));
    ASSERT_GT(nummer, 0);
    erster.laden(nummer);
    zweiter.laden(nummer);
    ASSERT_TRUE(erster.stand.isNumeric());
    // Equal stamps show that both users start from the same state of the message; without that the
    // refusal below would prove nothing.
    EXPECT_EQ(erster.stand, zweiter.stand);
    // Returns the writing step for speichern(): one user name and one segment that carries the
    // same name in its last element. Finding the name in both places later shows whose save was
    // stored. The returned function holds its own reference to the object, so it can run after
    // this call has returned.
    auto schreiben = [](const ObjectRef& o, const QString& wer) {
        return [o, wer] {
            Args a;
            a.name(QStringLiteral("Benutzer"), Variant(wer));
            a.name(QStringLiteral("Segmente"),
                Variant(SafeArray::of({Variant::null(),
                    Variant(SafeArray::of({Variant("6FKT5"), Variant("FKT"), Variant("10"), Variant(wer)}))})));
            invoke(o, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        };
    };
    erster.speichern(nummer, schreiben(erster.objekt, QStringLiteral("ERSTER")));
    // zweiter still carries the stamp loaded before the first save, so its Update has to be
    // refused.
    EXPECT_EQ(fehlerText([&] { zweiter.speichern(nummer, schreiben(zweiter.objekt, QStringLiteral("ZWEITER"))); }),
        QStringLiteral("Die Nachricht wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie sie neu."));
    // Benutzer and Segmente are passed by reference and filled by the call. The named arguments
    // keep the order in which they were added, so named[1] is the user and named[2] the segments.
    Args lesen;
    lesen.name(QStringLiteral("Nummer"), Variant(int(nummer)));
    lesen.name(QStringLiteral("Benutzer"), Variant(), true);
    lesen.name(QStringLiteral("Segmente"), Variant(), true);
    invoke(erster.objekt, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
    EXPECT_EQ(lesen.named[1].value, Variant(QStringLiteral("ERSTER")));
    ASSERT_TRUE(lesen.named[2].value.isArray());
    const SafeArray segmente = lesen.named[2].value.asArray();
    ASSERT_GE(segmente.upperBound(), 1);
    // Element 3 of the first segment is the name that schreiben() put there. ERSTER means that the
    // refused save left no segment behind.
    EXPECT_EQ(segmente.at(1).asArray().at(3), Variant(QStringLiteral("ERSTER")));
    // Loaded anew, the second user saves over the first change.
    zweiter.laden(nummer);
    zweiter.speichern(nummer, schreiben(zweiter.objekt, QStringLiteral("ZWEITER")));
}

/// The same for master data (an in-house partner): a stale stamp is refused and the first
/// change kept; a caller that sends no stamp saves as before.
TEST_P(ServerProgramm, VeralteterStandEinesStammsatzesWirdAbgewiesen)
{
    ObjectRef s1 = anmelden();
    ObjectRef s2 = anmelden();
    Bearbeitung erster {erzeugen(s1, QStringLiteral("InhausPartner")), {}};
    Bearbeitung zweiter {erzeugen(s2, QStringLiteral("InhausPartner")), {}};
    callMethod(erster.objekt, QStringLiteral("OpenRecordSet"), {Variant("Nummer = 0")});
    callMethod(erster.objekt, QStringLiteral("AddNew"));
    // The number exists as soon as AddNew has run and is needed for the later conditions.
    const qint32 nummer = toLong(getProperty(erster.objekt, QStringLiteral("Nummer")));
    letProperty(erster.objekt, QStringLiteral("IK"), Variant("260199998"));
    letProperty(erster.objekt, QStringLiteral("Name"), Variant("Anfang"));
    callMethod(erster.objekt, QStringLiteral("Update"));
    callMethod(erster.objekt, QStringLiteral("CloseRecordSet"));
    // Gives the writing step for speichern(). It keeps only the pointer n, which is enough because
    // the calls pass string literals, and these live as long as the program.
    auto name = [](const ObjectRef& o, const char* n) {
        return [o, n] { letProperty(o, QStringLiteral("Name"), Variant(n)); };
    };
    erster.laden(nummer);
    zweiter.laden(nummer);
    // A new record starts at stamp 0. The first save raises it to 1, the refused one changes
    // nothing, and the save without a stamp raises it to 2.
    EXPECT_EQ(erster.stand, Variant(0));
    erster.speichern(nummer, name(erster.objekt, "Erster"));
    EXPECT_EQ(erster.stand, Variant(1));
    EXPECT_EQ(fehlerText([&] { zweiter.speichern(nummer, name(zweiter.objekt, "Zweiter")); }),
        QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu."));
    const Variant bedingung(QStringLiteral("WHERE Nummer = %1").arg(nummer));
    EXPECT_EQ(callMethod(erster.objekt, QStringLiteral("FeldLesen"), {Variant("Name"), bedingung}),
        Variant(QStringLiteral("Erster")));
    // Without a stamp the save goes through as it always did, and raises the stamp.
    zweiter.speichern(nummer, name(zweiter.objekt, "Ohne Stand"), false);
    EXPECT_EQ(callMethod(erster.objekt, QStringLiteral("FeldLesen"), {Variant("Name"), bedingung}),
        Variant(QStringLiteral("Ohne Stand")));
    EXPECT_EQ(zweiter.stand, Variant(2));
    // erster still holds stamp 1 while the record is at 2, so even the user who saved first is
    // refused now. This shows that saves without a stamp are noticed by those who send one.
    EXPECT_FALSE(fehlerText([&] { erster.speichern(nummer, name(erster.objekt, "Alt")); }).isEmpty());
}

/// Clients served at the same time each get their own right answers, while another one fails
/// its logins again and again: with the connections on threads of their own (the default), on
/// the main thread beside the worker threads, and with every call on the main thread.
TEST_P(ServerProgramm, ZusammenGesandteLeseaufrufeSehenDasSchreibenZwischenIhnen)
{
    // A client sends reads, a write and reads together: the reads run side by side, the write
    // alone; the reads before it read the value before, those after it the value it wrote. An
    // error is the answer of its call alone.
    const ObjectRef session = anmelden();
    const ObjectRef n = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Nachricht"));
    callMethod(n, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
    const SafeArray zeilen = callMethod(n,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(), Variant("Nummer"), Variant("Herkunft")})), Variant(QString())})
                                 .asArray();
    ASSERT_GE(zeilen.upperBound(), 1);
    const int nummer = toLong(zeilen.at(1).asArray().at(1));
    const QString vorher = toText(zeilen.at(1).asArray().at(2));
    // Picks a value that differs from the stored one, so that each read shows whether it ran
    // before or after the write.
    const QString danach = vorher == QLatin1String("KK") ? QStringLiteral("KH") : QStringLiteral("KK");
    // The second argument sets the lower bound to 1, so these lists need no placeholder at index
    // 0.
    const Variant auswahl = SafeArray::of({Variant(nummer)}, 1);
    const Variant spalten = SafeArray::of({servertest::texte({"Nachricht", "Herkunft"})}, 1);
    const platform::ipc::MethodCall lesen {n, QStringLiteral("ÜbersichtsListe"), {auswahl, spalten}};
    // The batch ends up with 16 calls: list reads at 0 to 5, another read at 6, the write at 7,
    // list reads at 8 to 10, the failing call at 11, IKInfo at 12 and list reads at 13 to 15. The
    // two positions needed later are taken from the size right after the call was added.
    std::vector<platform::ipc::MethodCall> aufrufe(6, lesen);
    aufrufe.push_back({n, QStringLiteral("NummerGebundeneNachricht"), {Variant(nummer)}});
    aufrufe.push_back({n,
        QStringLiteral("FelderUpdaten"),
        {Variant(nummer), Variant(SafeArray::of({Variant::missing(), Variant("Herkunft"), Variant(danach)}))}});
    const std::size_t geschrieben = aufrufe.size() - 1;
    aufrufe.insert(aufrufe.end(), 3, lesen);
    // Asks for a column the list does not know, so this call fails. The calls after it must still
    // get their normal answers.
    aufrufe.push_back({n,
        QStringLiteral("ÜbersichtsListe"),
        {auswahl, SafeArray::of({servertest::texte({"Nachricht", "Gibt"})}, 1)}});
    const std::size_t fehlerhaft = aufrufe.size() - 1;
    aufrufe.push_back({session, QStringLiteral("IKInfo"), {SafeArray::of({Variant("260100013")}, 1)}});
    aufrufe.insert(aufrufe.end(), 3, lesen);
    std::vector<QString> gesehen;
    // The results have to arrive in the order of the calls, each one once, which the comparison of
    // i with the number seen so far checks. fehler is null for a successful call. List reads note
    // the value they read, other calls just their name.
    platform::ipc::callMethodsTogether(aufrufe, [&](std::size_t i, Variant&& ergebnis, const AutomationError* fehler) {
        EXPECT_EQ(i, gesehen.size());
        if (fehler)
            gesehen.push_back(QStringLiteral("Fehler"));
        else if (aufrufe[i].member == QStringLiteral("ÜbersichtsListe"))
            gesehen.push_back(toText(ergebnis.asArray().at(1).asArray().at(1)));
        else
            gesehen.push_back(aufrufe[i].member);
    });
    // Starts with the new value everywhere and then overwrites the exceptions: positions 0 to 5
    // hold the old value, 6, 7 and 12 a method name, and 11 the error.
    std::vector<QString> erwartet(aufrufe.size(), danach);
    std::fill(erwartet.begin(), erwartet.begin() + 6, vorher);
    erwartet[6] = QStringLiteral("NummerGebundeneNachricht");
    erwartet[geschrieben] = QStringLiteral("FelderUpdaten");
    erwartet[fehlerhaft] = QStringLiteral("Fehler");
    erwartet[fehlerhaft + 1] = QStringLiteral("IKInfo");
    EXPECT_EQ(gesehen, erwartet);
}

TEST_P(ServerProgramm, GleichzeitigeClientsBekommenRichtigeAntworten)
{
    for (const QStringList& zusatz : {QStringList {},
             QStringList {QStringLiteral("--verbindungsthreads"), QStringLiteral("0")},
             QStringList {QStringLiteral("--arbeiter"), QStringLiteral("0")}}) {
        SCOPED_TRACE(zusatz.join(u' ').toStdString());
        // The first round uses the server SetUp has already started. The others stop it first,
        // because process and socket path are used again, and start it with the options of the
        // round.
        if (!zusatz.isEmpty()) {
            beenden();
            m_zusatz = zusatz;
            starten();
        }
        gleichzeitigeClientsPrüfen();
    }
}

void ServerProgramm::gleichzeitigeClientsPrüfen()
{
    // Starts one load client as a process of its own, so that the clients really run side by side.
    // Both output channels are kept apart, since the checks below read the times from one and
    // messages from the other.
    auto client = [&](const QString& art, int aufrufe) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server-last"),
            {QStringLiteral("--socket"),
                m_socket,
                QStringLiteral("--benutzer"),
                QStringLiteral("ADMIN"),
                QStringLiteral("--kennwort"),
                m_kennwort,
                QStringLiteral("--aufrufe"),
                QString::number(aufrufe),
                QStringLiteral("--art"),
                art});
        return p;
    };
    std::vector<std::unique_ptr<QProcess>> clients;
    // Has to stay the first entry: the loop below expects 6 times from client 0 and 100 from each
    // of the others.
    clients.push_back(client(QStringLiteral("fehlanmeldung"), 6));
    for (int i = 0; i < 8; ++i)
        clients.push_back(client(QStringLiteral("gemischt"), 100));
    for (size_t i = 0; i < clients.size(); ++i) {
        QProcess& p = *clients[i];
        // All clients are already running, so waiting for them in turn does not make them run one
        // after another. Each wait has its own limit of 300 seconds.
        ASSERT_TRUE(p.waitForFinished(300000)) << i;
        EXPECT_EQ(p.exitCode(), 0) << i << ": " << p.readAllStandardError().toStdString();
        const QList<QByteArray> zeilen = p.readAllStandardOutput().trimmed().split('\n');
        // A client prints exactly two lines, the second with one time per call, separated by
        // blanks. Fewer lines must end the check here, because zeilen[1] would not exist.
        ASSERT_EQ(zeilen.size(), 2) << i;
        const QList<QByteArray> zeiten = zeilen[1].split(' ');
        EXPECT_EQ(zeiten.size(), i == 0 ? 6 : 100) << i;
    }
}

/// RecordSetLesen over the socket answers its rows written straight from the database: every
/// value with the subtype and value of the same row read through FelderLesen, NULL as Null,
/// and no rows as a list of none (Empty at 0).
TEST_P(ServerProgramm, RecordSetLesenGibtJedenWertMitSeinemUntertyp)
{
    ObjectRef session = anmelden();
    ObjectRef auftrag = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Auftrag"));
    callMethod(auftrag, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
    struct Satz
    {
        Variant priorität, zeitregel, plan, parameter;
    };
    // The first record holds ordinary values, with umlauts and a nested array. The second holds
    // the limits: the smallest 32-bit number, an empty text and date 0, which must not turn into
    // Null. The third holds real Nulls and a long text. The smallest number is written as a
    // subtraction because 2147483648 does not fit into an int.
    const Satz sätze[] = {
        {Variant(7),
            Variant(QStringLiteral("täglich ÄÖÜß")),
            Variant::date(46022.5),
            SafeArray::of({Variant(1), Variant("a")})},
        {Variant(-2147483647 - 1), Variant(QString()), Variant::date(0.0), Variant()},
        {Variant::null(), Variant(QStringLiteral("x").repeated(5000)), Variant::null(), Variant::null()},
    };
    for (const Satz& s : sätze) {
        callMethod(auftrag, QStringLiteral("AddNew"));
        letProperty(auftrag, QStringLiteral("Priorität"), s.priorität);
        letProperty(auftrag, QStringLiteral("Zeitregel"), s.zeitregel);
        letProperty(auftrag, QStringLiteral("PlanZeitpunkt"), s.plan);
        letProperty(auftrag, QStringLiteral("Parameter"), s.parameter);
        callMethod(auftrag, QStringLiteral("Update"));
    }
    // The position in this list is the column in each row: Nummer is 1, Priorität 2, Zeitregel 3,
    // up to Status at 7. Timeout and Status are not set above and come back as the server filled
    // them.
    const Variant felder = SafeArray::of({Variant::missing(),
        Variant("Nummer"),
        Variant("Priorität"),
        Variant("Zeitregel"),
        Variant("PlanZeitpunkt"),
        Variant("Parameter"),
        Variant("Timeout"),
        Variant("Status")});
    const SafeArray zeilen
        = callMethod(auftrag, QStringLiteral("RecordSetLesen"), {felder, Variant("ORDER BY Nummer")}).asArray();
    ASSERT_EQ(zeilen.lowerBound(), 0);
    // Exactly the three records added above: the demo must bring none of its own, and ORDER BY
    // Nummer returns them in the order they were written.
    ASSERT_EQ(zeilen.upperBound(), 3);
    EXPECT_TRUE(zeilen.at(0).isEmpty());
    for (qint32 r = 1; r <= 3; ++r) {
        const SafeArray& zeile = zeilen.at(r).asArray();
        ASSERT_EQ(zeile.lowerBound(), 0);
        ASSERT_EQ(zeile.upperBound(), 7);
        const Variant einzeln = callMethod(auftrag,
            QStringLiteral("FelderLesen"),
            {felder, Variant(QStringLiteral("WHERE Nummer = ") + toText(zeile.at(1)))});
        // Compares the whole row at once, index 0 included, with the same record read on the other
        // path.
        EXPECT_EQ(Variant(zeile), einzeln) << r;
    }
    // These compare with the values written above. The check in the loop alone would also pass if
    // both ways of reading made the same mistake.
    EXPECT_EQ(zeilen.at(1).asArray().at(3), Variant(QStringLiteral("täglich ÄÖÜß")));
    EXPECT_EQ(zeilen.at(2).asArray().at(2), Variant(-2147483647 - 1));
    EXPECT_TRUE(zeilen.at(3).asArray().at(2).isNull());
    EXPECT_EQ(zeilen.at(3).asArray().at(3).asString().size(), 5000);

    const Variant leer = callMethod(auftrag, QStringLiteral("RecordSetLesen"), {felder, Variant("WHERE Nummer < 0")});
    EXPECT_EQ(leer, Variant(SafeArray(0, 0)));
    // A count comes as the aggregate's own type, as in process.
    const Variant anzahl = callMethod(auftrag,
        QStringLiteral("RecordSetLesen"),
        {SafeArray::of({Variant::missing(), Variant("COUNT(Nummer)")}), Variant(QString())});
    const Variant gezählt = callMethod(auftrag,
        QStringLiteral("FelderLesen"),
        {SafeArray::of({Variant::missing(), Variant("COUNT(Nummer)")}), Variant(QString())});
    // The row, which stands behind the Empty at index 0, must be identical to what FelderLesen
    // gives for the same expression, including the subtype of the number.
    EXPECT_EQ(anzahl, Variant(SafeArray::of({Variant(), gezählt})));
    try {
        callMethod(auftrag, QStringLiteral("RecordSetLesen"), {felder, Variant("WHERE Unbekannt = 1")});
        FAIL() << "nicht abgewiesen";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
    }
}

/// The program with a TLS listener on a free port, with a self-signed certificate made per run.
class ServerProgrammTls : public ServerProgramm
{
protected:
    void SetUp() override
    {
        // Checked here as well, because the certificate is written into the folder before the base
        // SetUp runs its own check.
        ASSERT_TRUE(m_ordner.isValid());
        const QString zertifikat = m_ordner.path() + QStringLiteral("/server.crt");
        const QString schlüssel = m_ordner.path() + QStringLiteral("/server.key");
        ASSERT_TRUE(testsupport::zertifikatAnlegen(zertifikat, schlüssel));
        // The certificate is self-signed, so the client has to be given it as its own authority to
        // accept the server.
        m_vertrauen.caCertificateFiles = {zertifikat};
        // Must be set before ServerProgramm::SetUp(), which starts the program with these options.
        // Port 0 lets the system pick a free one, so parallel runs do not collide.
        m_zusatz = {QStringLiteral("--tls-port"),
            QStringLiteral("0"),
            QStringLiteral("--zertifikat"),
            zertifikat,
            QStringLiteral("--schluessel"),
            schlüssel};
        ServerProgramm::SetUp();
        // A skip or failed assertion in the base method only returns from that method. Without
        // this line the port would be looked for in the output of a server that did not start.
        if (IsSkipped() || HasFatalFailure())
            return;
        const qsizetype at = m_ausgabe.indexOf("TLS-Port ");
        ASSERT_GE(at, 0) << m_ausgabe.toStdString();
        // "TLS-Port " has nine characters, so the number starts at at + 9: "TLS-Port 40123" gives
        // 40123. Apart from white space nothing may follow the number in the output, since
        // toUInt() gives 0 for any other text, and the next check then fails.
        m_tlsPort = quint16(m_ausgabe.mid(at + 9).trimmed().toUInt());
        ASSERT_NE(m_tlsPort, 0);
    }
    platform::ipc::TlsOptions m_vertrauen;
    quint16 m_tlsPort = 0;
};

TEST_P(ServerProgrammTls, AnmeldenUndLesenÜberTls)
{
    auto tls = platform::ipc::Connection::connectTls(QStringLiteral("127.0.0.1"), m_tlsPort, m_vertrauen);
    ObjectRef session = tls->createObject(QStringLiteral("kalVORITesServer.Session"));
    try {
        // The refused login must leave the Session object usable, because the right password is
        // tried on the same object next.
        callMethod(session, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant("falsch"), Variant("Test")});
        FAIL() << "falsches Kennwort angenommen";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90002);
    }
    callMethod(session, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(m_kennwort), Variant("Test")});
    ObjectRef kh = tls->createObject(QStringLiteral("kalVORITesServer.Krankenhaus"));
    callMethod(kh, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
    EXPECT_EQ(callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant("WHERE IK = '260100013'")}),
        Variant(QStringLiteral("Klinikum Musterstadt")));
    // The session list names the TLS peer's computer by its address.
    const SafeArray aktiv = callMethod(session, QStringLiteral("SessionsAktiv")).asArray();
    // One entry only: the failed attempt left no session, and m_verbindung, though connected, has
    // not logged in.
    ASSERT_EQ(aktiv.upperBound(), 1);
    EXPECT_EQ(aktiv.at(1).asArray().at(3), Variant(QStringLiteral("127.0.0.1")));
    // A certificate the client does not trust is refused.
    EXPECT_THROW(platform::ipc::Connection::connectTls(QStringLiteral("127.0.0.1"), m_tlsPort), AutomationError);
}

/// Over TLS the caller is known by its address only: the intake takes the caller's own session.
TEST_P(ServerProgrammTls, EinlesenÜberTlsNurMitEigenerSession)
{
    auto tls = platform::ipc::Connection::connectTls(QStringLiteral("127.0.0.1"), m_tlsPort, m_vertrauen);
    ObjectRef session = tls->createObject(QStringLiteral("kalVORITesServer.Session"));
    callMethod(session, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(m_kennwort), Variant("Test")});
    // Hands a small file to Einlesen and returns the sixth argument, which is passed by reference
    // and filled by the server.
    auto einlesen = [&](const ObjectRef& objekt) {
        // A complete interchange with one message. The 3 in UNT counts the segments UNH, FKT and
        // UNT, the 1 in UNZ the messages, and the reference 1 is repeated in each closing segment.
        const Variant datei("UNB+UNOC:3+260100013+101000015+260101:1200+1'UNH+1+AUFN:13:000:00'"
                            "FKT+10+01+260100013+101000015'UNT+3+1'UNZ+1+1'");
        Args args {Variant("KHS"), Variant("260100013"), Variant(false), Variant(true), datei, Variant(0)};
        args.markByRef(5);
        invoke(objekt, QStringLiteral("Einlesen"), InvokeKind::Method, args);
        return args.positional[5];
    };
    // Another TLS peer from the same address, without a session of its own.
    auto fremd = platform::ipc::Connection::connectTls(QStringLiteral("127.0.0.1"), m_tlsPort, m_vertrauen);
    ObjectRef ohne = fremd->createObject(QStringLiteral("kalVoriTesServer.Einlesen"));
    try {
        // This object was not bound with OpenObject, and its connection has no login, so there is
        // no session the server could take.
        einlesen(ohne);
        FAIL() << "Einlesen ohne Session angenommen";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Über TLS"))) << e.description().toStdString();
    }
    // Same connection as the logged-in session and bound to it by its id; now the intake goes
    // through and returns a number above 0.
    ObjectRef mit = tls->createObject(QStringLiteral("kalVoriTesServer.Einlesen"));
    callMethod(mit, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
    EXPECT_GT(toLong(einlesen(mit)), 0);
}

TEST_P(ServerProgrammTls, GroßeAnfrageVorDerAnmeldungSchließtDieVerbindung)
{
    auto tls = platform::ipc::Connection::connectTls(QStringLiteral("127.0.0.1"), m_tlsPort, m_vertrauen);
    ObjectRef session = tls->createObject(QStringLiteral("kalVORITesServer.Session"));
    try {
        // 50,000 characters at two bytes each are about 100 KB, too much for a peer that has not
        // logged in. The server closes the connection instead of answering, so the client sees a
        // lost connection and no login error.
        callMethod(session,
            QStringLiteral("SessionAnmelden"),
            {Variant(QString(50000, u'A')), Variant(m_kennwort), Variant("Test")});
        FAIL() << "100 KB vor der Anmeldung angenommen";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(platform::ipc::isConnectionLost(e)) << e.description().toStdString();
    }
    // Others log in as before, and after the login large requests are served.
    auto andere = platform::ipc::Connection::connectTls(QStringLiteral("127.0.0.1"), m_tlsPort, m_vertrauen);
    ObjectRef angemeldet = andere->createObject(QStringLiteral("kalVORITesServer.Session"));
    callMethod(angemeldet, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(m_kennwort), Variant("Test")});
    letProperty(angemeldet, QStringLiteral("DialogText"), Variant(QString(50000, u'D')));
    // The property keeps 2,000 of the 50,000 characters. Getting them back shows that the large
    // request was received and handled after the login.
    EXPECT_EQ(getProperty(angemeldet, QStringLiteral("DialogText")).asString().size(), 2000);
}

// Local peers too: held frames of peers that never log in must not use up the budget of all.
TEST_P(ServerProgramm, GroßeAnfrageEinesLokalenPeersVorDerAnmeldungSchließtDieVerbindung)
{
    // Uses a connection of its own because the server is going to close it; m_verbindung has to
    // survive for the second half.
    auto lokal = platform::ipc::Connection::connectLocal(m_socket);
    ObjectRef session = lokal->createObject(QStringLiteral("kalVORITesServer.Session"));
    try {
        callMethod(session,
            QStringLiteral("SessionAnmelden"),
            {Variant(QString(50000, u'A')), Variant(m_kennwort), Variant("Test")});
        FAIL() << "100 KB vor der Anmeldung angenommen";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(platform::ipc::isConnectionLost(e)) << e.description().toStdString();
    }
    ObjectRef angemeldet = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
    callMethod(angemeldet, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(m_kennwort), Variant("Test")});
    letProperty(angemeldet, QStringLiteral("DialogText"), Variant(QString(50000, u'D')));
    EXPECT_EQ(getProperty(angemeldet, QStringLiteral("DialogText")).asString().size(), 2000);
}

// A file far past the limit of one request goes over in parts and is stored whole.
TEST_P(ServerProgramm, GroßeDateiGehtInTeilenÜberDenSocket)
{
    // Each message's running number is padded to some 2,000 digits, so that the file is large in few
    // messages (each with one finding on the length, which does not keep it from being stored): the
    // test is about the parts, not about storing speed. The
    // sanitizer build takes a file of 10 million characters (still two parts), the others one past
    // the limit of a single request.
#if defined(__SANITIZE_ADDRESS__)
    const qsizetype zeichen = 10'000'000;
#else
    const qsizetype zeichen = 40'000'000;
#endif
    // 1998 zeros and "01" make a number of 2,000 digits.
    const QString laufendeNummer = QString(1998, u'0') + QStringLiteral("01");
    // Storing that many messages may take longer than the default request deadline.
    beenden();
    // The option only takes effect at a start, so the server from SetUp is stopped first and
    // started again with it.
    m_zusatz = {QStringLiteral("--anfrage-frist"), QStringLiteral("300000")};
    starten();
    ObjectRef session = anmelden();
    ObjectRef ein = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Einlesen"));
    callMethod(ein, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
    QString datei = QStringLiteral("UNB+UNOC:3+260100013+101000015+260101:1200+4711'");
    // Reserves the memory up front, so that the text is not copied again and again while it grows.
    datei.reserve(zeichen + 1000);
    int anzahl = 0;
    // Each round adds one message of three segments, about 2,065 characters, so 40 million
    // characters take some 19,400 messages. n stands in both UNH and UNT, as the two must match.
    while (datei.size() < zeichen) {
        const QString n = QString::number(++anzahl);
        datei += QStringLiteral("UNH+") + n + QStringLiteral("+AUFN:13:000:00'FKT+10+") + laufendeNummer
            + QStringLiteral("+260100013+101000015'UNT+3+") + n + QLatin1Char('\'');
    }
    // Closes the file with the number of messages and the reference 4711 from its first segment.
    datei += QStringLiteral("UNZ+%1+4711'").arg(anzahl);
    auto einlesen = [&](const QString& text) {
        Args a {Variant("301"), Variant(QString()), Variant(false), Variant(true), Variant(text), Variant(0)};
        a.markByRef(5);
        invoke(ein, QStringLiteral("Einlesen"), InvokeKind::Method, a);
        return toLong(a.positional[5]);
    };
    // 32 * 1024 * 1024 is 33,554,432. The file of 40 million characters lies above it and must be
    // refused in one piece; the one of 10 million lies below, so the sanitizer build leaves this
    // check out.
    if (datei.size() > 32 * 1024 * 1024) {
        try {
            einlesen(datei);
            FAIL() << "in einer Anfrage angenommen";
        } catch (const AutomationError& e) {
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("Die Datei ist zu groß für eine Anfrage")))
                << e.description().toStdString();
        }
    }
    int teile = 0;
    // Cuts the file up and calls the function for each part; the server collects the parts on the
    // object ein. What is returned is the text still to be passed to Einlesen, and it is empty
    // here because everything went over in parts.
    const QString rest = framework::base::DateiInTeilenÜbergeben(datei, [&](const QString& teil) {
        ++teile;
        callMethod(ein, QStringLiteral("DateiTeilAnhängen"), {Variant(teil)});
    });
    EXPECT_TRUE(rest.isEmpty());
    // The division is rounded up, as the last part may be shorter: 25 characters in parts of 10
    // would give (25 + 9) / 10 = 3.
    EXPECT_EQ(teile, (datei.size() + framework::base::kDateiTeilZeichen - 1) / framework::base::kDateiTeilZeichen);
    datei.clear();
    // Called on the same object that received the parts, with only the empty rest as text; the
    // server stores what it has collected there.
    const qint32 nr = einlesen(rest);
    ASSERT_GT(nr, 0);
    ObjectRef zuordnung = m_verbindung->createObject(QStringLiteral("kalVORITesServer.NachrichtenZuordnung"));
    callMethod(zuordnung, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
    // Sorted downwards, the first value is the highest position in the file. It equals the number
    // of messages only if the last one was stored too.
    EXPECT_EQ(toLong(callMethod(zuordnung,
                  QStringLiteral("FeldLesen"),
                  {Variant("Position"), Variant(QStringLiteral("WHERE DateiNr = %1 ORDER BY Position DESC").arg(nr))})),
        anzahl);
}

TEST_P(ServerProgramm, NoDestroyErstNachDerAnmeldung)
{
    ObjectRef session = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
    try {
        // Keeping an object beyond its connection is refused to a peer without a login, even for
        // its own Session object.
        platform::ipc::keepRemote(session, true);
        FAIL() << "NoDestroy vor der Anmeldung angenommen";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(e.description(),
            QStringLiteral("Vor der Anmeldung einer Session werden keine Objekte gehalten (NoDestroy)."));
    }
    callMethod(
        session, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(m_kennwort), Variant("Kein Dialog")});
    Args args {Variant("Krankenhaus"), Variant(false), Variant(false)};
    args.markByRef(2);
    const ObjectRef kh = objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
    // After the login the same request is accepted. It is taken back straight away, so that the
    // object is not left behind on the server.
    platform::ipc::keepRemote(kh, true);
    platform::ipc::keepRemote(kh, false);
}

TEST_P(ServerProgramm, FremdeNotizenUndBindungenBleibenDemSachbearbeiterVerwehrt)
{
    const ObjectRef admin = anmelden();
    // Creates an object on the shared connection and binds it to the given session. Administrator
    // and clerk use the same connection here, so it is the session that decides about the rights.
    auto objekt = [&](const ObjectRef& session, const char* klasse) {
        ObjectRef o = m_verbindung->createObject(QStringLiteral("kalVORITesServer.") + QString::fromUtf8(klasse));
        callMethod(o, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
        return o;
    };
    // The clerk of client 1 may change messages, as an installation sets him up.
    const ObjectRef benutzer = objekt(admin, "Benutzer");
    const Variant klerkNr = callMethod(
        benutzer, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant("WHERE Kennung = 'SACHBEARBEITER'")});
    // Done before the clerk logs in below, so that his session begins with these rights. He may
    // then change messages in general, and the refusals below must come from the message belonging
    // to another client.
    callMethod(benutzer,
        QStringLiteral("FelderUpdaten"),
        {klerkNr,
            Variant(SafeArray::of({Variant::missing(),
                Variant("Rechte"),
                Variant(QStringLiteral("NachrichtAnzeigen;NachrichtÄndern"))}))});
    // Client 2's message with its note.
    auto nachricht = [](const ObjectRef& n, const char* ik, const Variant& bindungen) {
        // Writes a message with a single segment. Number 0 asks for a new one, which comes back
        // through the by-reference argument named[0]. The IK in the segment decides whose message
        // it is: 260100024 makes it client 2's. A missing bindungen leaves that argument out
        // altogether.
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(0), true)
            .name(QStringLiteral("NachrichtenTypVariante"), Variant(1))
            .name(QStringLiteral("NachrichtenKennung"), Variant("AUFN"))
            .name(QStringLiteral("Segmente"),
                SafeArray::of({Variant::null(),
                    SafeArray::of({Variant("FKT"),
                        Variant("FKT"),
                        Variant("10"),
                        Variant("01"),
                        Variant(QString::fromUtf8(ik)),
                        Variant("101000015")})}));
        if (!bindungen.isMissing())
            a.name(QStringLiteral("Bindungen"), bindungen);
        invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        return a.named[0].value;
    };
    const ObjectRef na = objekt(admin, "Nachricht");
    const Variant fremde = nachricht(na, "260100024", Variant::missing());
    const ObjectRef ta = objekt(admin, "Texte");
    // Number 0 creates a new text; its number is returned in the first argument, which is marked
    // by reference.
    Args neu {Variant(0), Variant("Notiz des Hauses 2")};
    neu.markByRef(0);
    invoke(ta, QStringLiteral("TextSchreiben"), InvokeKind::Method, neu);
    const Variant notiz = neu.positional[0];
    // The note is addressed by its number alone, so this link is what ties it to client 2's
    // message.
    callMethod(na,
        QStringLiteral("FelderUpdaten"),
        {fremde, Variant(SafeArray::of({Variant::missing(), Variant("HinweisText"), notiz}))});

    QString kennwort;
    QFile datei(m_ordner.path() + QStringLiteral("/daten/demo-kennwoerter.txt"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // "SACHBEARBEITER: " is 16 characters long, so mid(16) leaves just the password.
    for (const QByteArray& zeile : datei.readAll().split('\n'))
        if (zeile.startsWith("SACHBEARBEITER: "))
            kennwort = QString::fromUtf8(zeile.mid(16));
    const ObjectRef klerk = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
    callMethod(klerk,
        QStringLiteral("SessionAnmelden"),
        {Variant("SACHBEARBEITER"), Variant(kennwort), Variant("Kein Dialog")});
    const ObjectRef tk = objekt(klerk, "Texte");
    const ObjectRef nk = objekt(klerk, "Nachricht");
    // Reading, appending to and replacing the foreign note, and binding to the foreign message.
    // The last one writes a message under the clerk's own IK, so that only the binding can be the
    // reason for a refusal.
    const std::pair<const char*, std::function<void()>> versuche[] = {
        {"TextLesen", [&] { callMethod(tk, QStringLiteral("TextLesen"), {notiz}); }},
        {"TextAnhängen",
            [&] {
                callMethod(tk, QStringLiteral("TextAnhängen"), {notiz, Variant("angehängt")});
            }},
        {"TextSchreiben",
            [&] {
                callMethod(tk, QStringLiteral("TextSchreiben"), {notiz, Variant("ersetzt")});
            }},
        {"Bindungen",
            [&] {
                nachricht(nk, "260100013", SafeArray::of({Variant::null(), fremde}));
            }},
    };
    // Each attempt is tried even if an earlier one was wrongly accepted, and name tells in the log
    // which one it was.
    for (const auto& [name, versuch] : versuche) {
        try {
            versuch();
            ADD_FAILURE() << name << ": nicht abgewiesen";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), -90000) << name;
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("Keine Berechtigung"))) << name;
        }
    }
    // The note is unchanged, and nothing is bound to client 2's message.
    EXPECT_EQ(callMethod(ta, QStringLiteral("TextLesen"), {notiz}), Variant(QStringLiteral("Notiz des Hauses 2")));
    // An upper bound of 0 means no rows: the refused call must not have stored the binding before
    // it failed.
    EXPECT_EQ(callMethod(objekt(admin, "NachrichtenBindung"),
                  QStringLiteral("RecordSetLesen"),
                  {Variant(SafeArray::of({Variant::missing(), Variant("Nummer")})),
                      Variant(QStringLiteral("WHERE Nachricht = ") + toText(fremde))})
                  .asArray()
                  .upperBound(),
        0);
}

TEST_P(ServerProgramm, DatenbankdateienNurFürDenEigentümer)
{
    if (GetParam() != servertest::Backend::SQLite)
        GTEST_SKIP() << "nur SQLite legt Dateien an";
    anmelden(); // a write: the side files exist
    // The empty ending is the database itself; SQLite keeps the other two beside it in write-ahead
    // mode. They are checked while the server still has the database open, because SQLite normally
    // removes them when the last connection closes.
    for (const char* endung : {"", "-wal", "-shm"}) {
        const QString datei = m_ordner.path() + QStringLiteral("/daten/tessaro.sqlite") + QString::fromUtf8(endung);
        struct stat info
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &info), 0) << datei.toStdString();
        // The mask keeps only the permission bits and drops the file type. 0600 is read and write
        // for the owner and nothing for anyone else.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << datei.toStdString();
    }
}

struct AufrufFall
{
    const char* name;
    QStringList argumente;
    // Only a part of the expected error output, so the program may print more around it.
    const char* meldung;
};

// GoogleTest finds this function through the type and prints the name of the case. Without it, it
// would show the raw bytes of the struct.
void PrintTo(const AufrufFall& f, std::ostream* os)
{
    *os << f.name;
}

// Has no set-up on purpose of the test itself: the program is expected to end on its own, so
// neither folder nor connection is needed.
class ServerProgrammAufruf : public ::testing::TestWithParam<AufrufFall>
{
};

/// Wrong options are refused with a German message before anything starts.
TEST_P(ServerProgrammAufruf, WirdMitMeldungUndExit1Abgewiesen)
{
    QProcess p;
    p.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"), GetParam().argumente);
    // Also fails if the program accepts the options and keeps running, which is the case this test
    // guards against.
    ASSERT_TRUE(p.waitForFinished(20000));
    // Comes before the exit code, which only has a meaning after a normal end.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(fehler.contains(QString::fromUtf8(GetParam().meldung))) << fehler.toStdString();
}

// "80x" begins with digits but is no number as a whole, and "-1" is a number below the permitted
// range. The address case names a certificate and key that the test does not create, so the
// address has to be checked before those files are read.
INSTANTIATE_TEST_SUITE_P(Fälle,
    ServerProgrammAufruf,
    ::testing::Values(
        AufrufFall {"TlsPort", {QStringLiteral("--tls-port"), QStringLiteral("80x")}, "ist keine Portnummer"},
        AufrufFall {"Verbindungsthreads",
            {QStringLiteral("--verbindungsthreads"), QStringLiteral("-1")},
            "Der Wert \"-1\" für --verbindungsthreads ist keine Zahl ab 0."},
        AufrufFall {"TlsAdresse",
            {QStringLiteral("--tls-port"),
                QStringLiteral("0"),
                QStringLiteral("--zertifikat"),
                QStringLiteral("z"),
                QStringLiteral("--schluessel"),
                QStringLiteral("s"),
                QStringLiteral("--tls-adresse"),
                QStringLiteral("irgendwo")},
            "Die TLS-Adresse \"irgendwo\" ist keine IP-Adresse."}));

/// A runtime folder that is a symbolic link or belongs to another user: refused with its
/// message and exit code 1, not through an abort.
TEST(ServerProgrammStart, FremderOderVerlinkterLaufzeitordner)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString echt = ordner.path() + QStringLiteral("/echt");
    const QString verweis = ordner.path() + QStringLiteral("/verweis");
    ASSERT_TRUE(QDir().mkdir(echt));
    // The target has the rights and the owner that are wanted, so being a link is the only reason
    // left to refuse the path.
    QFile::setPermissions(echt, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::link(echt, verweis));
    // A folder of another user: made so as root, else one of root's.
    QString fremd = QStringLiteral("/");
    // For an ordinary user "/" already belongs to someone else. For root it does not, so root
    // makes a folder and gives it to another user id, which only root is able to do.
    if (::getuid() == 0) {
        fremd = ordner.path() + QStringLiteral("/fremd");
        ASSERT_TRUE(QDir().mkdir(fremd));
        ASSERT_EQ(::chown(QFile::encodeName(fremd).constData(), 65534, 65534), 0);
    }
    const std::pair<QString, QString> fälle[] {
        {verweis, verweis + QStringLiteral(" ist kein Ordner.")},
        {fremd, QStringLiteral("Der Ordner ") + fremd + QStringLiteral(" gehört einem anderen Benutzer.")},
    };
    for (const auto& [laufzeit, meldung] : fälle) {
        QProcess p;
        // Takes over the whole environment and replaces just the runtime folder. Unlike in
        // starten(), no --socket is passed here.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("TESSARO_RUNTIME_DIR"), laufzeit);
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"),
            {QStringLiteral("--daten"), ordner.path() + QStringLiteral("/daten")});
        ASSERT_TRUE(p.waitForFinished(20000));
        // An abort would end the process by a signal and be reported as CrashExit, so this line
        // tells an orderly refusal from a crash.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << laufzeit.toStdString();
        EXPECT_EQ(p.exitCode(), 1) << laufzeit.toStdString();
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(fehler.contains(meldung)) << fehler.toStdString();
    }
}

/// A private key that others may read is refused, as ssh refuses it.
TEST(ServerProgrammStart, FremdLesbarerSchlüssel)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString zertifikat = ordner.path() + QStringLiteral("/server.crt");
    const QString schlüssel = ordner.path() + QStringLiteral("/server.key");
    // Certificate and key are valid. The next step only opens the key to group and others for
    // reading (0644), so its rights are the one difference from the set-up with which the TLS
    // tests start the server.
    ASSERT_TRUE(testsupport::zertifikatAnlegen(zertifikat, schlüssel));
    ::chmod(QFile::encodeName(schlüssel).constData(), 0644);
    QProcess p;
    p.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"),
        {QStringLiteral("--daten"),
            ordner.path() + QStringLiteral("/daten"),
            QStringLiteral("--socket"),
            ordner.path() + QStringLiteral("/server.sock"),
            QStringLiteral("--tls-port"),
            QStringLiteral("0"),
            QStringLiteral("--zertifikat"),
            zertifikat,
            QStringLiteral("--schluessel"),
            schlüssel});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    // The message names the file, the rights found in octal and the command that corrects them, so
    // the whole sentence is compared.
    EXPECT_TRUE(fehler.contains(QStringLiteral("Der Schlüssel ") + schlüssel
        + QStringLiteral(" ist für andere Benutzer zugänglich (Rechte 644); nur sein Eigentümer darf ihn lesen "
                         "(chmod 600).")))
        << fehler.toStdString();
}

// The derived fixture needs its own instantiation, because GoogleTest binds parameters to the
// suite name and does not take them over from the base class. The PostgreSQL half is skipped when
// TESSARO_TEST_PG is not set.
INSTANTIATE_TEST_SUITE_P(Backends,
    ServerProgrammTls,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

INSTANTIATE_TEST_SUITE_P(Backends,
    ServerProgramm,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);
