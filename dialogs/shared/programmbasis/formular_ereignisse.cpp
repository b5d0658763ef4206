// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/programmbasis/formular_ereignisse.h"

#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/ui/status_bar.h"

namespace programmbasis
{

// Connects a form's load and unload events with the framework: one handler fetches the user
// settings from the session and hands them to the form, the other passes on the framework's
// decision about closing. They share no state.
void BenutzerEinstellungAnwenden(
    framework::dialog::HauptForm& form, platform::ui::StatusBar& leiste, const QString& schlüssel)
{
    namespace D = framework::dialog::kalVORITesDialog;
    // Reading and applying share one block, so an `AutomationError` from either gives the same
    // message; other exceptions reach the caller.
    try {
        form.setAppIni(platform::automation::getProperty(D::Sitzung,
            QStringLiteral("BenutzerEinstellung"),
            {platform::automation::Variant(schlüssel.isEmpty() ? D::ProgrammName : schlüssel)}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        leiste.Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

void DialogEntladen(int& cancel)
{
    // The framework takes a `qint16` by reference, which an `int` cannot bind to. Starting from 0
    // ignores the value `cancel` came with.
    qint16 abbrechen = 0;
    framework::dialog::kalVORITesVorgabe::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

} // namespace programmbasis
