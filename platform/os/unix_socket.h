// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"
#include "platform/os/stream_socket.h"

#include <QString>

class QSocketNotifier;

namespace platform::os
{
/// A Unix-domain stream socket, connected to a server socket file or accepted by UnixServer.
/// It reads whatever arrives into its buffer from the event loop (or in waitForReadyRead()),
/// and writes at once, keeping only what the system does not take yet.
class TESSARO_OS_EXPORT UnixSocket final : public StreamSocket
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnixSocket)

public:
    explicit UnixSocket(QObject* parent = nullptr);
    ~UnixSocket() override;

    /// Connects to the server socket at path (a bare name lies in the temporary folder); a
    /// server whose queue is full is tried again up to timeoutMs. False with errorString().
    bool connectTo(const QString& path, int timeoutMs);
    /// Takes over a connected descriptor (from accept()); it is closed with this socket.
    void adoptDescriptor(int descriptor);

    bool isConnected() const override { return m_fd >= 0; }
    void abort() override;
    bool flush() override;
    qintptr socketDescriptor() const override { return m_fd; }
    QByteArray readAvailable() override;
    bool readyReadInNestedLoops() const override { return true; }

    /// Writes what is left within timeoutMs, then closes the connection.
    void disconnectFromServer(int timeoutMs = 1000);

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
    void start(int descriptor);
    /// Reads what the system holds; false when nothing came (also at the end of the stream).
    /// From the event loop, readyRead() comes also inside a handler of it (a nested event
    /// loop); from a wait, only outside one.
    bool readFromSocket(bool fromEventLoop);
    /// Hands data to the system without waiting: the bytes it took, 0 when it takes none now, -1
    /// when the socket failed (reported from the event loop).
    qint64 sendSome(const char* data, qint64 size);
    /// Writes the unwritten rest as far as the system takes it; false when the socket failed.
    bool writeToSocket();
    void lost(const QString& reason);
    void closeDescriptor();

    int m_fd = -1;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QByteArray m_in;
    qsizetype m_inPos = 0;
    QByteArray m_out;
    qsizetype m_outPos = 0;
    bool m_emittingReadyRead = false;
};

/// The socket path for a server name as the local sockets take it: a bare name lies in the
/// temporary folder.
TESSARO_OS_EXPORT QString unixSocketPath(const QString& name);

} // namespace platform::os
