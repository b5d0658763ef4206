// SPDX-License-Identifier: GPL-3.0-or-later
// Login, LocalSession and logoff against the server stand-in, in process.
#include "platform/automation/coerce.h"
#include "platform/server/server.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using namespace platform::automation;

namespace
{

// Takes one workstation through login, use of a LocalSession and logoff against the real server
// code running in the same process. The server is a single global instance, so SetUp starts it and
// TearDown ends it around every test. Its data lives in a temporary folder, which is a member of
// the fixture and therefore still exists when TearDown stops the server.
struct AmStandIn : testing::Test
{
    QTemporaryDir ordner;
    Arbeitsplatz ap;

    void SetUp() override
    {
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.path() + QStringLiteral("/daten");
        o.kennwortRunden = 1000;
        platform::server::Server::starten(o);
        // Waiting is replaced by nothing, so pauses in the workstation code do not slow the test.
        ap.system.warten = [](int) {};
    }
    void TearDown() override { platform::server::Server::beenden(); }
    // Looks the password up in the running server, so it works only between SetUp and TearDown. An
    // unknown user yields an empty string.
    QString kennwort(const char* benutzer)
    {
        for (const auto& k : platform::server::Server::instanz().demoKennwörter())
            if (k.benutzer.compare(QString::fromUtf8(benutzer), Qt::CaseInsensitive) == 0)
                return k.kennwort;
        return {};
    }
};

TEST_F(AmStandIn, AnmeldenSitzungNutzenAbmelden)
{
    const auto falsch = anmelden(ap, QStringLiteral("ADMIN"), QStringLiteral("falsch"));
    EXPECT_EQ(falsch.art, Anmeldeergebnis::Art::Abgewiesen) << falsch.text.toStdString();
    // The same Arbeitsplatz is used again, which shows that a rejected attempt does not stand in
    // the way of the next. Everything below needs the login, hence the ASSERT.
    const auto e = anmelden(ap, QStringLiteral("ADMIN"), kennwort("ADMIN"));
    ASSERT_EQ(e.art, Anmeldeergebnis::Art::Angemeldet)
        << e.text.toStdString() << " [" << e.schritt.toStdString() << "]";
    EXPECT_EQ(ap.benutzerKennung.toUpper(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(ap.mandanten.value(QStringLiteral("ALL")).first);

    auto ls = std::make_shared<LocalSession>(ap);
    ObjectRef o = ls;
    EXPECT_EQ(toText(getProperty(o, QStringLiteral("BenutzerKennung"))).toUpper(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(toBoolean(getProperty(o, QStringLiteral("BerechtigungNachrichtÄndern"))));
    const Variant liste = callMethod(o, QStringLiteral("StrukturTabellenListe"), {Variant("GesetzesVorlage")});
    ASSERT_TRUE(liste.isArray());
    // Rows start at element 1, so an upper bound of 1 means at least one row.
    EXPECT_GE(liste.asArray().upperBound(), 1);
    // Releasing the session through a LocalSession must leave the workstation logged in;
    // ArbeitsplatzAbmelden below is what ends the login.
    callMethod(o, QStringLiteral("SessionFreigabe"));
    EXPECT_TRUE(ap.angemeldet);

    ap.ArbeitsplatzAbmelden();
    EXPECT_FALSE(ap.angemeldet);
    EXPECT_FALSE(ap.SessionAktuellPrüfen());
}

} // namespace
