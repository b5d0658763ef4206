// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"

#include <QStringView>

namespace platform::automation
{
/// The programs' text comparison (StrComp with text mode, the Mapping's default order, the order
/// of sorted list and combo boxes): case
/// is ignored, and the order is the desktop's word sort, not code-point order - punctuation
/// first ("." before "+"), then digits, then letters, where an umlaut sorts with its base
/// letter (a, ä, b) and "ß" as "ss"; hyphen and apostrophe count only when everything else is
/// equal; a key sorts before every longer key that begins with it. Answers -1, 0 or 1.
TESSARO_AUTOMATION_EXPORT int compareText(QStringView a, QStringView b);

/// Ordinal comparison of the UTF-16 code units (binary mode). Answers -1, 0 or 1.
TESSARO_AUTOMATION_EXPORT int compareBinary(QStringView a, QStringView b);

} // namespace platform::automation
