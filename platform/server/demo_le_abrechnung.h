// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The provider billing of §300, §295, ASV and §115f in the demo: the supplement rows get the
/// provider, insurer group, invoice numbers and dates the billing workbench searches by, a few
/// messages of each procedure go into a sent insurer file with a paper acceptance office, and
/// the cut-off services of these procedures exist. After every other demo message.
void leistungserbringerAbrechnungDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
