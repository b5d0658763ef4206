// SPDX-License-Identifier: GPL-3.0-or-later
// Connections made on the start's thread and used by the main thread afterwards.
#include "peer_process.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/connect_ahead.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/remote_classes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

using namespace platform::automation;
using namespace platform::ipc;

namespace
{

class VerbindungVorab : public ::testing::Test
{
protected:
    void TearDown() override
    {
        finishConnectingAhead();
        answersahead::end();
        dropSharedConnection(Endpoint::local(peer.socketPath()));
    }
    PeerProcess peer;
};

TEST_F(VerbindungVorab, DerHauptthreadRuftNachDerUebergabeWeiter)
{
    ASSERT_TRUE(peer.started());
    const Endpoint endpunkt = Endpoint::local(peer.socketPath());
    ObjectRef echo;
    Variant vorab;
    QThread* faden = nullptr;
    connectAhead([&] {
        faden = QThread::currentThread();
        echo = sharedConnection(endpunkt)->createObject(QStringLiteral("Test.Echo"));
        // Longer than the short wait on the socket alone.
        callMethod(echo, QStringLiteral("Schlafe"), {Variant(30)});
        vorab = callMethod(echo, QStringLiteral("Zurueck"), {Variant(QStringLiteral("vorab"))});
    });
    // The main thread's first look at the shared connection waits for the start's thread.
    const std::shared_ptr<Connection> verbindung = sharedConnection(endpunkt);
    EXPECT_FALSE(connectingAhead());
    EXPECT_NE(faden, QThread::currentThread());
    EXPECT_EQ(vorab.asString(), QStringLiteral("vorab"));
    ASSERT_TRUE(echo);
    EXPECT_EQ(connectionOf(echo), verbindung);
    // Answers that take longer than the short wait come through the main thread's event loop.
    callMethod(echo, QStringLiteral("Schlafe"), {Variant(30)});
    EXPECT_EQ(callMethod(echo, QStringLiteral("Zurueck"), {Variant(7)}).asLong(), 7);
}

TEST_F(VerbindungVorab, EinUnerreichbarerServerBleibtDerArbeitUndKeinFadenLaeuftWeiter)
{
    std::optional<AutomationError> fehler;
    connectAhead([&] {
        try {
            sharedConnection(Endpoint::local(peer.socketPath() + QStringLiteral(".fehlt")));
        } catch (const AutomationError& e) {
            fehler = e;
        }
    });
    finishConnectingAhead();
    EXPECT_FALSE(connectingAhead());
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(isConnectionLost(*fehler)) << fehler->description().toStdString();
    // The main thread meets the same error on its own.
    EXPECT_THROW(sharedConnection(Endpoint::local(peer.socketPath() + QStringLiteral(".fehlt"))), AutomationError);
}

TEST_F(VerbindungVorab, VorabGefragteAntwortenGleichenDenSpaeten)
{
    ASSERT_TRUE(peer.started());
    const Endpoint endpunkt = Endpoint::local(peer.socketPath());
    ObjectRef echo;
    answersahead::begin({});
    connectAhead([&] {
        echo = sharedConnection(endpunkt)->createObject(QStringLiteral("Test.Echo"));
        answersahead::ask(echo, QStringLiteral("Zurueck"), {Variant(QStringLiteral("a"))});
        answersahead::ask(echo,
            QStringLiteral("Fehler"),
            {Variant(-4711), Variant(QStringLiteral("kaputt")), Variant(QStringLiteral("Test"))});
    });
    finishConnectingAhead();
    ASSERT_EQ(answersahead::kept(), 2);
    Variant früh;
    std::optional<AutomationError> frühFehler;
    früh = callMethod(echo, QStringLiteral("Zurueck"), {Variant(QStringLiteral("a"))});
    try {
        callMethod(echo,
            QStringLiteral("Fehler"),
            {Variant(-4711), Variant(QStringLiteral("kaputt")), Variant(QStringLiteral("Test"))});
    } catch (const AutomationError& e) {
        frühFehler = e;
    }
    EXPECT_EQ(answersahead::kept(), 0);
    answersahead::end();
    // Asked late, the server gives the same.
    EXPECT_TRUE(callMethod(echo, QStringLiteral("Zurueck"), {Variant(QStringLiteral("a"))}).identical(früh));
    try {
        callMethod(echo,
            QStringLiteral("Fehler"),
            {Variant(-4711), Variant(QStringLiteral("kaputt")), Variant(QStringLiteral("Test"))});
        ADD_FAILURE() << "kein Fehler";
    } catch (const AutomationError& e) {
        ASSERT_TRUE(frühFehler);
        EXPECT_EQ(e.number(), frühFehler->number());
        EXPECT_EQ(e.description(), frühFehler->description());
        EXPECT_EQ(e.source(), frühFehler->source());
    }
}

} // namespace

namespace
{

/// The wait's work is left before the start's thread ends or after; whether it ran in the wait,
/// while the thread still ran.
struct WartenFall
{
    const char* name;
    bool fadenLäuftNoch;
    bool läuft;
};

TEST(StartWarten, ArbeitLaeuftEinmalImWartenAufDenNochLaufendenFaden)
{
    const WartenFall fälle[] = {
        {"Der Faden läuft noch: die Arbeit läuft im Warten", true, true},
        {"Der Faden ist schon zu Ende: die Arbeit fällt weg", false, false},
    };
    for (const WartenFall& f : fälle) {
        std::atomic<bool> gelaufen = false;
        std::atomic<bool> fadenSahSie = false;
        std::atomic<bool> fadenFertig = false;
        connectAhead([&] {
            // Runs on until the wait's work has run (or, for the thread that ends first, at once).
            QElapsedTimer uhr;
            uhr.start();
            while (f.fadenLäuftNoch && !gelaufen && uhr.elapsed() < 5000)
                QThread::msleep(1);
            fadenSahSie = gelaufen.load();
            fadenFertig = true;
        });
        while (!f.fadenLäuftNoch && !fadenFertig)
            QThread::msleep(1);
        if (!f.fadenLäuftNoch)
            while (connectingAhead())
                QThread::msleep(1);
        int läufe = 0;
        QThread* arbeitsFaden = nullptr;
        StartWartenNutzen([&] {
            ++läufe;
            arbeitsFaden = QThread::currentThread();
            gelaufen = true;
        });
        finishConnectingAhead();
        // A second wait finds nothing left to do.
        finishConnectingAhead();
        EXPECT_FALSE(connectingAhead()) << f.name;
        EXPECT_EQ(läufe, f.läuft ? 1 : 0) << f.name;
        EXPECT_EQ(fadenSahSie.load(), f.läuft) << f.name;
        if (f.läuft) {
            EXPECT_EQ(arbeitsFaden, QThread::currentThread()) << f.name;
        }
    }
}

TEST(StartWarten, ArbeitEinesAnderenFadensLaeuftNichtImWartenDesHauptthreads)
{
    std::atomic<bool> weiter = false;
    connectAhead([&] {
        QElapsedTimer uhr;
        uhr.start();
        while (!weiter && uhr.elapsed() < 200)
            QThread::msleep(1);
    });
    int läufe = 0;
    std::unique_ptr<QThread> anderer(QThread::create([&] { StartWartenNutzen([&] { ++läufe; }); }));
    anderer->start();
    anderer->wait();
    finishConnectingAhead();
    EXPECT_EQ(läufe, 0);
    // Left empty, the work is dropped: nothing runs in the next wait.
    StartWartenNutzen([&] { ++läufe; });
    StartWartenNutzen({});
    connectAhead([&] { QThread::msleep(50); });
    finishConnectingAhead();
    EXPECT_EQ(läufe, 0);
}

} // namespace
