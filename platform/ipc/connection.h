// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/ipc/ipc_export.h"
#include "platform/ipc/peer_info.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform::ipc
{

class ConnectionPrivate;

/// Extra trust for a TLS connection: PEM files of certificates accepted beside the system's
/// certificate authorities, and the name the server certificate must carry (the host when
/// empty). The peer is always verified.
struct TlsOptions
{
    QStringList caCertificateFiles;
    QString peerName;
};

/// The text every lost or unreachable connection's error description begins with; the
/// programs' repeat rules compare it in upper case.
inline constexpr const char* kConnectionLostPrefix = "CORBA SYSTEM EXCEPTION:";
/// Error number of a peer lost while a request was on its way or being served: the peer may
/// have carried the request out (RPC_E_DISCONNECTED).
inline constexpr qint32 kConnectionLostNumber = qint32(0x80010108);
/// Error number of a peer that was lost or unreachable before the request went out: the peer
/// never saw it (RPC_E_SERVER_DIED_DNE, "the call did not execute").
inline constexpr qint32 kConnectionNotSentNumber = qint32(0x80010012);

TESSARO_IPC_EXPORT automation::AutomationError connectionLost(const QString& detail);
/// The same for a request that never went out (kConnectionNotSentNumber).
TESSARO_IPC_EXPORT automation::AutomationError connectionLostNotSent(const QString& detail);
/// True when the error's description begins with kConnectionLostPrefix (compared in upper case).
TESSARO_IPC_EXPORT bool isConnectionLost(const automation::AutomationError& error);
/// True for a lost connection whose request is known not to have reached the peer. The number
/// travels with the error, so a process that forwards calls passes the knowledge on.
TESSARO_IPC_EXPORT bool isConnectionLostNotSent(const automation::AutomationError& error);

/// How long a call to the server stand-in waits for its answer (well beyond the server's own
/// deadline for a request) before its connection counts as lost.
inline constexpr int kServerAnswerTimeoutMs = 120000;

/// One connection to a process that serves objects, seen from either side. Both sides may call
/// the other's objects; a caller blocks in a nested event loop until the answer or the loss of
/// the peer, and meanwhile serves the calls that arrive. Without an answer timeout a call waits
/// as long as the peer lives; with one, a peer that answers nothing within it (stopped, not
/// ended) is lost: the connection closes and its calls fail with connectionLost(), which the
/// callers' repeat rules take as a lost connection. Use it on the GUI thread only.
class TESSARO_IPC_EXPORT Connection : public std::enable_shared_from_this<Connection>
{
public:
    /// Connects to a local server socket; the server's uid must be ours. A failure raises
    /// connectionLost().
    static std::shared_ptr<Connection> connectLocal(const QString& socketPath);
    /// Connects over TCP with TLS and verifies the server certificate. A failure raises
    /// connectionLost().
    static std::shared_ptr<Connection> connectTls(const QString& host, quint16 port, const TlsOptions& options = {});

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Creates an object of a class the peer serves (error 429 when it serves no such class).
    automation::ObjectRef createObject(const QString& className);
    /// Binds the object a text reference names again (see referenceText()); refused when the
    /// reference is unknown or belongs to another user.
    automation::ObjectRef bindReference(const QString& text);

    /// The time a call waits for its answer before the connection is closed as lost; 0 (the
    /// default) waits as long as the peer lives.
    void setAnswerTimeout(int ms);
    int answerTimeout() const;

    bool isConnected() const;
    const PeerInfo& peer() const;
    /// Closes the connection; pending calls fail with connectionLost().
    void close();

    /// Internal: the connections are built by the library.
    explicit Connection(std::unique_ptr<ConnectionPrivate> d);
    ConnectionPrivate* d_func() const { return d.get(); }

private:
    std::unique_ptr<ConnectionPrivate> d;
};

/// How many requests this process sent, over all its connections, that a peer may have carried
/// out: every request sent, less those a forwarding peer answered with a not-sent loss
/// (isConnectionLostNotSent). When it has not moved across some calls, none of them reached a
/// process that acts on it. GUI thread only, like the calls.
TESSARO_IPC_EXPORT quint64 requestsMaybeExecuted();

/// True when the object is a proxy for an object of another process.
TESSARO_IPC_EXPORT bool isRemote(const automation::ObjectRef& object);
/// The connection a proxy calls through, or null for a local object.
TESSARO_IPC_EXPORT std::shared_ptr<Connection> connectionOf(const automation::ObjectRef& object);
/// The text reference of a remote object: a random, unguessable token that another process of
/// the same user binds again with Connection::bindReference() on a connection to the same
/// server. Error 424 for an object that is not remote.
TESSARO_IPC_EXPORT QString referenceText(const automation::ObjectRef& remote);
/// Keeps the remote object alive after every reference to it is released (NoDestroy), or ends
/// that; a kept object is released at the latest when its session group ends on the server.
TESSARO_IPC_EXPORT void keepRemote(const automation::ObjectRef& remote, bool keep);

} // namespace platform::ipc
