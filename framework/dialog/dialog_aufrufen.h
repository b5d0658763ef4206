// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <optional>

namespace framework::dialog::kalVORITesDialog
{

/// The workstation's program number for a dialog key: a fixed key, or the code derived from the
/// key's message-type variant and its procedure. Nothing for a key no table knows. All
/// comparisons are exact, case included.
TESSARO_DIALOG_EXPORT std::optional<qint32> ProgrammNummerErmitteln(const QString& dialogSchlüssel);

/// The code of a key as the tables derive it (the short type, "302#" + …, the key itself …).
TESSARO_DIALOG_EXPORT QString DialogCodeErmitteln(const QString& dialogSchlüssel);

/// Brings a dialog started for the same key and object number to the front, or starts it
/// through the workstation with the parameter text and remembers the process.
TESSARO_DIALOG_EXPORT void DialogAufrufen(
    const QString& dialogSchlüssel, qint32 objektNummer, const QString& parameter);

TESSARO_DIALOG_EXPORT void AufgerufenenDialogMerken(
    const QString& dialogSchlüssel, qint32 prozessId, qint32 objektNummer);
/// A copy of the table without the rows equal to the three values; the placeholder stays.
TESSARO_DIALOG_EXPORT platform::automation::Variant AufgerufenenDialogEntfernen(
    const platform::automation::Variant& tabelle,
    const QString& dialogSchlüssel,
    qint32 prozessId,
    qint32 objektNummer);

} // namespace framework::dialog::kalVORITesDialog
