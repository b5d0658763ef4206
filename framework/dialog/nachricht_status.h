// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QDateTime>
#include <QString>

namespace framework::dialog
{

/// Message states, processing states, system notes and the long texts of the server class
/// "Texte". The routines that write go through shared server objects of the factory.
namespace kalVORITesDialog
{

/// Each letter (upper-cased) as its text, joined by "/"; unknown letters read "<unbekannt>".
TESSARO_DIALOG_EXPORT QString NachrichtStatusText(const QString& status);
/// 0 "nicht bearbeitet", 1 "zur Wiedervorlage", 2 "bearbeitet", else "<unbekannt>".
TESSARO_DIALOG_EXPORT QString BearbeitungsStatusText(qint16 status);
/// One system note line: the text, CR LF unless the text (longer than 2 characters) already ends
/// with CR LF, then "-- " + date and time + " Benutzer " + user + " --" + CR LF.
TESSARO_DIALOG_EXPORT QString SystemHinweisZeile(
    const QString& text, const QDateTime& zeitpunkt, const QString& benutzer);

/// Writes a new message state and its system note; nothing for an unknown message or an
/// unchanged state.
TESSARO_DIALOG_EXPORT void NachrichtStatusSetzen(qint32 nummer, const QString& status);
TESSARO_DIALOG_EXPORT void BearbeitungsStatusSetzen(qint32 nummer, qint16 status);
/// Appends a system note line to the message's `SystemHinweis` text and answers the text
/// number; 0 when the message does not exist.
TESSARO_DIALOG_EXPORT qint32 SystemHinweisAnhängen(qint32 nummer, const QString& text);

TESSARO_DIALOG_EXPORT platform::automation::Variant LangtextLesen(const platform::automation::Variant& nummer);
TESSARO_DIALOG_EXPORT void LangtextSchreiben(platform::automation::Variant& nummer, const QString& text);
TESSARO_DIALOG_EXPORT void LangtextAnhängen(
    platform::automation::Variant& nummer, const platform::automation::Variant& zeilen);

} // namespace kalVORITesDialog

} // namespace framework::dialog
