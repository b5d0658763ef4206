// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

#include <QString>

namespace framework::dialog::kalVORITesDialog
{

/// The program's German title, as the user knows the program: the caption of its main form
/// without " im Tessaro Server", without a leading "Tessaro Server: " and without the record it
/// names after " - " ("Anforderung med. Begründung im Tessaro Server - VNr: …" gives
/// "Anforderung med. Begründung"). Empty for an empty caption.
TESSARO_DIALOG_EXPORT QString ProgrammTitel(const QString& fensterTitel);

/// What the splash form shows while a dialog starts: the program's title from its main form's
/// caption; the dialog name (the name the session registers, which may be a program file's)
/// only when the caption gives none or is still a template with a "$" placeholder.
TESSARO_DIALOG_EXPORT QString StartbildName(const QString& fensterTitel, const QString& dialogName);

} // namespace framework::dialog::kalVORITesDialog
