// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The demo of the section-301 billing dialogs: their key tables, the special-entry fee
/// catalogue and its setting; with `nachrichten` also invoices, a payment and an error record
/// of the first insurer cases.
void abrechnung301DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

} // namespace platform::server
