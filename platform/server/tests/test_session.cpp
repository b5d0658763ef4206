// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/session.h"
#include "platform/server/struktur_katalog.h"
#include "server_fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;
using servertest::ServerTest;

namespace
{

// Runs the call and turns a thrown AutomationError into its number, so a test can compare errors
// with EXPECT_EQ. Only AutomationError is caught; an exception of another type passes through and
// fails the test. The text is written only when an error was caught, so a QString used for several
// calls keeps its former content after a call that succeeds.
qint32 fehlerNummer(const std::function<void()>& aufruf, QString* text = nullptr)
{
    try {
        aufruf();
    } catch (const AutomationError& e) {
        if (text)
            *text = e.description();
        return e.number();
    }
    // Zero stands for "no error". The tests expect negative numbers or MemberNotFound, so a call
    // that wrongly succeeds shows up as a mismatch.
    return 0;
}

using Session_ = ServerTest;

} // namespace

// A log-on seen through the session's own members. The names are given in differing case here and
// in later tests ("sessionid", "SessionId"), so member lookup must not depend on the spelling.
TEST_P(Session_, AnmeldungLiefertBenutzerdatenUndSessionId)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    EXPECT_EQ(callMethod(s, QStringLiteral("SessionAktuell")), Variant(true));
    EXPECT_EQ(getProperty(s, QStringLiteral("BenutzerKennung")), Variant(QStringLiteral("ADMIN")));
    EXPECT_EQ(callMethod(s, QStringLiteral("BerechtigungPrüfen")), Variant(true));
    const QString id = getProperty(s, QStringLiteral("sessionid")).asString();
    // The length matters beyond this test: the made-up id in the OpenObject test also has 64
    // characters, so that it is refused for being unknown and not for its size.
    EXPECT_EQ(id.size(), 64);
    EXPECT_EQ(getProperty(s, QStringLiteral("BerechtigungKrankenhausÄndern")), Variant(true));
    // Only the type is compared, as the number itself depends on the sessions opened before.
    EXPECT_EQ(getProperty(s, QStringLiteral("SessionNummer")).varType(), quint16(VarType::Integer));
}

TEST_P(Session_, AnmeldungSchreibtLetztenLoginUndProtokollZeileOhneAufDenDatenträgerZuWarten)
{
    // The log-on's commit is answered before its log is on the disk; its rows are committed all
    // the same, and a later durable commit of the same connection goes on as ever.
    Datenbank& db = Server::instanz().db();
    // Counts ADMIN's log-on rows afresh at each call, with a new statement, so that it can be
    // asked before and after the log-ons.
    const auto zeilen = [&] {
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Typ\" = 'AN' AND "
                                                  "\"Benutzer\" = 'ADMIN'"));
        q.next();
        return q.value(0).toLongLong();
    };
    // Rows may exist already, so the test compares the difference: with 5 rows before, two log-ons
    // must give 7.
    const qint64 vorher = zeilen();
    anmelden(QStringLiteral("ADMIN"));
    anmelden(QStringLiteral("ADMIN"));
    EXPECT_EQ(zeilen(), vorher + 2);
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"LetzterLogin\" FROM \"Benutzer\" WHERE \"Kennung\" = 'ADMIN'"));
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).isNull());
    // Ends the SELECT before the transaction starts, so that no half-read statement is still
    // active on the connection when it begins and commits.
    q.finish();
    db.beginTrans();
    db.ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Drucker\" = 'danach' WHERE \"Kennung\" = 'ADMIN'"));
    db.commitTrans();
    // Read back with a statement of its own after the commit, which shows that an explicit
    // transaction still takes effect on a connection that has served the quick log-on commits.
    QSqlQuery d = db.ausführen(QStringLiteral("SELECT \"Drucker\" FROM \"Benutzer\" WHERE \"Kennung\" = 'ADMIN'"));
    ASSERT_TRUE(d.next());
    EXPECT_EQ(d.value(0).toString(), QStringLiteral("danach"));
}

// A known user with a wrong password and an unknown user both get -90002, so the error number does
// not reveal which users exist. Both attempts use one session object, which must still count as
// not logged on afterwards.
TEST_P(Session_, FalscheAnmeldungGibt90002OhneUnterschied)
{
    ObjectRef s = createObject(QStringLiteral("kalVORITesServer.Session"));
    QString text;
    EXPECT_EQ(
        fehlerNummer(
            [&] {
                callMethod(s, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant("falsch"), Variant("x")});
            },
            &text),
        -90002);
    EXPECT_EQ(text, QStringLiteral("Die Benutzerkennung oder das Kennwort ist nicht zulässig!"));
    EXPECT_EQ(
        fehlerNummer(
            [&] {
                callMethod(s, QStringLiteral("SessionAnmelden"), {Variant("NIEMAND"), Variant("x"), Variant("x")});
            },
            &text),
        -90002);
    // A failed log-on leaves no half-open state: the object still answers these calls, with False
    // and without an error.
    EXPECT_EQ(callMethod(s, QStringLiteral("SessionAktuell")), Variant(false));
    EXPECT_EQ(callMethod(s, QStringLiteral("BerechtigungPrüfen")), Variant(false));
}

// An expired password blocks the log-on even though it is the right one, and it gets a number of
// its own so that a client can offer the change. The order counts: expire, fail, change, log on
// again, all on the same session object.
TEST_P(Session_, AbgelaufenesKennwortGibt90007UndLässtSichÄndern)
{
    // A date long past makes the password expired whatever the clock of the machine running the
    // test says.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"KennwortGültigBis\" = ? WHERE \"Kennung\" = 'SACHBEARBEITER'"),
        {QStringLiteral("2020-01-01 00:00:00")});
    // Created directly and not through the fixture's anmelden, because the log-on is expected to
    // fail here.
    ObjectRef s = createObject(QStringLiteral("kalVORITesServer.Session"));
    const QString alt = kennwort(QStringLiteral("SACHBEARBEITER"));
    QString text;
    EXPECT_EQ(fehlerNummer(
                  [&] {
                      callMethod(s,
                          QStringLiteral("SessionAnmelden"),
                          {Variant("sachbearbeiter"), Variant(alt), Variant("x")});
                  },
                  &text),
        -90007);
    EXPECT_EQ(text, QStringLiteral("Die Gültigkeit des Kennworts ist abgelaufen!"));
    // Works on a session that is not logged on; the old password is the proof of identity. Were a
    // log-on needed first, a user with an expired password could never get in again.
    callMethod(s, QStringLiteral("SessionPasswordÄndern"), {Variant(alt), Variant("neues-Kennwort-1")});
    // Succeeds only if the change has stored the new password and also lifted the expiry set
    // above. The user name is in capitals here and in small letters in the first attempt; both
    // must find the same user.
    callMethod(
        s, QStringLiteral("SessionAnmelden"), {Variant("SACHBEARBEITER"), Variant("neues-Kennwort-1"), Variant("x")});
    EXPECT_EQ(callMethod(s, QStringLiteral("SessionAktuell")), Variant(true));
}

// A class that does not exist and a class the user may not have give the same number, so the
// answer does not tell one case from the other. The third call shows that this user does get a
// permitted class, in small letters too.
TEST_P(Session_, CreateObjectUnbekannteOderVerboteneKlasseGibt90101)
{
    ObjectRef wenig = anmelden(QStringLiteral("SACHBEARBEITER"));
    EXPECT_EQ(fehlerNummer([&] { objekt(wenig, QStringLiteral("GibtEsNicht")); }), -90101);
    EXPECT_EQ(fehlerNummer([&] { objekt(wenig, QStringLiteral("Benutzer")); }), -90101);
    EXPECT_NE(objekt(wenig, QStringLiteral("krankenhaus")), nullptr);
}

// The user may hold and read a Krankenhaus object, yet the writing methods refuse him on the
// object itself. A client that merely hides its buttons is therefore not what enforces the right.
TEST_P(Session_, RechteWerdenAufDemServerGeprüft)
{
    ObjectRef wenig = anmelden(QStringLiteral("SACHBEARBEITER"));
    ObjectRef kh = objekt(wenig, QStringLiteral("Krankenhaus"));
    QString text;
    EXPECT_EQ(fehlerNummer([&] { callMethod(kh, QStringLiteral("AddNew")); }, &text), -90000);
    // The user reads what he may not do, not the right's internal name.
    EXPECT_EQ(text, QStringLiteral("Keine Berechtigung, Krankenhaus zu ändern.")) << text.toStdString();
    // The direct write by record number must be checked like AddNew; otherwise it would be a way
    // around the check. In the array, element 0 is left missing, the field name is element 1 and
    // its value element 2.
    EXPECT_EQ(fehlerNummer([&] {
        callMethod(kh,
            QStringLiteral("FelderUpdaten"),
            {Variant(1), Variant(SafeArray::of({Variant::missing(), Variant("Name"), Variant("X")}))});
    }),
        -90000);
    // The check takes a client and a level. For this user, client 1 passes at level 3 and fails at
    // level 4, while client 2 fails even at level 0: a client outside the user's right is refused
    // before the level can help.
    EXPECT_EQ(callMethod(wenig, QStringLiteral("BerechtigungPrüfen"), {Variant(1), Variant::byte(3)}), Variant(true));
    EXPECT_EQ(callMethod(wenig, QStringLiteral("BerechtigungPrüfen"), {Variant(2), Variant::byte(0)}), Variant(false));
    EXPECT_EQ(callMethod(wenig, QStringLiteral("BerechtigungPrüfen"), {Variant(1), Variant::byte(4)}), Variant(false));
}

// The right's name contains an "Ä", so folding only A to Z would not be enough to match the three
// spellings. Two users are asked, because the answer must come from the user's rights and not just
// from the name being known.
TEST_P(Session_, RechteInJederSchreibweiseUndUnbekannteKeinMember)
{
    ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    ObjectRef wenig = anmelden(QStringLiteral("SACHBEARBEITER"));
    for (const char* name :
        {"BerechtigungKrankenhausÄndern", "BERECHTIGUNGKRANKENHAUSÄNDERN", "berechtigungkrankenhausändern"}) {
        EXPECT_EQ(getProperty(admin, QString::fromUtf8(name)), Variant(true)) << name;
        EXPECT_EQ(getProperty(wenig, QString::fromUtf8(name)), Variant(false)) << name;
    }
    // Viewing and changing are separate rights: the same user has just been denied the change.
    EXPECT_EQ(getProperty(wenig, QStringLiteral("berechtigungkrankenhausanzeigen")), Variant(true));
    // An unknown right is a missing member, not False. A misspelt name in a client thus fails
    // loudly and is not taken for a denied right, even for ADMIN.
    EXPECT_EQ(fehlerNummer([&] { getProperty(admin, QStringLiteral("BerechtigungKrankenhausLöschen")); }),
        platform::automation::RuntimeError::MemberNotFound);
}

TEST_P(Session_, MandantenrechtInJederSchreibweise)
{
    // The client right as the users' dialog writes it and as older records hold it: each names
    // clients 1 and 2, for the right check as for the hospitals and messages the user sees.
    const auto sichtbar = [](const ObjectRef& s, const char* klasse) {
        return callMethod(objekt(s, QString::fromUtf8(klasse)),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant("Nummer")})), Variant("WHERE Nummer > 0")})
            .asArray()
            .upperBound();
    };
    // Cases of clients 1, 2 and 3.
    Server::instanz().db().ausführen(QStringLiteral("INSERT INTO \"FallKH\" (\"Nummer\", \"IKKH\", \"KHNr\") VALUES "
                                                    "(9001, '260100013', 1), (9002, '260100024', 2), (9003, '', 3)"));
    for (const char* recht : {">1>2>", "1,2", ">1,2", "1;2", " 2 , 1 "}) {
        Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = 'SACHBEARBEITER'"),
            {QString::fromUtf8(recht)});
        // A new log-on for each spelling, made after the UPDATE, so that the session starts out
        // from the changed right and not from the one of the round before.
        const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
        // Client 3 is the counter-check. For " 2 , 1 " the answers must be True, True, False:
        // blanks and order play no part, and a spelling that cannot be split must not open up
        // other clients.
        for (const int mandant : {1, 2, 3})
            EXPECT_EQ(callMethod(s, QStringLiteral("BerechtigungPrüfen"), {Variant(mandant), Variant::byte(0)}),
                Variant(mandant != 3))
                << recht << " / " << mandant;
        EXPECT_EQ(sichtbar(s, "FallKH"), 2) << recht;
    }
}

// An object created on its own is unusable until OpenObject binds it to a session. The steps go
// from no binding through an invented id and a foreign caller to the valid binding, and end with
// the log-off; the object is the same throughout, so a refused attempt must leave it neither bound
// nor spoilt.
TEST_P(Session_, OpenObjectBindetNurMitGültigerSessionDesselbenBenutzers)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const Variant id = getProperty(s, QStringLiteral("SessionId"));
    ObjectRef kh = createObject(QStringLiteral("kalVORITesServer.Krankenhaus"));
    EXPECT_EQ(fehlerNummer([&] {
        callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant("WHERE Nummer = 1")});
    }),
        -90000);
    EXPECT_EQ(
        fehlerNummer([&] { callMethod(kh, QStringLiteral("OpenObject"), {Variant(QString(64, QLatin1Char('a')))}); }),
        -90000);
    {
        Aufrufer fremd = Aufrufer::diesesProgramm();
        // Same program, other user: the session id is genuine here, so a refusal can only come
        // from the differing uid. Knowing the id is not enough to use the session.
        fremd.uid += 1;
        // The inner block limits the foreign caller to this one call. The OpenObject after it has
        // to run as the test's own user again.
        Server::AufruferBereich bereich(fremd);
        EXPECT_EQ(fehlerNummer([&] { callMethod(kh, QStringLiteral("OpenObject"), {id}); }), -90000);
    }
    callMethod(kh, QStringLiteral("OpenObject"), {id});
    EXPECT_EQ(callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant("WHERE Nummer = 1")}),
        Variant(QStringLiteral("Klinikum Musterstadt")));
    callMethod(s, QStringLiteral("SessionAbmelden"));
    // The binding follows the session and is no one-time check: an object that could read a moment
    // ago loses access once its session is logged off.
    EXPECT_EQ(fehlerNummer([&] {
        callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant("")});
    }),
        -90000);
}

// Settings come back in their own type: a date, a truth value, or Empty for an unknown key, which
// is no error. Callers can thus tell "not set" from False.
TEST_P(Session_, EinstellungenUndBenutzerEinstellung)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    EXPECT_TRUE(
        callMethod(s, QStringLiteral("EinstellungLesen"), {Variant("CLIENTUPDATEVERSORGT"), Variant(0), Variant(0)})
            .isDate());
    EXPECT_EQ(
        callMethod(s, QStringLiteral("EinstellungLesen"), {Variant("3014XML_DRV_KLINIK"), Variant(0), Variant(0)}),
        Variant(false));
    EXPECT_TRUE(
        callMethod(s, QStringLiteral("EinstellungLesen"), {Variant("GIBTESNICHT"), Variant(0), Variant(0)}).isEmpty());
    EXPECT_EQ(
        callMethod(s, QStringLiteral("Einstellungen"), {Variant("3011_KK_NAD_ERHALTEN")}).asArray().upperBound(), 0);
    // With nothing stored yet, the answer is still an array, with upper bound 0, so a client can
    // ask for its bounds without testing the type first.
    EXPECT_EQ(getProperty(s, QStringLiteral("BenutzerEinstellung"), {Variant("Fall.exe")}).asArray().upperBound(), 0);
    const Variant wert(SafeArray::of({Variant("a"), Variant(3)}));
    letProperty(s, QStringLiteral("BenutzerEinstellung"), wert, {Variant("Fall.exe")});
    // Written under "Fall.exe" and read under "FALL.EXE": the key ignores case, and the array must
    // come back equal as a whole, text and number alike.
    EXPECT_EQ(getProperty(s, QStringLiteral("BenutzerEinstellung"), {Variant("FALL.EXE")}), wert);
    EXPECT_EQ(callMethod(s, QStringLiteral("NutzerBereich")), Variant(QStringLiteral("KH")));
}

// One member serves three kinds of key: a number, a name in any case, and "*ALL*" for the whole
// table. Number and name must lead to an identical row.
TEST_P(Session_, StrukturTabellenNachNummerNameUndAlle)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const Variant zeile = callMethod(s, QStringLiteral("dbGesetzesVorlage"), {Variant(1)});
    EXPECT_EQ(zeile.asArray().at(0), Variant(1));
    EXPECT_EQ(zeile.asArray().at(1), Variant(QStringLiteral("§301 Abs 1 SGB V")));
    EXPECT_EQ(callMethod(s, QStringLiteral("dbGesetzesVorlage"), {Variant("§301 ABS 1 SGB V")}), zeile);
    const SafeArray alle = callMethod(s, QStringLiteral("dbGesetzesVorlage"), {Variant("*ALL*")}).asArray();
    // Element 0 of the full table is an empty place and the rows start at 1, which is why the
    // upper bound equals the number of entries in the catalogue.
    EXPECT_TRUE(alle.at(0).isEmpty());
    EXPECT_EQ(alle.upperBound(), qint32(StrukturKatalog::instanz().gesetzesVorlagen().size()));
    EXPECT_EQ(callMethod(s, QStringLiteral("dbVersandEinheitsTyp"), {Variant(1)}).asArray().at(3),
        Variant(QStringLiteral("DateiKommunikationsPartner")));
    // Number 0 has no row. The answer is an array with a single Null, not an error, so code that
    // indexes element 0 still works.
    EXPECT_EQ(
        callMethod(s, QStringLiteral("dbGesetzesVorlage"), {Variant(0)}), Variant(SafeArray::of({Variant::null()})));
    const SafeArray benutzer = callMethod(s, QStringLiteral("dbBenutzer"), {Variant("admin")}).asArray();
    EXPECT_EQ(benutzer.at(1), Variant(QStringLiteral("ADMIN")));
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"KennwortHash\", \"KennwortSalz\" FROM \"Benutzer\" WHERE \"Nummer\" = 1"));
    ASSERT_TRUE(q.next());
    // Looks through the whole row and not at one known position, so that a column added later
    // cannot carry the hash or salt out unnoticed. The type is tested first because only texts can
    // match.
    for (const Variant& v : benutzer)
        EXPECT_FALSE(v.isString() && (v.asString() == q.value(0).toString() || v.asString() == q.value(1).toString()))
            << "kein Kennwort-Hash in der Zeile";
}

TEST_P(Session_, StrukturZeilenNachNamenWieEinzeln)
{
    // Many names in one call are read in one pass: each answer equals the table's own member,
    // whatever the spelling, repeated names, unknown names and numbers beside them.
    for (const QString& benutzer : {QStringLiteral("ADMIN"), QStringLiteral("SACHBEARBEITER")}) {
        ObjectRef s = anmelden(benutzer);
        // Keys 1, 2 and 7 spell one name in three ways. Each position needs its own answer, so the
        // single pass must not drop a repeated name or serve only its first place.
        const std::vector<std::pair<const char*, std::vector<Variant>>> fälle {
            {"GesetzesVorlage",
                {Variant("§301 abs 1 sgb v"),
                    Variant("§301 ABS 1 SGB V"),
                    Variant("§302 SGB V"),
                    Variant("gibt es nicht"),
                    Variant(1),
                    Variant("-§302 SGB V"),
                    Variant("§301 Abs 1 SGB V"),
                    Variant("")}},
            {"Benutzer", {Variant("admin"), Variant("Sachbearbeiter"), Variant("WARTUNG"), Variant("niemand")}},
        };
        for (const auto& [tabelle, keys] : fälle) {
            // The keys start at index 1, and the answer is read with the same index: the row at i
            // belongs to the key at i.
            const Variant schlüssel(SafeArray::of(keys, 1));
            const SafeArray zeilen
                = callMethod(s, QStringLiteral("StrukturZeilenLesen"), {Variant(tabelle), schlüssel}).asArray();
            // ASSERT and not EXPECT, as the loop below would otherwise read past the end of an
            // answer that is too short.
            ASSERT_EQ(zeilen.upperBound(), qint32(keys.size()));
            for (qint32 i = 1; i <= qint32(keys.size()); ++i)
                EXPECT_EQ(zeilen.at(i),
                    callMethod(s, QStringLiteral("db") + QLatin1String(tabelle), {schlüssel.asArray().at(i)}))
                    << qPrintable(benutzer) << " " << tabelle << " " << i;
        }
    }
}

TEST_P(Session_, StrukturZeilenNachNummernWieEinzeln)
{
    // Many numbers in one call are read in one statement: each answer equals the table's own
    // member, for numbers as values and as texts, repeated, with "-", missing rows, numbers below 1,
    // names and "*ALL*" beside them; more numbers than one statement takes; and users' rows cut
    // down for a user without the right to see users.
    std::vector<Variant> viele;
    // Counts down from 450, so answers that simply followed the table's order would land in the
    // wrong places. Multiples of 3 go in as texts: 450 as "450", 449 as a number, 447 as "447".
    // Numbers and texts thus mix across the whole range.
    for (int i = 450; i >= 1; --i)
        viele.push_back(i % 3 ? Variant(i) : Variant(QString::number(i)));
    for (const QString& benutzer : {QStringLiteral("ADMIN"), QStringLiteral("SACHBEARBEITER")}) {
        ObjectRef s = anmelden(benutzer);
        // The first list mixes keys that have a row with keys that have none, and writes the
        // number 2 as a value, as " 2 " with blanks, and again as a value. What each odd key
        // should give is not spelt out here; the single member sets the measure.
        const std::vector<std::pair<const char*, std::vector<Variant>>> fälle {
            {"GesetzesVorlage",
                {Variant(2),
                    Variant("1"),
                    Variant(" 2 "),
                    Variant("-1"),
                    Variant(1.0),
                    Variant(2),
                    Variant(99999),
                    Variant(0),
                    Variant(-3),
                    Variant("§302 SGB V"),
                    Variant("*ALL*"),
                    Variant(),
                    Variant::null()}},
            {"NachrichtenTypVariante", {Variant(3), Variant(1), Variant(3), Variant(2), Variant("40"), Variant(77777)}},
            {"NachrichtenTypVariante", viele},
            {"Benutzer", {Variant(1), Variant(2), Variant(3), Variant("2"), Variant(4242)}},
        };
        for (const auto& [tabelle, keys] : fälle) {
            const Variant schlüssel(SafeArray::of(keys, 1));
            const SafeArray zeilen
                = callMethod(s, QStringLiteral("StrukturZeilenLesen"), {Variant(tabelle), schlüssel}).asArray();
            ASSERT_EQ(zeilen.lowerBound(), 1);
            ASSERT_EQ(zeilen.upperBound(), qint32(keys.size()));
            int gefunden = 0;
            for (qint32 i = 1; i <= qint32(keys.size()); ++i) {
                const Variant einzeln
                    = callMethod(s, QStringLiteral("db") + QLatin1String(tabelle), {schlüssel.asArray().at(i)});
                EXPECT_EQ(zeilen.at(i), einzeln) << qPrintable(benutzer) << " " << tabelle << " " << i;
                // Counts an answer only if it holds more than element 0. The answer for number 0,
                // an array with one Null, has upper bound 0 and so does not count.
                gefunden += einzeln.isArray() && einzeln.asArray().upperBound() > 0;
            }
            // The table has rows for some of the numbers, so that rows, not only empties, compare.
            EXPECT_GT(gefunden, 1) << tabelle;
        }
    }
}

TEST_P(Session_, TextfaltungWieImServer)
{
    // The database folds texts as the server does: ASCII quickly (with or without small
    // letters, short or longer than a name), the rest through Unicode.
    QStringList texte;
    for (const char* text :
        {"abc", "ABC xyz 09_%", "", "L", "260199999", "ABC-123 _%", "straße", "Größe Ärzte", "mixed ẞ und é", "ﬁ"})
        texte << QString::fromUtf8(text);
    // Lengths beyond those of ordinary names. In the first text the only capital is the 301st
    // character, so a scan for capitals that stopped early would return it unfolded.
    texte << QString(300, QLatin1Char('q')) + QStringLiteral("Z") << QString(129, QLatin1Char('Q'))
          << QStringLiteral("a") + QString(127, QLatin1Char('b'));
    for (const QString& t : std::as_const(texte)) {
        QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral("SELECT tessaro_fold(?)"), {t});
        ASSERT_TRUE(q.next());
        // Latin-1 and UTF-8 bytes are equal only for pure ASCII: "abc" passes, "straße" does not,
        // since its ß takes one byte in one and two in the other. On PostgreSQL other texts are
        // still sent through the function, but their result is not compared.
        if (GetParam() == servertest::Backend::SQLite || t.toLatin1() == t.toUtf8()) {
            EXPECT_EQ(q.value(0).toString(), falten(t)) << qPrintable(t);
        }
    }
    // NULL stays NULL; on SQLite a number (a column's value of any type) folds to its digits.
    QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral("SELECT tessaro_fold(NULL)"));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
    if (GetParam() == servertest::Backend::SQLite) {
        // Bound as a number and not as text, so the function meets a value of integer type.
        q = Server::instanz().db().ausführen(QStringLiteral("SELECT tessaro_fold(?)"), {qlonglong(109000093)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("109000093"));
    }
}

TEST_P(Session_, ZeichenZählenWieLength)
{
    if (GetParam() != servertest::Backend::SQLite)
        GTEST_SKIP() << "tessaro_zeichen is SQLite's";
    // The quick length of long contents counts as length() does: characters, not bytes, of one
    // to four bytes each; a blob its bytes; NULL stays NULL.
    const QString lang = QString(5000, QChar(0x00E9)) + QStringLiteral("x");
    // The byte array is given its length of 4 explicitly; without it, the constructor would stop
    // at the zero byte. The last value is a typed null, which is bound as NULL.
    const QVariantList werte {QStringLiteral("abc"),
        QString(),
        QStringLiteral("Größe €"),
        QString::fromUtf8("\xF0\x9F\x98\x80 und \xE2\x82\xAC"),
        lang,
        QByteArray("\xC3\xA9\x00x", 4),
        QVariant(QMetaType::fromType<QString>())};
    for (const QVariant& w : werte) {
        QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral("SELECT tessaro_zeichen(?), length(?)"), {w, w});
        ASSERT_TRUE(q.next());
        // Compared separately, because toLongLong() turns NULL into 0 and an empty text also has
        // length 0; the numbers alone would not tell the two apart.
        EXPECT_EQ(q.value(0).isNull(), q.value(1).isNull()) << qPrintable(w.toString().left(20));
        EXPECT_EQ(q.value(0).toLongLong(), q.value(1).toLongLong()) << qPrintable(w.toString().left(20));
    }
}

TEST_P(Session_, AnhangAnfangUndLängeWieSubstrUndLength)
{
    // An attachment read takes a content's first characters and, when it is longer, its length:
    // SQLite's reader from the value in place, PostgreSQL through tessaro_zeichen with the
    // limit. Both as substr and length() have them: -1 up to the limit, else the length.
    const QString nulDrin = QString(2, QChar(0x00E9)) + QChar(0) + QStringLiteral("xyz");
    // Pairs chosen around the limit. "Größe €" has 7 characters: limit 6 gives 7, limit 7 gives
    // -1. Likewise 3001 characters against 3000 give 3001, while exactly 3000 give -1.
    const struct
    {
        QVariant wert;
        int grenze;
    } fälle[] {{QStringLiteral("abc"), 2},
        {QStringLiteral("abc"), 3},
        {QStringLiteral("Größe €"), 6},
        {QStringLiteral("Größe €"), 7},
        {QString(), 0},
        {QString(3000, QChar(0x00E9)), 3000},
        {QString(3001, QChar(0x00E9)), 3000},
        {QString::fromUtf8("\xF0\x9F\x98\x80") + QString(3000, u'x'), 3000},
        {nulDrin, 1},
        {nulDrin, 2},
        {nulDrin, 3},
        {QByteArray("\xC3\xA9\x00x", 4), 3},
        {QByteArray("\xC3\xA9\x00x", 4), 4},
        {qlonglong(123456), 3},
        {QVariant(QMetaType::fromType<QString>()), 0}};
    auto& db = Server::instanz().db();
    const bool sqlite = GetParam() == servertest::Backend::SQLite;
    for (const auto& f : fälle) {
        if (!sqlite && (f.wert.typeId() != QMetaType::QString || f.wert.toString().contains(QChar(0))))
            continue; // a text column on PostgreSQL holds neither bytes nor a NUL
        const QString n = QString::number(f.grenze);
        // The yardstick, built from plain SQL: the first characters, then the length if a
        // character follows the limit, else -1. For NULL the comparison is not true, so the ELSE
        // branch gives -1 as well. It has three placeholders; the value put in front of it below
        // makes four, hence the value bound four times.
        const QString erwartet = QStringLiteral("substr(?, 1, ") + n + QStringLiteral("), CASE WHEN length(substr(?, ")
            + QString::number(f.grenze + 1) + QStringLiteral(", 1)) > 0 THEN length(?) ELSE -1 END");
        const std::string was = f.wert.toString().left(12).toStdString() + " / " + n.toStdString();
        if (sqlite) {
            // Column 0 is the raw value that the reader measures in place, column 1 the expected
            // beginning, column 2 the expected length or -1.
            Datenbank::SqliteZeilen q(db, QStringLiteral("SELECT ?, ") + erwartet, {f.wert, f.wert, f.wert, f.wert});
            ASSERT_TRUE(q.nächste());
            const qint64 zeichen = q.zeichen(0);
            // The reader returns the count itself, so the rule "-1 up to the limit" is applied
            // here before comparing.
            EXPECT_EQ(zeichen > f.grenze ? zeichen : -1, q.zahl(2)) << was;
            // The beginning is compared only for a value that is there; that NULL is reported as
            // NULL is checked on its own below.
            if (!q.istNull(0)) {
                EXPECT_EQ(q.textAnfang(0, f.grenze), q.text(1)) << was;
            }
            EXPECT_EQ(q.istNull(0), q.istNull(1)) << was;
        } else {
            // Here the function applies the limit itself, so its result is compared directly with
            // column 2.
            QSqlQuery q
                = db.ausführen(QStringLiteral("SELECT tessaro_zeichen(?, ") + n + QStringLiteral("), ") + erwartet,
                    {f.wert, f.wert, f.wert, f.wert});
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toLongLong(), q.value(2).toLongLong()) << was;
        }
    }
}

TEST_P(Session_, InstallationsWertFolgtJederÄnderungSeinerEinstellung)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    Datenbank& db = Server::instanz().db();
    // The key is folded on both sides, so the changes hit the setting however its key is spelt in
    // the table.
    const QString wo = QStringLiteral(" WHERE tessaro_fold(\"Kennung\") = tessaro_fold('INSTALLATION_VERSION')");
    // Asks through the call for several values; the loop below also reads the single property, so
    // neither way may keep an old value.
    const auto version = [&] {
        return callMethod(s, QStringLiteral("InstallationsWerte"), {Variant(SafeArray::of({Variant("Version")}))})
            .asArray()
            .at(0);
    };
    // Read again after each change, the statement kept between the reads.
    for (const char* wert : {"9.9.9", "10.0.1"}) {
        db.ausführen(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = ?") + wo, {QString::fromLatin1(wert)});
        EXPECT_EQ(version(), Variant(QString::fromLatin1(wert)));
        EXPECT_EQ(getProperty(s, QStringLiteral("Version")), Variant(QString::fromLatin1(wert)));
    }
    db.ausführen(QStringLiteral("DELETE FROM \"Einstellung\"") + wo);
    // With the setting gone, the answer is a fixed placeholder text, not an error and not the last
    // value read.
    EXPECT_EQ(version(), Variant(QStringLiteral("<unbekannt>")));
}

TEST_P(Session_, StrukturZeilenUndInstallationsWerteInEinemAufruf)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const Variant schlüssel(SafeArray::of({Variant(1), Variant("§301 ABS 1 SGB V"), Variant(0), Variant("*ALL*")}, 1));
    const SafeArray zeilen
        = callMethod(s, QStringLiteral("StrukturZeilenLesen"), {Variant("GesetzesVorlage"), schlüssel}).asArray();
    ASSERT_EQ(zeilen.lowerBound(), 1);
    ASSERT_EQ(zeilen.upperBound(), 4);
    for (qint32 i = 1; i <= 4; ++i)
        EXPECT_EQ(zeilen.at(i), callMethod(s, QStringLiteral("dbGesetzesVorlage"), {schlüssel.asArray().at(i)}));
    // Only the structure tables may be read this way. Krankenhaus is a class with rights of its
    // own and is refused, as is a key that is not an array.
    EXPECT_THROW(
        callMethod(s, QStringLiteral("StrukturZeilenLesen"), {Variant("Krankenhaus"), schlüssel}), AutomationError);
    EXPECT_THROW(callMethod(s, QStringLiteral("StrukturZeilenLesen"), {Variant("GesetzesVorlage"), Variant(1)}),
        AutomationError);

    const QStringList namen {QStringLiteral("NutzerBereich"),
        QStringLiteral("EinrichtungsTyp"),
        QStringLiteral("NutzArt"),
        QStringLiteral("ProduktArt"),
        QStringLiteral("Version"),
        QStringLiteral("VersionDatum")};
    std::vector<Variant> liste;
    for (const QString& n : namen)
        liste.emplace_back(n);
    // This list is built without a lower bound and starts at 0: six names give upper bound 5,
    // unlike the keys above, which start at 1.
    const SafeArray werte
        = callMethod(s, QStringLiteral("InstallationsWerte"), {Variant(SafeArray::of(liste))}).asArray();
    ASSERT_EQ(werte.upperBound(), 5);
    for (qint32 i = 0; i < 6; ++i)
        EXPECT_EQ(werte.at(i), getProperty(s, namen[i])) << namen[i].toStdString();
    // SessionId can be read as a property of the session, but this call must reject it: it answers
    // for a fixed set of names and is no general way to read properties.
    EXPECT_THROW(callMethod(s, QStringLiteral("InstallationsWerte"), {Variant(SafeArray::of({Variant("SessionId")}))}),
        AutomationError);

    // The identity and rights of the start in one call, each as read on its own; nothing else.
    const QStringList rechte {QStringLiteral("BenutzerKennung"),
        QStringLiteral("BerechtigungMandant"),
        QStringLiteral("BerechtigungNachrichtÄndern"),
        QStringLiteral("BerechtigungTerminÄndern")};
    std::vector<Variant> rechteListe;
    for (const QString& n : rechte)
        rechteListe.emplace_back(n);
    const SafeArray sitzungsWerte
        = callMethod(s, QStringLiteral("SitzungsWerte"), {Variant(SafeArray::of(rechteListe))}).asArray();
    ASSERT_EQ(sitzungsWerte.upperBound(), 3);
    for (qint32 i = 0; i < 4; ++i)
        EXPECT_EQ(sitzungsWerte.at(i), getProperty(s, rechte[i])) << rechte[i].toStdString();
    // "BerechtigungPrüfen" begins like the names of the rights but is a method, so the prefix
    // alone must not let a name through.
    for (const char* verboten : {"SessionId", "BerechtigungPrüfen"})
        EXPECT_THROW(callMethod(s, QStringLiteral("SitzungsWerte"), {Variant(SafeArray::of({Variant(verboten)}))}),
            AutomationError)
            << verboten;
}

// The demo passwords stand in plain text in one file, and that is why its access rights are
// checked first. The loop then shows both sides: each password is in the file, and none is stored
// as it stands in the user table.
TEST_P(Session_, KennwörterNurGehashtUndDateiNurFürDenBenutzer)
{
    const QString datei = Server::instanz().kennwortDatei();
    const auto rechte = QFile::permissions(datei);
    EXPECT_TRUE(rechte.testFlag(QFileDevice::ReadOwner));
    // Masks out the group and other bits; a single one of them left set makes the expression true
    // and fails the test.
    EXPECT_FALSE(
        rechte & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    for (const DemoKennwort& k : Server::instanz().demoKennwörter()) {
        EXPECT_TRUE(inhalt.contains(k.kennwort.toUtf8()));
        // The password is bound twice, once for each column: it may be neither the stored hash
        // value nor a user's name.
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Benutzer\" WHERE \"KennwortHash\" = ? OR \"Kennung\" = ?"),
            {k.kennwort, k.kennwort});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
    }
}

TEST_P(Session_, ModuleUndVerzeichnisse)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    EXPECT_GT(callMethod(s, QStringLiteral("ModuleTime"), {Variant("fall krankenhaus.exe")}).asDate(), 1.0);
    EXPECT_EQ(callMethod(s, QStringLiteral("ModuleTime"), {Variant("gibtsnicht.exe")}), Variant::date(0));
    const QString daten = callMethod(s, QStringLiteral("ModuleData"), {Variant("Fall Krankenhaus.exe")}).asString();
    QByteArray bytes;
    // The module's content arrives as a string with one character per byte, so each character is
    // cut back to its byte. Converting with toUtf8() would turn bytes from 0x80 up into two, and
    // the checksum would no longer match.
    for (QChar c : daten)
        bytes += char(c.unicode());
    EXPECT_EQ(callMethod(s, QStringLiteral("ModulPrüfsumme"), {Variant("Fall Krankenhaus.exe")}).asString(),
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    QSqlQuery module
        = platform::server::Server::instanz().db().ausführen(QStringLiteral("SELECT COUNT(*) FROM \"Modul\""));
    ASSERT_TRUE(module.next());
    // The list starts its entries at 1, so its upper bound equals the number of rows.
    EXPECT_EQ(callMethod(s, QStringLiteral("ModulListe")).asArray().upperBound(), module.value(0).toInt());
    const ObjectRef ordner = objectOf(callMethod(s, QStringLiteral("Verzeichnis"), {Variant("DOKUMENTE")}));
    const SafeArray dateien = getProperty(ordner, QStringLiteral("dateien")).asArray();
    ASSERT_EQ(dateien.upperBound(), 1);
    EXPECT_TRUE(callMethod(ordner, QStringLiteral("DateiLesen"), {dateien.at(1)})
                    .asString()
                    .startsWith(QStringLiteral("%PDF")));
    // A file name that climbs out of the directory is refused with the error for missing rights.
    // The same holds below for the name of the directory itself.
    EXPECT_EQ(fehlerNummer(
                  [&] { callMethod(ordner, QStringLiteral("DateiLesen"), {Variant("../../demo-kennwoerter.txt")}); }),
        -90000);
    EXPECT_EQ(fehlerNummer([&] { callMethod(s, QStringLiteral("Verzeichnis"), {Variant("../DOKUMENTE")}); }), -90000);
}

TEST_P(Session_, StatusKenntDieSitzungen)
{
    ObjectRef a = anmelden(QStringLiteral("ADMIN"));
    ObjectRef b = anmelden(QStringLiteral("SACHBEARBEITER"));
    const SafeArray aktiv = callMethod(a, QStringLiteral("SessionsAktiv")).asArray();
    // The exact count relies on no other session being open, so sessions must not outlive the test
    // that opened them.
    EXPECT_EQ(aktiv.upperBound(), 2);
    // Element 0: the header entry, then the computers with a session, each once (both
    // sessions come from this one).
    ASSERT_TRUE(aktiv.at(0).isArray());
    EXPECT_EQ(aktiv.at(0).asArray().upperBound(), 1);
    // The computer's entry in the header and the session's own entry must name the same computer,
    // at index 1 in the one and index 3 in the other.
    EXPECT_EQ(aktiv.at(0).asArray().at(1).asArray().at(1), aktiv.at(1).asArray().at(3));
    EXPECT_TRUE(aktiv.at(0).asArray().at(1).asArray().at(3).asString().contains(QStringLiteral(" # User:")));
    // Dropping the reference ends the session without SessionAbmelden: a client that just lets go
    // of its object does not stay in the list.
    b.reset();
    EXPECT_EQ(callMethod(a, QStringLiteral("SessionsAktiv")).asArray().upperBound(), 1);
}

// Each test runs once per database. Where the two differ, the tests branch on GetParam(), so a
// further backend would need those branches looked at too.
INSTANTIATE_TEST_SUITE_P(
    Backends, Session_, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
