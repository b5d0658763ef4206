// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The segments and segment groups the rehabilitation message dialogs build and read.

#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace Quarzel
{

using platform::automation::SafeArray;
using platform::automation::Variant;

/// A segment of elements 0 to `letztes`: the structure key, the tag, the values given by
/// element; every other element is "".
SafeArray SegmentNeu(const QString& schlüssel,
    const char* tag,
    qint32 letztes,
    std::initializer_list<std::pair<qint32, QString>> werte = {});
SafeArray SegmentNeu(const char* schlüssel,
    const char* tag,
    qint32 letztes,
    std::initializer_list<std::pair<qint32, QString>> werte = {});
/// `SegmentNeu` as a value of the segment array.
Variant Segment(const char* schlüssel,
    const char* tag,
    qint32 letztes,
    std::initializer_list<std::pair<qint32, QString>> werte = {});
/// A date segment DTM of the key: qualifier, date and its format (CCYYMMDD is "102").
Variant DatumSegment(const char* schlüssel, const char* qualifier, const QString& datum, const char* format = "102");
/// One attachment segment "4DKX" (tag "DKX") per entry 1 … of the attachment list; elements 2 to
/// 6 are the entry's elements 1 to 5, "" where the entry has none.
QList<Variant> AnhangSegmente(const Variant& anhänge);
/// An empty segment group: [Null], its segments appended after.
Variant NeueGruppe();
/// An entry of a segment array is a group when its first element is Null or Empty.
bool IstGruppe(const Variant& eintrag);
/// The segment array with the structure key in element 0 of every segment and group member: a
/// segment stored with the number of its segment variant gets that variant's key; a number the
/// structure table does not know stays as it is.
Variant StrukturSchlüsselAuflösen(const Variant& segmente);

} // namespace Quarzel
