// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The demo installation's transfer files, made from its messages (none without messages).
void dateiDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);
/// The number ranges "DIP" and "DKP" of the file tables at their last file numbers; after
/// every other demo file.
void dateiNummernkreiseFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
