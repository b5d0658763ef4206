// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/automation_error.h"

#include <QString>

namespace framework::dialog::Fehler
{

/// The ordinary application error of the system.
constexpr qint32 Allgemein = -90000;
/// Passed on by the server-object factory without another attempt.
constexpr qint32 ObjektErzeugungEndgültig = -90101;

/// An error -90000 with a German text, raised where the user's input cannot be used.
TESSARO_DIALOG_EXPORT platform::automation::AutomationError allgemein(const QString& beschreibung);

} // namespace framework::dialog::Fehler
