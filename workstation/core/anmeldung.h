// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/core/core_export.h"

#include <QString>
#include <QStringList>

namespace workstation
{

class Arbeitsplatz;

/// The outcome of one login attempt of "&Anmelden", from the connection to the user data.
struct Anmeldeergebnis
{
    enum class Art {
        Angemeldet,
        Abgewiesen, ///< -90002: user or password refused; the user tries again
        Abgelaufen, ///< -90007: the password has expired; the password window opens
        Verweigert, ///< -90101: the server refused a right; trying again changes nothing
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

/// The text after the last of 20 failed tries: the error, the step reached and, for a remote
/// transport, the protocol; the direct connection names no transport.
TESSARO_WORKSTATION_CORE_EXPORT QString verbindungsFehlerText(const Arbeitsplatz& ap, const Anmeldeergebnis& e);

/// Whether the user name and password, each in lower case and joined, are one of the configured
/// standard values.
TESSARO_WORKSTATION_CORE_EXPORT bool istStandardKennwort(
    const Arbeitsplatz& ap, const QString& benutzer, const QString& kennwort);

/// The client description's two entries (computer + program folder, program version and
/// flags), as `LoginClientInfo` builds them.
TESSARO_WORKSTATION_CORE_EXPORT QString clientRechner(const QString& programmVerzeichnis);
TESSARO_WORKSTATION_CORE_EXPORT QString clientProgramm(const Arbeitsplatz& ap, const QString& transferModus);

} // namespace workstation

namespace workstation
{

/// The ".UPD" files left in the program folder by an unfinished update.
TESSARO_WORKSTATION_CORE_EXPORT QStringList updDateien(const Arbeitsplatz& ap);

/// Before the main window opens: with ".UPD" files left in the program folder, the question
/// whether to go on; the details and the offer of a full client update otherwise. False: the
/// program ends.
TESSARO_WORKSTATION_CORE_EXPORT bool updDateienPrüfen(Arbeitsplatz& ap);

/// `NegativListe`: after the main window opened, the first new negative or error list of one of
/// the user's clients opens in program 173 (only when the server's `InfoListenAnzeigen` is set).
TESSARO_WORKSTATION_CORE_EXPORT void NegativListe(Arbeitsplatz& ap);

/// Display type 4 (no main window): the user's `StartModul`, or program 172 when none is set;
/// the process id or 0.
TESSARO_WORKSTATION_CORE_EXPORT qint64 StartModulStarten(Arbeitsplatz& ap);

} // namespace workstation
