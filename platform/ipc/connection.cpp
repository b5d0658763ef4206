// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/connection.h"

#include "platform/automation/answers_ahead.h"
#include "platform/ipc/calls_together.h"
#include "platform/ipc/connection_p.h"
#include "platform/ipc/export_table.h"
#include "platform/ipc/object_server.h"
#include "platform/ipc/tls_module.h"
#include "platform/os/unix_socket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#include <poll.h>
#endif
#include <sys/socket.h>
#include <unistd.h>

namespace platform::ipc
{

Q_LOGGING_CATEGORY(lcIpc, "tessaro.ipc")
/// Every call this process makes to another, by member or class name; off unless switched on
/// (QT_LOGGING_RULES="tessaro.ipc.calls.debug=true"), to count the round trips of a run.
Q_LOGGING_CATEGORY(lcIpcCalls, "tessaro.ipc.calls", QtInfoMsg)

using automation::Args;
using automation::AutomationError;
using automation::InvokeKind;
using automation::ObjectRef;
using automation::ValueReader;
using automation::ValueWriter;
using automation::Variant;
using wire::MessageType;

namespace
{

const QString kSource = QStringLiteral("Tessaro IPC");
std::atomic<quint64> g_nextConnectionId {1};
/// See requestsMaybeExecuted(); atomic because served calls of worker threads may call out too.
std::atomic<quint64> g_maybeExecuted {0};
thread_local std::vector<const PeerInfo*> t_peers;
/// The reply delay of the call being served through an executor on this thread.
thread_local int* t_replyDelay = nullptr;

constexpr int kConnectTimeoutMs = 30000;
/// How long a caller waits for an answer on the socket alone before it serves the event loop.
constexpr qint64 kQuickWaitMs = 2;
/// The same for an answer that comes behind the answers of calls sent before it and still
/// open (the rest of calls sent together): the peer answers in order, so the wait is theirs too.
constexpr qint64 kQueuedWaitMs = 50;

/// Set on the thread that makes a program's connections at its start, which owns them until it
/// hands them to the main thread.
thread_local bool t_startThread = false;

/// The steps of work left for the main thread's waits behind open calls (WartenNutzen,
/// WartenNutzenSchrittweise): each step answers whether another is left.
std::function<bool()> g_wartenNutzen;

/// Runs steps of the work left while `nochNichtsDa` holds (no answer has come yet); a step
/// that leaves none, or work set or dropped by a step, ends it.
void wartenNutzenAusführen(const std::function<bool()>& nochNichtsDa)
{
    while (g_wartenNutzen && nochNichtsDa()) {
        std::function<bool()> schritt = std::exchange(g_wartenNutzen, nullptr);
        if (schritt() && !g_wartenNutzen)
            g_wartenNutzen = std::move(schritt);
    }
}

/// True when the socket has something to read that its buffer does not hold yet.
bool systemHatDaten(const os::StreamSocket& socket)
{
    const qintptr fd = socket.socketDescriptor();
    if (fd < 0)
        return false;
    pollfd eintrag {int(fd), POLLIN, 0};
    return ::poll(&eintrag, 1, 0) > 0;
}

void requireGuiThread()
{
    if (t_startThread)
        return;
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        throw AutomationError(automation::RuntimeError::Failure,
            QStringLiteral("Objekte anderer Prozesse werden nur im Hauptthread aufgerufen."),
            kSource);
}

/// The size of a payload in whole MiB, rounded up, for the messages below.
QString mebibytes(qsizetype bytes)
{
    return QString::number((qint64(bytes) + (1 << 20) - 1) >> 20);
}

/// A request the peer would refuse by its length, and close the connection for: refused before
/// anything is sent, so that the connection, its session and its objects stay.
AutomationError requestTooLarge(qsizetype bytes)
{
    return AutomationError(automation::RuntimeError::Failure,
        QStringLiteral("Die Datei ist zu groß für eine Anfrage (%1 MiB, höchstens %2 MiB): Bitte teilen Sie sie auf.")
            .arg(mebibytes(bytes), mebibytes(wire::kMaxFrameSize)),
        kSource);
}

/// An answer over the length limit, which the caller's side would take for a broken stream.
AutomationError replyTooLarge(qsizetype bytes)
{
    return AutomationError(automation::RuntimeError::Failure,
        QStringLiteral("Die Antwort ist zu groß für die Übertragung (%1 MiB, höchstens %2 MiB).")
            .arg(mebibytes(bytes), mebibytes(wire::kMaxFrameSize)),
        kSource);
}

/// The reader of a reply body; the header was taken off already.
ValueReader replyReader(const QByteArray& body, Codec* codec)
{
    return ValueReader(body, codec);
}

/// Keeps a connection alive to the end of a handler. When the handler held the last reference
/// (the peer released what kept it), the connection goes from the event loop instead, since the
/// socket whose signal is being delivered belongs to it.
class KeepAlive
{
public:
    explicit KeepAlive(std::shared_ptr<Connection> connection)
        : m_connection(std::move(connection))
    { }
    ~KeepAlive()
    {
        if (m_connection && m_connection.use_count() == 1) {
            QObject* home = m_connection->d_func()->homeContext();
            if (home)
                QMetaObject::invokeMethod(
                    home, [c = std::move(m_connection)] {}, Qt::QueuedConnection);
        }
    }
    Q_DISABLE_COPY_MOVE(KeepAlive)

private:
    std::shared_ptr<Connection> m_connection;
};

} // namespace

QString PeerInfo::identity() const
{
    return transport == Transport::Local ? QStringLiteral("uid:%1").arg(uid) : QStringLiteral("tls");
}

const PeerInfo* currentPeer()
{
    return t_peers.empty() ? nullptr : t_peers.back();
}

PeerScope::PeerScope(const PeerInfo* peer)
{
    t_peers.push_back(peer);
}

PeerScope::~PeerScope()
{
    t_peers.pop_back();
}

bool delayCurrentReply(int ms)
{
    if (!t_replyDelay)
        return false;
    *t_replyDelay = std::max(*t_replyDelay, ms);
    return true;
}

AutomationError connectionLost(const QString& detail)
{
    return AutomationError(kConnectionLostNumber, QString::fromLatin1(kConnectionLostPrefix) + u' ' + detail, kSource);
}

AutomationError connectionLostNotSent(const QString& detail)
{
    return AutomationError(
        kConnectionNotSentNumber, QString::fromLatin1(kConnectionLostPrefix) + u' ' + detail, kSource);
}

bool isConnectionLost(const AutomationError& error)
{
    return error.description().toUpper().startsWith(QLatin1StringView(kConnectionLostPrefix));
}

bool isConnectionLostNotSent(const AutomationError& error)
{
    return error.number() == kConnectionNotSentNumber && isConnectionLost(error);
}

ObjectRef ClassTable::create(const QString& className) const
{
    const QString key = automation::memberKey(className);
    if (const auto it = classes.constFind(key); it != classes.constEnd())
        return (*it)();
    for (const auto& [prefix, resolver] : prefixes) {
        if (key.startsWith(prefix)) {
            if (ObjectRef object = resolver(className))
                return object;
        }
    }
    throw AutomationError::runtime(automation::RuntimeError::CannotCreateObject, className);
}

// ---------------------------------------------------------------------------------------------
quint64 Codec::encodeObject(const ObjectRef& object)
{
    if (auto* remote = dynamic_cast<RemoteObject*>(object.get()); remote && remote->d() == m_connection)
        return remote->remoteId() | wire::kReceiverOwned;
    return ExportTable::instance().exportTo(m_connection->id, object, m_group);
}

ObjectRef Codec::decodeObject(quint64 handle)
{
    if (handle & wire::kReceiverOwned) {
        ObjectRef object = ExportTable::instance().lookup(m_connection->id, handle & ~wire::kReceiverOwned);
        if (!object)
            throw AutomationError::malformed(QStringLiteral("Verweis auf ein nicht übergebenes Objekt"));
        return object;
    }
    return m_connection->importProxy(handle);
}

// ---------------------------------------------------------------------------------------------
RemoteObject::~RemoteObject()
{
    ConnectionPrivate* connection = d();
    if (connection->thread() == QThread::currentThread()) {
        connection->releaseRemote(m_id, m_references);
        return;
    }
    // A proxy dropped on a worker thread (by a served call) tells the peer through the connection's
    // own thread, which owns its socket.
    QMetaObject::invokeMethod(
        connection,
        [c = m_connection, id = m_id, count = m_references] { c->d_func()->releaseRemote(id, count); },
        Qt::QueuedConnection);
}

QString RemoteObject::typeName() const
{
    if (m_typeName.isEmpty()) {
        qCDebug(lcIpcCalls).noquote() << "typename";
        const QByteArray body = d()->call(MessageType::TypeName, {}, [this](ValueWriter& w) { w.writeU64(m_id); });
        ValueReader reader(body);
        m_typeName = reader.readString();
    }
    return m_typeName;
}

void RemoteObject::invoke(const QString& member, InvokeKind kind, Args& args)
{
    // Logged once answered (also by an error), with the time from the request to its answer.
    QElapsedTimer dauer;
    const bool protokollieren = lcIpcCalls().isDebugEnabled();
    if (protokollieren)
        dauer.start();
    const auto protokoll = qScopeGuard([&] {
        if (protokollieren)
            qCDebug(lcIpcCalls).noquote() << "call" << member << dauer.nsecsElapsed() / 1000 << "µs";
    });
    readInvokeReply(
        d()->call(MessageType::Invoke, {}, [&](ValueWriter& w) { writeInvoke(w, member, kind, args); }), args);
}

void RemoteObject::writeInvoke(ValueWriter& w, const QString& member, InvokeKind kind, const Args& args) const
{
    w.writeU64(m_id);
    w.writeString(member);
    w.writeU8(quint8(kind));
    w.writeArgs(args);
}

void RemoteObject::readInvokeReply(const QByteArray& body, Args& args) const
{
    Codec codec(d(), {});
    ValueReader reader = replyReader(body, &codec);
    args.result = reader.readVariant();
    const quint32 count = reader.readU32();
    for (quint32 i = 0; i < count; ++i) {
        const quint32 index = reader.readU32();
        Variant value = reader.readVariant();
        if (index >= args.positional.size())
            throw AutomationError::malformed(QStringLiteral("Rückgabe für ein unbekanntes Argument"));
        args.positional[index] = std::move(value);
    }
    const quint32 namedCount = reader.readU32();
    for (quint32 i = 0; i < namedCount; ++i) {
        const quint32 index = reader.readU32();
        Variant value = reader.readVariant();
        if (index >= args.named.size())
            throw AutomationError::malformed(QStringLiteral("Rückgabe für ein unbekanntes Argument"));
        args.named[index].value = std::move(value);
    }
}

// ---------------------------------------------------------------------------------------------
ConnectionPrivate::ConnectionPrivate(
    os::StreamSocket* socket, PeerInfo peerInfo, std::shared_ptr<const ClassTable> classes)
    : id(g_nextConnectionId++)
    , peer(std::move(peerInfo))
    , m_socket(socket)
    , m_classes(std::move(classes))
{
    m_socket->setParent(this);
    peer.connection = id;
    // A peer that dies while we write must be a lost connection, not the end of this process.
    static const bool sigpipeIgnored = [] { return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    Q_UNUSED(sigpipeIgnored);
}

ConnectionPrivate::~ConnectionPrivate()
{
    if (connected) {
        connected = false;
        m_socket->disconnect(this);
        m_socket->abort();
        ExportTable::instance().releaseConnection(id);
    }
    releaseHeld(m_held);
}

QObject* ConnectionPrivate::homeContext() const
{
    if (QObject* own = home.data())
        return own;
    return QCoreApplication::instance();
}

void ConnectionPrivate::start()
{
    if (peer.transport == PeerInfo::Transport::Local) {
        // A large answer (a list of thousands of rows) fits the socket at once: with the default
        // buffer of 200 KiB it went over in pieces, each a wake-up of both sides. The system caps
        // the size at its own limit.
        const int puffer = 4 * 1024 * 1024;
        setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &puffer, sizeof puffer);
    }
    connect(m_socket, &os::StreamSocket::disconnected, this, &ConnectionPrivate::onDisconnected);
    connect(m_socket, &os::StreamSocket::errorOccurred, this, [this] {
        if (m_lostReason.isEmpty())
            m_lostReason = m_socket->errorString();
        onDisconnected();
    });
    m_servesOnRead = m_socket->readyReadInNestedLoops();
    connect(m_socket, &QIODevice::readyRead, this, &ConnectionPrivate::onSocketReadyRead);
    ValueWriter hello;
    wire::writeHeader(hello, MessageType::Hello, 0);
    hello.writeU32(wire::kMagic);
    hello.writeU16(wire::kVersion);
    sendPayload(hello.bytes());
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(
            this, [this] { onReadyRead(); }, Qt::QueuedConnection);
}

void ConnectionPrivate::sendPayload(const QByteArray& payload)
{
    if (!connected)
        return;
    const quint32 le = qToLittleEndian(quint32(payload.size()));
    if (payload.size() >= 64 * 1024) {
        // A large payload goes to the socket's buffer as it is, without a copy behind its length.
        m_socket->write(reinterpret_cast<const char*>(&le), 4);
        m_socket->write(payload);
    } else {
        // Length and payload in one piece, so that the socket sends them with one system call.
        QByteArray frame;
        frame.reserve(4 + payload.size());
        frame.append(reinterpret_cast<const char*>(&le), 4);
        frame.append(payload);
        m_socket->write(frame);
    }
    m_socket->flush();
}

quint32 ConnectionPrivate::sendRequest(
    MessageType type, const QString& exportGroup, const std::function<void(ValueWriter&)>& writeBody, Pending& pending)
{
    requireGuiThread();
    const KeepAlive self(q.lock()); // the connection outlives this call
    if (!connected)
        throw connectionLostNotSent(
            QStringLiteral("Verbindung zu %1 verloren, Anfrage nicht gesendet (%2)").arg(peer.address, m_lostReason));
    quint32 callId = m_nextCallId++;
    if (callId == 0)
        callId = m_nextCallId++;
    Codec codec(this, exportGroup);
    ValueWriter writer(&codec);
    wire::writeHeader(writer, type, callId);
    writeBody(writer);
    // A request over the limit is refused before it is sent; the caller keeps its connection,
    // session and objects.
    if (writer.bytes().size() > qsizetype(wire::kMaxFrameSize))
        throw requestTooLarge(writer.bytes().size());
    m_pending.insert(callId, &pending);
    ++g_maybeExecuted;
    sendPayload(writer.bytes());
    return callId;
}

QByteArray ConnectionPrivate::call(
    MessageType type, const QString& exportGroup, const std::function<void(ValueWriter&)>& writeBody)
{
    Pending pending;
    const quint32 callId = sendRequest(type, exportGroup, writeBody, pending);
    return awaitReply(callId, pending);
}

void WartenNutzen(std::function<void()> arbeit)
{
    if (!arbeit) {
        g_wartenNutzen = nullptr;
        return;
    }
    g_wartenNutzen = [arbeit = std::move(arbeit)] {
        arbeit();
        return false;
    };
}

void WartenNutzenSchrittweise(std::function<bool()> schritt)
{
    g_wartenNutzen = std::move(schritt);
}

void WartenNutzenAufheben()
{
    g_wartenNutzen = nullptr;
}

QByteArray ConnectionPrivate::awaitReply(quint32 callId, Pending& pending)
{
    requireGuiThread();
    const KeepAlive self(q.lock()); // the connection outlives this wait
    const auto abgemeldet = qScopeGuard([this, callId] { m_pending.remove(callId); });
    // Most answers come within a moment: wait for them on this socket alone first, which saves
    // the round through the event loop. A request of the peer ends the short wait at once (it
    // is served from the event loop), and so does any wait beyond kQuickWaitMs.
    // Behind open calls (calls sent together, a call made while answering the first of them),
    // the wait is mostly theirs: served from the event loop after 2 ms, it painted the half-filled
    // window (a message list whose first rows ask a name), which was painted again once filled.
    const qint64 quickMs = m_pending.size() > 1 ? kQueuedWaitMs : kQuickWaitMs;
    // Idle behind open calls: the work left for such a wait runs before the socket is waited on.
    if (!t_startThread && m_pending.size() > 1 && !pending.done && connected && m_incoming.isEmpty() && !m_reading
        && m_socket->bytesAvailable() == 0)
        wartenNutzenAusführen([this, &pending] {
            return !pending.done && connected && m_incoming.isEmpty() && !m_reading && m_socket->bytesAvailable() == 0
                && !systemHatDaten(*m_socket);
        });
    QElapsedTimer quick;
    quick.start();
    while (!pending.done && connected && m_incoming.isEmpty() && !m_reading && quick.elapsed() < quickMs) {
        if (!waitForData(int(quickMs - quick.elapsed())))
            break;
    }
    // The start's thread has no event loop of its own (and often no application yet): it waits
    // on the socket alone. No peer calls back into a program while it logs on.
    // A peer that answers nothing (stopped, not ended) is lost after the answer timeout: the
    // connection closes, and this call and the others waiting on it fail as lost.
    QElapsedTimer gewartet;
    gewartet.start();
    const qint64 frist = answerTimeoutMs;
    const auto übrig = [&] { return frist > 0 ? std::max<qint64>(0, frist - gewartet.elapsed()) : qint64(-1); };
    while (t_startThread && !pending.done && connected && übrig() != 0)
        waitForData(int(frist > 0 ? std::min<qint64>(100, übrig()) : 100));
    while (!pending.done && connected && übrig() != 0) {
        QEventLoop loop;
        pending.loop = &loop;
        QTimer uhr;
        if (frist > 0) {
            uhr.setSingleShot(true);
            QObject::connect(&uhr, &QTimer::timeout, &loop, &QEventLoop::quit);
            uhr.start(int(übrig()));
        }
        loop.exec();
        pending.loop = nullptr;
    }
    if (!pending.done && connected)
        fail(QStringLiteral("keine Antwort innerhalb von %1 s").arg((frist + 999) / 1000));
    if (!pending.done)
        throw connectionLost(QStringLiteral("Verbindung zu %1 verloren (%2)").arg(peer.address, m_lostReason));
    if (pending.failed) {
        ValueReader reader(pending.body);
        AutomationError error = reader.readError();
        // A forwarding peer could not send it on: the request reached no one that acts on it.
        if (isConnectionLostNotSent(error) && g_maybeExecuted > 0)
            --g_maybeExecuted;
        throw error;
    }
    return std::move(pending.body);
}

bool ConnectionPrivate::waitForData(int ms)
{
    ++m_waits;
    const auto gewartet = qScopeGuard([this] { --m_waits; });
    if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(ms))
        return false;
    // The socket's signal has mostly taken what came already (not inside a handler of it).
    if (m_socket->bytesAvailable() > 0)
        onReadyRead();
    return true;
}

void ConnectionPrivate::onSocketReadyRead()
{
    // A request that comes while the event loop waits is served at once, not from a posted
    // event, which would take a wake-up of the event loop and one more round through it for
    // each request (three system calls, and a quarter of the serving side's instructions for a
    // small call). The socket signals again inside the call served, whose own calls wait for
    // their answers in an event loop. What comes while this connection waits for an answer on
    // its socket is served from the event loop after that wait.
    onReadyRead(m_servesOnRead && m_waits == 0);
}

void ConnectionPrivate::releaseRemote(quint64 remoteId, quint32 count)
{
    const auto it = m_imports.find(remoteId);
    if (it != m_imports.end() && it->expired())
        m_imports.erase(it);
    if (!connected)
        return;
    ValueWriter writer;
    wire::writeHeader(writer, MessageType::Release, 0);
    writer.writeU64(remoteId);
    writer.writeU32(count);
    sendPayload(writer.bytes());
}

ObjectRef ConnectionPrivate::importProxy(quint64 remoteId)
{
    if (remoteId == 0)
        throw AutomationError::malformed(QStringLiteral("unzulässiger Objektverweis"));
    if (const auto it = m_imports.constFind(remoteId); it != m_imports.constEnd()) {
        if (auto proxy = it->lock()) {
            proxy->addReference();
            return proxy;
        }
    }
    const std::shared_ptr<Connection> self = q.lock();
    Q_ASSERT(self);
    auto proxy = std::make_shared<RemoteObject>(self, remoteId);
    m_imports.insert(remoteId, proxy);
    return proxy;
}

void ConnectionPrivate::onReadyRead(bool serveHere)
{
    if (m_reading || !connected)
        return;
    m_reading = true;
    bool serveFirst = false;
    const KeepAlive self(q.lock());
    QByteArray payload;
    QString error;
    try {
        m_decoder.append(m_socket->readAvailable());
        noteTraffic();
    } catch (const std::bad_alloc&) {
        fail(QStringLiteral("nicht genügend Speicher"));
    }
    while (connected && admitFrame()) {
        wire::FrameDecoder::Result result = wire::FrameDecoder::Result::Error;
        try {
            result = m_decoder.next(&payload, &error);
        } catch (const std::bad_alloc&) {
            error = QStringLiteral("nicht genügend Speicher");
        }
        if (result == wire::FrameDecoder::Result::NeedMore)
            break;
        if (result == wire::FrameDecoder::Result::Error) {
            fail(error);
            break;
        }
        // A request keeps its bytes counted until it is served; anything else only until here.
        m_headAdmitted = false;
        qint64 servedHere = payload.size();
        try {
            quint32 callId = 0;
            const MessageType type = wire::peekType(payload, &callId);
            if (!m_helloSeen) {
                if (type != MessageType::Hello)
                    throw AutomationError::malformed(QStringLiteral("Begrüßung fehlt"));
                wire::parseRequest(payload, nullptr);
                m_helloSeen = true;
                releaseHeld(servedHere);
                continue;
            }
            if (type == MessageType::Reply || type == MessageType::Failure) {
                Pending* pending = m_pending.value(callId);
                if (!pending || pending->done)
                    throw AutomationError::malformed(QStringLiteral("Antwort ohne Aufruf"));
                pending->done = true;
                pending->failed = type == MessageType::Failure;
                // The body without the header, taken over instead of copied (a list of thousands
                // of rows is megabytes): the payload is not used after this.
                payload.remove(0, 5);
                pending->body = std::move(payload);
                payload = QByteArray();
                if (pending->loop)
                    pending->loop->quit();
                releaseHeld(servedHere);
                continue;
            }
            // Requests are served once the frames read are taken apart, outside the reading,
            // so that a call that waits still sees the data that arrives meanwhile. One behind
            // another is served after it (see processOne).
            const bool first = m_incoming.isEmpty();
            m_incoming.enqueue(payload);
            servedHere = 0;
            if (first && serveHere)
                serveFirst = true;
            else if (first)
                QMetaObject::invokeMethod(this, &ConnectionPrivate::processOne, Qt::QueuedConnection);
        } catch (const AutomationError& e) {
            fail(e.description());
            break;
        } catch (const std::bad_alloc&) {
            releaseHeld(servedHere);
            fail(QStringLiteral("nicht genügend Speicher"));
            break;
        }
    }
    m_reading = false;
    if (serveFirst)
        processOne();
}

void ConnectionPrivate::processOne()
{
    if (m_incoming.isEmpty() || !connected || !mayServeMore())
        return;
    const std::shared_ptr<Connection> connection = q.lock();
    if (!connection)
        return;
    const KeepAlive self(connection);
    // With an executor, what is queued runs up to the next call that may not run beside the
    // calls handed to it (see mayRunNow); without one, one request per event, so that a call
    // waiting in an event loop lets the next one in.
    do {
        QByteArray payload = m_incoming.dequeue();
        // Without an executor the next request gets an event of its own, posted now, before
        // this one is served: a call waiting in an event loop (a question box, a call of its
        // own) lets it in. Events posted before the event loop began delivering this one would
        // not come in an event loop run inside it: a call waiting for the request behind it
        // (sent together) would wait for good.
        if (!executor && !m_incoming.isEmpty())
            QMetaObject::invokeMethod(this, &ConnectionPrivate::processOne, Qt::QueuedConnection);
        const qsizetype frameBytes = payload.size();
        const auto served = qScopeGuard([this, frameBytes] { releaseHeld(frameBytes); });
        Codec codec(this, {});
        wire::Request request;
        const QByteArray kopf = payload.left(16); // type and call id, for the answer without memory
        // One request never ends the process: without the memory for it, it gets an error.
        try {
            try {
                request = wire::parseRequest(payload, &codec);
            } catch (const automation::ValuesTooLarge& e) {
                // Well-formed but too large to hold: this request is refused, the connection and
                // its other calls go on.
                // A refused request grew the heaps while it was decoded as much as one served.
                answerRefused(kopf, e);
                afterLargeRequest(frameBytes, 0);
                continue;
            } catch (const AutomationError& e) {
                fail(e.description());
                return;
            }
            // The request's values hold what the call needs: its frame goes before the call runs.
            m_frameBytes = payload.size();
            payload = QByteArray();
            dispatch(request);
            m_frameBytes = 0;
        } catch (const std::bad_alloc&) {
            answerOutOfMemory(kopf);
            afterLargeRequest(frameBytes, 0);
        }
    } while (executor && connected && mayServeMore() && !m_incoming.isEmpty());
}

bool ConnectionPrivate::mayServeMore() const
{
    if (m_waiting)
        return false;
    if (m_running.empty())
        return true;
    // Beside a call that runs alone nothing more is read off the queue.
    return sideBySide && m_running.front()->read;
}

bool ConnectionPrivate::mayRunNow(const wire::Request& request, const ObjectRef& target) const
{
    if (m_running.empty())
        return true;
    return request.type == MessageType::Invoke && target && sideBySide && m_running.front()->read
        && sideBySide(target, request.text, request.kind);
}

void ConnectionPrivate::dispatch(const wire::Request& request)
{
    ExportTable& exports = ExportTable::instance();
    // Beside calls still running only reads start; anything else waits until they are
    // answered, so that it sees their effects and they do not see its own.
    if (!m_running.empty()) {
        const ObjectRef target = request.type == MessageType::Invoke ? exports.lookup(id, request.target) : ObjectRef();
        if (!mayRunNow(request, target)) {
            m_waiting = Waiting {request, m_frameBytes};
            return;
        }
        dispatchAsync(request, target);
        return;
    }
    if (request.type == MessageType::Hello) {
        fail(QStringLiteral("doppelte Begrüßung"));
        return;
    }
    if (request.type == MessageType::Release) {
        if (!exports.release(id, request.target, request.count))
            fail(QStringLiteral("Freigabe eines nicht gehaltenen Objekts"));
        return;
    }
    ObjectRef target; // held here, so a lost peer cannot destroy an object whose call still runs
    if (request.type != MessageType::Create && request.type != MessageType::BindReference) {
        target = exports.lookup(id, request.target);
        if (!target) {
            fail(QStringLiteral("Aufruf eines nicht gehaltenen Objekts"));
            return;
        }
    }
    if (executor && request.type == MessageType::Invoke) {
        dispatchAsync(request, std::move(target));
        return;
    }
    Codec codec(this, target ? exports.groupOf(target) : QString());
    ValueWriter writer(&codec);
    wire::writeHeader(writer, MessageType::Reply, request.callId);
    std::optional<AutomationError> error;
    {
        PeerScope scope(&peer);
        try {
            switch (request.type) {
            case MessageType::Create:
                if (!m_classes)
                    throw AutomationError::runtime(automation::RuntimeError::CannotCreateObject, request.text);
                writer.writeVariant(Variant(m_classes->create(request.text)));
                break;
            case MessageType::Invoke: {
                Args args = request.args;
                target->invoke(request.text, request.kind, args);
                noteLogin(target);
                writeInvokeReply(writer, args, &request.args);
                break;
            }
            case MessageType::TypeName:
                writer.writeString(target->typeName());
                break;
            case MessageType::MakeReference:
                writer.writeString(exports.makeReference(request.target, peer.identity()));
                break;
            case MessageType::BindReference: {
                QString refusal;
                const quint64 bound = exports.bindReference(id, request.text, peer.identity(), &refusal);
                if (bound == 0)
                    throw AutomationError(-90000, refusal, kSource);
                // bindReference counted the reference for this connection already.
                writer.writeU16(quint16(automation::VarType::Object));
                writer.writeU64(bound);
                noteLogin(exports.lookup(id, bound));
                break;
            }
            case MessageType::Keep:
                keep(request.target, request.flag, target);
                break;
            default:
                break;
            }
        } catch (const AutomationError& e) {
            error = e;
        } catch (const std::bad_alloc&) {
            error = AutomationError::runtime(automation::RuntimeError::OutOfMemory, kSource);
        } catch (const std::exception& e) {
            error = AutomationError(automation::RuntimeError::Failure, QString::fromLocal8Bit(e.what()), kSource);
        } catch (...) {
            error = AutomationError::runtime(automation::RuntimeError::Failure, kSource);
        }
    }
    if (!error && writer.bytes().size() > qsizetype(wire::kMaxFrameSize))
        error = replyTooLarge(writer.bytes().size());
    if (error) {
        sendFailure(request.callId, *error);
        afterLargeRequest(m_frameBytes, 0);
        return;
    }
    sendPayload(writer.bytes());
    afterLargeRequest(m_frameBytes, writer.size());
}

namespace
{

/// By-reference texts from this length on go back only when the call changed them.
constexpr qsizetype kUnchangedFrom = 64 * 1024;

bool isLargeText(const Variant& value)
{
    return value.isString() && value.asString().size() >= kUnchangedFrom;
}

/// Whether `value` is still the very text `sent` held (shared, so no copy and no change).
bool unchanged(const Variant& value, const Variant* sent)
{
    return sent && isLargeText(*sent) && value.isString() && value.asString().isSharedWith(sent->asString());
}

} // namespace

Args ConnectionPrivate::largeByRefTexts(const Args& args)
{
    Args sent;
    for (size_t i = 0; i < args.positional.size(); ++i)
        if (args.isByRef(i) && isLargeText(args.positional[i])) {
            sent.positional.resize(args.positional.size());
            sent.positional[i] = args.positional[i];
        }
    for (size_t i = 0; i < args.named.size(); ++i)
        if (args.named[i].byRef && isLargeText(args.named[i].value)) {
            sent.named.resize(args.named.size());
            sent.named[i].value = args.named[i].value;
        }
    return sent;
}

void ConnectionPrivate::writeInvokeReply(ValueWriter& writer, Args& args, const Args* sent)
{
    // A text handed over by reference and left as it is (an interchange of many megabytes for
    // the intake) went back whole in the answer: a second copy of the request on each side.
    const auto positionalSent
        = [sent](size_t i) { return sent && i < sent->positional.size() ? &sent->positional[i] : nullptr; };
    const auto namedSent
        = [sent](size_t i) { return sent && i < sent->named.size() ? &sent->named[i].value : nullptr; };
    writer.writeVariant(args.result);
    quint32 count = 0;
    for (size_t i = 0; i < args.positional.size(); ++i)
        count += args.isByRef(i) && !unchanged(args.positional[i], positionalSent(i));
    writer.writeU32(count);
    for (size_t i = 0; i < args.positional.size(); ++i) {
        if (args.isByRef(i) && !unchanged(args.positional[i], positionalSent(i))) {
            writer.writeU32(quint32(i));
            writer.writeVariant(args.positional[i]);
        }
    }
    count = 0;
    for (size_t i = 0; i < args.named.size(); ++i)
        count += args.named[i].byRef && !unchanged(args.named[i].value, namedSent(i));
    writer.writeU32(count);
    for (size_t i = 0; i < args.named.size(); ++i) {
        if (args.named[i].byRef && !unchanged(args.named[i].value, namedSent(i))) {
            writer.writeU32(quint32(i));
            writer.writeVariant(args.named[i].value);
        }
    }
}

QByteArray ConnectionPrivate::failurePayload(quint32 callId, const AutomationError& error)
{
    ValueWriter failure;
    wire::writeHeader(failure, MessageType::Failure, callId);
    failure.writeError(error);
    return failure.bytes();
}

void ConnectionPrivate::sendFailure(quint32 callId, const AutomationError& error)
{
    sendPayload(failurePayload(callId, error));
}

void ConnectionPrivate::dispatchAsync(const wire::Request& request, ObjectRef target)
{
    auto call = std::make_shared<AsyncCall>();
    call->read = sideBySide && sideBySide(target, request.text, request.kind);
    m_running.push_back(call);
    call->target = std::move(target);
    call->request = request;
    call->peer = peer;
    call->frameBytes = m_frameBytes;
    call->sent = largeByRefTexts(call->request.args);
    std::weak_ptr<Connection> weak = q;
    executor([call, weak, home = QPointer<QObject>(homeContext())]() mutable {
        {
            PeerScope scope(&call->peer);
            t_replyDelay = &call->delayMs;
            try {
                call->target->invoke(call->request.text, call->request.kind, call->request.args);
            } catch (const AutomationError& e) {
                call->error = e;
            } catch (const std::bad_alloc&) {
                call->error = AutomationError::runtime(automation::RuntimeError::OutOfMemory, kSource);
            } catch (const std::exception& e) {
                call->error
                    = AutomationError(automation::RuntimeError::Failure, QString::fromLocal8Bit(e.what()), kSource);
            } catch (...) {
                call->error = AutomationError::runtime(automation::RuntimeError::Failure, kSource);
            }
            t_replyDelay = nullptr;
        }
        encodeOnWorker(*call);
        // An encoded answer's values are freed here once it is handed on, while it is sent: a
        // large list took milliseconds to free before its answer went out.
        automation::Args erledigt;
        automation::Args erledigtGesendet;
        if (call->reply) {
            erledigt = std::move(call->request.args);
            erledigtGesendet = std::move(call->sent);
        }
        // The call goes back to the connection's thread, which sends the answer; a call whose
        // values hold objects is encoded there too, and its objects end there (proxies of the
        // peer's objects are released through the connection).
        if (!home)
            return; // the server has ended
        QMetaObject::invokeMethod(
            home.data(),
            [call = std::move(call), weak = std::move(weak)] {
                if (const std::shared_ptr<Connection> connection = weak.lock())
                    connection->d_func()->finishAsync(call);
            },
            Qt::QueuedConnection);
    });
}

namespace
{

bool holdsObject(const Variant& value)
{
    if (value.isArray()) {
        const automation::SafeArray& a = value.asArray();
        if (a.elementType() != automation::VarType::Variant)
            return a.elementType() == automation::VarType::Object || a.elementType() == automation::VarType::Unknown;
        for (const Variant& element : a)
            if (holdsObject(element))
                return true;
        return false;
    }
    // A value in the wire form already travels as an object to its writer, but holds none.
    if (value.type() == automation::VarType::Object)
        return !dynamic_cast<const automation::EncodedValue*>(value.asObject().get());
    return value.type() == automation::VarType::Unknown;
}

bool holdsObject(const automation::Args& args)
{
    if (holdsObject(args.result))
        return true;
    for (const Variant& v : args.positional)
        if (holdsObject(v))
            return true;
    for (const automation::NamedArgument& n : args.named)
        if (holdsObject(n.value))
            return true;
    return false;
}

} // namespace

void ConnectionPrivate::encodeOnWorker(AsyncCall& call)
{
    // An answer of plain values is encoded where it was computed, and its values end there too:
    // the connection's thread, which reads and writes the frames of many clients, then only
    // sends the bytes. Calls whose values hold objects are encoded on the connection's thread,
    // which hands them out and holds the proxies of the peer's objects.
    if (call.error || holdsObject(call.request.args))
        return;
    try {
        ValueWriter writer;
        wire::writeHeader(writer, MessageType::Reply, call.request.callId);
        writeInvokeReply(writer, call.request.args, &call.sent);
        call.reply = writer.take();
    } catch (const AutomationError&) {
        call.reply.reset(); // encoded again on the main thread, which answers the error
    } catch (const std::bad_alloc&) {
        call.reply.reset();
    }
}

void ConnectionPrivate::finishAsync(const std::shared_ptr<AsyncCall>& done)
{
    AsyncCall& call = *done;
    const KeepAlive self(q.lock());
    QByteArray payload;
    if (call.error) {
        payload = failurePayload(call.request.callId, *call.error);
    } else if (call.reply) {
        noteLogin(call.target);
        payload = std::move(*call.reply);
        if (payload.size() > qsizetype(wire::kMaxFrameSize))
            payload = failurePayload(call.request.callId, replyTooLarge(payload.size()));
    } else {
        // A call that logged its session in lifts the limits before a login on this connection.
        noteLogin(call.target);
        Codec codec(this, ExportTable::instance().groupOf(call.target));
        ValueWriter writer(&codec);
        wire::writeHeader(writer, MessageType::Reply, call.request.callId);
        try {
            writeInvokeReply(writer, call.request.args, &call.sent);
            payload = writer.bytes();
            if (payload.size() > qsizetype(wire::kMaxFrameSize))
                payload = failurePayload(call.request.callId, replyTooLarge(payload.size()));
        } catch (const AutomationError& e) {
            payload = failurePayload(call.request.callId, e);
        } catch (const std::bad_alloc&) {
            payload = failurePayload(
                call.request.callId, AutomationError::runtime(automation::RuntimeError::OutOfMemory, kSource));
        }
    }
    auto send = [this, done, payload = std::move(payload)]() mutable {
        done->answer = std::move(payload);
        sendFinishedAnswers();
    };
    if (call.delayMs > 0)
        QTimer::singleShot(call.delayMs, this, send);
    else
        send();
}

void ConnectionPrivate::sendFinishedAnswers()
{
    while (!m_running.empty() && m_running.front()->answer) {
        const std::shared_ptr<AsyncCall> call = std::move(m_running.front());
        m_running.pop_front();
        const QByteArray payload = std::move(*call->answer);
        call->answer.reset();
        sendPayload(payload);
        afterLargeRequest(call->frameBytes, payload.size());
    }
    if (!m_running.empty() || !connected)
        return;
    if (m_waiting) {
        const Waiting waiting = std::move(*m_waiting);
        m_waiting.reset();
        m_frameBytes = waiting.frameBytes;
        try {
            dispatch(waiting.request);
        } catch (const std::bad_alloc&) {
            sendFailure(
                waiting.request.callId, AutomationError::runtime(automation::RuntimeError::OutOfMemory, kSource));
        }
        m_frameBytes = 0;
    }
    if (!m_incoming.isEmpty())
        QMetaObject::invokeMethod(this, &ConnectionPrivate::processOne, Qt::QueuedConnection);
}

namespace
{

/// Requests and answers from this size on give their memory back to the system afterwards.
constexpr qint64 kGiveBackFrom = 1024 * 1024;
/// How long after such a request: time for its answer to leave the socket's buffer, and one
/// give-back for a series of them.
constexpr int kGiveBackAfterMs = 250;
/// When the pending give-back was asked for (a steady clock's milliseconds), 0 for none; one
/// whose timer went with its thread no longer holds back the next after a few seconds.
std::atomic<qint64> g_giveBackAskedAt {0};

} // namespace

void ConnectionPrivate::afterLargeRequest(qint64 frameBytes, qint64 replyBytes)
{
#if defined(__GLIBC__)
    if (!m_server || qMax(frameBytes, replyBytes) < kGiveBackFrom)
        return;
    const qint64 now
        = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count();
    qint64 asked = g_giveBackAskedAt.load();
    if ((asked != 0 && now - asked < 20 * kGiveBackAfterMs) || !g_giveBackAskedAt.compare_exchange_strong(asked, now))
        return;
    // The heaps keep the blocks they freed for the next requests (the server's trim threshold):
    // after a large request that held its size many times over, on each thread that had a part
    // of it, for good. The free pages of every heap go back once such a request is done, so a
    // quiet server returns to its resting size; small requests keep their blocks as before.
    QTimer::singleShot(kGiveBackAfterMs, homeContext(), [] {
        g_giveBackAskedAt = 0;
        malloc_trim(0);
    });
#else
    Q_UNUSED(frameBytes);
    Q_UNUSED(replyBytes);
#endif
}

void ConnectionPrivate::fail(const QString& reason)
{
    qCWarning(lcIpc).noquote() << "Verbindung zu" << peer.address << "geschlossen:" << reason;
    close(reason);
}

void ConnectionPrivate::close(const QString& reason)
{
    if (!connected)
        return;
    if (m_lostReason.isEmpty())
        m_lostReason = reason;
    m_socket->abort();
    onDisconnected();
}

void ConnectionPrivate::onDisconnected()
{
    if (!connected)
        return;
    const KeepAlive self(q.lock());
    // Answers that arrived before the end still count.
    if (m_socket->bytesAvailable() > 0)
        onReadyRead();
    if (!connected)
        return;
    connected = false;
    if (m_lostReason.isEmpty())
        m_lostReason = QStringLiteral("Gegenseite beendet");
    // What this peer answered ahead may be out of date now: those calls go out as they come.
    platform::automation::answersahead::drop();
    m_incoming.clear();
    releaseHeld(m_held);
    if (m_loginTimer)
        m_loginTimer->stop();
    for (Pending* pending : std::as_const(m_pending)) {
        if (pending->loop)
            pending->loop->quit();
    }
    ExportTable::instance().releaseConnection(id);
    if (onClosed)
        onClosed();
}

// ---------------------------------------------------------------------------------------------
Connection::Connection(std::unique_ptr<ConnectionPrivate> dd)
    : d(std::move(dd))
{ }

Connection::~Connection() = default;

namespace
{

std::shared_ptr<Connection> makeConnection(os::StreamSocket* socket, PeerInfo peer)
{
    auto connection
        = std::make_shared<Connection>(std::make_unique<ConnectionPrivate>(socket, std::move(peer), nullptr));
    connection->d_func()->q = connection;
    connection->d_func()->start();
    return connection;
}

} // namespace

void Connection::setAnswerTimeout(int ms)
{
    d->answerTimeoutMs = std::max(0, ms);
}

int Connection::answerTimeout() const
{
    return d->answerTimeoutMs;
}

std::shared_ptr<Connection> Connection::connectLocal(const QString& socketPath)
{
    requireGuiThread();
    auto socket = std::make_unique<os::UnixSocket>();
    if (!socket->connectTo(socketPath, kConnectTimeoutMs))
        throw connectionLostNotSent(
            QStringLiteral("TRANSIENT - %1 nicht erreichbar (%2)").arg(socketPath, socket->errorString()));
    PeerInfo peer;
    peer.transport = PeerInfo::Transport::Local;
    peer.address = socketPath;
    ucred credentials {};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || credentials.uid != getuid())
        throw connectionLostNotSent(QStringLiteral("NO_PERMISSION - %1 gehört einem anderen Benutzer").arg(socketPath));
    peer.pid = credentials.pid;
    peer.uid = credentials.uid;
    return makeConnection(socket.release(), std::move(peer));
}

std::shared_ptr<Connection> Connection::connectTls(const QString& host, quint16 port, const TlsOptions& options)
{
    requireGuiThread();
    const QString address = host + u':' + QString::number(port);
    QString failure;
    // TLS lives in a library of its own, loaded only by the programs that reach a server so.
    const TlsModule* tls = tlsModule(&failure);
    if (!tls)
        throw connectionLostNotSent(QStringLiteral("INITIALIZE - %1 nicht erreichbar (%2)").arg(address, failure));
    os::StreamSocket* socket = tls->connect(host, port, options, kConnectTimeoutMs, &failure);
    if (!socket)
        throw connectionLostNotSent(QStringLiteral("TRANSIENT - %1 nicht erreichbar (%2)").arg(address, failure));
    PeerInfo peer;
    peer.transport = PeerInfo::Transport::Tls;
    peer.address = address;
    return makeConnection(socket, std::move(peer));
}

ObjectRef Connection::createObject(const QString& className)
{
    qCDebug(lcIpcCalls).noquote() << "create" << className;
    Codec codec(d.get(), {});
    const QByteArray body = d->call(MessageType::Create, {}, [&](ValueWriter& w) { w.writeString(className); });
    ValueReader reader(body, &codec);
    return reader.readVariant().asObject();
}

ObjectRef Connection::bindReference(const QString& text)
{
    qCDebug(lcIpcCalls).noquote() << "bind" << text;
    Codec codec(d.get(), {});
    const QByteArray body = d->call(MessageType::BindReference, {}, [&](ValueWriter& w) { w.writeString(text); });
    ValueReader reader(body, &codec);
    return reader.readVariant().asObject();
}

bool Connection::isConnected() const
{
    return d->connected;
}

quint64 requestsMaybeExecuted()
{
    return g_maybeExecuted;
}

const PeerInfo& Connection::peer() const
{
    return d->peer;
}

void Connection::close()
{
    d->close(QStringLiteral("Verbindung beendet"));
}

bool isRemote(const ObjectRef& object)
{
    return dynamic_cast<RemoteObject*>(object.get()) != nullptr;
}

std::shared_ptr<Connection> connectionOf(const ObjectRef& object)
{
    auto* remote = dynamic_cast<RemoteObject*>(object.get());
    return remote ? remote->connection() : nullptr;
}

namespace
{

RemoteObject& remoteOf(const ObjectRef& object)
{
    auto* remote = dynamic_cast<RemoteObject*>(object.get());
    if (!remote)
        throw AutomationError::runtime(object ? 424 : automation::RuntimeError::ObjectNotSet, kSource);
    return *remote;
}

} // namespace

QString referenceText(const ObjectRef& object)
{
    RemoteObject& remote = remoteOf(object);
    const QByteArray body
        = remote.d()->call(MessageType::MakeReference, {}, [&](ValueWriter& w) { w.writeU64(remote.remoteId()); });
    ValueReader reader(body);
    return reader.readString();
}

void setStartThread(bool start)
{
    t_startThread = start;
}

bool isStartThread()
{
    return t_startThread;
}

void keepRemote(const ObjectRef& object, bool keep)
{
    RemoteObject& remote = remoteOf(object);
    remote.d()->call(MessageType::Keep, {}, [&](ValueWriter& w) {
        w.writeU64(remote.remoteId());
        w.writeU8(keep ? 1 : 0);
    });
}

} // namespace platform::ipc
