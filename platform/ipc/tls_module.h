// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ipc/connection.h"
#include "platform/ipc/ipc_export.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace platform::os
{
class StreamSocket;
}

namespace platform::ipc
{

/// Accepts TLS connections for a server.
class TlsListener
{
public:
    virtual ~TlsListener() = default;
    /// Listens on port (0 picks a free one) of address (empty: every interface) with a PEM
    /// certificate and key; a key file open to its group or others is refused. False with a
    /// German reason in *error.
    virtual bool listen(
        quint16 port, const QString& certificateFile, const QString& keyFile, const QString& address, QString* error)
        = 0;
    virtual void close() = 0;
    /// The port listened on; 0 when not listening.
    virtual quint16 port() const = 0;
};

/// TCP with TLS. It is a library of its own (Qt Network and what that loads), which a program
/// loads only once it reaches a server that way or serves one.
class TlsModule
{
public:
    /// Connects, verifies the server certificate against the system's and the options'
    /// authorities and waits for the handshake up to timeoutMs; null with the reason in *failure.
    virtual os::StreamSocket* connect(
        const QString& host, quint16 port, const TlsOptions& options, int timeoutMs, QString* failure) const = 0;
    /// A listener that hands each accepted connection, its parent cleared, to accepted with the
    /// peer's "address:port".
    virtual std::unique_ptr<TlsListener> listener(
        QObject* parent, std::function<void(os::StreamSocket* socket, const QString& peerAddress)> accepted) const = 0;

protected:
    ~TlsModule() = default;
};

/// The name of the function the TLS library exports; it answers its TlsModule.
inline constexpr const char* kTlsModuleEntry = "tessaro_ipc_tls_module";
/// The file of the TLS library: beside the library that holds this code.
TESSARO_IPC_EXPORT QString tlsLibraryFile();
/// The TLS module, loaded from tlsLibraryFile() on first use (or found in the process when the
/// program links it); null with a German reason in *error when it cannot be loaded.
TESSARO_IPC_EXPORT const TlsModule* tlsModule(QString* error);
/// As tlsModule(), from the given file.
TESSARO_IPC_EXPORT const TlsModule* tlsModuleFrom(const QString& file, QString* error);

} // namespace platform::ipc
