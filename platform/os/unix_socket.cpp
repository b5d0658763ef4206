// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/unix_socket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace platform::os
{
namespace
{

/// What a read of the system brings at least: a frame header and a short answer at once.
constexpr qsizetype kReadChunk = 16 * 1024;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString connectFailure(int error, const QString& path)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("Der Server %1 wurde nicht gefunden.").arg(path);
    case ECONNREFUSED:
        return QStringLiteral("Der Server %1 nimmt keine Verbindung an.").arg(path);
    case EACCES:
    case EPERM:
        return QStringLiteral("Kein Zugriff auf den Server %1.").arg(path);
    case EAGAIN:
        return QStringLiteral("Zeitüberschreitung beim Verbindungsaufbau zu %1.").arg(path);
    default:
        return QStringLiteral("Die Verbindung zu %1 ist fehlgeschlagen: %2").arg(path, systemText(error));
    }
}

/// Waits for the descriptor to become ready for events within the deadline; false when the time
/// ran out or the wait failed.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry {fd, events, 0};
        const qint64 remaining = deadline.remainingTime();
        const int r = ::poll(&entry, 1, remaining < 0 ? -1 : int(qMin<qint64>(remaining, INT_MAX)));
        if (r < 0 && errno == EINTR)
            continue;
        return r > 0;
    }
}

} // namespace

QString unixSocketPath(const QString& name)
{
    return name.startsWith(u'/') ? name : QDir::tempPath() + u'/' + name;
}

UnixSocket::UnixSocket(QObject* parent)
    : StreamSocket(parent)
{ }

UnixSocket::~UnixSocket()
{
    closeDescriptor();
}

bool UnixSocket::connectTo(const QString& name, int timeoutMs)
{
    abort();
    const QString path = unixSocketPath(name);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path) {
        setErrorString(QStringLiteral("Der Pfad %1 ist für einen Socket zu lang.").arg(path));
        return false;
    }
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            setErrorString(connectFailure(errno, path));
            return false;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            start(fd);
            return true;
        }
        const int error = errno;
        ::close(fd);
        // A server whose queue of waiting connections is full takes them again in a moment.
        if ((error == EAGAIN || error == EINTR) && !deadline.hasExpired()) {
            ::poll(nullptr, 0, int(qBound(qint64(1), deadline.remainingTime(), qint64(10))));
            continue;
        }
        setErrorString(connectFailure(error, path));
        return false;
    }
}

void UnixSocket::adoptDescriptor(int descriptor)
{
    abort();
    start(descriptor);
}

void UnixSocket::start(int descriptor)
{
    m_fd = descriptor;
    m_readNotifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, [this] { readFromSocket(true); });
    m_writeNotifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] { writeToSocket(); });
    QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void UnixSocket::closeDescriptor()
{
    if (m_fd < 0)
        return;
    // The notifiers go before their descriptor; they may be delivering the signal that led here.
    for (QSocketNotifier* notifier : {m_readNotifier, m_writeNotifier}) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    m_readNotifier = nullptr;
    m_writeNotifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
}

bool UnixSocket::readFromSocket(bool fromEventLoop)
{
    if (m_fd < 0)
        return false;
    bool got = false;
    bool ended = false;
    int failure = 0;
    for (;;) {
        if (m_inPos > 0 && m_inPos == m_in.size()) {
            m_in.clear();
            m_inPos = 0;
        }
        // A short read tells that nothing is left. The first read takes up to kReadChunk (a
        // request or a short answer at once) without asking the system how much it holds, which
        // is a system call of its own; only after a full chunk is the rest asked for, so that a
        // large frame comes in one more read of one byte more than the system holds.
        qsizetype chunk = kReadChunk;
        if (got) {
            int waiting = 0;
            if (::ioctl(m_fd, FIONREAD, &waiting) != 0)
                waiting = 0;
            chunk = qMax<qsizetype>(qsizetype(waiting) + 1, kReadChunk);
        }
        const qsizetype before = m_in.size();
        m_in.resize(before + chunk);
        const ssize_t r = ::recv(m_fd, m_in.data() + before, size_t(chunk), MSG_DONTWAIT);
        m_in.resize(before + qMax<qsizetype>(r, 0));
        if (r > 0) {
            got = true;
            if (r < chunk)
                break;
            continue;
        }
        if (r == 0) {
            ended = true;
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            failure = errno;
        break;
    }
    const QPointer<UnixSocket> self(this);
    // Not again from a wait inside a handler of this signal: that caller reads on its own. An
    // event loop run inside a handler (a call that waits for its answer) gets the signal for
    // what comes meanwhile; without it, the data would lie unread until the handler ended.
    if (got && (!m_emittingReadyRead || fromEventLoop)) {
        const bool outer = std::exchange(m_emittingReadyRead, true);
        Q_EMIT readyRead();
        if (!self)
            return got;
        m_emittingReadyRead = outer;
    }
    if (failure)
        lost(QStringLiteral("Die Verbindung ist abgebrochen: %1").arg(systemText(failure)));
    else if (ended)
        lost({});
    return got;
}

qint64 UnixSocket::sendSome(const char* data, qint64 size)
{
    for (;;) {
        const ssize_t r = ::send(m_fd, data, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (r >= 0)
            return r;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        const QString reason = QStringLiteral("Die Verbindung ist abgebrochen: %1").arg(systemText(errno));
        // Reported from the event loop: the writer may be in the middle of its own work.
        QMetaObject::invokeMethod(
            this, [this, reason] { lost(reason); }, Qt::QueuedConnection);
        return -1;
    }
}

bool UnixSocket::writeToSocket()
{
    while (m_fd >= 0 && m_outPos < m_out.size()) {
        const qint64 sent = sendSome(m_out.constData() + m_outPos, m_out.size() - m_outPos);
        if (sent > 0) {
            m_outPos += sent;
            continue;
        }
        if (sent == 0)
            break;
        m_out.clear();
        m_outPos = 0;
        if (m_writeNotifier)
            m_writeNotifier->setEnabled(false);
        return false;
    }
    const bool done = m_outPos == m_out.size();
    if (done) {
        m_out.clear();
        m_outPos = 0;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!done);
    return m_fd >= 0;
}

void UnixSocket::lost(const QString& reason)
{
    if (m_fd < 0)
        return;
    closeDescriptor();
    m_out.clear();
    m_outPos = 0;
    const QPointer<UnixSocket> self(this);
    if (!reason.isEmpty()) {
        setErrorString(reason);
        Q_EMIT errorOccurred();
        if (!self)
            return;
    }
    Q_EMIT readChannelFinished();
    if (self)
        Q_EMIT disconnected();
}

void UnixSocket::abort()
{
    closeDescriptor();
    m_in.clear();
    m_inPos = 0;
    m_out.clear();
    m_outPos = 0;
    if (isOpen())
        QIODevice::close();
}

bool UnixSocket::flush()
{
    return m_fd >= 0 && writeToSocket();
}

void UnixSocket::disconnectFromServer(int timeoutMs)
{
    const bool wasConnected = m_fd >= 0;
    if (wasConnected && bytesToWrite() > 0)
        waitForBytesWritten(timeoutMs);
    abort();
    if (wasConnected)
        Q_EMIT disconnected();
}

void UnixSocket::close()
{
    disconnectFromServer();
}

QByteArray UnixSocket::readAvailable()
{
    QByteArray rest;
    if (m_inPos == 0)
        rest = std::exchange(m_in, {});
    else
        rest = m_in.mid(m_inPos);
    m_in.clear();
    m_inPos = 0;
    return rest;
}

qint64 UnixSocket::bytesAvailable() const
{
    return qint64(m_in.size() - m_inPos) + QIODevice::bytesAvailable();
}

qint64 UnixSocket::bytesToWrite() const
{
    return qint64(m_out.size() - m_outPos);
}

bool UnixSocket::canReadLine() const
{
    return std::memchr(m_in.constData() + m_inPos, '\n', size_t(m_in.size() - m_inPos)) != nullptr
        || QIODevice::canReadLine();
}

bool UnixSocket::waitForReadyRead(int msecs)
{
    const QDeadlineTimer deadline(msecs);
    while (m_fd >= 0) {
        if (!waitFor(m_fd, POLLIN, deadline))
            return false;
        if (readFromSocket(false))
            return true;
        if (deadline.hasExpired())
            return false;
    }
    return false;
}

bool UnixSocket::waitForBytesWritten(int msecs)
{
    const QDeadlineTimer deadline(msecs);
    while (m_fd >= 0 && bytesToWrite() > 0) {
        if (!waitFor(m_fd, POLLOUT, deadline))
            return false;
        if (!writeToSocket())
            return false;
    }
    return m_fd >= 0;
}

qint64 UnixSocket::readData(char* data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, qint64(m_in.size() - m_inPos));
    if (n <= 0)
        return m_fd >= 0 ? 0 : -1;
    std::memcpy(data, m_in.constData() + m_inPos, size_t(n));
    m_inPos += n;
    if (m_inPos == m_in.size()) {
        m_in.clear();
        m_inPos = 0;
    }
    return n;
}

qint64 UnixSocket::writeData(const char* data, qint64 size)
{
    if (m_fd < 0) {
        setErrorString(QStringLiteral("Die Verbindung ist geschlossen."));
        return -1;
    }
    qint64 written = 0;
    if (m_outPos == m_out.size()) {
        // Nothing waits before it: straight to the system, without a copy.
        m_out.clear();
        m_outPos = 0;
        written = sendSome(data, size);
        if (written < 0)
            return size; // the loss is reported from the event loop
    }
    if (written < size) {
        m_out.append(data + written, qsizetype(size - written));
        m_writeNotifier->setEnabled(true);
    }
    return size;
}

} // namespace platform::os
