// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/section301_export.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

namespace platform::ui
{
class Grid;
}

namespace section301
{

/// The FHL segments of the rows of an error grid (ten columns "Typ" … "DateiNr."): columns 0 to
/// 8 at elements 2 to 10, column 9 at element 12; a cell that is empty or "0" counts as empty,
/// and a row of empty cells gives no segment.
TESSARO_SECTION301_EXPORT QList<platform::automation::Variant> FehlerSegmente(
    const platform::ui::Grid* grid, const QString& schlüssel);

/// An FHL segment into the next row of an error grid: the first into row 1, each further one
/// into a row appended at the end (`zeile` counts the rows filled).
TESSARO_SECTION301_EXPORT void FehlerZeileFüllen(
    platform::ui::Grid* grid, int& zeile, const platform::automation::Variant& segment);

/// The server's findings on a message (the header's `Fehler`, FHL segments) into the rows of the
/// error grid, from row 1 on; anything but an array of segments fills nothing.
TESSARO_SECTION301_EXPORT void FehlerZeilenFüllen(
    platform::ui::Grid* grid, const platform::automation::Variant& fehler);

} // namespace section301
