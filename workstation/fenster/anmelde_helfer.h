// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace workstation
{

class Arbeitsplatz;

/// The version name of the Windows table by major, minor, build and product type (1 =
/// workstation), as the client description and the maintenance menu show it.
QString windowsVersionsName(int major, int minor, int build, int produktTyp);
/// `WinVersion`: the name of the running system; with `erweitert` followed by its details.
QString WinVersion(bool erweitert);
/// `GetSpecialFolderPath`: the folder that stands for a shell folder number given as text; the
/// empty text for a number the platform does not know (or no number).
QString GetSpecialFolderPath(const QString& ordnerNummer);
/// `GetDesktopDir`: the user's desktop folder with a trailing "/".
QString GetDesktopDir();
/// `Ersetze`: the text with the last occurrence of `alt` (found without case) replaced by `neu`.
QString Ersetze(const QString& text, const QString& alt, const QString& neu);
/// `Anpassen`: renames the shortcuts (".desktop" files) of one special folder that still carry
/// "KTS" or "kalVORI"; answers the report.
QString Anpassen(int ordnerNummer, bool programmOrdner);
/// `AnpassenKTSinTS`: all folders, then the success message or the report.
void AnpassenKTSinTS(Arbeitsplatz& ap);
/// Writes a desktop entry that starts a program or opens a folder; never overwrites a file. A
/// target path with control characters is refused (it would break the entry's lines).
bool desktopVerknüpfungSchreiben(const QString& ziel, const QString& linkDatei, QString* fehler);
/// `ProgrammordnerPrüfen`: true when the program folder cannot be written.
bool ProgrammordnerPrüfen(const QString& programmOrdner);

} // namespace workstation
