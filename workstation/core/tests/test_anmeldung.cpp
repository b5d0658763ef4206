// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/class_registry.h"
#include "platform/automation/safe_array.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/tests/fake_server_session.h"

#include <gtest/gtest.h>

using namespace workstation;
using namespace platform::automation;

namespace
{

// Runs login and the negative list against a fake server session, so that the state left in
// Arbeitsplatz and the calls made can both be checked. The constructor prepares the answers a
// complete login needs, and a test then overrides or adds some before it calls the function under
// test. The session's CreateObject hands out the second fake, krankenhaus, whatever class is asked
// for, so hospital data is prepared and inspected there. A member without a prepared answer raises
// error 438, so a login that starts to use a new server member needs an answer here too.
struct Anmelden : testing::Test
{
    Arbeitsplatz ap;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    std::shared_ptr<FakeServerSession> krankenhaus = std::make_shared<FakeServerSession>();

    Anmelden()
    {
        ap.serverSession = server;
        // An entry is the user name directly followed by the password, without a separator.
        ap.konfiguration.standardKennwörter = {QStringLiteral("hans847158")};
        server->antwort(QStringLiteral("BerechtigungPrüfen"), Variant(false));
        // Stands in for the server's password check: argument 1 is the password, and argument 3
        // receives the date that ends up in ap.letzterLogin. Both are reached by position, so the
        // caller has to pass at least four arguments.
        server->antwort(QStringLiteral("SessionAnmelden"), [](Args& a) {
            if (a.positional[1] != Variant("richtig") && a.positional[1] != Variant("847158"))
                throw AutomationError(
                    -90002, QStringLiteral("Die Benutzerkennung oder das Kennwort ist nicht zulässig!"));
            a.positional[3] = Variant::date(45000.25);
            return Variant();
        });
        for (const char* m : {"Version",
                 "VersionDatum",
                 "EinrichtungsTyp",
                 "NutzerBereich",
                 "NutzArt",
                 "ProduktArt",
                 "BenutzerKennung",
                 "BenutzerDrucker"})
            server->antwort(QString::fromUtf8(m), Variant("KH"));
        // The two numbers between the angle brackets become the entries 12 and 17 of ap.mandanten;
        // login adds the entry ALL itself.
        server->antwort(QStringLiteral("BerechtigungMandant"), Variant(">12,17>"));
        server->antwort(QStringLiteral("AnzeigeTyp"), Variant(1));
        server->antwort(QStringLiteral("BenutzerNummer"), Variant(3));
        server->antwort(QStringLiteral("BerechtigungAlleVorsysteme"), Variant(true));
        // Rows start at element 1, so an array with nothing but element 0 is an empty list.
        server->antwort(QStringLiteral("BerechtigteVorsysteme"), Variant(SafeArray::of({Variant()})));
        server->antwort(QStringLiteral("CreateObject"), Variant(std::static_pointer_cast<Object>(krankenhaus)));
        // Builds the answer from the last two characters of the second argument: a condition
        // ending in 17 yields IK17. That lets a test see that each number was looked up
        // separately.
        krankenhaus->antwort(QStringLiteral("FeldLesen"),
            [](Args& a) { return Variant(QStringLiteral("IK") + a.positional[1].asString().right(2)); });
        for (const char* t : {"dbGesetzesVorlage", "dbVersandEinheitsTyp"})
            server->antwort(QString::fromUtf8(t), Variant(SafeArray::of({Variant()})));
    }
};

// The counts of 1 show that login itself loads both structure tables, and loads them once. The
// empty standardKennwort is the counterpart to the test with a configured standard password.
TEST_F(Anmelden, ErfolgreichMitMandantenUndTabellen)
{
    const auto e = anmelden(ap, QStringLiteral("hans"), QStringLiteral("richtig"));
    EXPECT_EQ(e.art, Anmeldeergebnis::Art::Angemeldet) << e.text.toStdString();
    EXPECT_TRUE(ap.angemeldet);
    EXPECT_EQ(ap.letzterLogin, 45000.25);
    EXPECT_EQ(ap.benutzerNummer, 3);
    EXPECT_EQ(ap.mandanten.keys(), (QStringList {QStringLiteral("12"), QStringLiteral("17"), QStringLiteral("ALL")}));
    EXPECT_EQ(ap.mandanten.value(QStringLiteral("17")).second, QStringLiteral("IK17"));
    EXPECT_FALSE(ap.mandanten.value(QStringLiteral("ALL")).first);
    EXPECT_EQ(server->anzahl(QStringLiteral("dbGesetzesVorlage")), 1);
    EXPECT_EQ(server->anzahl(QStringLiteral("dbVersandEinheitsTyp")), 1);
    EXPECT_TRUE(ap.standardKennwort.isEmpty());
}

// The rejected attempt comes first, so the list is still empty when the successful one reports; a
// text shown before the server's answer would be caught here.
TEST_F(Anmelden, StartfensterMeldetDieGelungeneAnmeldung)
{
    QStringList texte;
    ap.oberflaeche.splashText = [&texte](const QString& text) { texte.append(text); };
    anmelden(ap, QStringLiteral("hans"), QStringLiteral("falsch"));
    EXPECT_TRUE(texte.isEmpty());
    anmelden(ap, QStringLiteral("hans"), QStringLiteral("richtig"));
    EXPECT_EQ(texte, QStringList {QStringLiteral("Benutzeranmeldung... Ok")});
}

// The text expected is the one thrown by the fake's SessionAnmelden, so login has to pass the
// server's wording on unchanged and report it as a result, not as an exception.
TEST_F(Anmelden, FalschesKennwortWirdAbgewiesen)
{
    const auto e = anmelden(ap, QStringLiteral("hans"), QStringLiteral("falsch"));
    EXPECT_EQ(e.art, Anmeldeergebnis::Art::Abgewiesen);
    EXPECT_EQ(e.text, QStringLiteral("Die Benutzerkennung oder das Kennwort ist nicht zulässig!"));
    EXPECT_FALSE(ap.angemeldet);
}

// The configured entry has the user name in small letters, while the test uses HANS and Hans: the
// name is compared without regard to case. The login also has to succeed with this password, which
// is why the fake accepts it besides the ordinary one.
TEST_F(Anmelden, StandardKennwortAusDerEinstellungWirdGemerkt)
{
    EXPECT_TRUE(istStandardKennwort(ap, QStringLiteral("HANS"), QStringLiteral("847158")));
    anmelden(ap, QStringLiteral("Hans"), QStringLiteral("847158"));
    EXPECT_EQ(ap.standardKennwort, QStringLiteral("847158"));
}

} // namespace

// Covers the path on which no session exists yet, so login has to create client and session
// through the class registry. The server picked in serverListeText wins over the configured
// serverName and is stored there afterwards.
TEST_F(Anmelden, FernprotokollUeberDenProxyClientMitServerHistorie)
{
    // The proxy component: InitClient is recorded, "KTSProxy.Session" is the session above.
    auto client = std::make_shared<FakeServerSession>();
    client->antwort(QStringLiteral("InitClient"), Variant());
    ClassRegistry::instance().registerClass(
        QStringLiteral("KTSProxy.CorbaClient"), [client] { return std::static_pointer_cast<Object>(client); });
    // The factory captures a local copy of the pointer. Capturing the member would mean capturing
    // this, and the registry, which outlives the fixture, would then hold a pointer into it.
    auto sitzung = server;
    ClassRegistry::instance().registerClass(
        QStringLiteral("KTSProxy.Session"), [sitzung] { return std::static_pointer_cast<Object>(sitzung); });
    // Without this the session set by the constructor would still be there and the registered
    // classes might not be used.
    ap.serverSession.reset();
    ap.konfiguration.serverProtokoll = QStringLiteral("CORBA");
    ap.konfiguration.programmVerzeichnisClient = QStringLiteral("/opt/ts/");
    ap.konfiguration.serverName = QStringLiteral("alt.example");
    ap.konfiguration.serverHistory = {QStringLiteral("neu.example:4711"), QStringLiteral("alt.example")};
    ap.serverListeText = QStringLiteral("neu.example:4711");

    const auto e = anmelden(ap, QStringLiteral("hans"), QStringLiteral("richtig"));
    EXPECT_EQ(e.art, Anmeldeergebnis::Art::Angemeldet) << e.text.toStdString();
    const auto args = client->letzteArgumente.value(memberKey(QStringLiteral("InitClient")));
    // Stops the test before the indexed reads below if InitClient got a different number of
    // arguments.
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0].asString(), QStringLiteral("CORBA"));
    EXPECT_EQ(args[1].asString(), QStringLiteral("neu.example:4711"));
    EXPECT_EQ(ap.serverSession, server);
    EXPECT_EQ(ap.konfiguration.serverName, QStringLiteral("neu.example:4711"));
    // The server just used moves to the end of the history and is not entered twice: neu, alt
    // becomes alt, neu.
    EXPECT_EQ(ap.konfiguration.serverHistory,
        (QStringList {QStringLiteral("alt.example"), QStringLiteral("neu.example:4711")}));
    // The stand-ins leave the registry as they found it for the tests that follow.
    ClassRegistry::instance().unregisterClass(QStringLiteral("KTSProxy.CorbaClient"));
    ClassRegistry::instance().unregisterClass(QStringLiteral("KTSProxy.Session"));
}

// No login runs here, so the numbers 12 and 17 in the expected condition come from the session's
// BerechtigungMandant answer. They select the hospitals, whose identifiers are then matched
// against the file names in the server's folder.
TEST_F(Anmelden, NegativListeOeffnetDieErsteNeueListeEinesMandanten)
{
    auto ordner = std::make_shared<FakeServerSession>();
    // Element 0 is not a file. The ALT_ file has the right identifier but the wrong prefix, and
    // the second file has an identifier that FelderLesen does not return. That leaves
    // NEU_260000017.csv as the one to open.
    ordner->antwort(QStringLiteral("dateien"),
        Variant(SafeArray::of(
            {Variant(), Variant("ALT_260000017.csv"), Variant("neu_260000099.csv"), Variant("NEU_260000017.csv")})));
    ordner->antwort(QStringLiteral("DateiLesen"), Variant(QStringLiteral("Inhalt")));
    server->antwort(QStringLiteral("InfoListenAnzeigen"), Variant(true));
    server->antwort(QStringLiteral("SessionAktuell"), Variant(true));
    server->antwort(QStringLiteral("Verzeichnis"), Variant(std::static_pointer_cast<Object>(ordner)));
    krankenhaus->antwort(
        QStringLiteral("FelderLesen"), Variant(SafeArray::of({Variant(), Variant(QStringLiteral("260000017"))})));
    QStringList gestartet;
    // Takes the place of starting a real program. The result is a process number, and it must not
    // be 0, which stands for a failed start.
    ap.system.starten = [&](const QString& p, const QStringList&, const QProcessEnvironment&, QString*) {
        gestartet.append(p);
        return qint64(7);
    };
    ap.oberflaeche.meldung = [](const QString&, int, const QString&) { return Mb::Ok; };

    NegativListe(ap);
    const auto gelesen = ordner->letzteArgumente.value(memberKey(QStringLiteral("DateiLesen")));
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0].asString(), QStringLiteral("NEU_260000017.csv"));
    EXPECT_EQ(ordner->anzahl(QStringLiteral("DateiLesen")), 1);
    ASSERT_EQ(gestartet.size(), 1);
    EXPECT_EQ(krankenhaus->letzteArgumente.value(memberKey(QStringLiteral("FelderLesen")))[1].asString(),
        QStringLiteral("WHERE Nummer IN (12, 17)"));
}

// With the permission off, the folder is not even requested. No Verzeichnis answer is prepared, so
// a request would also raise error 438.
TEST_F(Anmelden, NegativListeNurWennDerServerSieAnzeigenLaesst)
{
    server->antwort(QStringLiteral("InfoListenAnzeigen"), Variant(false));
    NegativListe(ap);
    EXPECT_EQ(server->anzahl(QStringLiteral("Verzeichnis")), 0);
}
