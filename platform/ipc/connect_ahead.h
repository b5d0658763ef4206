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

/// From the end of the start's work, on its thread: keeps the thread (and its connections) for
/// the questions the main thread hands it with askOnStartThread and runs them one after another,
/// until the main thread says that no more come (endStartThreadQuestions) and those handed are
/// done, or until it waits for the thread's end (finishConnectingAhead), which drops questions
/// not begun. Returns at once on any other thread.
TESSARO_IPC_EXPORT void serveStartThreadQuestions();

/// On the main thread: hands `question` to the start's thread, to run there while the main
/// thread goes on, once the thread's work serves questions (serveStartThreadQuestions); a work
/// that ends without doing so drops it. False (nothing is run) when no start's thread runs, its
/// work has ended, no more questions are taken or its end is waited for.
TESSARO_IPC_EXPORT bool askOnStartThread(std::function<void()> question);

/// On the main thread: no more questions come; the start's thread ends once it has run those
/// handed, without being waited for.
TESSARO_IPC_EXPORT void endStartThreadQuestions();

} // namespace platform::ipc
