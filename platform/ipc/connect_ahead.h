// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ipc/ipc_export.h"

#include <functional>

namespace platform::ipc
{

/// The connections of a program's start, made on a thread of their own from the top of `main`
/// while the main thread builds the application and the first form: `work` runs there at once
/// (it connects, logs on, asks ahead) and may use the shared connections (sharedConnection()
/// and the classes registered so) as the main thread would. When it ends, those connections
/// pass to the main thread. Errors it raises are its own to keep. Call on the main thread, at
/// most once at a time.
TESSARO_IPC_EXPORT void connectAhead(std::function<void()> work);

/// Waits for the start's thread to end (at once when none runs); the main thread then owns its
/// connections. sharedConnection() on another thread waits so itself, and so does the end of
/// the application, so that no thread runs on.
TESSARO_IPC_EXPORT void finishConnectingAhead();

/// Whether the start's thread still runs.
TESSARO_IPC_EXPORT bool connectingAhead();

} // namespace platform::ipc
