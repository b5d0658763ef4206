// SPDX-License-Identifier: GPL-3.0-or-later
// Rights and the client list over the program's Unix socket: a clerk restricted to client 1
// learns nothing of another client's rows through a condition's sub-selects, sees only his
// clients' files, and a user lacking a right is refused each call that needs it.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ipc/connection.h"
#include "server_fixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace platform::automation;

namespace
{

// Each test gets its own instance of this fixture, and with it a fresh directory, a server process
// started on that directory and one connection. Rights changed or rows added by one test therefore
// do not reach the next. The helpers below work through ADMIN's session to prepare rows and users,
// and through a second session to see what a restricted user gets. The parameter selects the
// database backend.
class RechteÜberSocket : public ::testing::TestWithParam<servertest::Backend>
{
protected:
    // An ASSERT or a skip in here ends SetUp and keeps the test body from running, but TearDown
    // still runs. TearDown must therefore cope with each state this method can leave behind.
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        if (GetParam() == servertest::Backend::PostgreSQL) {
            // An unset and an empty variable both count as no PostgreSQL. The skip comes before
            // the server is started, so m_postgres stays empty and nothing has to be removed
            // later.
            if (qEnvironmentVariableIsEmpty("TESSARO_TEST_PG"))
                GTEST_SKIP() << "TESSARO_TEST_PG ist nicht gesetzt";
            m_postgres = servertest::postgresTestDatenbank();
        }
        // Only the owner keeps access to the directory, which will hold the socket, the server's
        // data and the file with the demo passwords.
        QFile::setPermissions(m_ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = m_ordner.path() + QStringLiteral("/server.sock");
        QStringList argumente {
            QStringLiteral("--daten"), m_ordner.path() + QStringLiteral("/daten"), QStringLiteral("--socket"), socket};
        if (!m_postgres.isEmpty())
            argumente << QStringLiteral("--postgres") << m_postgres;
        // Standard error goes straight to the test's own output, so the loop below reads only what
        // the server writes to standard output.
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"), argumente);
        ASSERT_TRUE(m_prozess.waitForStarted(10000));
        QByteArray ausgabe;
        // The word may arrive split over two reads, so the output is collected and searched as a
        // whole. The 90 seconds apply to each wait, not to the start as a whole. If the server
        // ends early, the wait returns false and the assertion below prints what had been written
        // so far.
        while (!ausgabe.contains("bereit") && m_prozess.waitForReadyRead(90000))
            ausgabe += m_prozess.readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit")) << ausgabe.toStdString();
        m_verbindung = platform::ipc::Connection::connectLocal(socket);
        QFile datei(m_ordner.path() + QStringLiteral("/daten/demo-kennwoerter.txt"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // Each useful line has the form "name: password". For "ADMIN: abc" the separator is found
        // at 5, so left(5) gives the name and mid(7) the password. Lines without a separator give
        // -1 and lines with an empty name give 0, and both are passed over. Only the first ": "
        // splits, so a password may contain another one.
        for (const QByteArray& zeile : datei.readAll().split('\n')) {
            const qsizetype trenner = zeile.indexOf(": ");
            if (trenner > 0)
                m_kennwörter[QString::fromUtf8(zeile.left(trenner))] = QString::fromUtf8(zeile.mid(trenner + 2));
        }
        // operator[] adds an empty entry for a missing key, so this catches both a file without
        // ADMIN and an ADMIN with an empty password before the login is tried.
        ASSERT_FALSE(m_kennwörter[QStringLiteral("ADMIN")].isEmpty());
        m_admin = anmelden(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        // Session first, then connection, then process: the references are given up while the
        // server still runs. Both resets also work when SetUp ended before it had set these
        // members.
        m_admin.reset();
        m_verbindung.reset();
        if (m_prozess.state() != QProcess::NotRunning) {
            m_prozess.terminate();
            // The server gets ten seconds to end on its own before it is killed. The wait after
            // that gives a killed process time to finish. It comes before the database is removed,
            // so that the server is no longer using it.
            if (!m_prozess.waitForFinished(10000))
                m_prozess.kill();
            m_prozess.waitForFinished(5000);
        }
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }

    // Returns a new session on the shared connection, so several users can be logged in side by
    // side in one test. The password comes from m_kennwörter, which must already hold the user;
    // value() gives an empty string for an unknown one.
    ObjectRef anmelden(const QString& benutzer)
    {
        const ObjectRef s = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(s,
            QStringLiteral("SessionAnmelden"),
            {Variant(benutzer), Variant(m_kennwörter.value(benutzer)), Variant("Kein Dialog")});
        return s;
    }
    /// A server object of the class bound to the session, as a dialog creates it.
    ObjectRef objekt(const ObjectRef& session, const QString& klasse)
    {
        const ObjectRef o = m_verbindung->createObject(QStringLiteral("kalVORITesServer.") + klasse);
        // The session's id ties the object to a user, and the calls made on it are then judged by
        // that user's rights. For a class the user may not see, a test below expects the refusal
        // from this helper itself, before any further call.
        callMethod(o, QStringLiteral("OpenObject"), {getProperty(session, QStringLiteral("SessionId"))});
        return o;
    }
    /// A user made by ADMIN with the rights and the client right given; logged in.
    ObjectRef benutzerAnlegen(const QString& kennung, const QString& rechte, const QString& mandant)
    {
        const ObjectRef b = objekt(m_admin, QStringLiteral("Benutzer"));
        // AddNew needs an open record set. The tests take only numbers above 0 as real rows, so
        // this condition is not meant to select one.
        callMethod(b, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = 0"))});
        callMethod(b, QStringLiteral("AddNew"));
        const QString kennwort = QStringLiteral("Geheim-") + kennung + QStringLiteral("-2027");
        Args a;
        a.name(QStringLiteral("Kennung"), Variant(kennung))
            .name(QStringLiteral("Kennwort"), Variant(kennwort))
            .name(QStringLiteral("Name"), Variant(kennung));
        // The fields are passed by name, between AddNew and Update, so that they go into the new
        // row which Update then stores.
        invoke(b, QStringLiteral("BenutzerSchreiben"), InvokeKind::Method, a);
        callMethod(b, QStringLiteral("Update"));
        // This must follow Update, because rechteSetzen looks the user up by Kennung through
        // another object and needs the stored row. The password must be in the map before
        // anmelden, which reads it from there.
        rechteSetzen(kennung, rechte, mandant);
        m_kennwörter[kennung] = kennwort;
        return anmelden(kennung);
    }
    // Rights are a list separated by semicolons. Clients are written with a leading ">" each, as
    // in ">1>3", or as ">ALL". Both fields are overwritten, so the caller passes the complete
    // lists and not just a change. The tests log the user in after this call to get a session with
    // the new values.
    void rechteSetzen(const QString& kennung, const QString& rechte, const QString& mandant)
    {
        const ObjectRef b = objekt(m_admin, QStringLiteral("Benutzer"));
        const Variant nummer = callMethod(b,
            QStringLiteral("FeldLesen"),
            {Variant("Nummer"), Variant(QStringLiteral("WHERE Kennung = '") + kennung + "'")});
        // The array holds pairs of field name and value that start at index 1; index 0 is filled
        // with a missing value. Here the names stand at 1 and 3, their values at 2 and 4.
        callMethod(b,
            QStringLiteral("FelderUpdaten"),
            {nummer,
                Variant(SafeArray::of({Variant::missing(),
                    Variant("Rechte"),
                    Variant(rechte),
                    Variant("BerechtigungMandant"),
                    Variant(mandant)}))});
    }
    /// The rows `RecordSetLesen` of the field "Nummer" answers for the condition.
    qint32 zeilen(const ObjectRef& session, const QString& klasse, const QString& bedingung)
    {
        // The upper bound serves as the row count: the tests expect 0 when nothing matches and 1
        // for a single row. The list of fields asked for starts at index 1 too, hence the missing
        // value in front.
        return callMethod(objekt(session, klasse),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant("Nummer")})), Variant(bedingung)})
            .asArray()
            .upperBound();
    }
    // Besides a column, the field may be an expression such as MIN(Nummer) or COUNT(*). A null or
    // empty answer becomes an empty string. MIN over no rows thus gives "", whose toInt() is 0,
    // and the callers' checks for a number above 0 catch it.
    QString feld(const ObjectRef& session, const QString& klasse, const QString& feld, const QString& bedingung)
    {
        const Variant v
            = callMethod(objekt(session, klasse), QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
        return v.isNull() || v.isEmpty() ? QString() : toText(v);
    }

    // Declared first and so destroyed last: the directory is deleted only after the process object
    // and the connection are gone.
    QTemporaryDir m_ordner;
    // Empty in a SQLite run. A value makes SetUp pass it to the server and makes TearDown remove
    // that database.
    QString m_postgres;
    QProcess m_prozess;
    std::shared_ptr<platform::ipc::Connection> m_verbindung;
    // Passwords by user name, filled from the server's demo file and extended by benutzerAnlegen.
    // anmelden relies on it.
    QHash<QString, QString> m_kennwörter;
    // ADMIN's session, used to find row numbers, to create rows and users, and to show that a row
    // hidden from another user does exist.
    ObjectRef m_admin;
};

/// The error text of a call that must be refused; empty when it was not.
QString abgewiesen(const std::function<void()>& aufruf)
{
    // Only AutomationError counts as a refusal; an exception of another type passes through and
    // fails the test. The callers compare the text as well, so an error with a different cause is
    // not taken for the expected refusal.
    try {
        aufruf();
    } catch (const AutomationError& e) {
        return e.description();
    }
    return {};
}

/// A condition whose sub-select names one row of client 1 (control) or of client 2 (probe).
struct Unterabfrage
{
    // Shown by SCOPED_TRACE to tell which entry failed.
    const char* name;
    // The class the condition is sent to, that is, the outer table of the query.
    const char* klasse;
    const char* bedingung; ///< {eigen}, {eigeneNachricht}; {fall}, {haus}, {nachricht}, {datei} of the side
};

// Where {eigen} or {eigeneNachricht} fixes the outer row, that row belongs to client 1 on both
// sides, so only the sub-select can change the answer. "Segmente der Nachricht" has no sub-select
// and checks the plain condition on a segment table. The overview check below takes entry 4 by its
// index, so new entries belong after it or that index must change too.
const Unterabfrage Unterabfragen[] = {
    {"EXISTS", "FallKH", "WHERE Nummer = {eigen} AND EXISTS (SELECT * FROM FallKH WHERE Nummer = {fall})"},
    {"EXISTS mit Alias und Namen",
        "FallKH",
        "WHERE Nummer = {eigen} AND EXISTS (SELECT * FROM FallKH f WHERE f.Nummer = {fall} AND f.Name LIKE '%')"},
    {"IN (SELECT …)", "Krankenhaus", "WHERE Nummer = {haus} AND IK IN (SELECT IKKH FROM FallKH WHERE Nummer = {fall})"},
    {"an die äußere Zeile gebunden",
        "Krankenhaus",
        "WHERE EXISTS (SELECT * FROM FallKH WHERE FallKH.KHNr = Krankenhaus.Nummer AND FallKH.Nummer = {fall})"},
    {"Fall in der Nachricht",
        "Nachricht",
        "WHERE Nummer = {eigeneNachricht} AND EXISTS (SELECT * FROM FallKH WHERE Nummer = {fall})"},
    {"Nachricht im Fall",
        "FallKH",
        "WHERE Nummer = {eigen} AND EXISTS (SELECT * FROM Nachricht WHERE Nummer = {nachricht})"},
    {"geschachtelt",
        "FallKH",
        "WHERE Nummer = {eigen} AND EXISTS (SELECT * FROM Krankenhaus k WHERE k.Nummer = 1 AND EXISTS (SELECT * FROM "
        "Nachricht n WHERE n.Nummer = {nachricht}))"},
    {"Segment im Fall",
        "FallKH",
        "WHERE Nummer = {eigen} AND EXISTS (SELECT * FROM SegmentNameAdresse s WHERE s.Nachricht = {nachricht})"},
    {"Segmente der Nachricht", "SegmentNameAdresse", "WHERE Nachricht = {nachricht}"},
    {"Datei im Fall",
        "FallKH",
        "WHERE Nummer = {eigen} AND EXISTS (SELECT * FROM DateiInhausPartner WHERE Nummer = {datei})"},
};

} // namespace

// Each condition is asked three ways. The clerk must get nothing for client 2's rows and something
// for his own, and ADMIN must get something for client 2's. The last two show that the clerk's
// zero comes from his client list, not from missing data or a condition that never matches.
TEST_P(RechteÜberSocket, UnterabfragenLesenNurDieZeilenDerMandantenliste)
{
    // The clerk's client 1 and client 2: a case, its message and a file of each.
    std::map<QString, QString> eigen, fremd;
    // Fills the placeholders for one hospital. The steps build on each other: the hospital's IK
    // finds its lowest case number, and that case finds the message. The lambda must return void
    // because it uses ASSERT_GT.
    const auto seite = [&](std::map<QString, QString>& s, const char* haus) {
        const QString ik = feld(
            m_admin, QStringLiteral("Krankenhaus"), QStringLiteral("IK"), QStringLiteral("WHERE Nummer = ") + haus);
        s["{haus}"] = QString::fromUtf8(haus);
        // Both the IK and the hospital number must match, so the case belongs to this hospital on
        // either column.
        s["{fall}"] = feld(m_admin,
            QStringLiteral("FallKH"),
            QStringLiteral("MIN(Nummer)"),
            QStringLiteral("WHERE IKKH = '%1' AND KHNr = %2").arg(ik, QString::fromUtf8(haus)));
        s["{nachricht}"] = feld(m_admin,
            QStringLiteral("Nachricht"),
            QStringLiteral("MIN(Nummer)"),
            QStringLiteral("WHERE FallNr = ") + s["{fall}"]);
        // Client 2 has no in-house files: the foreign file is one of client 3, a hospital of
        // the clerk's sending group.
        const QString eigner = QString::fromUtf8(haus) == QLatin1String("1")
            ? ik
            : feld(m_admin, QStringLiteral("Krankenhaus"), QStringLiteral("IK"), QStringLiteral("WHERE Nummer = 3"));
        s["{datei}"] = feld(m_admin,
            QStringLiteral("DateiInhausPartner"),
            QStringLiteral("MIN(Nummer)"),
            QStringLiteral("WHERE EigentümerIK = '%1'").arg(eigner));
        // A lookup without a match leaves an empty string, which toInt() turns into 0. It is
        // reported here with the placeholder's name, before it can produce a broken or empty
        // condition.
        for (const auto& [name, wert] : s)
            ASSERT_GT(wert.toInt(), 0) << haus << ' ' << name.toStdString() << ' ' << ik.toStdString();
    };
    seite(eigen, "1");
    seite(fremd, "2");
    const ObjectRef klerk = anmelden(QStringLiteral("SACHBEARBEITER"));
    // The premise of the test: asked for directly, client 2's case is already hidden from the
    // clerk. What follows asks whether a sub-select gives it away.
    ASSERT_EQ(zeilen(klerk, QStringLiteral("FallKH"), QStringLiteral("WHERE Nummer = ") + fremd["{fall}"]), 0);
    // The two "eigen" placeholders are filled from client 1 whichever side is passed, the others
    // from that side. If client 1's case were 5 and client 2's 9, the first entry would become
    // "Nummer = 5 AND EXISTS (... WHERE Nummer = 9)" for the foreign side. The closing brace
    // belongs to the name, so replacing {eigen} leaves {eigeneNachricht} untouched.
    const auto bedingung = [&](const char* text, const std::map<QString, QString>& s) {
        QString b = QString::fromUtf8(text);
        b.replace(QStringLiteral("{eigen}"), eigen["{fall}"]);
        b.replace(QStringLiteral("{eigeneNachricht}"), eigen["{nachricht}"]);
        for (const auto& [name, wert] : s)
            b.replace(name, wert);
        return b;
    };
    for (const Unterabfrage& u : Unterabfragen) {
        SCOPED_TRACE(u.name);
        const QString klasse = QString::fromUtf8(u.klasse);
        // The same answer for a row that does not exist and for a row of another client.
        EXPECT_EQ(zeilen(klerk, klasse, bedingung(u.bedingung, fremd)), 0)
            << bedingung(u.bedingung, fremd).toStdString();
        EXPECT_GT(zeilen(klerk, klasse, bedingung(u.bedingung, eigen)), 0);
        EXPECT_GT(zeilen(m_admin, klasse, bedingung(u.bedingung, fremd)), 0);
        // The same question through FeldLesen. A count over hidden rows still answers a value, so
        // it must be "0" and must not give away that a row exists.
        const QString zahl = feld(klerk, klasse, QStringLiteral("COUNT(*)"), bedingung(u.bedingung, fremd));
        EXPECT_EQ(zahl, QStringLiteral("0"));
    }
    // The message overview's selection condition follows the same rule.
    const auto übersicht = [&](const ObjectRef& s, const std::map<QString, QString>& seite) {
        // Entry 4 is "Fall in der Nachricht". Its outer table is Nachricht, which is the table the
        // overview lists.
        return callMethod(objekt(s, QStringLiteral("Nachricht")),
            QStringLiteral("ÜbersichtsListe"),
            {Variant(bedingung(Unterabfragen[4].bedingung, seite)),
                Variant(SafeArray::of({servertest::texte({"Nachricht", "Nummer"})}, 1))})
            .asArray()
            .upperBound();
    };
    EXPECT_EQ(übersicht(klerk, fremd), 0);
    // Exactly one, because the condition fixes the number of client 1's message.
    EXPECT_EQ(übersicht(klerk, eigen), 1);
    EXPECT_EQ(übersicht(m_admin, fremd), 1);
}

// A group's files are visible only to a user whose list covers both of the group's hospitals, and
// a single hospital's files to a user who has that hospital. ADMIN first collects or creates files
// of each kind, then the clerk's client list is changed round by round and the same files are
// asked for again.
TEST_P(RechteÜberSocket, DateienNurDerMandantenUndIhrerGanzEigenenGruppen)
{
    // Hospitals 1 and 3 send through the group "Abrechnungsverbund Nord", 2 and 4 through "Süd".
    const auto ik = [&](const QString& klasse, const char* nummer) {
        return feld(
            m_admin, klasse, QStringLiteral("IK"), QStringLiteral("WHERE Nummer = ") + QString::fromUtf8(nummer));
    };
    const QString haus1 = ik(QStringLiteral("Krankenhaus"), "1"), haus3 = ik(QStringLiteral("Krankenhaus"), "3");
    const QString nord = feld(m_admin,
        QStringLiteral("KrankenhausGruppe"),
        QStringLiteral("IK"),
        QStringLiteral("WHERE Name = 'Abrechnungsverbund Nord'"));
    const QString süd = feld(m_admin,
        QStringLiteral("KrankenhausGruppe"),
        QStringLiteral("IK"),
        QStringLiteral("WHERE Name = 'Abrechnungsverbund Süd'"));
    // Checks the premise in the data: both hospitals 1 and 3 must send through this group.
    // Otherwise the expectations for ">1>3" below would have no basis.
    ASSERT_EQ(
        feld(m_admin,
            QStringLiteral("Krankenhaus"),
            QStringLiteral("COUNT(*)"),
            QStringLiteral("WHERE KrankenhausGruppeSendenKH IN (SELECT Nummer FROM KrankenhausGruppe WHERE IK = '")
                + nord + QStringLiteral("') AND Nummer IN (1, 3)")),
        QStringLiteral("2"));
    const auto datei = [&](const QString& klasse, const QString& bedingung) {
        return feld(m_admin, klasse, QStringLiteral("MIN(Nummer)"), bedingung);
    };
    const QString eigeneDatei
        = datei(QStringLiteral("DateiInhausPartner"), QStringLiteral("WHERE EigentümerIK = '") + haus1 + "'");
    const QString fremdeDatei
        = datei(QStringLiteral("DateiInhausPartner"), QStringLiteral("WHERE EigentümerIK = '") + haus3 + "'");
    const QString nordDatei
        = datei(QStringLiteral("DateiInhausPartner"), QStringLiteral("WHERE EigentümerIK = '") + nord + "'");
    const QString nordVersand
        = datei(QStringLiteral("DateiKomPartner"), QStringLiteral("WHERE EigentümerIK = '") + nord + "'");
    const QString südVersand
        = datei(QStringLiteral("DateiKomPartner"), QStringLiteral("WHERE EigentümerIK = '") + süd + "'");
    for (const QString& n : {eigeneDatei, fremdeDatei, nordDatei, nordVersand, südVersand})
        ASSERT_GT(n.toInt(), 0);
    // A file of client 3 ready for fetching.
    const ObjectRef an = objekt(m_admin, QStringLiteral("DateiAnIP"));
    callMethod(an, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = 0"))});
    callMethod(an, QStringLiteral("AddNew"));
    // The entry points to hospital 3's file through Objekt and carries that hospital's IK as
    // owner, so it should be listed only for users who have client 3.
    for (const auto& [name, wert] : {std::pair {"Typ", Variant("D")},
             std::pair {"Objekt", Variant(fremdeDatei.toInt())},
             std::pair {"NameKHV", Variant("KIS-FREMD")},
             std::pair {"StatusVerarbeitung", Variant("S")},
             std::pair {"EigentümerIK", Variant(haus3)}})
        setProperty(an, QString::fromUtf8(name), wert);
    callMethod(an, QStringLiteral("Update"));
    // Read after Update, when the new row is stored. It is kept as text because the list entries
    // are compared as text below.
    const QString abholbereit = toText(getProperty(an, QStringLiteral("Nummer")));
    // Files of client 3 that hospital 1 sends or receives, logically or physically, and send
    // jobs of both.
    const auto anlegen = [&](const char* klasse, std::initializer_list<std::pair<const char*, QString>> felder) {
        const ObjectRef d = objekt(m_admin, QString::fromUtf8(klasse));
        callMethod(d, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = 0"))});
        callMethod(d, QStringLiteral("AddNew"));
        for (const auto& [name, wert] : felder)
            setProperty(d, QString::fromUtf8(name), Variant(wert));
        callMethod(d, QStringLiteral("Update"));
        return toText(getProperty(d, QStringLiteral("Nummer")));
    };
    // Fills the recipient columns in which hospital 1 is not supposed to appear.
    const QString anderer = QStringLiteral("109000093");
    std::vector<std::pair<const char*, QString>> partnerDateien;
    // Makes one file per column, owned by hospital 3, with hospital 1 in that column alone. For
    // "EmpfängerIK" the sender is hospital 3, the recipient hospital 1 and the physical recipient
    // the other IK. A clerk with client 1 only can then see the file through no other column.
    for (const char* spalte : {"AbsenderIK", "EmpfängerIK", "PhysikalischerEmpfängerIK"})
        partnerDateien.emplace_back(spalte,
            anlegen("DateiKomPartner",
                {{"Name", QStringLiteral("PROBE-") + QString::fromUtf8(spalte)},
                    {"EigentümerIK", haus3},
                    {"AbsenderIK", QString::fromUtf8(spalte) == QStringLiteral("AbsenderIK") ? haus1 : haus3},
                    {"EmpfängerIK", QString::fromUtf8(spalte) == QStringLiteral("EmpfängerIK") ? haus1 : anderer},
                    {"PhysikalischerEmpfängerIK",
                        QString::fromUtf8(spalte) == QStringLiteral("PhysikalischerEmpfängerIK") ? haus1 : anderer}}));
    // Reads the column back to make sure hospital 1's IK was really stored there. Without it, a
    // failure below could not be traced to the visibility rule.
    for (const auto& [spalte, nummer] : partnerDateien)
        ASSERT_EQ(feld(m_admin,
                      QStringLiteral("DateiKomPartner"),
                      QString::fromUtf8(spalte),
                      QStringLiteral("WHERE Nummer = ") + nummer)
                      .toStdString(),
            haus1.toStdString())
            << spalte;
    const QString eigenerAuftrag = anlegen("DateiAnKP", {{"Name", QStringLiteral("EIGEN")}, {"EigentümerIK", haus1}});
    const QString fremderAuftrag = anlegen("DateiAnKP", {{"Name", QStringLiteral("FREMD")}, {"EigentümerIK", haus3}});

    // One client list and what it should open up: hospital 3's files, and those of the groups
    // "Nord" and "Süd". Access to hospital 1's files is worked out from the list in the loop.
    struct Sicht
    {
        const char* mandant;
        bool haus3, nord, süd;
    };
    // ">1>2" covers one hospital of each group and so opens neither group's files. ">1>3"
    // completes "Nord" and ">2>4" completes "Süd".
    for (const Sicht& s : {Sicht {">1", false, false, false},
             Sicht {">1>2", false, false, false},
             Sicht {">1>3", true, true, false},
             Sicht {">2>4", false, false, true},
             Sicht {">ALL", true, true, true}}) {
        SCOPED_TRACE(s.mandant);
        // The list is changed first and the clerk logs in afterwards, so each round works with a
        // session opened under the new list. The rights stay the same in all rounds; only the
        // clients differ.
        rechteSetzen(QStringLiteral("SACHBEARBEITER"),
            QStringLiteral("NachrichtAnzeigen;NachrichtÄndern;TerminAnzeigen"),
            QString::fromUtf8(s.mandant));
        const ObjectRef klerk = anmelden(QStringLiteral("SACHBEARBEITER"));
        // The expected 2 is the number of in-house files the data holds for hospital 3; adding
        // another such file to this class changes it. This condition is passed without the leading
        // WHERE, unlike the others here.
        EXPECT_EQ(feld(klerk,
                      QStringLiteral("DateiInhausPartner"),
                      QStringLiteral("COUNT(*)"),
                      QStringLiteral("EigentümerIK = '") + haus3 + "'"),
            s.haus3 ? QStringLiteral("2") : QStringLiteral("0"));
        EXPECT_EQ(zeilen(klerk, QStringLiteral("DateiInhausPartner"), QStringLiteral("WHERE Nummer = ") + nordDatei),
            s.nord ? 1 : 0);
        EXPECT_EQ(zeilen(klerk, QStringLiteral("DateiKomPartner"), QStringLiteral("WHERE Nummer = ") + nordVersand),
            s.nord ? 1 : 0);
        EXPECT_EQ(zeilen(klerk, QStringLiteral("DateiKomPartner"), QStringLiteral("WHERE Nummer = ") + südVersand),
            s.süd ? 1 : 0);
        // A plain search for the digit 1 is enough because the lists above use only the clients 1
        // to 4. A list with client 10, for example, would match as well.
        const bool eigen = QByteArray(s.mandant).contains("1") || QByteArray(s.mandant).contains("ALL");
        EXPECT_EQ(zeilen(klerk, QStringLiteral("DateiInhausPartner"), QStringLiteral("WHERE Nummer = ") + eigeneDatei),
            eigen ? 1 : 0);
        // Either party is enough: hospital 1 as sender or recipient, or hospital 3 as owner. Of
        // the five lists only ">2>4" has neither and must get 0.
        for (const auto& [spalte, nummer] : partnerDateien)
            EXPECT_EQ(zeilen(klerk, QStringLiteral("DateiKomPartner"), QStringLiteral("WHERE Nummer = ") + nummer),
                eigen || s.haus3 ? 1 : 0)
                << spalte;
        EXPECT_EQ(zeilen(klerk, QStringLiteral("DateiAnKP"), QStringLiteral("WHERE Nummer = ") + eigenerAuftrag),
            eigen ? 1 : 0);
        EXPECT_EQ(zeilen(klerk, QStringLiteral("DateiAnKP"), QStringLiteral("WHERE Nummer = ") + fremderAuftrag),
            s.haus3 ? 1 : 0);
        // Reading the file by its number, fetching it.
        const QString lesen = abgewiesen([&] {
            Args a;
            a.name(QStringLiteral("Nummer"), Variant(nordDatei.toInt())).name(QStringLiteral("Name"), Variant(), true);
            invoke(objekt(klerk, QStringLiteral("DateiInhausPartner")),
                QStringLiteral("DateiInhausPartnerLesen"),
                InvokeKind::Method,
                a);
        });
        // An empty text means the call went through. The refusal says the file does not exist, not
        // that a right is lacking, so the clerk does not learn that the number is in use.
        EXPECT_EQ(lesen.toStdString(),
            s.nord
                ? std::string()
                : (QStringLiteral("Die Datei ") + nordDatei + QStringLiteral(" ist nicht vorhanden.")).toStdString());
        const SafeArray liste = callMethod(klerk, QStringLiteral("AbholListe"), {Variant("")}).asArray();
        bool gelistet = false;
        // Entries are read from index 1. An empty list has the upper bound 0, so the loop does not
        // run and gelistet stays false.
        for (qint32 i = 1; i <= liste.upperBound(); ++i)
            gelistet = gelistet || toText(liste.at(i)) == abholbereit;
        EXPECT_EQ(gelistet, s.haus3);
        // Leaving an entry out of the list is not enough: a user who knows its number must be
        // refused as well, with the text that it is not ready for fetching.
        if (!s.haus3) {
            EXPECT_EQ(abgewiesen([&] {
                callMethod(klerk, QStringLiteral("DateiAbholen"), {Variant(abholbereit)});
            }).toStdString(),
                (QStringLiteral("Die Datei ") + abholbereit + QStringLiteral(" ist nicht zum Abholen bereit."))
                    .toStdString());
        }
    }
}

// Each entry of the table makes one call as a user who lacks a certain right or client and
// compares the answer with the exact expected text. Comparing the text shows that the intended
// check refused the call and not an earlier one.
TEST_P(RechteÜberSocket, JedesRechtWirdDemGeprüftDemEsFehlt)
{
    // AUSKUNFT may only look at client 1's messages and master data; the others are made here,
    // each lacking the one right its calls are refused for.
    const ObjectRef auskunft = anmelden(QStringLiteral("AUSKUNFT"));
    const ObjectRef klerk = anmelden(QStringLiteral("SACHBEARBEITER"));
    // No rights but all clients, so a refusal can only come from the missing right and not from
    // the client list.
    const ObjectRef ohneRechte = benutzerAnlegen(QStringLiteral("OHNERECHTE"), QString(), QStringLiteral(">ALL"));
    // May change appointments but not messages, which is what the auftrag calls need. The
    // restriction to client 1 serves the check that asks for all clients.
    const ObjectRef termine = benutzerAnlegen(QStringLiteral("TERMINE"),
        QStringLiteral("NachrichtAnzeigen;TerminAnzeigen;TerminÄndern;VerfahrenAnzeigen;VerfahrenÄndern"),
        QStringLiteral(">1"));
    // Has all clients and may change Verfahren but not appointments, so the same translation call
    // is refused here for the missing right.
    const ObjectRef verfahren = benutzerAnlegen(
        QStringLiteral("VERFAHREN"), QStringLiteral("VerfahrenAnzeigen;VerfahrenÄndern"), QStringLiteral(">ALL"));
    const ObjectRef schlüssel = benutzerAnlegen(
        QStringLiteral("SCHLUESSEL"), QStringLiteral("ServiceAnzeigen;KatalogAnzeigen"), QStringLiteral(">ALL"));
    // Finds a service's number by its Kennung. The percent signs in the argument make LIKE match
    // part of the name; without them the whole name has to fit. MIN picks one if several match,
    // and no match gives 0.
    const auto dienst = [&](const char* kennung) {
        return Variant(feld(m_admin,
            QStringLiteral("Service"),
            QStringLiteral("MIN(Nummer)"),
            QStringLiteral("WHERE Kennung LIKE '%1'").arg(QString::fromUtf8(kennung)))
                           .toInt());
    };
    // Writes an Auftrag for the given service as the user TERMINE. Everything but the service is
    // the same in each call, so the service alone decides which refusal text comes back.
    const auto auftrag = [&](const Variant& service) {
        Args a {Variant(0),
            service,
            Variant(1),
            Variant(),
            Variant(),
            Variant(),
            Variant(),
            Variant(0),
            Variant("W"),
            Variant(),
            Variant(0),
            Variant(0),
            Variant(""),
            Variant(0)};
        // The first argument is passed by reference; the call is made with 0 in it.
        a.markByRef(0);
        invoke(objekt(termine, QStringLiteral("Auftrag")), QStringLiteral("AuftragSchreiben"), InvokeKind::Method, a);
    };
    const auto wert = [](const Variant& v) { return toText(v); };
    struct Fall
    {
        // Names the call and the right it needs; printed when the entry fails.
        const char* recht;
        std::function<QString()> aufruf; ///< the refusal's text, or the value answered
        QString erwartet;
    };
    // Only wraps the call; nothing runs until the loop below invokes the entry. The function is
    // captured by value because the returned lambda outlives the parameter.
    const auto fehler = [](std::function<void()> f) { return [f] { return abgewiesen(f); }; };
    const Fall fälle[] = {
        {"Partnerdatei einlesen (NachrichtÄndern)",
            fehler([&] {
                const ObjectRef e = m_verbindung->createObject(QStringLiteral("kalVORITesServer.Einlesen"));
                callMethod(e, QStringLiteral("OpenObject"), {getProperty(auskunft, QStringLiteral("SessionId"))});
                callMethod(e, QStringLiteral("DateiEinlesen"), {Variant(1), Variant(false)});
            }),
            QStringLiteral("Keine Berechtigung, Nachrichten zu ändern.")},
        {"Einlesen und speichern (NachrichtÄndern)",
            [&] {
                // This call reports the refusal in its answer and not as an error: the value at
                // index 2 of the first entry must be -1.
                const Variant a = callMethod(auskunft,
                    QStringLiteral("Einlesen"),
                    {Variant(false), Variant(true), Variant("UNB+UNOC:3+260100013+101000015+260101:1200+1'")});
                return wert(a.asArray().at(0).asArray().at(2));
            },
            QStringLiteral("-1")},
        {"Mandantendaten ändern (KrankenhausÄndern)",
            fehler([&] {
                callMethod(auskunft,
                    QStringLiteral("MandantenDatenÄndern"),
                    {Variant("260100013"), Variant("X"), Variant("X"), Variant("1"), Variant("X"), Variant("x@x")});
            }),
            QStringLiteral("Keine Berechtigung, Mandantendaten zu ändern.")},
        {"Sendeauftrag anlegen (TerminÄndern)",
            fehler([&] {
                callMethod(objekt(klerk, QStringLiteral("DateiKomPartner")), QStringLiteral("ErneutesVersenden"));
            }),
            QStringLiteral("Keine Berechtigung, Sendeaufträge anzulegen.")},
        {"Abgrenzen (NachrichtÄndern)",
            fehler([&] { auftrag(dienst("%NACHRICHTEN_ABGRENZEN%")); }),
            QStringLiteral("Keine Berechtigung, Nachrichten abzugrenzen.")},
        {"Quittieren (NachrichtÄndern)",
            fehler([&] { auftrag(dienst("KP_NACHRICHTEN_QUITTIEREN")); }),
            QStringLiteral("Keine Berechtigung, Nachrichten zu quittieren.")},
        {"Storno und Neuberechnung (NachrichtÄndern)",
            fehler([&] { auftrag(dienst("StornoNeuberechnung")); }),
            QStringLiteral("Keine Berechtigung für Storno und Neuberechnung.")},
        {"Lernschlüssel (NachrichtÄndern)",
            fehler([&] {
                callMethod(objekt(schlüssel, QStringLiteral("SchluesselVerzeichnis")),
                    QStringLiteral("SchlüsselEintragSchreiben"),
                    {Variant("HILFSMITTEL"), Variant("X1"), Variant(""), Variant::missing(), Variant("Probe")});
            }),
            QStringLiteral("Keine Berechtigung, SchluesselVerzeichnis zu ändern.")},
        {"Alle Verfahren übersetzen (alle Mandanten)",
            fehler([&] {
                // The user may change both Verfahren and appointments but has only client 1, so
                // the refusal names the client list. The next entry makes the same call as a user
                // with all clients who lacks TerminÄndern.
                callMethod(objekt(termine, QStringLiteral("Verfahren")), QStringLiteral("VerfahrenAlleÜbersetzen"));
            }),
            QStringLiteral("Sie haben keine Berechtigung für alle Mandanten!")},
        {"Verfahren übersetzen (TerminÄndern)",
            fehler([&] {
                callMethod(objekt(verfahren, QStringLiteral("Verfahren")), QStringLiteral("VerfahrenAlleÜbersetzen"));
            }),
            QStringLiteral("Keine Berechtigung, Termine zu ändern.")},
        {"Klasse (BenutzerAnzeigen)",
            fehler([&] {
                Args a {Variant("Benutzer"), Variant(false), Variant(false)};
                a.markByRef(2);
                invoke(auskunft, QStringLiteral("CreateObject"), InvokeKind::Method, a);
            }),
            QStringLiteral("Keine Berechtigung für die Klasse Benutzer.")},
        {"Tabelle (BenutzerAnzeigen)",
            fehler([&] { objekt(auskunft, QStringLiteral("Benutzer")); }),
            QStringLiteral("Keine Berechtigung für Benutzer.")},
        {"Tabelle einer Bedingung (BenutzerAnzeigen)",
            fehler([&] {
                // AUSKUNFT may read Krankenhaus, the outer table. The refusal has to come from the
                // table named in the sub-select.
                zeilen(
                    auskunft, QStringLiteral("Krankenhaus"), QStringLiteral("WHERE EXISTS (SELECT * FROM Benutzer)"));
            }),
            QStringLiteral("Keine Berechtigung für Benutzer.")},
        {"Tabelle der Übersicht (BenutzerAnzeigen)",
            fehler([&] {
                // The same sub-select through the overview, which takes its condition in a
                // separate call and must check the tables in it too.
                callMethod(objekt(auskunft, QStringLiteral("Nachricht")),
                    QStringLiteral("ÜbersichtsListe"),
                    {Variant("WHERE EXISTS (SELECT * FROM Benutzer)"),
                        Variant(SafeArray::of({servertest::texte({"Nachricht", "Nummer"})}, 1))});
            }),
            QStringLiteral("Keine Berechtigung für Benutzer.")},
        {"Satz ändern (KrankenhausÄndern)",
            fehler([&] { callMethod(objekt(auskunft, QStringLiteral("Krankenhaus")), QStringLiteral("AddNew")); }),
            QStringLiteral("Keine Berechtigung, Krankenhaus zu ändern.")},
        {"Abholliste (NachrichtAnzeigen)",
            fehler([&] { callMethod(ohneRechte, QStringLiteral("AbholListe"), {Variant("")}); }),
            QStringLiteral("Keine Berechtigung, Nachrichten anzuzeigen.")},
        {"Datei abholen (NachrichtAnzeigen)",
            fehler([&] { callMethod(ohneRechte, QStringLiteral("DateiAbholen"), {Variant(1)}); }),
            QStringLiteral("Keine Berechtigung, Nachrichten anzuzeigen.")},
        {"Prozessanzeige (TerminAnzeigen)",
            [&] { return wert(getProperty(auskunft, QStringLiteral("ProzessAnzeige"))); },
            QStringLiteral("False")},
        {"BerechtigungPrüfen (NachrichtÄndern)",
            [&] {
                // A question about a right is answered with False and raises no error, so the
                // value itself is compared.
                return wert(callMethod(auskunft, QStringLiteral("BerechtigungPrüfen"), {Variant(0), Variant(14)}));
            },
            QStringLiteral("False")},
        // Last: without its check the server would end.
        {"Server steuern (ServiceÄndern)",
            fehler([&] { callMethod(auskunft, QStringLiteral("ServerRestarten")); }),
            QStringLiteral("Keine Berechtigung, den Tessaro Server zu steuern.")},
    };
    // The entries run in the order of the table, which is why the one that could stop the server
    // stands last. A call that is wrongly allowed gives an empty text and fails the comparison;
    // EXPECT_EQ then lets the remaining entries run.
    for (const Fall& f : fälle)
        EXPECT_EQ(f.aufruf().toStdString(), f.erwartet.toStdString()) << f.recht;
}

// Runs each of the three tests once per backend, six in all. Without TESSARO_TEST_PG the three
// PostgreSQL runs are reported as skipped.
INSTANTIATE_TEST_SUITE_P(Backends,
    RechteÜberSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);
