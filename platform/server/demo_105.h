// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The demo's nursing-care billing in its XML form: the key tables of the attachments'
/// content and file types, and with `nachricht` a billing message.
void pflegeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachricht);
/// The demo's billing message of the procedure "§105 SGB XI XML" with two attached proofs of
/// service and a printed stamp; its number.
TESSARO_SERVER_EXPORT qint32 pflegeDemoNachrichtAnlegen(Datenbank& db);

} // namespace platform::server
