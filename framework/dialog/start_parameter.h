// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

#include <QString>
#include <QStringList>

namespace framework::dialog::kalVORITesDialog
{

/// The command-line text of a dialog program: its arguments after the program path joined
/// with single blanks, as the workstation wrote the parameter text.
TESSARO_DIALOG_EXPORT QString BefehlszeileZusammensetzen(const QStringList& argumente);

/// The start parameters of a command line: the text after the first "-P:" (found without
/// case, keeping its own case), without every "-MULTIPLE CALL" and "-KALVORI TESSARO CLIENT"
/// (found without case), trimmed and followed by one blank; an empty text without "-P:".
TESSARO_DIALOG_EXPORT QString StartParameterLesen(const QString& befehlszeile);

/// True when the command line allows a second instance ("-MULTIPLE CALL", without case).
TESSARO_DIALOG_EXPORT bool MehrfachAufrufErlaubt(const QString& befehlszeile);

} // namespace framework::dialog::kalVORITesDialog
