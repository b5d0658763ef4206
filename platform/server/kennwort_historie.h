// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/kennwort.h"
#include "platform/server/server_export.h"

#include <QString>

namespace platform::server
{

class Datenbank;

/// The password history of the password rule 3 ("Passwort-Historie" n): a new password may
/// be none of the user's last n passwords, the current one included. The earlier passwords
/// are kept only as their salted hashes, in a column no generic read hands out.

/// The German message when the password is one of the user's last n; empty when it passes
/// or the rule is off.
TESSARO_SERVER_EXPORT QString kennwortHistorieVerletzt(Datenbank& db, qint32 benutzer, const QString& kennwort);

/// Stores the new hash as the user's password and moves the current one into the history.
TESSARO_SERVER_EXPORT void kennwortErsetzen(Datenbank& db, qint32 benutzer, const KennwortHash& neu);

} // namespace platform::server
