// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/termin_klassen.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The folder keys the list jobs write their lists to, one folder each.
QStringList negativlistenVerzeichnisse();

/// The standing orders that write the procedures' negative lists (their `Kennung` is the folder
/// key of the first ten folders) and the setting
/// whether lists show messages in status "D".
void negativlistenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

/// The list folders under `ordner` and, with `nachrichten`, demo lists of the installation's
/// messages in them: per client, one empty list, one with quoted commas and doubled quotes. With
/// `kasse` the clients are the first two insurers and the lists name the hospitals as partners.
void negativlistenDateienSchreiben(Datenbank& db, const QString& ordner, bool nachrichten, bool kasse = false);

} // namespace platform::server
