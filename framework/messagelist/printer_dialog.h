// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"

#include <QString>

class QWidget;

/// The printer list of a dialog: the user's printer stored on the server (`BenutzerDrucker` of
/// the session), the default printer, and the print menus of the main form. Computed once per
/// program; printers installed later are seen after a restart.
namespace framework::messagelist::PrinterDialog
{

/// The number of installed printers; 0 when the current printer cannot be read.
TESSARO_MESSAGELIST_EXPORT qint32 DruckerAnzahl();
/// Finds the user's printer and the default printer in the collection and makes the user's
/// printer the current printer; then updates the print menus.
TESSARO_MESSAGELIST_EXPORT void BenutzerDruckerErmitteln();
/// Without printers the menu items `mnuObjektDruckerEinrichten` and `mnuObjektDrucken` and the
/// toolbar button "Drucken" of `ToolObjekt` are disabled; with printers that button's tool tip
/// names the current printer. `hauptForm` defaults to the dialog's main form.
TESSARO_MESSAGELIST_EXPORT void DruckMenüsAktualisieren(QWidget* hauptForm = nullptr);
/// Fills a list or combo box with the printers' names and selects the user's printer, else the
/// default printer, else a hidden default printer added as the last entry.
TESSARO_MESSAGELIST_EXPORT void DruckerListeFüllen(QWidget* liste);

/// Index of the user's printer and of the default printer in the collection (-1: none), and the
/// display text of a default printer the collection does not list.
TESSARO_MESSAGELIST_EXPORT qint32 BenutzerDruckerIndex();
TESSARO_MESSAGELIST_EXPORT qint32 StandardDruckerIndex();
TESSARO_MESSAGELIST_EXPORT QString StandardDruckerText();

/// Back to the state of a new process (tests).
TESSARO_MESSAGELIST_EXPORT void PrinterDialogZurücksetzen();

} // namespace framework::messagelist::PrinterDialog
