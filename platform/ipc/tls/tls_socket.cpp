// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/tls/tls_socket.h"

#include <QSslSocket>

namespace platform::ipc
{

// Presents a QSslSocket as a stream: calls are passed on to the inner socket, and its signals are
// relayed as this object's own. The constructor takes ownership by becoming the socket's parent,
// connects the signals and then opens the device, after which read() and write() of the base class
// arrive in readData() and writeData().
TlsSocket::TlsSocket(QSslSocket* socket, QObject* parent)
    : os::StreamSocket(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    connect(m_socket, &QIODevice::readyRead, this, &QIODevice::readyRead);
    connect(m_socket, &QIODevice::bytesWritten, this, &QIODevice::bytesWritten);
    connect(m_socket, &QAbstractSocket::disconnected, this, &os::StreamSocket::disconnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::SocketTimeoutError) // a short wait for data ended
            return;
        // Copied before the signal, so that a slot asking errorString() finds the text.
        setErrorString(m_socket->errorString());
        Q_EMIT errorOccurred();
    });
    // Without an open mode the base class refuses reads and writes. Unbuffered keeps incoming data
    // in the inner socket, where readAvailable() fetches it past the base class.
    QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

TlsSocket::~TlsSocket() = default;

bool TlsSocket::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void TlsSocket::abort()
{
    m_socket->abort();
}

bool TlsSocket::flush()
{
    return m_socket->flush();
}

void TlsSocket::setReadBufferLimit(qint64 bytes)
{
    // With 0 the buffer has no limit.
    m_socket->setReadBufferSize(bytes);
}

qintptr TlsSocket::socketDescriptor() const
{
    return m_socket->socketDescriptor();
}

QByteArray TlsSocket::readAvailable()
{
    return m_socket->readAll();
}

qint64 TlsSocket::bytesAvailable() const
{
    return m_socket->bytesAvailable() + QIODevice::bytesAvailable();
}

qint64 TlsSocket::bytesToWrite() const
{
    return m_socket->bytesToWrite();
}

bool TlsSocket::canReadLine() const
{
    return m_socket->canReadLine() || QIODevice::canReadLine();
}

bool TlsSocket::waitForReadyRead(int msecs)
{
    return m_socket->waitForReadyRead(msecs);
}

bool TlsSocket::waitForBytesWritten(int msecs)
{
    return m_socket->waitForBytesWritten(msecs);
}

void TlsSocket::close()
{
    // Unlike abort(), this lets the socket try to send what is still waiting to be written.
    m_socket->close();
    QIODevice::close();
}

qint64 TlsSocket::readData(char* data, qint64 maxSize)
{
    return m_socket->read(data, maxSize);
}

qint64 TlsSocket::writeData(const char* data, qint64 size)
{
    return m_socket->write(data, size);
}

} // namespace platform::ipc
