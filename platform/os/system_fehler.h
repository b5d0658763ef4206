// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

namespace platform::os
{
/// The German text of a system error number (errno), for messages shown to users; the
/// system's own text where the table has none.
TESSARO_OS_EXPORT QString systemFehlerText(int fehlernummer);
/// A text that carries the system's English error texts (Qt's file and process error texts do)
/// with each of them replaced by its German text.
TESSARO_OS_EXPORT QString systemFehlerTextDeutsch(const QString& text);

} // namespace platform::os
