// SPDX-License-Identifier: GPL-3.0-or-later
// Calls between this process and the test peer program over real sockets.
#include "peer_process.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/ipc/calls_together.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/frame.h"
#include "platform/ipc/kts_proxy.h"
#include "platform/ipc/remote_classes.h"
#include "testsupport/wait_until.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace platform::automation;
using namespace platform::ipc;

namespace
{

/// A local object the peer calls back while this side waits for its answer.
class Rueckruf final : public DeclaredObject<Rueckruf>
{
public:
    explicit Rueckruf(ObjectRef echo = {})
        : m_echo(std::move(echo))
    { }
    static void declareMembers(Members<Rueckruf>& m)
    {
        m.method("Plus", &Rueckruf::Plus, {"Wert"})
            .method("Tiefer", &Rueckruf::Tiefer, {"Wert"})
            .method("LangsamPlus", &Rueckruf::LangsamPlus, {"Wert"});
    }
    QString typeName() const { return QStringLiteral("Rueckruf"); }
    Variant Plus(const Variant& v) { return Variant(toLong(v) + 1); }
    /// Answers after 30 ms in an event loop, well beyond a caller's short wait on its socket.
    Variant LangsamPlus(const Variant& v)
    {
        QEventLoop loop;
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
        return Plus(v);
    }
    /// Calls the peer again from inside the peer's call, which calls Plus back on us.
    Variant Tiefer(const Variant& v)
    {
        ++tiefe;
        const Variant mine {ObjectRef(shared_from_this())};
        return callMethod(
            m_echo, QStringLiteral("Ruf"), {mine, Variant(QStringLiteral("Plus")), Variant(toLong(v) * 10)});
    }
    int tiefe = 0;

private:
    ObjectRef m_echo;
};

class Verbindung : public ::testing::Test
{
protected:
    explicit Verbindung(const QStringList& peerArguments = {})
        : peer(false, peerArguments)
    { }
    void SetUp() override
    {
        ASSERT_TRUE(peer.started());
        connection = Connection::connectLocal(peer.socketPath());
        echo = connection->createObject(QStringLiteral("Test.Echo"));
    }
    Variant call(const QString& member, std::vector<Variant> args = {})
    {
        return callMethod(echo, member, std::move(args));
    }
    PeerProcess peer;
    std::shared_ptr<Connection> connection;
    ObjectRef echo;
};

Variant shape(int i)
{
    switch (i) {
    case 0:
        return Variant();
    case 1:
        return Variant::null();
    case 2:
        return Variant(qint16(-7));
    case 3:
        return Variant(123456789);
    case 4:
        return Variant(1.5f);
    case 5:
        return Variant(-2.25);
    case 6:
        return Variant::currencyRaw(123456789012);
    case 7:
        return Variant::date(45000.75);
    case 8:
        return Variant(QStringLiteral("Prüfung ß \u20ac"));
    case 9:
        return Variant::missing();
    case 10:
        return Variant::error(-90000);
    case 11:
        return Variant(true);
    case 12:
        return Variant::byte(200);
    case 13:
        return Variant::longLong(-(qint64(1) << 40));
    case 14:
        return Variant::nothing();
    case 15:
        return Variant(SafeArray::of({Variant(1), Variant(2)}, -2));
    case 16: {
        SafeArray a(0, 1, 1, 2, VarType::Variant);
        a(0, 1) = Variant(QStringLiteral("a"));
        a(1, 2) = Variant(SafeArray::of({Variant::missing(), Variant::null()}, 1));
        return Variant(std::move(a));
    }
    default: {
        SafeArray typed(1, 3, VarType::String);
        typed(2) = Variant(QStringLiteral("mitte"));
        return Variant(std::move(typed));
    }
    }
}

class WerteFormen : public Verbindung, public ::testing::WithParamInterface<int>
{
};

TEST_P(WerteFormen, KommenMitIhremUntertypZurueck)
{
    const Variant sent = shape(GetParam());
    const Variant back = call(QStringLiteral("Zurueck"), {sent});
    EXPECT_EQ(back.varType(), sent.varType());
    EXPECT_TRUE(back.identical(sent)) << back.typeName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(AlleFormen, WerteFormen, ::testing::Range(0, 18));

TEST_F(Verbindung, GrosseTextePerReferenz)
{
    // The answer leaves out a large text the call did not change: the caller keeps its own.
    call(QStringLiteral("Zurueck"), {Variant(1)}); // logs the connection in: large requests follow
    const QString a(100000, u'a');
    const QString b(70000, u'b');
    Args swap {Variant(a), Variant(b)};
    swap.markByRef(0);
    swap.markByRef(1);
    invoke(echo, QStringLiteral("Tausche"), InvokeKind::Method, swap);
    EXPECT_EQ(swap.positional[0].asString(), b);
    EXPECT_EQ(swap.positional[1].asString(), a);

    Args same {Variant(a)};
    same.markByRef(0);
    EXPECT_EQ(invoke(echo, QStringLiteral("Zurueck"), InvokeKind::Method, same).asString(), a);
    EXPECT_EQ(same.positional[0].asString(), a);
}

TEST_F(Verbindung, PerReferenzUndBenannteArgumente)
{
    Args swap {Variant(1), Variant(QStringLiteral("zwei"))};
    swap.markByRef(0);
    swap.markByRef(1);
    EXPECT_EQ(
        invoke(echo, QStringLiteral("Tausche"), InvokeKind::Method, swap).asString(), QStringLiteral("getauscht"));
    EXPECT_EQ(swap.positional[0].asString(), QStringLiteral("zwei"));
    EXPECT_EQ(swap.positional[1].asLong(), 1);

    Args byValue {Variant(1), Variant(2)};
    invoke(echo, QStringLiteral("Tausche"), InvokeKind::Method, byValue);
    EXPECT_EQ(byValue.positional[0].asLong(), 1) << "by value stays";

    Args named {Variant(QStringLiteral("Anna"))};
    named.name(QStringLiteral("Ort"), Variant(QStringLiteral("Köln")));
    EXPECT_EQ(
        invoke(echo, QStringLiteral("Benannt"), InvokeKind::Method, named).asString(), QStringLiteral("Anna/42/Köln"));
    Args missing {Variant(QStringLiteral("Anna")), Variant::missing()};
    EXPECT_EQ(invoke(echo, QStringLiteral("benannt"), InvokeKind::Method, missing).asString(),
        QStringLiteral("Anna/42/fehlt"));
}

TEST_F(Verbindung, EigenschaftenMitArgumenten)
{
    letProperty(echo, QStringLiteral("Element"), Variant(3.5), {Variant(QStringLiteral("k"))});
    EXPECT_EQ(getProperty(echo, QStringLiteral("Element"), {Variant(QStringLiteral("k"))}).asDouble(), 3.5);
    const ObjectRef zaehler = objectOf(call(QStringLiteral("Neu")));
    letProperty(zaehler, QStringLiteral("Wert"), Variant(QStringLiteral("neu")));
    EXPECT_EQ(getProperty(zaehler, QStringLiteral("Wert")).asString(), QStringLiteral("neu"));
    EXPECT_EQ(zaehler->typeName(), QStringLiteral("Zaehler"));
}

TEST_F(Verbindung, FehlerKommenMitNummerQuelleUndText)
{
    try {
        call(QStringLiteral("Fehler"),
            {Variant(-90001), Variant(QStringLiteral("Hinweis ä")), Variant(QStringLiteral("Nachricht"))});
        FAIL() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90001);
        EXPECT_EQ(e.description(), QStringLiteral("Hinweis ä"));
        EXPECT_EQ(e.source(), QStringLiteral("Nachricht"));
    }
    try {
        call(QStringLiteral("GibtEsNicht"));
        FAIL() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), RuntimeError::MemberNotFound);
    }
    try {
        connection->createObject(QStringLiteral("Test.Unbekannt"));
        FAIL() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), RuntimeError::CannotCreateObject);
    }
    EXPECT_TRUE(connection->isConnected()) << "errors leave the connection as it was";
}

TEST_F(Verbindung, AufrufeZusammenAntwortenInIhrerReihenfolge)
{
    // The requests go out together; an error in the middle is that call's answer alone, and the
    // connection serves the next call as before.
    const ObjectRef zweites = connection->createObject(QStringLiteral("Test.Echo"));
    std::vector<MethodCall> aufrufe {{echo, QStringLiteral("Zurueck"), {shape(8)}},
        {echo, QStringLiteral("Fehler"), {Variant(-90002), Variant(QStringLiteral("mitten")), Variant(QString())}},
        {zweites, QStringLiteral("Zurueck"), {shape(16)}},
        {echo, QStringLiteral("Gross"), {Variant(300000)}}};
    std::vector<QString> gesehen;
    callMethodsTogether(aufrufe, [&](std::size_t i, Variant&& ergebnis, const AutomationError* fehler) {
        gesehen.push_back(QString::number(i) + (fehler ? QStringLiteral(" ") + fehler->description() : QString()));
        if (i == 0) {
            EXPECT_TRUE(ergebnis.identical(shape(8)));
        } else if (i == 2) {
            EXPECT_TRUE(ergebnis.identical(shape(16)));
        } else if (i == 3) {
            EXPECT_EQ(ergebnis.asString().size(), 300000);
        }
    });
    EXPECT_EQ(gesehen,
        (std::vector<QString> {
            QStringLiteral("0"), QStringLiteral("1 mitten"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_TRUE(call(QStringLiteral("Zurueck"), {Variant(5)}).identical(Variant(5)));

    // A handler that raises still leaves no answer unread: the connection goes on.
    EXPECT_THROW(callMethodsTogether(aufrufe,
                     [](std::size_t i, Variant&&, const AutomationError*) {
                         if (i == 0)
                             throw AutomationError(5, QStringLiteral("abgebrochen"));
                     }),
        AutomationError);
    EXPECT_TRUE(call(QStringLiteral("Zurueck"), {Variant(6)}).identical(Variant(6)));
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(Verbindung, WartenNutzenLaeuftEinmalImWartenHinterOffenenAufrufen)
{
    // A lone call's wait is not one behind open calls; two sent together, the first answered
    // late, wait behind each other: the work runs there, once, and is gone after. The first
    // holds the peer without its event loop, so that the second is answered after it.
    int gelaufen = 0;
    WartenNutzen([&gelaufen] { ++gelaufen; });
    call(QStringLiteral("Schlafe"), {Variant(20)});
    EXPECT_EQ(gelaufen, 0);
    const std::vector<MethodCall> aufrufe {
        {echo, QStringLiteral("Blockiere"), {Variant(50)}}, {echo, QStringLiteral("Zurueck"), {Variant(2)}}};
    std::vector<std::size_t> beantwortet;
    const auto merken = [&](std::size_t i, Variant&&, const AutomationError* fehler) {
        EXPECT_EQ(fehler, nullptr);
        beantwortet.push_back(i);
    };
    callMethodsTogether(aufrufe, merken);
    EXPECT_EQ(gelaufen, 1);
    callMethodsTogether(aufrufe, merken);
    EXPECT_EQ(gelaufen, 1);
    // Dropped unrun.
    WartenNutzen([&gelaufen] { ++gelaufen; });
    WartenNutzenAufheben();
    callMethodsTogether(aufrufe, merken);
    EXPECT_EQ(gelaufen, 1);
    EXPECT_EQ(beantwortet, (std::vector<std::size_t> {0, 1, 0, 1, 0, 1}));
}

TEST_F(Verbindung, WartenNutzenSchrittweiseBisZurAntwortUndInDenWartenDanach)
{
    // Steps of 2 ms, more than any wait here holds: they stop at each answer and go on in the
    // next wait behind open calls; a lone call's wait runs none. The first call holds the peer
    // without its event loop, so that the second is answered after it.
    int schritte = 0;
    WartenNutzenSchrittweise([&schritte] {
        ++schritte;
        QThread::msleep(2);
        return schritte < 1000;
    });
    call(QStringLiteral("Schlafe"), {Variant(20)});
    EXPECT_EQ(schritte, 0);
    const std::vector<MethodCall> aufrufe {
        {echo, QStringLiteral("Blockiere"), {Variant(40)}}, {echo, QStringLiteral("Zurueck"), {Variant(2)}}};
    std::vector<std::size_t> beantwortet;
    const auto merken = [&](std::size_t i, Variant&&, const AutomationError* fehler) {
        EXPECT_EQ(fehler, nullptr);
        beantwortet.push_back(i);
    };
    callMethodsTogether(aufrufe, merken);
    EXPECT_GE(schritte, 1);
    EXPECT_LT(schritte, 100);
    const int ersteWarten = schritte;
    callMethodsTogether(aufrufe, merken);
    EXPECT_GT(schritte, ersteWarten);
    EXPECT_LT(schritte, 200);
    // A step that leaves none ends the work: three steps, however long the waits after.
    int kurz = 0;
    WartenNutzenSchrittweise([&kurz] { return ++kurz < 3; });
    callMethodsTogether(aufrufe, merken);
    callMethodsTogether(aufrufe, merken);
    EXPECT_EQ(kurz, 3);
    // Dropped unrun.
    const int vorher = schritte;
    WartenNutzenSchrittweise([&schritte] { return ++schritte < 1000; });
    WartenNutzenAufheben();
    callMethodsTogether(aufrufe, merken);
    EXPECT_EQ(schritte, vorher);
    EXPECT_EQ(beantwortet, (std::vector<std::size_t> {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
}

TEST(AufrufeZusammen, LokaleObjekteNacheinander)
{
    auto rueckruf = std::make_shared<Rueckruf>(ObjectRef());
    std::vector<QString> gesehen;
    callMethodsTogether({{ObjectRef(), QStringLiteral("Plus"), {Variant(1)}},
                            {rueckruf, QStringLiteral("Plus"), {Variant(1)}},
                            {rueckruf, QStringLiteral("GibtEsNicht"), {}}},
        [&](std::size_t i, Variant&& ergebnis, const AutomationError* fehler) {
            gesehen.push_back(QString::number(i) + u' '
                + (fehler ? QString::number(fehler->number()) : QString::number(toLong(ergebnis))));
        });
    EXPECT_EQ(gesehen,
        (std::vector<QString> {QStringLiteral("0 91"),
            QStringLiteral("1 2"),
            QStringLiteral("2 ") + QString::number(RuntimeError::MemberNotFound)}));
}

TEST_F(Verbindung, AufrufeInBeideRichtungenWaehrendJedeSeiteWartet)
{
    auto rueckruf = std::make_shared<Rueckruf>(echo);
    // We wait for Ruf; the peer calls Plus on us meanwhile.
    EXPECT_EQ(call(QStringLiteral("Ruf"), {Variant(ObjectRef(rueckruf)), Variant(QStringLiteral("Plus")), Variant(1)})
                  .asLong(),
        2);
    // Three levels: we -> peer.Ruf -> our Tiefer -> peer.Ruf -> our Plus.
    EXPECT_EQ(call(QStringLiteral("Ruf"), {Variant(ObjectRef(rueckruf)), Variant(QStringLiteral("Tiefer")), Variant(4)})
                  .asLong(),
        41);
    EXPECT_EQ(rueckruf->tiefe, 1);
}

TEST_F(Verbindung, DerServerWartetImAufrufAufUnsereSpaeteAntwort)
{
    // The peer's Ruf waits for our answer in an event loop of its own, inside the call it serves:
    // the answer that comes there must reach it. A lost answer would hold both sides; the
    // answer timeout turns that into a failure of this call.
    connection->setAnswerTimeout(10000);
    auto rueckruf = std::make_shared<Rueckruf>(echo);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(call(QStringLiteral("Ruf"),
                      {Variant(ObjectRef(rueckruf)), Variant(QStringLiteral("LangsamPlus")), Variant(i)})
                      .asLong(),
            i + 1);
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(Verbindung, EinAufrufHinterEinemWartendenKommtHerein)
{
    // Warte and Weiter reach the peer together while it is busy with the first call; Warte waits
    // in an event loop until Weiter is served: each request behind another is served from the
    // event loop, not after the one before it. Held instead, the answer timeout ends the calls.
    connection->setAnswerTimeout(10000);
    const std::vector<MethodCall> aufrufe {{echo, QStringLiteral("Blockiere"), {Variant(100)}},
        {echo, QStringLiteral("Warte"), {}},
        {echo, QStringLiteral("Weiter"), {}}};
    std::vector<QString> gesehen;
    callMethodsTogether(aufrufe, [&](std::size_t i, Variant&& ergebnis, const AutomationError* fehler) {
        gesehen.push_back(QString::number(i) + u' ' + (fehler ? fehler->description() : toText(ergebnis)));
    });
    EXPECT_EQ(gesehen, (std::vector<QString> {QStringLiteral("0 "), QStringLiteral("1 fertig"), QStringLiteral("2 ")}));
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(Verbindung, EigeneObjekteKommenUnverpacktZurueck)
{
    auto rueckruf = std::make_shared<Rueckruf>();
    call(QStringLiteral("Halte"), {Variant(ObjectRef(rueckruf))});
    EXPECT_EQ(objectOf(call(QStringLiteral("Gehalten"))), rueckruf);
    const ObjectRef zaehler = objectOf(call(QStringLiteral("Neu")));
    call(QStringLiteral("Halte"), {Variant(zaehler)});
    EXPECT_EQ(objectOf(call(QStringLiteral("Gehalten"))), zaehler) << "the same proxy for the same remote object";
    call(QStringLiteral("Halte"), {Variant()});
}

TEST_F(Verbindung, AndererAufruferKommtHereinWaehrendDerServerWartet)
{
    auto second = Connection::connectLocal(peer.socketPath());
    const ObjectRef echo2 = second->createObject(QStringLiteral("Test.Echo"));
    // While our Warte waits on the peer, a call of another connection releases it.
    QObject guard;
    QTimer::singleShot(50, &guard, [&] { callMethod(echo2, QStringLiteral("Weiter")); });
    EXPECT_EQ(call(QStringLiteral("Warte")).asString(), QStringLiteral("fertig"));
}

TEST_F(Verbindung, FreigabeBeimTrennenUndBeimLoslassen)
{
    ASSERT_EQ(call(QStringLiteral("Lebende")).asLong(), 0);
    auto second = Connection::connectLocal(peer.socketPath());
    {
        const ObjectRef echo2 = second->createObject(QStringLiteral("Test.Echo"));
        std::vector<ObjectRef> held;
        for (int i = 0; i < 3; ++i)
            held.push_back(objectOf(callMethod(echo2, QStringLiteral("Neu"))));
        EXPECT_EQ(call(QStringLiteral("Lebende")).asLong(), 3);
        held.pop_back();
        EXPECT_TRUE(testsupport::waitUntil([&] { return call(QStringLiteral("Lebende")).asLong() == 2; }));
        second->close();
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return call(QStringLiteral("Lebende")).asLong() == 0; }));
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(Verbindung, NoDestroyHaeltBisZumEndeDerSitzung)
{
    {
        auto second = Connection::connectLocal(peer.socketPath());
        const ObjectRef echo2 = second->createObject(QStringLiteral("Test.Echo"));
        const ObjectRef kept = objectOf(callMethod(echo2, QStringLiteral("Neu")));
        callMethod(echo2, QStringLiteral("SetzeGruppe"), {Variant(kept), Variant(QStringLiteral("Sitzung 7"))});
        keepRemote(kept, true);
        second->close();
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return call(QStringLiteral("Verbindungen")).asLong() == 1; }));
    EXPECT_EQ(call(QStringLiteral("Lebende")).asLong(), 1) << "kept after its connection ended";
    call(QStringLiteral("EndeGruppe"), {Variant(QStringLiteral("Sitzung 7"))});
    EXPECT_EQ(call(QStringLiteral("Lebende")).asLong(), 0);
}

TEST_F(Verbindung, TextverweisBindetEinAndererProzess)
{
    const ObjectRef zaehler = objectOf(call(QStringLiteral("Neu")));
    letProperty(zaehler, QStringLiteral("Wert"), Variant(QStringLiteral("geteilt")));
    const QString text = referenceText(zaehler);
    int exitCode = -1;
    EXPECT_EQ(PeerProcess::run({QStringLiteral("bind"), peer.socketPath(), text, QStringLiteral("Wert")}, &exitCode),
        QStringLiteral("geteilt"));
    EXPECT_EQ(exitCode, 0);
    const QString forged = text.left(text.size() - 1) + (text.endsWith(u'0') ? u'1' : u'0');
    const QString refused
        = PeerProcess::run({QStringLiteral("bind"), peer.socketPath(), forged, QStringLiteral("Wert")}, &exitCode);
    EXPECT_EQ(exitCode, 2);
    EXPECT_EQ(refused, QStringLiteral("ERROR -90000 Der Objektverweis ist unbekannt oder nicht mehr gültig."));
}

TEST_F(Verbindung, AufruferProzessIdVomKernel)
{
    EXPECT_EQ(call(QStringLiteral("AufruferPid")).asLong(), int(QCoreApplication::applicationPid()));
}

TEST_F(Verbindung, VerlustDerGegenseiteGibtDasPraefix)
{
    const ObjectRef zaehler = objectOf(call(QStringLiteral("Neu")));
    QObject guard;
    QTimer::singleShot(100, &guard, [&] { peer.kill(); });
    for (const auto& step : std::vector<std::function<void()>> {
             [&] { call(QStringLiteral("Schlafe"), {Variant(60000)}); }, // pending while the peer dies
             [&] { getProperty(zaehler, QStringLiteral("Wert")); }, // and every later call
         }) {
        try {
            step();
            FAIL() << "kein Fehler";
        } catch (const AutomationError& e) {
            EXPECT_TRUE(e.description().toUpper().startsWith(u"CORBA SYSTEM EXCEPTION:"))
                << e.description().toStdString();
            EXPECT_TRUE(isConnectionLost(e));
        }
    }
    EXPECT_FALSE(connection->isConnected());
}

TEST_F(Verbindung, FehlerhafteRahmenSchliessenNurIhreVerbindung)
{
    const QList<QByteArray> streams {
        QByteArray("\xff\xff\xff\xff", 4), // oversized
        wire::frame(QByteArray("\x03\x01\0\0\0", 5)), // a call before the greeting
        QByteArray(4, '\0'),
    };
    for (const QByteArray& bytes : streams) {
        QLocalSocket raw;
        raw.connectToServer(peer.socketPath());
        ASSERT_TRUE(raw.waitForConnected(5000));
        raw.write(bytes);
        raw.flush();
        EXPECT_TRUE(testsupport::waitUntil([&] { return raw.state() == QLocalSocket::UnconnectedState; }))
            << bytes.toHex().constData();
    }
    EXPECT_EQ(call(QStringLiteral("Zurueck"), {Variant(5)}).asLong(), 5);
}

TEST_F(Verbindung, ZuGroßeAnfragenUndAntwortenKostenNichtDieVerbindung)
{
    // 34 million characters are over 64 MiB as UTF-16: refused before sending.
    const qint32 zeichen = 34 * 1000 * 1000;
    try {
        call(QStringLiteral("Zurueck"), {Variant(QString(zeichen, QLatin1Char('x')))});
        FAIL() << "nicht abgewiesen";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().startsWith(
            QStringLiteral("Die Datei ist zu groß für eine Anfrage (65 MiB, höchstens 64 MiB)")))
            << e.description().toStdString();
    }
    // An answer over the limit comes back as an error instead.
    try {
        call(QStringLiteral("Gross"), {Variant(zeichen)});
        FAIL() << "nicht abgewiesen";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Die Antwort ist zu groß für die Übertragung")))
            << e.description().toStdString();
    }
    // Just under the limit still passes, and the connection and its objects are still there.
    EXPECT_EQ(call(QStringLiteral("Gross"), {Variant(30 * 1000 * 1000)}).asString().size(), 30 * 1000 * 1000);
    EXPECT_EQ(call(QStringLiteral("Zurueck"), {Variant(9)}).asLong(), 9);
}

TEST_F(Verbindung, FehlenderSpeicherGibtFehler7UndDerServerBleibt)
{
    try {
        call(QStringLiteral("KeinSpeicher"));
        FAIL() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 7);
        EXPECT_EQ(e.description(), QStringLiteral("Nicht genügend Speicher"));
    }
    EXPECT_EQ(call(QStringLiteral("Zurueck"), {Variant(8)}).asLong(), 8);
}

TEST_F(Verbindung, EntfernteKlassenUeberDieKlassenregistrierung)
{
    registerRemotePrefix(QStringLiteral("Test."), Endpoint::local(peer.socketPath()));
    const ObjectRef viaRegistry = createObject(QStringLiteral("test.echo"));
    EXPECT_EQ(callMethod(viaRegistry, QStringLiteral("Zurueck"), {Variant(9)}).asLong(), 9);
    EXPECT_TRUE(isRemote(viaRegistry));
    ClassRegistry::instance().unregisterPrefix(QStringLiteral("Test."));
    dropSharedConnection(Endpoint::local(peer.socketPath()));
}

// ---------------------------------------------------------------------------------------------
/// The peer's further arguments: its connections on the GUI thread, or (true) its local ones on
/// two I/O threads and its calls on worker threads.
QStringList threadArguments(bool threads)
{
    return threads ? QStringList {QStringLiteral("--threads=2")} : QStringList {};
}

std::string threadsName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Verbindungsthreads" : "Hauptthread";
}

class TlsVerbindung : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.started());
        ASSERT_NE(peer.tlsPort(), 0);
        trust.caCertificateFiles = {peer.certificateFile()};
    }
    PeerProcess peer {true, threadArguments(GetParam())};
    TlsOptions trust;
};

INSTANTIATE_TEST_SUITE_P(Threads, TlsVerbindung, ::testing::Bool(), threadsName);

TEST_P(TlsVerbindung, RuftUeberTlsUndPrueftDasZertifikat)
{
    auto tls = Connection::connectTls(QStringLiteral("localhost"), peer.tlsPort(), trust);
    const ObjectRef echo = tls->createObject(QStringLiteral("Test.Echo"));
    EXPECT_EQ(callMethod(echo, QStringLiteral("Zurueck"), {Variant(QStringLiteral("über TLS"))}).asString(),
        QStringLiteral("über TLS"));
    try {
        Connection::connectTls(QStringLiteral("localhost"), peer.tlsPort());
        FAIL() << "unknown certificate accepted";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(isConnectionLost(e)) << e.description().toStdString();
    }
}

TEST_P(TlsVerbindung, ProxyKomponenteMitStringrefUndNoDestroy)
{
    ktsproxy::registerClasses();
    const ObjectRef client = createObject(QStringLiteral("KTSProxy.CorbaClient"));
    EXPECT_EQ(callMethod(client, QStringLiteral("ProxyTyp")).asString(), QStringLiteral("KTSProxy.net"));
    ktsproxy::configure(QStringLiteral("HTTPS"), QStringLiteral("localhost:") + QString::number(peer.tlsPort()), trust);

    const ObjectRef first = createObject(QStringLiteral("KTSProxy.Echo"));
    letProperty(first, QStringLiteral("Element"), Variant(QStringLiteral("eins")), {Variant(QStringLiteral("k"))});
    letProperty(first, QStringLiteral("NoDestroy"), Variant(true));
    EXPECT_TRUE(getProperty(first, QStringLiteral("NoDestroy")).asBoolean());

    const ObjectRef second = createObject(QStringLiteral("kTSproxy.Echo"));
    letProperty(second, QStringLiteral("stringref"), getProperty(first, QStringLiteral("stringref")));
    EXPECT_EQ(getProperty(second, QStringLiteral("Element"), {Variant(QStringLiteral("k"))}).asString(),
        QStringLiteral("eins"))
        << "bound to the same remote object";
    callMethod(client, QStringLiteral("Disconnect"));
    try {
        getProperty(second, QStringLiteral("Element"), {Variant(QStringLiteral("k"))});
        FAIL() << "still connected";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(isConnectionLost(e));
    }
    EXPECT_THROW(ktsproxy::configure(QStringLiteral("NCACN_IP_TCP"), QStringLiteral("localhost")), AutomationError);
}

// ---------------------------------------------------------------------------------------------
// What a server lets its peers make it hold.

QByteArray helloFrame()
{
    ValueWriter w;
    wire::writeHeader(w, wire::MessageType::Hello, 0);
    w.writeU32(wire::kMagic);
    w.writeU16(wire::kVersion);
    return wire::frame(w.bytes());
}

/// The next answer that comes on a raw socket (the server's greeting passed over), or an empty
/// payload after the wait.
QByteArray nextAnswer(QLocalSocket& socket, wire::FrameDecoder& decoder)
{
    QByteArray payload;
    QString error;
    testsupport::waitUntil([&] {
        socket.waitForReadyRead(10);
        decoder.append(socket.readAll());
        while (decoder.next(&payload, &error) == wire::FrameDecoder::Result::Frame)
            if (quint8(payload.at(0)) != quint8(wire::MessageType::Hello))
                return true;
        payload.clear();
        return false;
    });
    return payload;
}

/// Logs a raw local peer in as a client does: it creates an object of a session that has
/// logged in and calls it, each time waiting for the answer before it sends more.
bool rawLogin(QLocalSocket& socket)
{
    ValueWriter create;
    wire::writeHeader(create, wire::MessageType::Create, 1);
    create.writeString(QStringLiteral("Test.Echo"));
    socket.write(helloFrame() + wire::frame(create.bytes()));
    socket.flush();
    wire::FrameDecoder decoder;
    const QByteArray created = nextAnswer(socket, decoder);
    if (created.size() < 5 + 2 + 8 || quint8(created.at(0)) != quint8(wire::MessageType::Reply))
        return false;
    ValueReader reply(created);
    reply.readU8();
    reply.readU32();
    reply.readU16(); // an object
    const quint64 handle = reply.readU64();
    ValueWriter call;
    wire::writeHeader(call, wire::MessageType::Invoke, 2);
    call.writeU64(handle);
    call.writeString(QStringLiteral("Zurueck"));
    call.writeU8(quint8(platform::automation::InvokeKind::Method));
    call.writeArgs(Args {Variant(1)});
    socket.write(wire::frame(call.bytes()));
    socket.flush();
    const QByteArray answered = nextAnswer(socket, decoder);
    return !answered.isEmpty() && quint8(answered.at(0)) == quint8(wire::MessageType::Reply);
}

/// The start of a call whose frame announces length bytes: prefix, type and call id, then
/// filler up to sent bytes in all.
QByteArray partialCall(quint32 length, qsizetype sent)
{
    QByteArray out(4, '\0');
    qToLittleEndian(length, out.data());
    out.append(char(wire::MessageType::Invoke));
    QByteArray id(4, '\0');
    qToLittleEndian(quint32(1), id.data());
    out.append(id);
    out.append(QByteArray(sent - out.size(), 'x'));
    return out;
}

/// The error numbers of the Failure frames that came on a raw socket.
QList<qint32> failuresOn(QIODevice& socket)
{
    wire::FrameDecoder decoder;
    decoder.append(socket.readAll());
    QList<qint32> numbers;
    QByteArray payload;
    QString error;
    while (decoder.next(&payload, &error) == wire::FrameDecoder::Result::Frame) {
        if (quint8(payload.at(0)) == quint8(wire::MessageType::Failure)) {
            // The reader keeps a view of its bytes: they must outlive it.
            const QByteArray fehler = payload.mid(5);
            ValueReader reader(fehler);
            numbers << reader.readError().number();
        }
    }
    return numbers;
}

std::unique_ptr<QSslSocket> rawTls(quint16 port, const TlsOptions& trust)
{
    auto socket = std::make_unique<QSslSocket>();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslCertificate::fromPath(trust.caCertificateFiles.value(0), QSsl::Pem));
    socket->setSslConfiguration(config);
    socket->connectToHostEncrypted(QStringLiteral("localhost"), port);
    testsupport::waitUntil([&] { return socket->isEncrypted(); });
    return socket;
}

class Grenzen : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.started());
        trust.caCertificateFiles = {peer.certificateFile()};
    }
    // 4 KiB before a login, 1 MiB in all, 300 ms of silence before a login, 3 kept objects.
    PeerProcess peer {true, QStringList {QStringLiteral("--grenzen=4096,1048576,300,3")} + threadArguments(GetParam())};
    TlsOptions trust;
};

INSTANTIATE_TEST_SUITE_P(Threads, Grenzen, ::testing::Bool(), threadsName);

TEST_P(Grenzen, TlsVorDerAnmeldungNurWenigUndNichtLangeStill)
{
    std::vector<std::unique_ptr<QSslSocket>> raw;
    for (int i = 0; i < 10; ++i) {
        raw.push_back(rawTls(peer.tlsPort(), trust));
        ASSERT_TRUE(raw.back()->isEncrypted());
        raw.back()->write(helloFrame() + partialCall(60u * 1024 * 1024, 3000));
        raw.back()->flush();
    }
    auto still = rawTls(peer.tlsPort(), trust);
    still->write(helloFrame());
    still->flush();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return std::all_of(
            raw.begin(), raw.end(), [](const auto& r) { return r->state() == QAbstractSocket::UnconnectedState; });
    })) << "a frame beyond the limit before a login closes its connection";
    EXPECT_TRUE(testsupport::waitUntil([&] { return still->state() == QAbstractSocket::UnconnectedState; }))
        << "silent before a login";

    const QString big(20000, u'g'); // 40 KB on the wire
    auto gast = Connection::connectTls(QStringLiteral("localhost"), peer.tlsPort(), trust);
    const ObjectRef gastEcho = gast->createObject(QStringLiteral("Test.Gast"));
    // Calls on the objects of a session that has not logged in leave the limit in place.
    EXPECT_EQ(callMethod(gastEcho, QStringLiteral("Zurueck"), {Variant(3)}).asLong(), 3);
    try {
        callMethod(gastEcho, QStringLiteral("Zurueck"), {Variant(big)});
        FAIL() << "large request before the login";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(isConnectionLost(e)) << e.description().toStdString();
    }

    auto tls = Connection::connectTls(QStringLiteral("localhost"), peer.tlsPort(), trust);
    const ObjectRef echo = tls->createObject(QStringLiteral("Test.Echo"));
    EXPECT_EQ(callMethod(echo, QStringLiteral("Zurueck"), {Variant(1)}).asLong(), 1);
    EXPECT_EQ(callMethod(echo, QStringLiteral("Zurueck"), {Variant(big)}).asString(), big) << "after the login";
    QEventLoop pause;
    QTimer::singleShot(600, &pause, &QEventLoop::quit);
    pause.exec();
    EXPECT_EQ(callMethod(echo, QStringLiteral("Zurueck"), {Variant(2)}).asLong(), 2) << "silence after the login";
}

TEST_P(Grenzen, InsgesamtAntwortetDerServerMitFehler7)
{
    // Before its login a local peer may announce no more than a login needs.
    QLocalSocket fremd;
    fremd.connectToServer(peer.socketPath());
    ASSERT_TRUE(fremd.waitForConnected(5000));
    fremd.write(helloFrame() + partialCall(700 * 1024, 2000));
    fremd.flush();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        fremd.waitForReadyRead(10);
        return fremd.state() == QLocalSocket::UnconnectedState;
    })) << "a long frame before the login closes a local connection too";

    // The first raw peer logs in, announces 700 KiB and sends part of it: counted against the 1 MiB.
    QLocalSocket first;
    first.connectToServer(peer.socketPath());
    ASSERT_TRUE(first.waitForConnected(5000));
    ASSERT_TRUE(rawLogin(first));
    first.write(partialCall(700 * 1024, 2000));
    first.flush();
    auto connection = Connection::connectLocal(peer.socketPath());
    const ObjectRef echo = connection->createObject(QStringLiteral("Test.Echo"));
    EXPECT_EQ(callMethod(echo, QStringLiteral("Zurueck"), {Variant(5)}).asLong(), 5);

    QLocalSocket second;
    second.connectToServer(peer.socketPath());
    ASSERT_TRUE(second.waitForConnected(5000));
    ASSERT_TRUE(rawLogin(second));
    second.write(partialCall(700 * 1024, 2000));
    second.flush();
    QList<qint32> failures;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        second.waitForReadyRead(10);
        failures += failuresOn(second);
        return !failures.isEmpty();
    }));
    EXPECT_EQ(failures, QList<qint32> {7}) << "Nicht genügend Speicher";
    EXPECT_EQ(second.state(), QLocalSocket::ConnectedState) << "a local peer keeps its connection";

    const QString big(200000, u'b'); // 400 KB: beyond what is left
    try {
        callMethod(echo, QStringLiteral("Zurueck"), {Variant(big)});
        FAIL() << "beyond the budget";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 7);
        EXPECT_EQ(e.description(), QStringLiteral("Nicht genügend Speicher"));
    }
    EXPECT_EQ(callMethod(echo, QStringLiteral("Zurueck"), {Variant(6)}).asLong(), 6);
    first.abort();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        try {
            return callMethod(echo, QStringLiteral("Zurueck"), {Variant(big)}).asString() == big;
        } catch (const AutomationError&) {
            return false;
        }
    })) << "the budget is free again when the peer that held it goes";
}

TEST_P(Grenzen, NoDestroyNurNachDerAnmeldungUndBegrenzt)
{
    auto connection = Connection::connectLocal(peer.socketPath());
    const ObjectRef echo = connection->createObject(QStringLiteral("Test.Echo"));
    auto neu = [&](const char* gruppe) {
        const ObjectRef o = objectOf(callMethod(echo, QStringLiteral("Neu")));
        callMethod(echo, QStringLiteral("SetzeGruppe"), {Variant(o), Variant(QString::fromUtf8(gruppe))});
        return o;
    };
    ObjectRef gast = neu("Gast 2");
    try {
        keepRemote(gast, true);
        FAIL() << "kept before the login";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(e.description(),
            QStringLiteral("Vor der Anmeldung einer Session werden keine Objekte gehalten (NoDestroy)."));
    }
    keepRemote(gast, false);
    std::vector<ObjectRef> kept;
    for (int i = 0; i < 3; ++i) {
        kept.push_back(neu("Sitzung 3"));
        keepRemote(kept.back(), true);
    }
    keepRemote(kept.front(), true); // kept already: no new one
    ObjectRef fourth = neu("Sitzung 3");
    try {
        keepRemote(fourth, true);
        FAIL() << "beyond the bound";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(),
            QStringLiteral(
                "Für diese Verbindung werden bereits 3 Objekte gehalten (NoDestroy); weitere werden nicht gehalten."));
    }
    keepRemote(kept.front(), false);
    keepRemote(fourth, true);
    kept.clear();
    gast.reset();
    fourth.reset();
    EXPECT_TRUE(testsupport::waitUntil([&] { return callMethod(echo, QStringLiteral("Lebende")).asLong() == 3; }))
        << "the three kept ones stay";
    callMethod(echo, QStringLiteral("EndeGruppe"), {Variant(QStringLiteral("Sitzung 3"))});
    EXPECT_EQ(callMethod(echo, QStringLiteral("Lebende")).asLong(), 0);
}

// ---------------------------------------------------------------------------------------------
/// Local connections on the peer's I/O threads, their calls on its worker threads.
class VerbindungsThreads : public Verbindung
{
protected:
    VerbindungsThreads()
        : Verbindung(threadArguments(true))
    { }
};

TEST_F(VerbindungsThreads, ObjekteKommenUndGehenMitIhrenVerbindungen)
{
    ASSERT_EQ(call(QStringLiteral("Lebende")).asLong(), 0);
    std::vector<std::shared_ptr<Connection>> others;
    std::vector<ObjectRef> held;
    for (int i = 0; i < 4; ++i) {
        others.push_back(Connection::connectLocal(peer.socketPath()));
        // Made on the connection's thread, and by a call on a worker thread.
        held.push_back(others.back()->createObject(QStringLiteral("Test.Zaehler")));
        letProperty(held.back(), QStringLiteral("Wert"), Variant(i));
        const ObjectRef echo2 = others.back()->createObject(QStringLiteral("Test.Echo"));
        held.push_back(objectOf(callMethod(echo2, QStringLiteral("Neu"))));
    }
    EXPECT_EQ(call(QStringLiteral("Lebende")).asLong(), 8);
    EXPECT_EQ(call(QStringLiteral("Verbindungen")).asLong(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(getProperty(held[size_t(2 * i)], QStringLiteral("Wert")).asLong(), i);
    // An object of ours handed over and back comes as itself.
    auto rueckruf = std::make_shared<Rueckruf>();
    call(QStringLiteral("Halte"), {Variant(ObjectRef(rueckruf))});
    EXPECT_EQ(objectOf(call(QStringLiteral("Gehalten"))), rueckruf);
    call(QStringLiteral("Halte"), {Variant()});
    held.resize(4); // releases the last two connections' objects
    EXPECT_TRUE(testsupport::waitUntil([&] { return call(QStringLiteral("Lebende")).asLong() == 4; }));
    for (const auto& other : others)
        other->close();
    EXPECT_TRUE(testsupport::waitUntil([&] { return call(QStringLiteral("Lebende")).asLong() == 0; }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return call(QStringLiteral("Verbindungen")).asLong() == 1; }));
}

TEST_F(VerbindungsThreads, EndeEinerVerbindungWaehrendIhrAufrufLaeuft)
{
    {
        auto second = Connection::connectLocal(peer.socketPath());
        const ObjectRef echo2 = second->createObject(QStringLiteral("Test.Echo"));
        const ObjectRef zaehler = objectOf(callMethod(echo2, QStringLiteral("Neu")));
        QObject guard;
        QTimer::singleShot(50, &guard, [&] { second->close(); });
        EXPECT_THROW(callMethod(echo2, QStringLiteral("Schlafe"), {Variant(300)}), AutomationError);
    }
    // The answer of the call finds its connection gone; the objects go with it.
    EXPECT_TRUE(testsupport::waitUntil([&] { return call(QStringLiteral("Lebende")).asLong() == 0; }));
    EXPECT_EQ(call(QStringLiteral("Zurueck"), {Variant(4)}).asLong(), 4);
}

// ---------------------------------------------------------------------------------------------
// Reads of one connection side by side.

/// A connection to a peer whose reads of "Test.Buch" run side by side (or, without, alone).
class Nebeneinander : public Verbindung, public ::testing::WithParamInterface<bool>
{
protected:
    Nebeneinander()
        : Verbindung(QStringList {QStringLiteral("--threads=2")}
            + (GetParam() ? QStringList {QStringLiteral("--nebeneinander")} : QStringList {}))
    { }
};

TEST_P(Nebeneinander, LesenVorDemSchreibenSiehtEsNichtDanachSchon)
{
    const ObjectRef buch = connection->createObject(QStringLiteral("Test.Buch"));
    const auto lesen = [&](int ms) { return MethodCall {buch, QStringLiteral("LesenNach"), {Variant(ms)}}; };
    // The first two reads both last, so that where they may run side by side they overlap
    // however late a worker thread starts.
    const std::vector<MethodCall> aufrufe {lesen(150),
        lesen(150),
        {buch, QStringLiteral("Schreiben"), {Variant(5)}},
        lesen(0),
        {buch, QStringLiteral("LesenFehler"), {}},
        lesen(0)};
    std::vector<QString> gesehen;
    callMethodsTogether(aufrufe, [&](std::size_t i, Variant&& ergebnis, const AutomationError* fehler) {
        gesehen.push_back(QString::number(i) + QLatin1Char(' ')
            + (fehler ? QString::number(fehler->number()) : QString::number(ergebnis.asLong())));
    });
    // The write began with no read beside it; the error is that call's alone.
    EXPECT_EQ(gesehen,
        (std::vector<QString> {QStringLiteral("0 7"),
            QStringLiteral("1 7"),
            QStringLiteral("2 0"),
            QStringLiteral("3 5"),
            QStringLiteral("4 -4711"),
            QStringLiteral("5 5")}));
    // The first two reads ran beside each other only where the server lets them.
    EXPECT_EQ(callMethod(buch, QStringLiteral("LesenHöchstGleichzeitig")).asLong(), GetParam() ? 2 : 1);
}

/// A raw client of a "Test.Buch": it sends calls together and reads the answers as they come.
struct RohesBuch
{
    QLocalSocket socket;
    wire::FrameDecoder decoder;
    quint64 handle = 0;

    bool öffnen(const QString& pfad)
    {
        socket.connectToServer(pfad);
        if (!socket.waitForConnected(5000))
            return false;
        ValueWriter create;
        wire::writeHeader(create, wire::MessageType::Create, 1);
        create.writeString(QStringLiteral("Test.Buch"));
        socket.write(helloFrame() + wire::frame(create.bytes()));
        socket.flush();
        const QByteArray created = nextAnswer(socket, decoder);
        if (created.size() < 5 + 2 + 8)
            return false;
        ValueReader reply(created);
        reply.readU8();
        reply.readU32();
        reply.readU16(); // an object
        handle = reply.readU64();
        return true;
    }
    /// The frame of a call of the book.
    QByteArray aufruf(quint32 id, const QString& member, const Args& args) const
    {
        ValueWriter call;
        wire::writeHeader(call, wire::MessageType::Invoke, id);
        call.writeU64(handle);
        call.writeString(member);
        call.writeU8(quint8(platform::automation::InvokeKind::Method));
        call.writeArgs(args);
        return wire::frame(call.bytes());
    }
    /// The call id and value (an error's number) of the next answer; id 0 when none came.
    std::pair<quint32, qint64> antwort()
    {
        const QByteArray payload = nextAnswer(socket, decoder);
        if (payload.isEmpty())
            return {0, 0};
        ValueReader reader(payload);
        const auto typ = wire::MessageType(reader.readU8());
        const quint32 id = reader.readU32();
        return {id, typ == wire::MessageType::Failure ? reader.readError().number() : reader.readVariant().asLong()};
    }
};

TEST_P(Nebeneinander, AntwortenKommenInDerReihenfolgeDerAufrufe)
{
    // The raw client sees the answers come: the long read's first, though the short one behind
    // it is done long before.
    RohesBuch buch;
    ASSERT_TRUE(buch.öffnen(peer.socketPath()));
    buch.socket.write(buch.aufruf(10, QStringLiteral("LesenNach"), Args {Variant(200)})
        + buch.aufruf(11, QStringLiteral("LesenNach"), Args {Variant(0)})
        + buch.aufruf(12, QStringLiteral("LesenFehler"), Args {})
        + buch.aufruf(13, QStringLiteral("Schreiben"), Args {Variant(9)})
        + buch.aufruf(14, QStringLiteral("LesenNach"), Args {Variant(0)}));
    buch.socket.flush();
    std::vector<std::pair<quint32, qint64>> antworten;
    for (int i = 0; i < 5; ++i)
        antworten.push_back(buch.antwort());
    EXPECT_EQ(antworten, (std::vector<std::pair<quint32, qint64>> {{10, 7}, {11, 7}, {12, -4711}, {13, 0}, {14, 9}}));
}

TEST_P(Nebeneinander, VieleClientsZugleichSehenJederIhreReihenfolge)
{
    // Six clients send their reads and writes together, all at once; each writes its own book.
    constexpr int clients = 6;
    std::vector<std::unique_ptr<RohesBuch>> bücher;
    for (int c = 0; c < clients; ++c) {
        bücher.push_back(std::make_unique<RohesBuch>());
        ASSERT_TRUE(bücher.back()->öffnen(peer.socketPath()));
    }
    for (int c = 0; c < clients; ++c) {
        RohesBuch& buch = *bücher[size_t(c)];
        QByteArray frames;
        quint32 id = 10;
        for (int runde = 1; runde <= 3; ++runde) {
            frames += buch.aufruf(id++, QStringLiteral("LesenNach"), Args {Variant(20)});
            frames += buch.aufruf(id++, QStringLiteral("LesenNach"), Args {Variant(0)});
            frames += buch.aufruf(id++, QStringLiteral("Schreiben"), Args {Variant(100 * c + runde)});
        }
        frames += buch.aufruf(id, QStringLiteral("LesenNach"), Args {Variant(0)});
        buch.socket.write(frames);
        buch.socket.flush();
    }
    for (int c = 0; c < clients; ++c) {
        std::vector<std::pair<quint32, qint64>> antworten;
        for (int i = 0; i < 10; ++i)
            antworten.push_back(bücher[size_t(c)]->antwort());
        const qint64 w = 100 * c;
        EXPECT_EQ(antworten,
            (std::vector<std::pair<quint32, qint64>> {{10, 7},
                {11, 7},
                {12, 0},
                {13, w + 1},
                {14, w + 1},
                {15, 0},
                {16, w + 2},
                {17, w + 2},
                {18, 0},
                {19, w + 3}}))
            << "client " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Server, Nebeneinander, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "LeseNebeneinander" : "Einzeln";
});

} // namespace
