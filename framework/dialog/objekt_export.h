// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>

class QLabel;
class QProgressBar;

/// Writes server objects into ".exp" text files (Windows-1252, CR LF) from which the import
/// program reads them back. The lines of a record are what the object's `Export` answers; this
/// unit decides the file's name and place, the error lines and the closing, and shows the file.
/// One export file per process can be open; paths are the programs' Windows paths.
namespace framework::dialog::kalVORITesExportieren
{

using platform::automation::ObjectRef;
using platform::automation::Variant;

/// The export file is open: the next object is appended without opening and without header.
TESSARO_DIALOG_EXPORT extern bool ExportDateiOffen;
/// Keep the file open after each object (set by the routines that export several objects).
TESSARO_DIALOG_EXPORT extern bool ExportOffenHalten;

/// The setting of the client configuration that holds the password of the "Service" account.
TESSARO_DIALOG_EXPORT extern const QString ServiceKennwortEinstellung;

/// Exports the object's current record. An empty `pfad`, or one whose folder is missing, becomes
/// the default (installation folder + "Export\" + class + " Export " + date and time + ".exp"),
/// which `pfad` receives. Closes and shows the file unless `ExportOffenHalten` is set. Errors
/// are shown (title "ExportierenObjekt") and written as error lines; the file then stays open.
TESSARO_DIALOG_EXPORT void ExportierenObjekt(const ObjectRef& objekt,
    QString& pfad,
    const Variant& kopf = Variant::missing(),
    const Variant& zusatz = Variant::missing());
/// Exports the current record of each object of the array into one file, then closes and shows it.
TESSARO_DIALOG_EXPORT void ObjekteExportieren(const Variant& objekte, QString& pfad);
/// Exports every record of the class that matches the condition into a new file and shows it.
TESSARO_DIALOG_EXPORT void BedingungExportieren(const QString& klasse, const QString& bedingung, QString& pfad);
/// The records of every condition in array order into one new file, with an optional progress
/// bar and caption label; shows the file unless `anzeigen` is False.
TESSARO_DIALOG_EXPORT void BedingungenExportieren(const QString& klasse,
    const Variant& bedingungen,
    QString& pfad,
    QProgressBar* fortschritt = nullptr,
    QLabel* beschriftung = nullptr,
    const Variant& kopf = Variant::missing(),
    const Variant& anzeigen = Variant::missing(),
    const Variant& zusatz = Variant::missing());
/// Closes the file, clears both flags and, unless `anzeigen` is False, shows the file as a text.
TESSARO_DIALOG_EXPORT void ExportAbschließen(const QString& pfad, const Variant& anzeigen = Variant::missing());
/// The server object to export from: through the local session's `CreateObject` (wrapped in its
/// "KTSProxy." proxy when the session says so), or a server session's `CreateObject`.
TESSARO_DIALOG_EXPORT ObjectRef ExportObjektErzeugen(const ObjectRef& sitzung, const QString& klasse);
/// The error lines "(Suchanforderung=…)", "(Datenquelle=…)" and "(ExportFehler=" + text + ")";
/// the first two only when the object answers them.
TESSARO_DIALOG_EXPORT void ExportFehlerSchreiben(const ObjectRef& objekt, const QString& text);
/// Writes the text + CR LF to the open file (-90000 when none is open).
TESSARO_DIALOG_EXPORT void ZeileSchreiben(const QString& text);
/// Whether the folder part of the path exists, or, for a path without one, the name itself.
TESSARO_DIALOG_EXPORT bool ExportOrdnerVorhanden(const QString& pfad);

/// Makes ExportierenObjekt the object controller's export routine (action "Export"); once at
/// the start of a dialog program.
TESSARO_DIALOG_EXPORT void ExportEinrichten();
/// Closes an open export file without showing it (the end of the program, tests).
TESSARO_DIALOG_EXPORT void ExportZurücksetzen();

} // namespace framework::dialog::kalVORITesExportieren
