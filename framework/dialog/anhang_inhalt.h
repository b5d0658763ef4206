// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// Attachment contents that a message read leaves on the server.
///
/// A dialog whose messages carry large documents reads them with `NachrichtLesen(…,
/// AnhangInhalte := False)`: the server then answers each long attachment content as a reference
/// [“#AnhangInhalt”, message number, segment row number, length, first four characters] in its
/// place. The reference tells the length and whether the content is a PDF document; the content
/// itself is read (`Nachricht.AnhangInhaltLesen`) only when it is shown, written out, compared or
/// sent back to the server.
namespace framework::dialog::AnhangInhalt
{

/// Whether the value is such a reference.
TESSARO_DIALOG_EXPORT bool IstVerweis(const platform::automation::Variant& inhalt);
/// The length of a content or of the content a reference stands for.
TESSARO_DIALOG_EXPORT qint64 Länge(const platform::automation::Variant& inhalt);
/// The first four characters of a content or of the content a reference stands for.
TESSARO_DIALOG_EXPORT QString Anfang(const platform::automation::Variant& inhalt);
/// A content as text; a reference is read from the server.
TESSARO_DIALOG_EXPORT QString Text(const platform::automation::Variant& inhalt);
/// Every reference of an attachment array (element 4 of its entries) replaced by its content.
TESSARO_DIALOG_EXPORT void AnhängeLesen(platform::automation::Variant& anhänge);
/// Every reference in a segment array, its groups included, replaced by its content: before
/// the segments go to the server, so that a save never loses a content it did not read.
TESSARO_DIALOG_EXPORT void SegmenteLesen(platform::automation::Variant& segmente);

} // namespace framework::dialog::AnhangInhalt
