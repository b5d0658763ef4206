// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/class_registry.h"
#include "qt_drucken.h"

#include <gtest/gtest.h>

using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::ClassRegistry;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

/// Doubles for the three ways to an object: the local session, the direct creation of the
/// server's classes and the proxy component.
class ServerObjektErzeugen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        D::ZustandZurücksetzen();
        protokoll = std::make_shared<QStringList>();
        sitzung = std::make_shared<Attrappe>(QStringLiteral("LocalSession"), protokoll);
        sitzung->setzen(QStringLiteral("sessionid"), Variant(QStringLiteral("S-1")));
        sitzung->wenn(QStringLiteral("CreateObject"), [this](Args& args) -> Variant {
            if (sitzungsFehler)
                throw AutomationError(sitzungsFehler, QStringLiteral("Sitzung kaputt"));
            args.positional[2] = Variant(proxyFlag);
            letztesSitzungsObjekt = std::make_shared<Attrappe>(args.positional[0].asString(), protokoll);
            letztesSitzungsObjekt->setzen(QStringLiteral("stringref"), Variant(QStringLiteral("IOR:1")));
            return Variant(ObjectRef(letztesSitzungsObjekt));
        });
        D::Sitzung = sitzung;
        auto konfig = std::make_shared<framework::dialog::SpeicherKonfig>();
        konfig->setzen(QStringLiteral("ServerProtokoll"), Variant(QStringLiteral("https")));
        konfig->setzen(QStringLiteral("ServerName"), Variant(QStringLiteral("tessaro.example")));
        konfig->setzen(QStringLiteral("ProgrammVerzeichnisClient"), Variant(QStringLiteral("/opt/kts")));
        D::ClntKonfig = konfig;

        auto& registry = ClassRegistry::instance();
        registry.registerPrefix(QStringLiteral("kalVORITesServer."), [this](const QString& name) -> ObjectRef {
            if (direktFehler)
                throw AutomationError(-90000, QStringLiteral("direkt kaputt"));
            auto objekt = std::make_shared<Attrappe>(name, protokoll);
            return objekt;
        });
        registry.registerPrefix(QStringLiteral("KTSProxy."), [this](const QString& name) -> ObjectRef {
            auto objekt = std::make_shared<Attrappe>(name, protokoll);
            if (name == QLatin1String("KTSProxy.CorbaClient"))
                ++clientZähler;
            letzterProxy = objekt;
            return objekt;
        });
    }
    void TearDown() override
    {
        ClassRegistry::instance().unregisterPrefix(QStringLiteral("kalVORITesServer."));
        ClassRegistry::instance().unregisterPrefix(QStringLiteral("KTSProxy."));
        D::ZustandZurücksetzen();
    }

    std::shared_ptr<QStringList> protokoll;
    std::shared_ptr<Attrappe> sitzung;
    std::shared_ptr<Attrappe> letztesSitzungsObjekt;
    std::shared_ptr<Attrappe> letzterProxy;
    bool proxyFlag = false;
    qint32 sitzungsFehler = 0;
    bool direktFehler = false;
    int clientZähler = 0;
};

TEST_F(ServerObjektErzeugen, SitzungOhneProxyGibtIhrObjektUnveraendert)
{
    const ObjectRef a = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    EXPECT_EQ(D::VerbindungsArt, 3);
    EXPECT_EQ(a, ObjectRef(letztesSitzungsObjekt));
    D::ServerObjektErzeugen(QStringLiteral("Texte"));
    EXPECT_EQ(protokoll->count(QStringLiteral("LocalSession.CreateObject")), 2);
    EXPECT_EQ(clientZähler, 0);
}

TEST_F(ServerObjektErzeugen, ProxyUeberHttpsRichtetClientEinmalEin)
{
    proxyFlag = true;
    const ObjectRef a = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true));
    EXPECT_EQ(D::VerbindungsArt, 2);
    EXPECT_EQ(a->typeName(), QStringLiteral("KTSProxy.Nachricht"));
    auto* proxy = static_cast<Attrappe*>(a.get());
    EXPECT_EQ(proxy->eigenschaft(QStringLiteral("stringref")), Variant(QStringLiteral("IOR:1")));
    EXPECT_EQ(proxy->eigenschaft(QStringLiteral("NoDestroy")), Variant(true));
    EXPECT_EQ(letztesSitzungsObjekt->eigenschaft(QStringLiteral("NoDestroy")), Variant(true));
    EXPECT_TRUE(protokoll->contains(QStringLiteral("KTSProxy.CorbaClient.InitClient")));

    const ObjectRef b = D::ServerObjektErzeugen(QStringLiteral("Texte"));
    EXPECT_EQ(static_cast<Attrappe*>(b.get())->eigenschaft(QStringLiteral("NoDestroy")), Variant());
    EXPECT_EQ(clientZähler, 1);
}

TEST_F(ServerObjektErzeugen, ProxyUeberCorbaOhneClient)
{
    proxyFlag = true;
    D::ClntKonfig->setzen(QStringLiteral("ServerProtokoll"), Variant(QStringLiteral("CORBA")));
    D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    EXPECT_EQ(D::VerbindungsArt, 2);
    EXPECT_EQ(clientZähler, 0);
}

TEST_F(ServerObjektErzeugen, Fehler90101GehtSofortWeiter)
{
    sitzungsFehler = -90101;
    try {
        D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        FAIL();
    } catch (const AutomationError& fehler) {
        EXPECT_EQ(fehler.number(), -90101);
    }
    EXPECT_EQ(D::VerbindungsArt, 0);
    EXPECT_EQ(protokoll->count(QStringLiteral("LocalSession.CreateObject")), 1);
}

TEST_F(ServerObjektErzeugen, SitzungsfehlerWechseltAufDirektUndBleibtDort)
{
    sitzungsFehler = -90000;
    const ObjectRef a = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    EXPECT_EQ(D::VerbindungsArt, 1);
    EXPECT_EQ(a->typeName(), QStringLiteral("kalVORITesServer.Nachricht"));
    EXPECT_TRUE(protokoll->contains(QStringLiteral("kalVORITesServer.Nachricht.OpenObject")));
    protokoll->clear();
    const ObjectRef s = D::ServerObjektErzeugen(QStringLiteral("Session"));
    EXPECT_FALSE(protokoll->contains(QStringLiteral("LocalSession.CreateObject")));
    EXPECT_FALSE(protokoll->contains(QStringLiteral("kalVORITesServer.Session.OpenObject")));
}

TEST_F(ServerObjektErzeugen, DreiFehlversucheGebenLetztenFehler)
{
    sitzungsFehler = -90000;
    direktFehler = true;
    try {
        D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        FAIL();
    } catch (const AutomationError& fehler) {
        // The proxy step had no reference of the session to copy.
        EXPECT_EQ(fehler.number(), 91);
    }
    EXPECT_EQ(D::VerbindungsArt, 2);
}

} // namespace
