// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// Argument tests, text helpers and value dumps that every program carries.
namespace framework::base::kalVORITesDebug
{
using platform::automation::Variant;

/// True for a left-out argument (the error value 448) and for Empty.
TESSARO_BASE_EXPORT bool ArgumentFehlt(const Variant& value);
/// Replaces every occurrence (binary comparison, left to right, no overlaps); the text is
/// changed only when the search text occurs. An empty search text changes nothing.
TESSARO_BASE_EXPORT void AllesErsetzen(QString& text, const QString& suche, const QString& ersatz);
/// The lines of a text (ends CR, LF or CR LF) as an array whose lines start at index 1;
/// element 0 carries none. With a width above 0 every longer line is cut into pieces of that
/// width, a text without line ends too.
TESSARO_BASE_EXPORT Variant TextInZeilen(const QString& text, const Variant& breite = Variant::missing());
/// One-line text of a value; with the flag Empty and Null give the empty text.
TESSARO_BASE_EXPORT QString WertAlsText(const Variant& value, const Variant& leerStattWort = Variant::missing());
/// Multi-line dump of a value, the server's data objects included.
TESSARO_BASE_EXPORT QString WertAlsDebugText(const Variant& value);
/// Shows the dump of the value in the text viewer (platform::os::TextAnzeigen) with a title
/// from the caption and the program name; answers 1 when it was shown, else 0.
TESSARO_BASE_EXPORT qint32 WertAnzeigen(const Variant& value, const Variant& caption = Variant::missing());

} // namespace framework::base::kalVORITesDebug
