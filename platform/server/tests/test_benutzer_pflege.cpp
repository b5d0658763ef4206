// SPDX-License-Identifier: GPL-3.0-or-later
// The user maintenance's members of "Benutzer": the 52 fields, the rights levels, the password
// kept only as a salted hash after the configuration's rules, and the right to change users.
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/benutzer_pflege.h"
#include "platform/server/datenbank.h"
#include "server_fixture.h"

#include <QSqlQuery>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

// Drives the user object's automation members by name and checks what they return, what they
// refuse and what ends up in the database. The helpers wrap the call order the tests follow: open
// a record set with a filter, call Edit or AddNew, hand over named fields with BenutzerSchreiben,
// then store with Update. Password rules are rows put into the settings table, and whether a
// password took effect is judged by a real login in a new session. Each test runs once per
// database backend.
class BenutzerPflege : public servertest::ServerTest
{
protected:
    /// Reads the user opened on `o` by name, every field of the call.
    static std::map<QString, Variant> lesen(const ObjectRef& o)
    {
        // The call writes its results back into the argument list, so each field goes in empty
        // with the flag set to true and its value is picked up from the same entry afterwards.
        Args a;
        for (const QString& f : benutzerLeseFelder())
            a.name(f, Variant(), true);
        invoke(o, QStringLiteral("BenutzerLesen"), InvokeKind::Method, a);
        std::map<QString, Variant> werte;
        for (const NamedArgument& n : a.named)
            werte[n.name] = n.value;
        return werte;
    }
    // Only the fields named here are passed, so a test can change one field alone. Nothing is
    // stored yet: the caller runs Edit or AddNew before and Update after.
    static void schreiben(const ObjectRef& o, const std::vector<std::pair<QString, Variant>>& felder)
    {
        Args a;
        for (const auto& [name, wert] : felder)
            a.name(name, wert);
        invoke(o, QStringLiteral("BenutzerSchreiben"), InvokeKind::Method, a);
    }
    // Leaves the object on the matching user without starting a change; callers that want to write
    // must call Edit first.
    ObjectRef öffnen(const ObjectRef& session, const QString& kennung)
    {
        const ObjectRef o = objekt(session, QStringLiteral("Benutzer"));
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = '") + kennung + "'")});
        return o;
    }
    /// Creates a user through the maintenance members; answers its number.
    qint32 anlegen(const ObjectRef& session, const QString& kennung, const QString& passwort)
    {
        const ObjectRef o = objekt(session, QStringLiteral("Benutzer"));
        // AddNew needs no existing user, so the filter asks for number 0, while the tests expect
        // real numbers above zero.
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = 0"))});
        callMethod(o, QStringLiteral("AddNew"));
        // The two rights levels differ on purpose: level 1 for users and level 2 for the catalogue
        // are checked later against the stored rights text.
        schreiben(o,
            {{QStringLiteral("Kennung"), Variant(kennung)},
                {QStringLiteral("Kennwort"), Variant(passwort)},
                {QStringLiteral("Name"), Variant(QStringLiteral("Neu"))},
                {QStringLiteral("BerechtigungBenutzer"), Variant::byte(1)},
                {QStringLiteral("BerechtigungKatalog"), Variant::byte(2)}});
        callMethod(o, QStringLiteral("Update"));
        // The number is read only after Update. A refusal in any earlier step leaves as an
        // AutomationError, which the tests for rejected users rely on.
        return getProperty(o, QStringLiteral("Nummer")).asLong();
    }
    // False stands for any AutomationError during login, not just a wrong password; other
    // exceptions pass through and fail the test.
    static bool anmeldbar(const QString& kennung, const QString& passwort)
    {
        const ObjectRef s = createObject(QStringLiteral("kalVORITesServer.Session"));
        try {
            callMethod(s, QStringLiteral("SessionAnmelden"), {Variant(kennung), Variant(passwort)});
            return true;
        } catch (const AutomationError&) {
            return false;
        }
    }
    // Adds one password rule as a settings row, with the rule number and its value both kept as
    // text. Call it before setting the password that the rule should judge.
    static void regel(int nummer, const QString& wert)
    {
        Datenbank& db = Server::instanz().db();
        db.ausführen(QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", "
                                    "\"Referenz2\", \"Wert\", \"Typ\") VALUES (?, 'PASSWORT', ?, '0', ?, 3)"),
            {qlonglong(db.neueNummer(QStringLiteral("Einstellung"))), QString::number(nummer), wert});
    }
};

} // namespace

TEST_P(BenutzerPflege, LesenGibtZweiundfünfzigFelderOhneKennwort)
{
    // Equal counts do not mean equal lists: Kennwort is missing from the fields read, and Nummer
    // from the fields written.
    EXPECT_EQ(benutzerLeseFelder().size(), 52);
    EXPECT_EQ(benutzerSchreibFelder().size(), 52);
    EXPECT_FALSE(benutzerLeseFelder().contains(QStringLiteral("Kennwort")));
    EXPECT_FALSE(benutzerSchreibFelder().contains(QStringLiteral("Nummer")));

    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = öffnen(admin, QStringLiteral("SACHBEARBEITER"));
    Args a;
    // A preset text shows that asking for the password is neither an error nor an answer: the
    // entry must come back untouched while Kennung beside it is filled.
    a.name(QStringLiteral("Kennwort"), Variant(QStringLiteral("unverändert")), true);
    a.name(QStringLiteral("Kennung"), Variant(), true);
    invoke(o, QStringLiteral("BenutzerLesen"), InvokeKind::Method, a);
    EXPECT_EQ(a.named[0].value, Variant(QStringLiteral("unverändert")));
    EXPECT_EQ(a.named[1].value, Variant(QStringLiteral("SACHBEARBEITER")));

    auto w = lesen(o);
    EXPECT_EQ(w[QStringLiteral("BerechtigungKrankenhaus")], Variant::byte(1));
    EXPECT_EQ(w[QStringLiteral("BerechtigungBenutzer")], Variant::byte(0));
    // Unlike the byte levels above, this right is a text holding a comparison.
    EXPECT_EQ(w[QStringLiteral("BerechtigungMandant")], Variant(QStringLiteral(">1")));
    EXPECT_TRUE(w[QStringLiteral("HinweisText")].isArray());
    EXPECT_EQ(w[QStringLiteral("HinweisText")].asArray().upperBound(), 0);
    EXPECT_TRUE(w[QStringLiteral("KennwortGültigBis")].isDate());
    EXPECT_TRUE(w[QStringLiteral("mnukalVORI")].asBoolean());
}

TEST_P(BenutzerPflege, NeuesKennwortNurAlsHashUndMitRechten)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    // Blanks and lower case are deliberate: the login and the filter below find this user as
    // NEULING. The password, in contrast, must match in case.
    const qint32 nr = anlegen(admin, QStringLiteral(" neuling "), QStringLiteral("Geheim-123"));
    EXPECT_GT(nr, 0);
    EXPECT_TRUE(anmeldbar(QStringLiteral("NEULING"), QStringLiteral("Geheim-123")));
    EXPECT_FALSE(anmeldbar(QStringLiteral("NEULING"), QStringLiteral("geheim-123")));

    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"KennwortHash\", \"KennwortSalz\", \"Rechte\" FROM \"Benutzer\" WHERE \"Nummer\" = ?"),
        {qlonglong(nr)});
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).toString().contains(QStringLiteral("Geheim")));
    EXPECT_FALSE(q.value(1).toString().isEmpty());
    // Levels build on each other: level 1 yields only the Anzeigen right, level 2 yields Anzeigen
    // and Ändern.
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("BenutzerAnzeigen;KatalogAnzeigen;KatalogÄndern"));

    // Changing without a password keeps the stored one.
    const ObjectRef o = öffnen(admin, QStringLiteral("NEULING"));
    callMethod(o, QStringLiteral("Edit"));
    schreiben(o, {{QStringLiteral("Kennwort"), Variant(QString())}, {QStringLiteral("Ort"), Variant("Kiel")}});
    callMethod(o, QStringLiteral("Update"));
    EXPECT_TRUE(anmeldbar(QStringLiteral("NEULING"), QStringLiteral("Geheim-123")));
}

TEST_P(BenutzerPflege, NeuerBenutzerOhneKennwortUndDoppelteKennungAbgewiesen)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    EXPECT_THROW(anlegen(admin, QStringLiteral("LEER"), QString()), AutomationError);
    // The name differs from the existing WARTUNG only in case and must still count as a duplicate.
    EXPECT_THROW(anlegen(admin, QStringLiteral("wartung"), QStringLiteral("Geheim-123")), AutomationError);
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT COUNT(*) FROM \"Benutzer\" WHERE \"Kennung\" IN ('LEER', 'WARTUNG')"));
    ASSERT_TRUE(q.next());
    // One check covers both refusals: no row for LEER plus the single existing WARTUNG gives 1.
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_P(BenutzerPflege, KennwortRegelnDerKonfiguration)
{
    regel(1, QStringLiteral("10"));
    regel(6, QStringLiteral("1"));
    regel(4, QStringLiteral("0"));
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    // Each refused password breaks one rule only: "kurz1" has a digit but 5 characters,
    // "langaberohneziffer" has 18 characters but no digit. A null error marks a password that must
    // be accepted.
    const struct
    {
        const char* kennwort;
        const char* fehler;
    } fälle[] = {{"kurz1", "Das Kennwort muß mindestens 10 Zeichen lang sein!"},
        {"langaberohneziffer", "Das Kennwort muß mindestens eine Ziffer enthalten!"},
        {"lang-und-mit-7", nullptr}};
    int i = 0;
    for (const auto& f : fälle) {
        // A new login name per case keeps the duplicate check from causing the refusal.
        const QString kennung = QStringLiteral("REGEL") + QString::number(++i);
        if (!f.fehler) {
            EXPECT_GT(anlegen(admin, kennung, QString::fromUtf8(f.kennwort)), 0);
            continue;
        }
        try {
            anlegen(admin, kennung, QString::fromUtf8(f.kennwort));
            ADD_FAILURE() << f.kennwort;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(f.fehler));
        }
    }
}

TEST_P(BenutzerPflege, KennwortHistorieSperrtDieLetztenKennwörter)
{
    regel(3, QStringLiteral("3"));
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    anlegen(admin, QStringLiteral("HISTORIE"), QStringLiteral("Erstes-1"));
    auto ändern = [&](const char* kennwort) {
        const ObjectRef o = öffnen(admin, QStringLiteral("HISTORIE"));
        callMethod(o, QStringLiteral("Edit"));
        schreiben(o, {{QStringLiteral("Kennwort"), Variant(QString::fromUtf8(kennwort))}});
        callMethod(o, QStringLiteral("Update"));
    };
    const QString gesperrt = QStringLiteral("Das Kennwort darf keinem der letzten 3 Kennwörter entsprechen!");
    ändern("Zweites-2");
    ändern("Drittes-3");
    // With a history of 3, the current password is blocked along with the two before it.
    for (const char* alt : {"Erstes-1", "Zweites-2", "Drittes-3"}) {
        try {
            ändern(alt);
            ADD_FAILURE() << alt;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.description(), gesperrt);
        }
    }
    // The refused attempts must leave the last accepted password in force.
    EXPECT_TRUE(anmeldbar(QStringLiteral("HISTORIE"), QStringLiteral("Drittes-3")));
    // The fourth password back is free again; the user's own change keeps the rule too.
    ändern("Viertes-4");
    // After "Viertes-4" the last three are the second, third and fourth, so "Erstes-1" is allowed.
    // Setting it again leaves "Viertes-4" among the last three, which is why the user's own change
    // below is refused.
    ändern("Erstes-1");
    const ObjectRef s = createObject(QStringLiteral("kalVORITesServer.Session"));
    callMethod(s, QStringLiteral("SessionAnmelden"), {Variant("HISTORIE"), Variant("Erstes-1")});
    try {
        callMethod(s, QStringLiteral("SessionPasswordÄndern"), {Variant("Erstes-1"), Variant("Viertes-4")});
        ADD_FAILURE();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), gesperrt);
    }
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"KennwortHistorie\" FROM \"Benutzer\" WHERE \"Kennung\" = 'HISTORIE'"));
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).toString().contains(QStringLiteral("Erstes")));
    // Five passwords have been accepted by now, yet only three separators are stored, so the
    // history does not grow with every change.
    EXPECT_EQ(q.value(0).toString().count(QLatin1Char(';')), 3);
}

TEST_P(BenutzerPflege, SchreibenNurMitDemRechtBenutzerZuÄndern)
{
    // The right comes from the session's rights, never from the login name: the service account
    // may read users but not change them.
    const ObjectRef service = anmelden(QStringLiteral("Service"));
    const ObjectRef o = öffnen(service, QStringLiteral("ADMIN"));
    EXPECT_EQ(lesen(o)[QStringLiteral("Kennung")], Variant(QStringLiteral("ADMIN")));
    // Edit, writing and AddNew are each tried directly, so the refusal must come before any
    // Update.
    EXPECT_THROW(callMethod(o, QStringLiteral("Edit")), AutomationError);
    EXPECT_THROW(schreiben(o, {{QStringLiteral("Kennwort"), Variant(QStringLiteral("Neu-12345"))}}), AutomationError);
    EXPECT_THROW(callMethod(o, QStringLiteral("AddNew")), AutomationError);
    EXPECT_TRUE(anmeldbar(QStringLiteral("ADMIN"), kennwort(QStringLiteral("ADMIN"))));
}

// Without this the parameterised tests would have no backend to run on; the last argument names
// each variant.
INSTANTIATE_TEST_SUITE_P(
    Backends, BenutzerPflege, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
