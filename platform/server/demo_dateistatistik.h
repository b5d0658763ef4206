// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

namespace platform::server
{

class Datenbank;

/// The file statistics' demo: between the hospital group and an insurers' group that has an
/// acceptance office, runs of file reference numbers with a gap, a duplicate and an overflow
/// from 99999 to 1, files in the processing states the statistics tell apart, and empty files.
/// Not on an insurer's installation.
void dateistatistikDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
