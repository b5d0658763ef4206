// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/fehler.h"

namespace framework::dialog::Fehler
{

// Only builds the error as a value, with "kalVORITesDialog" as its fixed source; the caller has to
// throw it.
platform::automation::AutomationError allgemein(const QString& beschreibung)
{
    return platform::automation::AutomationError(Allgemein, beschreibung, QStringLiteral("kalVORITesDialog"));
}

} // namespace framework::dialog::Fehler
