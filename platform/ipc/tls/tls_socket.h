// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ipc/tls/tls_export.h"
#include "platform/os/stream_socket.h"

class QSslSocket;

namespace platform::ipc
{

/// A TLS socket (a client's, or one a server accepted) as the object connections use a stream:
/// reads and writes go through to it.
class TESSARO_IPC_TLS_EXPORT TlsSocket final : public os::StreamSocket
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TlsSocket)

public:
    /// Takes the socket over as its child.
    explicit TlsSocket(QSslSocket* socket, QObject* parent = nullptr);
    ~TlsSocket() override;

    bool isConnected() const override;
    void abort() override;
    bool flush() override;
    void setReadBufferLimit(qint64 bytes) override;
    qintptr socketDescriptor() const override;
    QByteArray readAvailable() override;

    qint64 bytesAvailable() const override;
    qint64 bytesToWrite() const override;
    bool canReadLine() const override;
    bool waitForReadyRead(int msecs) override;
    bool waitForBytesWritten(int msecs) override;
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QSslSocket* m_socket;
};

} // namespace platform::ipc
