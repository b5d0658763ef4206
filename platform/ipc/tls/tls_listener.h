// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ipc/tls_module.h"

namespace platform::ipc
{

/// The TLS listener of a server (see TlsModule::listener()).
std::unique_ptr<TlsListener> makeTlsListener(
    QObject* parent, std::function<void(os::StreamSocket*, const QString&)> accepted);

} // namespace platform::ipc
