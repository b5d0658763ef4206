// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/section301_export.h"

#include <QString>

namespace section301
{

/// The IK after `marke` (e.g. "IKKH") in the start parameters: the nine characters that follow
/// (fewer at the end of the text); "" where the mark is missing.
TESSARO_SECTION301_EXPORT QString StartIK(const QString& parameter, const QString& marke);
/// The digits right after `marke` (e.g. "-FKH") as a number; 0 where the mark is missing or no
/// digit follows.
TESSARO_SECTION301_EXPORT qint32 StartZiffern(const QString& parameter, const QString& marke);
/// Takes the hospital case (-FKH) and the insurer case (-FKK) of the start parameters into the
/// message header, and returns the message version stored with the insurer case: 1 to 16, or 0
/// where there is none.
TESSARO_SECTION301_EXPORT int StartFallÜbernehmen(const QString& parameter);

} // namespace section301
