// SPDX-License-Identifier: GPL-3.0-or-later
// The message module's repeated calls against the program tessaro-server over its socket: the
// server stops, and once the session is back as a new one (SessionFreigabe logs on anew, as the
// workstation does) the call is repeated on a new object and answers.
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/dialog/tests/server_am_socket.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "server_fixture.h"
#include "testsupport/wait_until.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

/// The workstation's session as the dialog sees it: its SessionFreigabe starts the stopped
/// server again and logs on anew, as the workstation's reconnect wait does once the server
/// answers.
class NeuAnmeldendeSitzung final : public platform::automation::Object
{
public:
    NeuAnmeldendeSitzung(std::function<ObjectRef()> anmelden, std::function<void()> serverStarten)
        : m_anmelden(std::move(anmelden))
        , m_serverStarten(std::move(serverStarten))
    {
        // The first logon happens during construction, so the server must already be running when
        // the session is created.
        neu();
    }
    QString typeName() const override { return QStringLiteral("LocalSession"); }
    void invoke(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override
    {
        // Both conditions must hold. Other members, and a SessionFreigabe while the connection
        // still stands, go straight to the current session without a restart.
        if (platform::automation::memberKey(member)
                == platform::automation::memberKey(QStringLiteral("SessionFreigabe"))
            && !platform::ipc::connectionOf(m_server)->isConnected()) {
            // The server has to run before the logon can succeed, and the count goes up after
            // both. It therefore counts completed reconnects and not the calls of SessionFreigabe.
            m_serverStarten();
            neu();
            ++freigaben;
        }
        // Read after a possible reconnect, so the SessionFreigabe that found the connection gone
        // is already answered by the new session.
        m_sitzung->invoke(member, kind, args);
    }
    int freigaben = 0;

private:
    void neu()
    {
        // The server object is kept beside the session because invoke looks up its connection to
        // tell whether the server is gone.
        m_server = m_anmelden();
        m_sitzung = std::make_shared<dialogtest::LocalSession>(m_server);
    }
    std::function<ObjectRef()> m_anmelden;
    std::function<void()> m_serverStarten;
    ObjectRef m_server;
    std::shared_ptr<dialogtest::LocalSession> m_sitzung;
};

class WiederholungÜberDenSocket : public ::testing::TestWithParam<servertest::Backend>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(m_server.starten(
            GetParam(), QStringLiteral("Versandstatistik"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        // A skip inside the called starten ends that function alone. Without this return the
        // set-up would go on without a server.
        if (IsSkipped())
            return;
        D::ZustandZurücksetzen();
        N::ZustandZurücksetzen();
        m_sitzung = std::make_shared<NeuAnmeldendeSitzung>(
            [this] { return m_server.anmelden(); }, [this] { m_server.serverStarten(); });
        // ServerObjektErzeugen is given a name and no session, so the dialog's session is put in
        // place first. The dialog and the fixture share it, which lets the tests read freigaben
        // while the dialog uses it.
        D::Sitzung = m_sitzung;
        m_objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        // The tests need some existing message and not a particular one, so the number is read
        // from the server and must be greater than 0.
        m_nummer = platform::automation::toLong(
            N::FeldLesenWiederholt(m_objekt, QStringLiteral("Nummer"), QStringLiteral("WHERE Nummer > 0")));
        ASSERT_GT(m_nummer, 0);
    }
    void TearDown() override
    {
        // The object, the session and the module states are let go while the server is still
        // there; the server is ended last.
        m_objekt.reset();
        m_sitzung.reset();
        N::ZustandZurücksetzen();
        D::ZustandZurücksetzen();
        m_server.beenden();
    }
    /// The server stops as a stopped service does; the object's connection has seen it go.
    void anhalten()
    {
        // The connection is fetched before the process is stopped, so that the wait below watches
        // the one the object had while the server was running.
        const auto verbindung = platform::ipc::connectionOf(m_objekt);
        m_server.prozess().terminate();
        ASSERT_TRUE(m_server.prozess().waitForFinished(10000));
        // The end of the process does not yet mean that this side has noticed the loss. The
        // repeated calls are meant to start from a connection known to be gone, so the wait ends
        // when there is none or it reports itself disconnected.
        EXPECT_TRUE(testsupport::waitUntil([&] { return !verbindung || !verbindung->isConnected(); }));
    }
    QString bedingung() const { return QStringLiteral("WHERE Nummer = ") + QString::number(m_nummer); }

    dialogtest::ServerAmSocket m_server;
    std::shared_ptr<NeuAnmeldendeSitzung> m_sitzung;
    ObjectRef m_objekt;
    qint32 m_nummer = 0;
};

TEST_P(WiederholungÜberDenSocket, FeldLesenAntwortetNachDerWiederverbindung)
{
    const Variant vorher = N::FeldLesenWiederholt(m_objekt, QStringLiteral("NachrichtStatus"), bedingung());
    ASSERT_NO_FATAL_FAILURE(anhalten());
    const Variant nachher = N::FeldLesenWiederholt(m_objekt, QStringLiteral("NachrichtStatus"), bedingung());
    // One stop must lead to exactly one reconnect: 0 would mean that the call never went through
    // the new logon, 2 that it was repeated more often than needed.
    EXPECT_EQ(m_sitzung->freigaben, 1);
    EXPECT_EQ(platform::automation::toText(nachher), platform::automation::toText(vorher));
}

TEST_P(WiederholungÜberDenSocket, VorprüfungAntwortetNachDerWiederverbindung)
{
    ASSERT_NO_FATAL_FAILURE(anhalten());
    platform::automation::SafeArray kopf(0, 18);
    // Only elements 1 and 3 of the header are filled, the message number and an empty text. The
    // test asks whether an answer arrives as an array, not what the check finds.
    kopf.set(1, Variant(m_nummer));
    kopf.set(3, Variant(QString()));
    Variant kopfArgumente(kopf), segmente(platform::automation::SafeArray(0, 0)), fehlerListe, flag(true);
    const Variant ergebnis = N::VorprüfungWiederholt(m_objekt, kopfArgumente, segmente, fehlerListe, flag);
    EXPECT_EQ(m_sitzung->freigaben, 1);
    EXPECT_TRUE(ergebnis.isArray());
}

// Each test above runs once for SQLite and once for PostgreSQL, with the backend's name as part of
// the test name.
INSTANTIATE_TEST_SUITE_P(Backends,
    WiederholungÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
