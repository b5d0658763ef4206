// SPDX-License-Identifier: GPL-3.0-or-later
// Internals of connections and proxies, shared by connection.cpp and object_server.cpp.
#pragma once

#include "platform/automation/serialization.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/frame.h"
#include "platform/ipc/object_server.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QQueue>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;
class QTimer;

namespace platform::os
{
class StreamSocket;
}

namespace platform::ipc
{

Q_DECLARE_LOGGING_CATEGORY(lcIpc)

/// The classes a server publishes by name and by prefix.
struct ClassTable
{
    QHash<QString, std::function<automation::ObjectRef()>> classes;
    std::vector<std::pair<QString, std::function<automation::ObjectRef(const QString&)>>> prefixes;

    /// The new object, or error 429.
    automation::ObjectRef create(const QString& className) const;
};

/// What the connections of one server share: its limits, the bytes of requests they hold
/// together, and the question whether a session group has logged in.
struct ServerContext
{
    ServerLimits limits;
    std::atomic<qint64> held {0};
    std::function<bool(const QString& group)> loginCheck;
};

class RemoteObject;

class ConnectionPrivate : public QObject
{
    Q_OBJECT
public:
    ConnectionPrivate(os::StreamSocket* socket, PeerInfo peer, std::shared_ptr<const ClassTable> classes);
    ~ConnectionPrivate() override;
    Q_DISABLE_COPY_MOVE(ConnectionPrivate)

    /// Sends our greeting and starts reading; q must be set.
    void start();

    /// Sends a request and waits for its answer, serving incoming calls meanwhile. Answers the
    /// reply body (after the header); raises the peer's error or connectionLost().
    QByteArray call(wire::MessageType type,
        const QString& exportGroup,
        const std::function<void(automation::ValueWriter&)>& writeBody);

    /// Where the answer of a request goes.
    struct Pending
    {
        bool done = false;
        bool failed = false;
        QByteArray body;
        QEventLoop* loop = nullptr;
    };
    /// The two halves of call(): sends a request whose answer goes to `pending` (which must live
    /// until awaitReply of the id answered returns), and waits for it. Several requests may be
    /// sent before their answers are waited for; each one sent must be waited for.
    quint32 sendRequest(wire::MessageType type,
        const QString& exportGroup,
        const std::function<void(automation::ValueWriter&)>& writeBody,
        Pending& pending);
    QByteArray awaitReply(quint32 callId, Pending& pending);
    /// A proxy's references are gone: tell the peer.
    void releaseRemote(quint64 id, quint32 count);
    automation::ObjectRef importProxy(quint64 id);
    void close(const QString& reason);

    std::weak_ptr<Connection> q;
    const quint64 id;
    PeerInfo peer;
    /// Written on the connection's thread, read also by the server's count of its peers.
    std::atomic<bool> connected = true;
    /// An object on the thread this connection runs on, for what is posted to it: one of the
    /// server's I/O threads, or null for the GUI thread (and once the I/O threads are gone, for
    /// a connection a proxy kept past the server's end).
    QPointer<QObject> home;
    QObject* homeContext() const;
    std::function<void()> onClosed;
    /// The peer has logged in, or needs no login: the limits before a login are off.
    bool loggedIn = true;
    /// The peer has not logged in yet on a server that asks for a login: its frames may be no
    /// longer than a login needs, whatever its transport.
    bool frameLimited = false;
    /// How long a call waits for its answer before the connection counts as lost; 0: no limit.
    int answerTimeoutMs = 0;

    /// Makes this a connection of a server, held to its limits; before start().
    void joinServer(std::shared_ptr<ServerContext> context);
    /// Where served method calls run (see ObjectServer::setExecutor); empty: right here.
    std::function<void(std::function<void()>)> executor;
    /// The method calls that may run beside this connection's other such calls (see
    /// ObjectServer::setSideBySide); empty: every call runs alone.
    std::function<bool(const automation::ObjectRef&, const QString&, automation::InvokeKind)> sideBySide;

    /// A method call handed to the executor, and what it gives back.
    struct AsyncCall
    {
        automation::ObjectRef target;
        wire::Request request; ///< its arguments are the call's
        PeerInfo peer;
        std::optional<automation::AutomationError> error;
        int delayMs = 0;
        /// The answer, encoded by the worker when the call's values hold no object.
        std::optional<QByteArray> reply;
        qint64 frameBytes = 0; ///< the request's frame
        /// The large by-reference texts as they came, to leave out of the answer those the
        /// call did not change (see writeInvokeReply).
        automation::Args sent;
        /// Ran beside the connection's other reads (sideBySide), not alone.
        bool read = false;
        /// The encoded answer once the call is done; it waits for the answers of the calls
        /// before it.
        std::optional<QByteArray> answer;
    };

private:
    /// After a large request or answer of a serving connection: the memory its values and
    /// buffers took goes back to the system a moment later (see givesBackMemory).
    void afterLargeRequest(qint64 frameBytes, qint64 replyBytes);
    /// Reads the frames that came. With serveHere, the first request of an empty queue is
    /// served right after them instead of from the event loop (see onSocketReadyRead).
    void onReadyRead(bool serveHere = false);
    /// The socket's signal from the event loop.
    void onSocketReadyRead();
    /// Waits up to ms for data on the socket and reads it; false when none came.
    bool waitForData(int ms);
    void onDisconnected();
    void processOne();
    void dispatch(const wire::Request& request);
    /// Hands a method call to the executor; the answer is sent by finishAsync.
    void dispatchAsync(const wire::Request& request, automation::ObjectRef target);
    /// Whether the next request of the queue may be taken now: nothing waits, and the calls
    /// running (if any) are reads beside which more may start.
    bool mayServeMore() const;
    /// Whether a request may be served now, with the calls on the executor still open: only a
    /// method call sideBySide names, and only beside calls of that kind.
    bool mayRunNow(const wire::Request& request, const automation::ObjectRef& target) const;
    void finishAsync(const std::shared_ptr<AsyncCall>& call);
    /// Sends the answers that are done, up to the first call still running; then serves the
    /// request waiting for them.
    void sendFinishedAnswers();
    static void encodeOnWorker(AsyncCall& call);
    /// The answer of a call: its result and by-reference values. A large by-reference text the
    /// call left as it came in `sent` (the same text, not a copy) is left out: the caller keeps
    /// its own, which is the same.
    static void writeInvokeReply(
        automation::ValueWriter& writer, automation::Args& args, const automation::Args* sent = nullptr);
    /// The by-reference texts of at least kUnchangedFrom characters of a call's arguments, at
    /// their places (the other values empty).
    static automation::Args largeByRefTexts(const automation::Args& args);
    static QByteArray failurePayload(quint32 callId, const automation::AutomationError& error);
    void sendPayload(const QByteArray& payload);
    void sendFailure(quint32 callId, const automation::AutomationError& error);
    void fail(const QString& reason);

    // The server's limits (connection_limits.cpp).
    /// Checks the next frame against the limits once its length is known; false to stop
    /// reading for now (more must come first, or the connection was closed).
    bool admitFrame();
    bool refuseFrame();
    void releaseHeld(qint64 bytes);
    /// Answers a request with error 7 (not enough memory), or closes the connection when not
    /// even that can be done.
    void answerOutOfMemory(const QByteArray& payload);
    /// Answers a request refused before it was decoded (its values too large) with the error;
    /// a request without an answer ends the connection.
    void answerRefused(const QByteArray& payload, const automation::AutomationError& error);
    /// After a call on target: the peer counts as logged in once target's group has.
    void noteLogin(const automation::ObjectRef& target);
    void noteTraffic();
    void keep(quint64 target, bool flag, const automation::ObjectRef& object);

    os::StreamSocket* m_socket;
    std::shared_ptr<const ClassTable> m_classes;
    wire::FrameDecoder m_decoder;
    bool m_helloSeen = false;
    bool m_reading = false;
    /// The socket signals also in an event loop run inside its signal's handler.
    bool m_servesOnRead = false;
    /// Waits of this connection on its socket (waitForData) under way.
    int m_waits = 0;
    /// The calls on the executor, in the order of their requests: their answers go out in it.
    std::deque<std::shared_ptr<AsyncCall>> m_running;
    /// A request that waits until the calls running are answered (it may not run beside them).
    struct Waiting
    {
        wire::Request request;
        qint64 frameBytes = 0;
    };
    std::optional<Waiting> m_waiting;
    qint64 m_frameBytes = 0; ///< the frame of the request being dispatched
    quint32 m_nextCallId = 1;
    QHash<quint32, Pending*> m_pending;
    QQueue<QByteArray> m_incoming;
    QHash<quint64, std::weak_ptr<RemoteObject>> m_imports;
    QString m_lostReason;
    std::shared_ptr<ServerContext> m_server; ///< null on the calling side
    qint64 m_held = 0; ///< bytes of this connection counted in m_server->held
    bool m_headAdmitted = false; ///< the next frame's bytes are counted already
    QTimer* m_loginTimer = nullptr;
};

/// Turns objects into handles of one connection and back.
class Codec final : public automation::HandleCodec
{
public:
    Codec(ConnectionPrivate* connection, QString exportGroup)
        : m_connection(connection)
        , m_group(std::move(exportGroup))
    { }
    quint64 encodeObject(const automation::ObjectRef& object) override;
    automation::ObjectRef decodeObject(quint64 handle) override;

private:
    ConnectionPrivate* m_connection;
    QString m_group;
};

/// The stand-in of an object of another process; every call goes over the connection.
class RemoteObject final : public automation::Object
{
public:
    RemoteObject(std::shared_ptr<Connection> connection, quint64 id)
        : m_connection(std::move(connection))
        , m_id(id)
    { }
    ~RemoteObject() override;

    QString typeName() const override;
    void invoke(const QString& member, automation::InvokeKind kind, automation::Args& args) override;
    /// The request body of a call and the reading of its answer into the arguments.
    void writeInvoke(automation::ValueWriter& w,
        const QString& member,
        automation::InvokeKind kind,
        const automation::Args& args) const;
    void readInvokeReply(const QByteArray& body, automation::Args& args) const;

    void addReference() { ++m_references; }
    quint64 remoteId() const { return m_id; }
    const std::shared_ptr<Connection>& connection() const { return m_connection; }
    ConnectionPrivate* d() const { return m_connection->d_func(); }

private:
    std::shared_ptr<Connection> m_connection;
    quint64 m_id;
    quint32 m_references = 1;
    mutable QString m_typeName;
};

/// Marks the calling thread as the one that makes a program's connections at its start (see
/// connect_ahead.h): it may call through them without an application or event loop, until it
/// hands them to the main thread.
void setStartThread(bool start);
bool isStartThread();

/// Marks the peer of the call being served for currentPeer().
class PeerScope
{
public:
    explicit PeerScope(const PeerInfo* peer);
    ~PeerScope();
    Q_DISABLE_COPY_MOVE(PeerScope)
};

} // namespace platform::ipc
