// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for secrets in transfer files and printouts.
#pragma once

#include "platform/server/schema.h"
#include "platform/server/server_export.h"

#include <QString>

namespace platform::server
{

/// What masked fields show for a password that is stored: never a password itself.
inline const QString kKennwortGespeichert = QStringLiteral("********");

/// A field name that says it holds a password: it ends with "Passwort", "Kennwort" or
/// "Password", without case ("SmtpPasswort"; not "KennwortGültigBis").
TESSARO_SERVER_EXPORT bool istGeheimerName(const QString& name);
/// A column that holds a secret: protected columns and columns with such a name. They are
/// never exported (and so never printed), and an import never overwrites them with an empty
/// value or the marker.
TESSARO_SERVER_EXPORT bool istGeheim(const Spalte& spalte);

/// The value column of a typed setting of type 1 ("Passwort") in the setting classes.
TESSARO_SERVER_EXPORT bool istGeheimeEinstellung(const Klasse& klasse, const QString& spalte, int typ);

} // namespace platform::server
