// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The demo of the overview lists: a cut-off service for every procedure the dispatch list cuts
/// off, and with `nachrichten` receipts ("MELD") of the hospital procedure with document IDs:
/// clean, faulty, already sent and one that goes to the insurer.
void übersichtenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

} // namespace platform::server
