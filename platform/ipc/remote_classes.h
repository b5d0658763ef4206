// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ipc/connection.h"
#include "platform/ipc/ipc_export.h"

#include <QString>

#include <memory>

namespace platform::ipc
{

/// Where a process that serves classes listens.
struct TESSARO_IPC_EXPORT Endpoint
{
    enum class Kind { Local, Tls };
    Kind kind = Kind::Local;
    QString path;
    QString host;
    quint16 port = 0;
    TlsOptions tls;
    /// The answer timeout of its connection (Connection::setAnswerTimeout); 0: none.
    int answerTimeoutMs = 0;

    static Endpoint local(const QString& socketPath);
    static Endpoint tlsServer(const QString& host, quint16 port, const TlsOptions& options = {});
    QString text() const;
};

/// The process's one connection to an endpoint: connected on first use and again after the
/// previous one was lost. Raises connectionLost() when the endpoint is unreachable.
TESSARO_IPC_EXPORT std::shared_ptr<Connection> sharedConnection(const Endpoint& endpoint);
/// Drops the shared connection to an endpoint (the next use connects again).
TESSARO_IPC_EXPORT void dropSharedConnection(const Endpoint& endpoint);

/// Lets ClassRegistry create every class whose name begins with prefix on the process behind
/// endpoint, with the full class name.
TESSARO_IPC_EXPORT void registerRemotePrefix(const QString& prefix, const Endpoint& endpoint);
/// The same for one exact class name.
TESSARO_IPC_EXPORT void registerRemoteClass(const QString& className, const Endpoint& endpoint);

/// Registers the classes the programs create by name: "kalVORITesServer." + class (also
/// "kalVoriTesServer.Einlesen") on the server stand-in's local socket,
/// "kalVORITesClient.LocalSession" and "Ping" on the workstation's socket, and the proxy
/// component "KTSProxy.CorbaClient" and "KTSProxy." + class (see kts_proxy.h).
TESSARO_IPC_EXPORT void registerStandardClasses();

} // namespace platform::ipc
