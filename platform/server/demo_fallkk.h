// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The insurer cases the insurer case dialog shows in their states: one locked, one closed by
/// a clerk, one with limited and one with unlimited cost coverage, and one without messages
/// (nothing of these without the demo's cases); the cut-off services of its procedures.
void kassenfallDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle);

} // namespace platform::server
