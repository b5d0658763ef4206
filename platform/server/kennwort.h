// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

#include <QString>

namespace platform::server
{

/// A stored password: PBKDF2-HMAC-SHA256 of the password with a random salt of 16 bytes.
struct TESSARO_SERVER_EXPORT KennwortHash
{
    QString hash; ///< Base64 of the 32-byte key
    QString salz; ///< Base64 of the salt
    int runden = 0;
};

/// Hashes a password with a fresh salt.
TESSARO_SERVER_EXPORT KennwortHash kennwortHashen(const QString& kennwort, int runden);
/// Whether the password gives the stored hash; compares in constant time. A failed derivation
/// never matches.
TESSARO_SERVER_EXPORT bool kennwortPrüfen(const QString& kennwort, const KennwortHash& gespeichert);
/// A random password of letters and digits (no look-alikes) from the system's random source.
TESSARO_SERVER_EXPORT QString zufallsKennwort(int länge = 16);
/// A random session token: 32 bytes as 64 hexadecimal digits.
TESSARO_SERVER_EXPORT QString zufallsToken();

} // namespace platform::server
