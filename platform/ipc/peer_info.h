// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ipc/ipc_export.h"

#include <QString>

namespace platform::ipc
{

/// Who is on the other side of a connection, as the kernel or the TLS layer reports it; never
/// what the peer claims about itself.
struct TESSARO_IPC_EXPORT PeerInfo
{
    enum class Transport { Local, Tls };
    Transport transport = Transport::Local;
    /// Process id and user id from SO_PEERCRED; 0 and -1 over TLS.
    qint64 pid = 0;
    qint64 uid = -1;
    /// The socket path or "host:port" of the peer.
    QString address;
    /// The connection's number in this process (see ObjectServer::setConnectionClosedHandler).
    quint64 connection = 0;

    /// The principal a text reference is bound to: "uid:<n>" for a local peer; every TLS peer
    /// shares "tls" (the transport has no user of its own; the token's randomness protects it).
    QString identity() const;
};

/// The peer whose call this process is serving right now (the innermost one while calls are
/// nested), or nullptr outside a served call. The workstation reads the calling dialog's
/// process id here.
TESSARO_IPC_EXPORT const PeerInfo* currentPeer();

} // namespace platform::ipc
