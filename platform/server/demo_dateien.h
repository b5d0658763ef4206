// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

#include <QString>

#include <vector>

namespace platform::server
{

class Datenbank;

/// The demo installation's transfer files, made from its messages (none without messages).
void dateiDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);
/// A file sent to the first insurer with the given messages, of the dispatch-unit type and law,
/// with its paper acceptance office (an `AdressenPapier` number or an insurer IK); its number.
qint32 demoDateiSenden(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    qint32 typ,
    qint32 gesetz,
    const std::vector<qint32>& nachrichten,
    const QString& name,
    const QString& papierAnnahmestelle);
/// The files of the last days of each group its hospitals send through, the group as their
/// owner: an overall billing sent to the first insurer and the in-house file it came from; at an
/// insurer's (`empfangen`) the billing received by the insurers in turn, the first group's by the
/// first insurer. After the hospitals are assigned to their groups.
void gruppenDateienDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool empfangen);
/// The number ranges "DIP" and "DKP" of the file tables at their last file numbers; after
/// every other demo file.
void dateiNummernkreiseFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
