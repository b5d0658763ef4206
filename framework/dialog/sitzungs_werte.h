// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::Variant;

/// A property of the local session `Sitzung` (read without arguments). While a dialog starts
/// (a `StartWerteBereich` is open), the user's identity and rights (`BenutzerKennung`,
/// `BenutzerNummer`, members beginning with "Berechtigung") are read once and the answer is kept
/// for the start's further reads; any other property, and every property outside a start, is
/// asked of the session each time, as the workstation may log its user off at any moment. The
/// first of them in a start reads the identity and the rights every start needs in one call
/// (`SitzungsWerte`); a session without that member is asked value by value.
TESSARO_DIALOG_EXPORT Variant SitzungsEigenschaft(const QString& name);

/// The installation values of the local session (`NutzerBereich`, `EinrichtungsTyp`, `NutzArt`,
/// `ProduktArt`, `Version`, `VersionDatum`) by these names, in their order, read in one call
/// (`InstallationsWerte`); a session that does not know that member is asked for each value.
TESSARO_DIALOG_EXPORT QList<Variant> InstallationsWerteLesen(const QStringList& namen);
/// The identity and rights nearly every start reads: asked for together (`SitzungsWerte`) at the
/// first of them.
TESSARO_DIALOG_EXPORT const QStringList& ÜblicheStartWerte();
/// The names as the array of texts `InstallationsWerte` and `SitzungsWerte` take.
TESSARO_DIALOG_EXPORT Variant NamensListe(const QStringList& namen);

/// Whether a dialog is starting: a `StartWerteBereich` is open.
TESSARO_DIALOG_EXPORT bool StartLäuft();

/// The span of a dialog's start, in which `SitzungsEigenschaft` keeps the user's identity and
/// rights. The values are forgotten when the outermost span ends, and whenever `Sitzung` is no
/// longer the session they were read from (a new log-on).
class TESSARO_DIALOG_EXPORT StartWerteBereich
{
public:
    StartWerteBereich();
    ~StartWerteBereich();
    StartWerteBereich(const StartWerteBereich&) = delete;
    StartWerteBereich& operator=(const StartWerteBereich&) = delete;
};

} // namespace framework::dialog::kalVORITesDialog
