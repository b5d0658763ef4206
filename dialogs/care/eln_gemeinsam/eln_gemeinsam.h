// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the forms of the nursing-care XML procedure share: the header segments read from the
// field map, the creation date and the segment groups.

#include "platform/automation/variant.h"

namespace framework::message
{
class Feldkarte;
}

namespace platform::ui
{
class DatePicker;
class TextBox;
} // namespace platform::ui

namespace elngemeinsam
{

using platform::automation::Variant;

/// An entry of a segment array that is no single segment: none, an empty array, or a group
/// whose first element is Null or Empty.
bool IstSegmentgruppe(const Variant& eintrag);
/// The segment array [Null, …] of the field map; the header (HDR) carries the file type in
/// element 8: "TPFL0" for a test message, else "EPFL0".
Variant KarteAuslesen(const framework::message::Feldkarte& karte, bool testNachricht);
/// A display date typed complete goes into the picker (without its change event) and, as
/// "yyyyMMdd", into the stored creation date; a date not yet complete changes nothing.
void AnzeigeDatumÜbernehmen(
    platform::ui::TextBox* anzeige, platform::ui::DatePicker* auswahl, platform::ui::TextBox* gespeichert);

} // namespace elngemeinsam
