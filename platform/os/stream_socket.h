// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QByteArray>
#include <QIODevice>

namespace platform::os
{
/// A connected byte stream to another process (a Unix-domain socket, or TLS over TCP) as the
/// object connections use it: reading and writing through QIODevice, and what a socket adds to
/// that. A wait for data that ends without data is no error.
class TESSARO_OS_EXPORT StreamSocket : public QIODevice
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StreamSocket)

public:
    using QIODevice::QIODevice;
    ~StreamSocket() override;

    bool isSequential() const override { return true; }

    /// True while the peer is connected.
    virtual bool isConnected() const = 0;
    /// Drops the connection at once; what is still unread or unwritten is lost.
    virtual void abort() = 0;
    /// Hands what is written to the system without waiting; false when the socket is gone.
    virtual bool flush() = 0;
    /// Reads no more than bytes ahead of the reader from the system (0: as much as comes).
    virtual void setReadBufferLimit(qint64 bytes);
    /// The system's descriptor of the socket, -1 when there is none.
    virtual qintptr socketDescriptor() const = 0;
    /// Everything read so far, in one piece.
    virtual QByteArray readAvailable();
    /// True when readyRead() comes again for data that arrives while a handler of it runs an
    /// event loop of its own (a call made from the handler that waits for its answer); a wait
    /// for data inside a handler (waitForReadyRead) emits nothing, its caller reads on its own.
    /// False (as Qt's sockets do): readyRead() never comes inside a handler of it.
    virtual bool readyReadInNestedLoops() const { return false; }

Q_SIGNALS:
    /// The peer closed the connection, or it was lost (after errorOccurred()).
    void disconnected();
    /// The connection failed; errorString() says why.
    void errorOccurred();
};

} // namespace platform::os
