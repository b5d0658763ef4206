// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace framework::dialog
{
class frmLogo;
}

namespace workstation
{

/// Brings a window to the front: topmost for a moment without moving or sizing it, then shown
/// in its normal state. Without a window the loaded main window "frmDialog", and nothing when
/// none is loaded.
void VordergrundFenster(QWidget* fenster = nullptr);

/// The help page of the workstation's windows, set by the start.
void ArbeitsplatzHilfeSeiteSetzen();

/// A failed connection at the start on the splash window: the error in `lblDialogName`, the
/// server in `lblAktivität`, both red, the server bold and centred.
void VerbindungsfehlerZeigen(framework::dialog::frmLogo& logo, const QString& fehler, const QString& serverName);

} // namespace workstation
