// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The demo's acceptance offices as their dialog shows them: the northern office's address,
/// contact, notes, standing orders for sending and the send log, a responder login and its files
/// per transfer; two more offices, the second distributing through the third; one reached over
/// X.400 and an inactive one.
void davDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
