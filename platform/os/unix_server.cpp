// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/unix_server.h"

#include "platform/os/unix_socket.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::os
{
namespace
{

// Offers a stream socket at a file path and hands out its connections as UnixSocket objects.
// listen() drops any earlier listener, binds, and stores descriptor and path only after everything
// succeeded. A notifier on the descriptor then raises newConnection(), and each call of
// nextPendingConnection() takes one connection until it answers null. A descriptor of 0 or more
// marks the listening state, in which notifier and path are set as well; close() relies on that.
bool fillAddress(sockaddr_un& address, const QByteArray& path)
{
    address = {};
    address.sun_family = AF_UNIX;
    // The comparison leaves room for the terminating zero, which the cleared address already
    // holds: with 108 bytes on Linux, 107 are usable.
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

/// Binds fd to path with the file open to our user only. It is bound in a private folder
/// beside path and linked into place, so that it is never open to others, not even for a
/// moment; an existing file at path is left alone (EADDRINUSE).
int bindPrivately(int fd, const QByteArray& path)
{
    sockaddr_un address;
    QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath()) + "/.tessaro-XXXXXX";
    // mkdtemp() writes the final name into the buffer and makes the folder with mode 0700, which
    // covers the moment between bind and chmod.
    if (::mkdtemp(folder.data())) {
        const QByteArray inside = folder + "/s";
        int result = 0;
        if (!fillAddress(address, inside))
            result = ENAMETOOLONG;
        else if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || ::chmod(inside.constData(), 0600) != 0 || ::link(inside.constData(), path.constData()) != 0)
            result = errno;
        ::unlink(inside.constData());
        ::rmdir(folder.constData());
        // The private path is longer than the wanted one: a folder of 95 bytes gives 95 + 18 =
        // 113, too long, while "/s" directly in it needs 97. fillAddress() refuses before the
        // bind, so fd can still be bound below.
        if (result != ENAMETOOLONG)
            return result;
    }
    // The folder is not ours to write, or its path is too long: bound in place.
    if (!fillAddress(address, path))
        return ENAMETOOLONG;
    // An existing file gives EADDRINUSE here but EEXIST from the link above; listen() reports both
    // alike.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return errno;
    return ::chmod(path.constData(), 0600) == 0 ? 0 : errno;
}

} // namespace

UnixServer::UnixServer(QObject* parent)
    : QObject(parent)
{ }

UnixServer::~UnixServer()
{
    close();
}

bool UnixServer::listen(const QString& name)
{
    close();
    const QString path = unixSocketPath(name);
    const QByteArray encoded = QFile::encodeName(path);
    // Non-blocking, so that accepting from an empty queue returns at once.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    int error = fd < 0 ? errno : bindPrivately(fd, encoded);
    if (error == 0 && ::listen(fd, SOMAXCONN) != 0)
        error = errno;
    if (error != 0) {
        if (fd >= 0)
            ::close(fd);
        if (error == ENAMETOOLONG)
            m_error = QStringLiteral("Der Pfad %1 ist für einen Socket zu lang.").arg(path);
        else if (error == EADDRINUSE || error == EEXIST)
            m_error = QStringLiteral("Unter %1 liegt bereits ein Socket.").arg(path);
        else
            m_error = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    // On failure m_fd stays -1, so close() cannot remove a file that belongs to another server.
    m_fd = fd;
    m_path = path;
    m_error.clear();
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixServer::newConnection);
    return true;
}

void UnixServer::close()
{
    if (m_fd < 0)
        return;
    m_notifier->setEnabled(false);
    // Deleted later because close() may be called from a slot of this notifier's own signal.
    m_notifier->deleteLater();
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
    QFile::remove(m_path);
}

UnixSocket* UnixServer::nextPendingConnection()
{
    while (m_fd >= 0) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            // Lives as long as this server unless deleted or given another parent earlier.
            auto* socket = new UnixSocket(this);
            socket->adoptDescriptor(fd);
            return socket;
        }
        // An interrupted call or a client that already gave up does not mean the queue is empty,
        // so the next one is tried.
        if (errno != EINTR && errno != ECONNABORTED)
            break;
    }
    return nullptr;
}

bool UnixServer::removeServer(const QString& path)
{
    const QString full = unixSocketPath(path);
    // A missing file counts as success.
    return !QFileInfo::exists(full) || QFile::remove(full);
}

} // namespace platform::os
