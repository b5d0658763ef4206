// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QString>

namespace framework::message
{

/// The text form of a message: "0.TYP.1:Variante=" + variant name and an empty line, then one
/// block per segment (its path + "1:=[" + structure name + "]", then "." + position + ":=" +
/// value for present values), blocks separated by an empty line.
namespace NachrichtenEditieren
{
/// `variante` is the variant's number or name.
TESSARO_MESSAGE_EXPORT QString NachrichtAlsText(const platform::automation::Variant& segmente,
    const platform::automation::Variant& variante,
    bool mitPrüfsumme = false);
/// The text form of a server error list (Null, FHL segment, …) as error segments of "FEHL14".
TESSARO_MESSAGE_EXPORT QString ServerFehlerEditieren(const platform::automation::Variant& fehler);
} // namespace NachrichtenEditieren

/// The comparison of two text forms, entry by entry (the header and each segment keyed by its
/// path), as the history notes use it.
namespace NachrichtenAbgleich
{
/// The compact comparison lists only changed ("<GEÄNDERT>  … [VORHER:…]"), removed
/// ("<ENTFERNT>  ") and added ("<HINZUGEFÜGT>  ") values; each line begins with
/// "[" + label + "]  " when a label is given. Equal texts give the empty text.
TESSARO_MESSAGE_EXPORT QString NachrichtenAbgleichen(
    const QString& alt, const QString& neu, bool kompakt = false, const QString& label = {});
/// The comparison as plain text for a note.
TESSARO_MESSAGE_EXPORT QString NachrichtKlarText(const QString& text, const platform::automation::Variant& variante);
/// Appends the compact comparison (with the label) as a system note when the texts differ.
TESSARO_MESSAGE_EXPORT void AbgleichNotieren(const QString& label,
    const QString& alt,
    const QString& neu,
    const platform::automation::Variant& variante,
    qint32 nummer);
/// "Nachrichtenstatus geändert von '" + old + ":" + its text + "' auf '" + new + ":" + its text + "'."
TESSARO_MESSAGE_EXPORT QString StatusänderungText(const QString& alt, const QString& neu);
/// Appends "[label]  " (with a label) + "Nachrichtenstatus geändert von '…' auf '…'." as a
/// system note when the old status is set and differs from the new one.
TESSARO_MESSAGE_EXPORT void StatusänderungNotieren(
    const QString& alt, const QString& neu, qint32 nummer, const QString& label = {});
} // namespace NachrichtenAbgleich

} // namespace framework::message
