// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ipc/ipc_export.h"

#include <QString>

namespace platform::ipc
{

/// The per-user folder of the local sockets, created with mode 0700 when missing:
/// $TESSARO_RUNTIME_DIR when set (tests), else $XDG_RUNTIME_DIR/tessaro, else
/// /tmp/tessaro-<uid>. A folder that belongs to another user or is open to others raises
/// an AutomationError (-90000) instead of being used.
TESSARO_IPC_EXPORT QString runtimeFolder();
/// Checks or creates a socket folder as runtimeFolder() does; false with a German reason.
TESSARO_IPC_EXPORT bool ensurePrivateFolder(const QString& path, QString* error);
/// The server stand-in's socket: runtimeFolder() + "/server.sock".
TESSARO_IPC_EXPORT QString serverSocketPath();
/// The running workstation's socket: runtimeFolder() + "/workstation.sock".
TESSARO_IPC_EXPORT QString workstationSocketPath();

} // namespace platform::ipc
