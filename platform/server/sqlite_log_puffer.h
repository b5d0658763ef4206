// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

namespace platform::server
{

/// Makes SQLite's default file layer one that gathers a connection's writes to its write-ahead
/// log into larger writes. SQLite writes each page of a commit as two writes (the frame's head,
/// then the page); a commit of many megabytes spent most of its time in those small writes. The
/// frames of a commit are in the file before SQLite's call that writes the commit's last frame
/// returns, so a commit is visible to other connections, and survives the process, exactly as
/// before. Only takes effect before the first connection of the process opens; safe to call
/// more than once.
TESSARO_SERVER_EXPORT void sqliteLogPufferEinrichten();

} // namespace platform::server
