// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QString>

class QWidget;

namespace framework::dialog
{

class HauptForm;
class frmLogo;

/// Start and end of a dialog program, and the window helpers the start needs.
namespace kalVORITesDialog
{

/// Opens the dialog: one instance per program (false when another instance runs: it was asked
/// to show its window, this form is closed and the program is to end), the splash form with the
/// program's title (`StartbildName`), start parameters from `Befehlszeile`, the local session
/// ("kalVORITesClient.LocalSession") logged on with the dialog name and process id, and the
/// client configuration with the six settings of the installation served. A failing session
/// is reported with the error text; the start then fails in the following steps.
TESSARO_DIALOG_EXPORT bool DialogEröffnen(const QString& dialogName, const QString& fehlerText, HauptForm& form);
/// Right after the application object is made: the pictures every dialog's start shows (the
/// forms' note and toolbar pictures, the toolbar's extension arrow) are read on a thread of
/// their own while the form is built.
TESSARO_DIALOG_EXPORT void StartBilderVorlesen();
/// The splash form of the start (loaded on first use) and its unloading.
TESSARO_DIALOG_EXPORT frmLogo* Logo();
TESSARO_DIALOG_EXPORT void LogoEntladen();
/// Hides the splash, restores the pointer, centres the main form and brings it to the front.
TESSARO_DIALOG_EXPORT void StartAbschließen();
/// Logs off from the local session (errors ignored), closes every window but the main form and
/// releases the session and the configuration.
TESSARO_DIALOG_EXPORT void DialogAbschließen();
TESSARO_DIALOG_EXPORT void DialogZentrieren();
/// Raises and shows the window of the form (the main form when null).
TESSARO_DIALOG_EXPORT void FensterNachVorne(QWidget* fenster = nullptr);
/// The screen's work area in pixels, or in twips (15 per pixel at 96 dpi).
TESSARO_DIALOG_EXPORT void ArbeitsbereichLesen(qint32& links, qint32& oben, qint32& breite, qint32& höhe, bool twips);
/// Every tab control of the form whose first tab is enabled shows that tab.
TESSARO_DIALOG_EXPORT void RegisterkartenZurücksetzen(QWidget* form);
/// The three shapes `shpLogo_0` … `shpLogo_2` as a bar at the main form's left edge.
TESSARO_DIALOG_EXPORT void LogoLeisteAnordnen();

} // namespace kalVORITesDialog

namespace kalVORITesVorgabe
{

/// The load event of every main form that uses the controller: opens the dialog, lets the form
/// start, runs the first search and switches to the start mode. Answers false when the start
/// failed (reported through StartfehlerMelden); the program then ends.
TESSARO_DIALOG_EXPORT bool DialogLaden(HauptForm& form);
/// Reports a start failure ("step - Fehler: description") and ends the dialog.
TESSARO_DIALOG_EXPORT void StartfehlerMelden(const QString& schritt, const QString& beschreibung);
/// The unload event: may keep the form open (sets `abbrechen`); otherwise ends the dialog.
TESSARO_DIALOG_EXPORT void DialogEntladen(qint16& abbrechen,
    const platform::automation::Variant& status = platform::automation::Variant::missing(),
    const platform::automation::Variant& nummer = platform::automation::Variant::missing());
/// The close button: stores the user settings and closes the main form.
TESSARO_DIALOG_EXPORT void DialogSchließen();
TESSARO_DIALOG_EXPORT void DialogVerlassen();

} // namespace kalVORITesVorgabe

} // namespace framework::dialog
