// SPDX-License-Identifier: GPL-3.0-or-later
// The limits a server holds its peers to: the bytes of requests a connection may have on the
// way (few before a login, a shared budget for all), the time a TLS peer may stay silent before
// it logs in, and the objects it may keep alive.
#include "platform/ipc/connection_p.h"
#include "platform/ipc/export_table.h"
#include "platform/os/stream_socket.h"

#include <QTimer>

namespace platform::ipc
{

using automation::AutomationError;
using automation::ObjectRef;
using wire::MessageType;

namespace
{

const QString kSource = QStringLiteral("Tessaro IPC");

AutomationError outOfMemory()
{
    return AutomationError::runtime(automation::RuntimeError::OutOfMemory, kSource);
}

} // namespace

void ConnectionPrivate::joinServer(std::shared_ptr<ServerContext> context)
{
    m_server = std::move(context);
    // A local peer of our own uid may stay silent before its login, but it is held to the
    // frame length of a login like any other: otherwise a few of them announcing long frames
    // would hold the budget of all connections, and no one could log in.
    frameLimited = bool(m_server->loginCheck);
    loggedIn = peer.transport == PeerInfo::Transport::Local || !m_server->loginCheck;
    if (loggedIn)
        return;
    // The socket reads no more from the system than a request before the login may be long.
    m_socket->setReadBufferLimit(m_server->limits.beforeLogin + 4);
    const int idleMs = m_server->limits.idleBeforeLoginMs;
    if (idleMs > 0) {
        m_loginTimer = new QTimer(this);
        m_loginTimer->setSingleShot(true);
        m_loginTimer->setInterval(idleMs);
        QObject::connect(m_loginTimer, &QTimer::timeout, this, [this, idleMs] {
            fail(QStringLiteral("vor der Anmeldung %1 s ohne Anfrage").arg(idleMs / 1000.0));
        });
        m_loginTimer->start();
    }
}

void ConnectionPrivate::noteTraffic()
{
    if (m_loginTimer && !loggedIn)
        m_loginTimer->start();
}

void ConnectionPrivate::noteLogin(const ObjectRef& target)
{
    if ((loggedIn && !frameLimited) || !m_server || !target || !m_server->loginCheck)
        return;
    if (!m_server->loginCheck(ExportTable::instance().groupOf(target)))
        return;
    loggedIn = true;
    frameLimited = false;
    if (m_loginTimer)
        m_loginTimer->stop();
    m_socket->setReadBufferLimit(0);
}

bool ConnectionPrivate::admitFrame()
{
    if (!m_server || m_headAdmitted)
        return true;
    const qint64 length = m_decoder.announcedLength();
    if (length <= 0 || length > qint64(wire::kMaxFrameSize))
        return true; // not here yet, or refused by the decoder
    const ServerLimits& limits = m_server->limits;
    if (frameLimited && length > limits.beforeLogin) {
        fail(QStringLiteral("Anfrage von %1 Bytes vor der Anmeldung").arg(length));
        return false;
    }
    if (m_server->held.fetch_add(length) + length > limits.total) {
        m_server->held.fetch_sub(length);
        return refuseFrame();
    }
    m_held += length;
    m_headAdmitted = true;
    return true;
}

/// All connections together hold as much as they may: a peer that logged in gets an error for
/// this call and its frame is dropped as it comes; any other peer is closed.
bool ConnectionPrivate::refuseFrame()
{
    if (!loggedIn) {
        fail(QStringLiteral("Speichergrenze des Servers erreicht"));
        return false;
    }
    const QByteArray head = m_decoder.peekPayload(5);
    if (head.size() < 5)
        return false; // its type and call id are still to come
    quint32 callId = 0;
    MessageType type = MessageType::Hello;
    try {
        type = wire::peekType(head, &callId);
    } catch (const AutomationError& e) {
        fail(e.description());
        return false;
    }
    // An answer or a message without one cannot be refused on its own.
    if (callId == 0 || type == MessageType::Reply || type == MessageType::Failure) {
        fail(QStringLiteral("Speichergrenze des Servers erreicht"));
        return false;
    }
    qCWarning(lcIpc).noquote() << "Anfrage von" << peer.address << "abgewiesen: Speichergrenze des Servers erreicht";
    m_decoder.skipFrame();
    sendFailure(callId, outOfMemory());
    return true;
}

void ConnectionPrivate::releaseHeld(qint64 bytes)
{
    if (!m_server || bytes <= 0)
        return;
    bytes = qMin(bytes, m_held);
    m_held -= bytes;
    m_server->held.fetch_sub(bytes);
}

void ConnectionPrivate::answerRefused(const QByteArray& payload, const AutomationError& error)
{
    try {
        quint32 callId = 0;
        wire::peekType(payload, &callId);
        if (callId != 0) {
            sendFailure(callId, error);
            return;
        }
    } catch (const std::exception&) { }
    fail(error.description());
}

void ConnectionPrivate::answerOutOfMemory(const QByteArray& payload)
{
    try {
        quint32 callId = 0;
        wire::peekType(payload, &callId);
        if (callId != 0) {
            sendFailure(callId, outOfMemory());
            return;
        }
    } catch (const std::exception&) { }
    fail(QStringLiteral("nicht genügend Speicher"));
}

void ConnectionPrivate::keep(quint64 target, bool flag, const ObjectRef& object)
{
    ExportTable& exports = ExportTable::instance();
    if (flag && m_server) {
        // Only a session that logged in ends, and with it what it kept: keeping anything else
        // would keep it for the life of the process.
        if (m_server->loginCheck && !m_server->loginCheck(exports.groupOf(object)))
            throw AutomationError(-90000,
                QStringLiteral("Vor der Anmeldung einer Session werden keine Objekte gehalten (NoDestroy)."),
                kSource);
        const int limit = m_server->limits.keptPerConnection;
        if (!exports.isKept(target) && exports.keptBy(id) >= limit)
            throw AutomationError(-90000,
                QStringLiteral("Für diese Verbindung werden bereits %1 Objekte gehalten (NoDestroy); "
                               "weitere werden nicht gehalten.")
                    .arg(limit),
                kSource);
    }
    exports.setKept(target, flag, m_server ? id : 0);
}

} // namespace platform::ipc
