// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QThread;

namespace platform::ipc
{

/// Moves the shared connections that live on the calling thread to `target` (called by the
/// start's thread as it ends).
void handOverSharedConnections(QThread* target);
/// On the thread they were handed to: delivers what was posted to them on the way and registers
/// their read notifiers with this thread's event loop, before anything waits on them.
void takeOverSharedConnections();

} // namespace platform::ipc
