// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The segment array as the field map walks it: a level is the list of entries of the message
// (from element 1) or of a group (from element 1, after its Null); an entry is a segment or a
// group.

#include "framework/message/feld_karte.h"

#include <optional>
#include <vector>

namespace framework::message::feldkarte
{

/// A group: an array whose element 0 is Null or Empty (an empty array counts as none).
bool istGruppe(const Variant& eintrag);
/// The structure key of a segment, or of the first segment of a group.
QString schlüsselVon(const Variant& eintrag);
/// The entries of a level from element 1 (the lower bound + 1) on.
std::vector<Variant> einträge(const Variant& ebene);
/// The level array: Null, then the entries.
Variant ebene(std::vector<Variant> einträge);
/// The segments of the key on the level (groups skipped), in order.
std::vector<Variant> segmenteMit(const std::vector<Variant>& einträge, const QString& schlüssel);
/// The groups whose first segment has the key, in order.
std::vector<Variant> gruppenMit(const std::vector<Variant>& einträge, const QString& erstesSegment);

/// The first-segment keys of the groups a line's segment stands in, outermost first.
QStringList gruppenPfad(const FeldEintrag& eintrag);
/// The segment a line shows at step k of its repetition (k is ignored by a single line), or
/// nothing when the message has no such occurrence.
std::optional<Variant> segmentFür(const std::vector<Variant>& oben, const FeldEintrag& eintrag, int k);
/// The segment of each step of a line's repetition (Empty for a group without it).
std::vector<Variant> segmenteDerSchritte(const std::vector<Variant>& oben, const FeldEintrag& eintrag);

} // namespace framework::message::feldkarte
