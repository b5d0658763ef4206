// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/automation_error.h"

#include <QString>

/// Error-number classes: notes (-90001, -90002, -90009), warnings (other negative numbers but
/// -90000) and errors (-90000 and every number of 0 or above).
namespace framework::base::kalVORITesFehlernummern
{
constexpr qint32 Anwendungsfehler = -90000;

/// "Hinweis: ", "Warnung: " or "Fehler: ".
TESSARO_BASE_EXPORT QString FehlerPräfix(qint32 nummer);

/// True for the errors a value's conversion raises: a text that is no number or date (13), a
/// number beyond the target's range (6) and a Null (94).
TESSARO_BASE_EXPORT bool IstUmwandlungsFehler(const platform::automation::AutomationError& fehler);

} // namespace framework::base::kalVORITesFehlernummern

/// The help pages of a dialog and the event-log entry, for code without forms. The form variant
/// of HilfeAnzeigen, which takes the main form as the owner and which the object controller's help
/// keys use, belongs to the form layer (platform::ui::Hilfe); both keep their pages and folder in
/// platform::os::hilfe.
namespace framework::base::kalVORITesHilfe
{
/// The dialog's help page relative to the help folder ("Dialoge\Protokoll verwalten.htm").
TESSARO_BASE_EXPORT QString& HilfeSeiteDialog();
/// The same page under the name the partner dialogs' group modules use.
TESSARO_BASE_EXPORT QString& HilfeSeite();
/// The page of procedure notes ("Nachrichtendialoge\NachrichtenTypen\AUFN.htm").
TESSARO_BASE_EXPORT QString& HilfeSeiteDurchführungshinweise();
/// The folder "Hilfen" found upwards from the program folder (last the drive's root), with a
/// trailing "\"; remembered once found, searched again while it is not.
TESSARO_BASE_EXPORT QString HilfeVerzeichnis();
/// Opens help folder + the dialog's page, or the notes page with the flag, with the shell.
/// Answers as platform::os::hilfe::seiteÖffnen (above 32 is success); raises nothing.
TESSARO_BASE_EXPORT qint32 HilfeSeiteÖffnen(bool durchführungshinweise = false);
/// Writes the text as an error entry (ID 1001, the program title as source) to the event log.
TESSARO_BASE_EXPORT void EreignisProtokollSchreiben(const QString& text);
/// Writes the error that a catch goes on after to the event log, with `wo`, its number and its
/// text.
TESSARO_BASE_EXPORT void FehlerProtokollSchreiben(
    const platform::automation::AutomationError& fehler, const QString& wo);
/// For a catch of a value's conversion that goes on with a default: true for a conversion's
/// error (IstUmwandlungsFehler); any other error is written to the event log with `wo`.
TESSARO_BASE_EXPORT bool UmwandlungOderProtokoll(
    const platform::automation::AutomationError& fehler, const QString& wo);
/// Forgets the remembered help folder (for tests).
TESSARO_BASE_EXPORT void HilfeVerzeichnisVergessen();

} // namespace framework::base::kalVORITesHilfe
