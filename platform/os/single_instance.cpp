// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/single_instance.h"

#include "platform/os/shell_folders.h"
#include "platform/os/unix_server.h"
#include "platform/os/unix_socket.h"

#include <QCryptographicHash>
#include <QLockFile>

namespace platform::os
{
namespace
{
/// Program names may hold blanks and umlauts; the socket takes a readable, safe form.
QString socketName(const QString& name)
{
    QString safe;
    for (const QChar c : name) {
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')))
            safe += c;
    }
    // The hash covers the whole name, so names that shrink to the same readable part stay apart:
    // "Büro" and "Bro" both leave "Bro" but end in different digits.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    // At most 8 + 40 + 1 + 12 = 61 characters, however long the name is.
    return QStringLiteral("tessaro-") + safe.left(40) + QLatin1Char('-') + QString::fromLatin1(hash);
}

bool answers(const QString& path, int timeoutMs)
{
    UnixSocket socket;
    return socket.connectTo(path, timeoutMs);
}
} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent)
    , m_path(runtimeFolder() + QLatin1Char('/') + socketName(name))
{
    // The lock keeps two processes that start at the same moment from both taking over.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(5000);
    // Every early return leaves m_server null, which makes this process a secondary one. The lock
    // ends with the constructor; from then on the listening socket marks the name as taken.
    if (!lock.tryLock(3000))
        return;
    if (answers(m_path, 500))
        return;
    // Reached only under the lock and after nobody answered, so a socket still lying here counts
    // as a leftover.
    UnixServer::removeServer(m_path);
    auto* server = new UnixServer(this);
    if (!server->listen(m_path)) {
        delete server;
        return;
    }
    m_server = server;
    connect(m_server, &UnixServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (UnixSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &UnixSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &UnixSocket::readyRead, this, [this, socket] {
                // A line that has arrived only in part stays buffered until its newline comes.
                while (socket->canReadLine()) {
                    QByteArray line = socket->readLine();
                    line.chop(1);
                    Q_EMIT messageReceived(QByteArray::fromBase64(line));
                }
            });
        }
    });
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

bool SingleInstance::sendToPrimary(const QByteArray& message, int timeoutMs) const
{
    if (m_server)
        return false;
    UnixSocket socket;
    if (!socket.connectTo(m_path, timeoutMs))
        return false;
    // Base64 holds no newline, so the one added here ends the message even when the message itself
    // contains line breaks.
    socket.write(message.toBase64() + '\n');
    const bool ok = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer(timeoutMs);
    return ok;
}

} // namespace platform::os
