// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QString>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::Variant;

/// Server-side settings through the local session `Sitzung`. Each answers Empty when the
/// session call fails (no session, lost connection, unknown identifier).
TESSARO_DIALOG_EXPORT Variant EinstellungHolen(const QString& kennung,
    const Variant& referenz1 = Variant::missing(),
    const Variant& referenz2 = Variant::missing());
/// Enters among the start's questions asked ahead (before `main`) the setting's value as
/// EinstellungHolen asks for it, `mal` times: for a start that reads it that often.
TESSARO_DIALOG_EXPORT void EinstellungVorabLesen(const QString& kennung,
    const Variant& referenz1 = Variant::missing(),
    const Variant& referenz2 = Variant::missing(),
    int mal = 1);
TESSARO_DIALOG_EXPORT Variant EinstellungenHolen(const QString& kennung);
TESSARO_DIALOG_EXPORT Variant EinstellungsReferenzen1Holen(const QString& kennung);
TESSARO_DIALOG_EXPORT Variant EinstellungsReferenzen2Holen(const QString& kennung);

/// The session's field list of a table; errors go to the caller.
TESSARO_DIALOG_EXPORT Variant TabellenFelderLesen(const QString& tabelle);

/// `ModulDatum` (a date) and `ModulVersion` (a text) of a program file, from the shared server
/// object "Modul"; Empty when the server holds no such program.
TESSARO_DIALOG_EXPORT Variant ModulDatumLesen(const QString& programmName);
TESSARO_DIALOG_EXPORT Variant ModulVersionLesen(const QString& programmName);

/// Whether a procedure ("GesetzesVorlage", by name or number) is offered to the user: always,
/// unless the user's display type is 5; then only the default procedure.
TESSARO_DIALOG_EXPORT bool GesetzesVorlageSichtbar(const Variant& gesetzesVorlage, const Variant& vorgabeNummer);

/// The number of the user's default procedure: the session names it by its number, or by its name
/// as the user record may hold it; 0 when there is none or no procedure carries the name.
TESSARO_DIALOG_EXPORT qint32 StandardGesetzesvorlageNummer();

/// Name + ", " + Vorname of the hospital case with this case number; an empty text when the
/// server holds no such case.
TESSARO_DIALOG_EXPORT QString PatientennameLesen(const QString& fallNummer);

} // namespace framework::dialog::kalVORITesDialog
