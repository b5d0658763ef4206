// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/ui/ui_export.h"

namespace platform::ui
{

/// Error numbers the controls raise, with the platform's German texts.
enum ControlErrorNumber : qint32 {
    ControlArrayElementMissing = 340, ///< "Steuerelementdatenfeld-Element existiert nicht"
    InvalidPropertyValue = 380, ///< "Ungültiger Eigenschaftswert"
    InvalidPropertyArrayIndex = 381, ///< "Ungültiger Index für Eigenschaftsfeld"
    GridInvalidRow = 30009, ///< "Ungültiger Zeilenwert"
    GridInvalidColumn = 30010, ///< "Ungültiger Spaltenwert"
    CollectionIndexOutOfBounds = 35600, ///< "Index außerhalb des gültigen Bereichs"
    CollectionElementNotFound = 35601, ///< "Element nicht gefunden"
    CollectionKeyNotUnique = 35602, ///< "Schlüssel ist nicht eindeutig in Auflistung"
};

/// The error with its German text; `detail` is appended in quotes where the platform names the
/// element (error 340 names the control array element).
TESSARO_UI_EXPORT platform::automation::AutomationError controlError(qint32 number, const QString& detail = {});

} // namespace platform::ui
