// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dokumentausgabe
{

class frmDialog;

/// The reports about the job and the user's settings, and the maintenance user's tools: start
/// or stop the print server program and the office suite that produce the documents.
void WartungVerbinden(frmDialog& form);
/// Recaptions the maintenance menu after the state of the two programs (maintenance user only).
void WartungsMenüAktualisieren(frmDialog& form);
/// The office program (`soffice` on the search path), or empty when it is not installed.
QString LibreOfficePfad();
/// The settings report: the user settings, the user's server settings and the viewers in use.
QString EinstellungenBericht();
/// Ends every process of that name of this user after a question, or starts the program.
void ProzessUmschalten(frmDialog& form, const QString& name);

} // namespace dokumentausgabe
