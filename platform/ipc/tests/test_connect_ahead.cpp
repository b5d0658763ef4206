// SPDX-License-Identifier: GPL-3.0-or-later
// Connections made on the start's thread and used by the main thread afterwards.
#include "peer_process.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/connect_ahead.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/remote_classes.h"
#include "testsupport/wait_until.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <semaphore>
#include <thread>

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

TEST_F(VerbindungVorab, SpaeteFragenLaufenAufDemStartfadenBisDerHauptthreadWartet)
{
    ASSERT_TRUE(peer.started());
    const Endpoint endpunkt = Endpoint::local(peer.socketPath());
    ObjectRef echo;
    QThread* faden = nullptr;
    connectAhead([&] {
        faden = QThread::currentThread();
        echo = sharedConnection(endpunkt)->createObject(QStringLiteral("Test.Echo"));
        serveStartThreadQuestions();
    });
    // Handed while the work still runs: it is asked once the work serves questions.
    std::binary_semaphore ersteGefragt(0);
    std::binary_semaphore zweiteDarf(0);
    QThread* fragefaden = nullptr;
    Variant antwort;
    ASSERT_TRUE(askOnStartThread([&] {
        fragefaden = QThread::currentThread();
        antwort = callMethod(echo, QStringLiteral("Zurueck"), {Variant(QStringLiteral("spät"))});
        ersteGefragt.release();
        zweiteDarf.acquire();
    }));
    ersteGefragt.acquire();
    EXPECT_TRUE(connectingAhead());
    // A question not begun when the main thread waits for the thread's end is dropped.
    std::atomic<bool> dritteGelaufen = false;
    ASSERT_TRUE(askOnStartThread([&] { dritteGelaufen = true; }));
    // The question under way ends well after the main thread has begun to wait.
    std::thread freigabe([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        zweiteDarf.release();
    });
    const std::shared_ptr<Connection> verbindung = sharedConnection(endpunkt);
    freigabe.join();
    EXPECT_FALSE(dritteGelaufen);
    EXPECT_FALSE(connectingAhead());
    EXPECT_EQ(fragefaden, faden);
    EXPECT_NE(fragefaden, QThread::currentThread());
    EXPECT_EQ(antwort.asString(), QStringLiteral("spät"));
    EXPECT_EQ(connectionOf(echo), verbindung);
    // Once the thread has ended nothing more is taken; the main thread calls as before.
    EXPECT_FALSE(askOnStartThread([] {}));
    EXPECT_EQ(callMethod(echo, QStringLiteral("Zurueck"), {Variant(3)}).asLong(), 3);
}

TEST_F(VerbindungVorab, NachDerLetztenFrageEndetDerStartfadenVonSelbst)
{
    ASSERT_TRUE(peer.started());
    const Endpoint endpunkt = Endpoint::local(peer.socketPath());
    ObjectRef echo;
    connectAhead([&] {
        echo = sharedConnection(endpunkt)->createObject(QStringLiteral("Test.Echo"));
        serveStartThreadQuestions();
    });
    Variant antwort;
    ASSERT_TRUE(askOnStartThread([&] { antwort = callMethod(echo, QStringLiteral("Zurueck"), {Variant(5)}); }));
    endStartThreadQuestions();
    EXPECT_FALSE(askOnStartThread([] {}));
    // Nobody waits for it: the thread asks what it was handed and ends.
    EXPECT_TRUE(testsupport::waitUntil([] { return !connectingAhead(); }));
    EXPECT_EQ(antwort.asLong(), 5);
    finishConnectingAhead();
    EXPECT_EQ(callMethod(echo, QStringLiteral("Zurueck"), {Variant(6)}).asLong(), 6);
}

TEST_F(VerbindungVorab, EineArbeitOhneFragendienstLaesstSpaeteFragenFallen)
{
    std::binary_semaphore weiter(0);
    connectAhead([&] { weiter.acquire(); });
    std::atomic<bool> gelaufen = false;
    EXPECT_TRUE(askOnStartThread([&] { gelaufen = true; }));
    weiter.release();
    finishConnectingAhead();
    EXPECT_FALSE(gelaufen);
    EXPECT_FALSE(askOnStartThread([] {}));
}

} // namespace
