// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ipc/ipc_export.h"

#include <QString>

#include <optional>

namespace platform::ipc
{

/// How a client reaches the server, decided by the client configuration's ServerProtokoll.
enum class Transport {
    Direct, ///< "kalVORITesServer." + class on the server's local socket
    Proxy, ///< "KTSProxy." + class over TLS to ServerName
};

/// The transport for a ServerProtokoll value (compared without case): empty and "NCACN_IP_TCP"
/// are direct; "CORBA", "CORBASSL", "HTTP" and "HTTPS" go through the proxy component. Any other
/// value has no transport (nullopt).
TESSARO_IPC_EXPORT std::optional<Transport> transportFor(const QString& serverProtokoll);

/// Host and port of a ServerName ("host:port", "[v6]:port" or a bare host with kDefaultTlsPort).
struct ServerAddress
{
    QString host;
    quint16 port = 0;
};
inline constexpr quint16 kDefaultTlsPort = 4711;
TESSARO_IPC_EXPORT std::optional<ServerAddress> parseServerName(const QString& serverName);

} // namespace platform::ipc
