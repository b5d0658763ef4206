// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

/// The stored dates of the case records as the case dialogs show and check them: date values
/// as "yyyymmdd" texts and back.
namespace fallkh
{

/// A stored date as "yyyymmdd"; empty for the empty date and for any other value.
QString DatumAlsText(const platform::automation::Variant& wert);
/// "yyyymmdd" as a date value; the empty date for an empty or invalid text.
platform::automation::Variant DatumAusText(const QString& text);
/// Whether "yyyymmdd" is a date; with `nurJahr` month and day may be "0000".
bool DatumGültig(const QString& text, bool nurJahr);

} // namespace fallkh
