// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The references of the demo's error record: the invoice it reports on, the file it came in,
/// the reported file's text (an interchange from the hospital to the insurer, importable with
/// "Einlesen") and the insurer it goes to.
void fehlersatzBindungenSetzen(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    qint32 fehler,
    qint32 rechnung,
    const QString& ikKH,
    const QString& ikKK);

} // namespace platform::server
