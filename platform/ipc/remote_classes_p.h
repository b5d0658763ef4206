// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QThread;

namespace platform::ipc
{

/// Moves the shared connections that live on the calling thread to `target` (called by the
/// start's thread as it ends).
void handOverSharedConnections(QThread* target);

} // namespace platform::ipc
