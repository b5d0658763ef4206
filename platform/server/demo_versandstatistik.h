// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

namespace platform::server
{

class Datenbank;

/// Faulty admission messages of the first hospital cases with error lines that repeat within a
/// message, differ only in case, lack code and position or lack their text, read in two days
/// ago, so that the dispatch statistics has errors to count. In an insurer's installation
/// (`kasse`) they are the received messages of the first insurer client's cases.
TESSARO_SERVER_EXPORT void versandstatistikDemoFüllen(Datenbank& db, bool kasse = false);

} // namespace platform::server
