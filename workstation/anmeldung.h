// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/workstation_export.h"

#include <QString>

namespace workstation
{

class Arbeitsplatz;

/// The outcome of one login attempt (steps 3 to 12 of pressing "&Anmelden").
struct Anmeldeergebnis
{
    enum class Art {
        Angemeldet,
        Abgewiesen, ///< -90002: user or password refused; the user tries again
        Abgelaufen, ///< -90007: the password has expired; the password window opens
        Fehler, ///< any other error; the caller repeats up to 20 times
    };
    Art art = Art::Fehler;
    QString text;
    QString schritt;
};

/// One login attempt at the server session: creates "kalVORITesServer.Session" when there is
/// none, logs in with the user, the password, "Kein Dialog" and the client description, reads
/// the installation's settings, the clients, the user data and the structure tables
/// "GesetzesVorlage" and "VersandEinheitsTyp". The password is passed to the server only; it is
/// never logged.
TESSARO_WORKSTATION_CORE_EXPORT Anmeldeergebnis anmelden(
    Arbeitsplatz& ap, const QString& benutzer, const QString& kennwort);

/// Whether the user name and password, each in lower case and joined, are one of the configured
/// standard values.
TESSARO_WORKSTATION_CORE_EXPORT bool istStandardKennwort(
    const Arbeitsplatz& ap, const QString& benutzer, const QString& kennwort);

/// The client description's two entries (computer + program folder, program version and
/// flags), as `LoginClientInfo` builds them.
TESSARO_WORKSTATION_CORE_EXPORT QString clientRechner(const QString& programmVerzeichnis);
TESSARO_WORKSTATION_CORE_EXPORT QString clientProgramm(const Arbeitsplatz& ap, const QString& transferModus);

} // namespace workstation
