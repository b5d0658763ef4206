// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/schema.h"
#include "platform/server/server_export.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::server
{

class Datenbank;

/// The user records of the user maintenance ("Benutzer"): `BenutzerLesen` hands out the 52
/// fields of the record (never the password), `BenutzerSchreiben` takes them (all optional, by
/// name or by position). A new password is kept only as a salted hash, after the password rules
/// of the configuration (setting "PASSWORT") have passed.
TESSARO_SERVER_EXPORT platform::automation::ObjectRef benutzerPflegeObjekt(const Klasse& klasse);

/// The fields of `BenutzerLesen` in the order of the call.
TESSARO_SERVER_EXPORT const QStringList& benutzerLeseFelder();
/// The fields of `BenutzerSchreiben` in the order of the call.
TESSARO_SERVER_EXPORT const QStringList& benutzerSchreibFelder();

/// One password rule of the configuration (setting "PASSWORT", reference 1 the rule number;
/// a check box rule as 0 or 1); none when it is not set.
TESSARO_SERVER_EXPORT std::optional<qint32> kennwortRegel(Datenbank& db, int nummer);

/// The first password rule the password breaks, as the German message; empty when it passes.
TESSARO_SERVER_EXPORT QString kennwortRegelVerletzt(Datenbank& db, const QString& kennwort);

} // namespace platform::server
