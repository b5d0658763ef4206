// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace framework::dialog
{

/// Reads a date or time the way the framework's callers write them: a Date value, the invariant
/// forms of the conversion layer, and the German forms (31.12.2020, 31.12.20, 31.12.2020 14:30,
/// 14:30). Answers nothing for a value that is no date; never raises.
TESSARO_DIALOG_EXPORT std::optional<QDateTime> DatumLesen(const platform::automation::Variant& wert);

/// As DatumLesen, and also the display forms with a month name that the date fields show
/// ("15. März 1940", "Dezember 2026" for its first day), in German and in the locale's names.
TESSARO_DIALOG_EXPORT std::optional<QDateTime> DatumEingabeLesen(const platform::automation::Variant& wert);

/// The ODBC timestamp literal {ts 'yyyy-mm-dd hh:nn:ss'}.
TESSARO_DIALOG_EXPORT QString ZeitstempelLiteral(const QDateTime& zeitpunkt);

} // namespace framework::dialog
