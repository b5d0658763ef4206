// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/stream_socket.h"

namespace platform::os
{

// Supplies the defaults for stream sockets: the read limit is ignored, and readAvailable() returns
// readAll().
StreamSocket::~StreamSocket() = default;

void StreamSocket::setReadBufferLimit(qint64 bytes)
{
    Q_UNUSED(bytes);
}

QByteArray StreamSocket::readAvailable()
{
    return readAll();
}

} // namespace platform::os
