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

/// Work for the calling thread to do once while it waits in finishConnectingAhead for the start's
/// thread to end: work its next steps need anyway that calls nobody and runs no events (as drawing
/// a form's texts ahead for its first paint). It runs only in that wait on the thread that left it,
/// and only while the start's thread still runs; it is dropped unrun when the wait finds the
/// thread ended or gone, and replaced by the next call (an empty one drops it).
TESSARO_IPC_EXPORT void StartWartenNutzen(std::function<void()> arbeit);

/// Whether the start's thread still runs.
TESSARO_IPC_EXPORT bool connectingAhead();

} // namespace platform::ipc
