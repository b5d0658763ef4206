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
/// The settings report: the user settings, the user's server settings and the viewers in use;
/// on the server machine the office installation, and the individual form templates of the
/// catalogue "TS_FORMULAR_VORLAGEN" when there are any.
QString EinstellungenBericht();
/// True on the server machine: the program folder holds the server program.
bool AufServerRechner();
/// The office check after a failed job: shows the office status row and checks the office.
void OfficeStatusPrüfen(frmDialog& form);
/// Checks once per process whether the office program exists and whether the desktop user and
/// the object server share account and temp folder; colours the two lights of the status row.
void OfficeStatusErmitteln(frmDialog& form);
/// Forgets the office check (for tests).
void OfficeStatusVergessen();
/// Ends every process of that name of this user after a question, or starts the program.
void ProzessUmschalten(frmDialog& form, const QString& name);

} // namespace dokumentausgabe
