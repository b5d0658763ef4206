// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/programm_titel.h"

namespace framework::dialog::kalVORITesDialog
{

QString ProgrammTitel(const QString& fensterTitel)
{
    // Trimmed first, since the prefix is only recognised at the very start.
    QString titel = fensterTitel.trimmed();
    const QString vorn = QStringLiteral("Tessaro Server:");
    const QString hinten = QStringLiteral(" im Tessaro Server");
    if (titel.startsWith(vorn))
        titel = titel.mid(vorn.size()).trimmed();
    // Cuts everything from the suffix on, including a record named after it. The dash cut below
    // therefore matters when the suffix is missing or the dash stands before it: "Tessaro Server:
    // Termine - Nr. 3" gives "Termine".
    if (const qsizetype ende = titel.indexOf(hinten, 0, Qt::CaseInsensitive); ende >= 0)
        titel.truncate(ende);
    // What a caption names after " - " is the record shown, not the program.
    if (const qsizetype strich = titel.indexOf(QStringLiteral(" - ")); strich > 0)
        titel.truncate(strich);
    return titel.trimmed();
}

QString StartbildName(const QString& fensterTitel, const QString& dialogName)
{
    const QString titel = ProgrammTitel(fensterTitel);
    return titel.isEmpty() || titel.contains(QLatin1Char('$')) ? dialogName : titel;
}

} // namespace framework::dialog::kalVORITesDialog
