// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The file statistics' demo: between the hospital group and an insurers' group that has an
/// acceptance office, runs of file reference numbers with a gap, a duplicate and an overflow
/// from 99999 to 1, files in the processing states the statistics tell apart, and empty files.
/// Not on an insurer's installation. The files directory (folder "Dateien" of `datenOrdner`)
/// gets a key job, the keys of all partners, an empty file, an order file and a defect folder
/// with received data older than 30 days.
void dateistatistikDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, const QString& datenOrdner);

/// The file statistics' demo on an insurer's installation: the first insurer's §301 files with
/// the hospitals, received and sent, with a gap in a hospital's file reference numbers, a faulty
/// and an empty file, and two in-house files to its data centre under its in-house procedure,
/// all of the last days.
void dateistatistikKassenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
