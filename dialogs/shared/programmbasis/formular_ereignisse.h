// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace framework::dialog
{
class HauptForm;
}
namespace platform::ui
{
class StatusBar;
}

/// The form events every maintenance form of the administration handles alike.
namespace programmbasis
{

/// Applies the user settings the session keeps for the program (`BenutzerEinstellung` under
/// the key; the program's name when none is given) to the form's `AppIni`. Settings that cannot
/// be read or applied leave "Benutzer-Einstellungen konnten nicht geladen werden!" in the
/// status bar's first panel.
void BenutzerEinstellungAnwenden(
    framework::dialog::HauptForm& form, platform::ui::StatusBar& leiste, const QString& schlüssel = {});

/// The unload event of a form on the framework's controller: the framework may keep the form
/// open (`cancel` 1); otherwise it ends the dialog.
void DialogEntladen(int& cancel);

} // namespace programmbasis
