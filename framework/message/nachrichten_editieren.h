// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// `NachrichtenEditieren`: the text form of a message — one line per present value, the form
/// in which messages are documented, compared and shown whatever dialog edits them.
///
///     0.TYP.1:Variante=<variant name>
///
///     1.HDR.1:=[elnHDR]
///     .3:=123456789
///
/// Values over 3000 characters become a length marker (with the SHA-256 of their ANSI bytes
/// on request); backslashes and line breaks are escaped as "\?", "\r\n", "\r" and "\n".
namespace framework::message::NachrichtenEditieren
{

using platform::automation::Variant;

/// The header line with the variant's name, an empty line, then the segments. Segments of
/// "§301 Abs 4 SGB V" messages are named by their variant instead of their tag.
TESSARO_MESSAGE_EXPORT QString NachrichtAlsText(
    const Variant& segmente, const Variant& typ, const Variant& mitPrüfsumme = Variant::missing());

/// One array (the outer segment array, a segment or a group) as text; `pfad` is missing at the
/// outer level.
TESSARO_MESSAGE_EXPORT QString SegmenteEditieren(const Variant& segmente,
    const Variant& strukturNamen = Variant::missing(),
    const Variant& pfad = Variant::missing(),
    const Variant& mitPrüfsumme = Variant::missing());

/// The server's error rows of a message (`Fehler`, rows from position 1) as "FHL" blocks.
TESSARO_MESSAGE_EXPORT QString ServerFehlerEditieren(const Variant& fehler);

/// The variant name of a structure key, or "<unbekannt:" + key + ">".
TESSARO_MESSAGE_EXPORT QString SegmentTypVarianteName(const Variant& schlüssel);

/// The part of `neu` between the longest common prefix and suffix of the two texts; the two
/// lengths are handed back.
TESSARO_MESSAGE_EXPORT QString TextReduzieren(const QString& alt, const QString& neu, qint32& präfix, qint32& suffix);

/// Whether imported messages keep their import text: the negation of the server setting
/// "EINLESEN_OHNE_SICHERUNG_IN_DB"; an unreadable setting counts as not set.
TESSARO_MESSAGE_EXPORT bool EinlesenMitSicherung();

/// How one value is written (escaped, or the long-value marker); used by the comparison too.
TESSARO_MESSAGE_EXPORT QString WertSchreiben(const Variant& wert, bool mitPrüfsumme);
/// Whether a value is written at all (not Missing, Empty, Null, "", "Empty" or "Null").
TESSARO_MESSAGE_EXPORT bool WertVorhanden(const Variant& wert);

} // namespace framework::message::NachrichtenEditieren
