// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform::server
{

class Datenbank;

/// A group of the demo's section-302 messages: element 0 Null, then the items.
platform::automation::Variant demo302Liste(std::vector<platform::automation::Variant> elemente);
/// A segment of the structure key with `anzahl` elements, the values at their positions.
platform::automation::Variant demo302Segment(
    const char* schlüssel, int anzahl, std::initializer_list<std::pair<int, QString>> werte);

/// The services part of a demo billing message of the provider groups E, F, O to S and of the
/// groups without a letter ("" for them), nested as the group's record form lays it out.
std::vector<platform::automation::Variant> demo302WeitereLeistungen(const QString& satzart, int version);

/// The demo's billing message of the variant with `positionen` positions, the group's first
/// position repeated (the groups C, R and those without a letter); for the benchmarks.
TESSARO_SERVER_EXPORT qint32 demo302NachrichtMitPositionenAnlegen(
    Datenbank& db, const QString& variante, const QString& leIK, int positionen);
/// The number of positions the message being made is to have; 0 for the demo's own.
int demo302Positionen();

/// The providers of those groups and, with `nachrichten`, one demo billing message per group.
void demo302WeitereGruppenFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

} // namespace platform::server
