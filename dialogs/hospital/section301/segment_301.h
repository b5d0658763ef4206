// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/section301_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <map>

class QComboBox;

namespace section301
{

/// The values of a segment by element position.
using SegmentWerte = std::map<int, QString>;

/// The segment of the structure key and tag with the elements 0 to `letzte`: the given
/// positions filled, every other element an empty text.
TESSARO_SECTION301_EXPORT platform::automation::Variant SegmentAusWerten(
    const QString& schlüssel, const QString& tag, int letzte, const SegmentWerte& werte);
/// Any of the values is not empty.
TESSARO_SECTION301_EXPORT bool WerteGefüllt(const SegmentWerte& werte);
/// The element's text; "" past the end or for no segment.
TESSARO_SECTION301_EXPORT QString SegmentElement(const platform::automation::Variant& segment, int element);
/// The key of a combo's chosen entry, the text before the separator; "" for entry 0 or none.
TESSARO_SECTION301_EXPORT QString ComboSchlüsselVor(const QComboBox* combo, const QString& trenner);
/// The session's user name; "" when there is no session.
TESSARO_SECTION301_EXPORT QString Benutzerkennung();

} // namespace section301
