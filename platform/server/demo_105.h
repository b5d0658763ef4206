// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The demo's nursing-care billing in its XML form: the key tables of the attachments'
/// content and file types, and with `nachricht` a billing message with two attached proofs of
/// service.
void pflegeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachricht);

} // namespace platform::server
