// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ipc/connection.h"
#include "platform/ipc/ipc_export.h"

#include <QString>

namespace platform::ipc
{

/// The proxy component of the remote transports.
///
/// "KTSProxy.CorbaClient": `InitClient`(protocol, server name, client program folder) sets the
/// process's proxy server; `ProxyTyp` answers "KTSProxy.net"; `Disconnect` drops the connection.
/// "KTSProxy." + class: a proxy object whose remote object "kalVORITesServer." + class is created
/// on its first call, unless `stringref` (let) binds it to an existing one first; `stringref`
/// (get) answers the remote object's text reference; `NoDestroy` keeps the remote object alive
/// after this proxy is released.
namespace ktsproxy
{

inline constexpr const char* kProxyTyp = "KTSProxy.net";

/// Sets the server the proxy objects of this process talk to (what InitClient does); raises
/// -90000 for an unknown protocol or a server name without a host.
TESSARO_IPC_EXPORT void configure(const QString& protocol, const QString& serverName, const TlsOptions& options = {});
/// Registers "KTSProxy.CorbaClient" and the "KTSProxy." prefix with ClassRegistry.
TESSARO_IPC_EXPORT void registerClasses();
/// The file of the library that carries the proxy component (the counterpart of the Windows
/// installation's "KTSProxy.net.dll"); it carries the build's file version. Empty when unknown.
TESSARO_IPC_EXPORT QString libraryFile();

} // namespace ktsproxy

} // namespace platform::ipc
