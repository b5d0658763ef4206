// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "crypto/binding/binding_export.h"

#include <QByteArray>
#include <QString>

/// The programs' binding of libKrypto. The library is loaded by file name from beside the
/// program (<program folder>/../lib/libKrypto.so, else the program folder) on the first call, and
/// each function is bound by its name on its own first call.
///
/// Every function comes twice: over bytes, and over texts that carry bytes (one character per
/// byte, Windows-1252, as the value model keeps them), so that the result of one call can go
/// straight into the next, e.g. StringToHex(sha256(text)).
///
/// Errors are AutomationError: 53 when the library file is missing, 453 when it lacks a
/// function, -90000 when a protected value cannot be enciphered or deciphered.
namespace crypto::binding
{

TESSARO_KRYPTO_BINDING_EXPORT QByteArray md2(const QByteArray& data);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray md5(const QByteArray& data);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray sha1(const QByteArray& data);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray sha256(const QByteArray& data);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray sha384(const QByteArray& data);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray sha512(const QByteArray& data);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray toBase64(const QByteArray& data);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray fromBase64(const QByteArray& text);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray StringToHex(const QByteArray& data);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray HexToString(const QByteArray& text);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray reverseString(const QByteArray& data);

/// The cipher of protected setting values (AES-256-CBC, key from PBKDF2 over `key`, HMAC tag).
/// An empty key is refused; a wrong key or a damaged value is an error, never a wrong text.
TESSARO_KRYPTO_BINDING_EXPORT QByteArray CryptData(const QByteArray& value, const QByteArray& key);
TESSARO_KRYPTO_BINDING_EXPORT QByteArray DecryptData(const QByteArray& value, const QByteArray& key);

TESSARO_KRYPTO_BINDING_EXPORT QString md2(const QString& data);
TESSARO_KRYPTO_BINDING_EXPORT QString md5(const QString& data);
TESSARO_KRYPTO_BINDING_EXPORT QString sha1(const QString& data);
TESSARO_KRYPTO_BINDING_EXPORT QString sha256(const QString& data);
TESSARO_KRYPTO_BINDING_EXPORT QString sha384(const QString& data);
TESSARO_KRYPTO_BINDING_EXPORT QString sha512(const QString& data);
TESSARO_KRYPTO_BINDING_EXPORT QString toBase64(const QString& data);
TESSARO_KRYPTO_BINDING_EXPORT QString fromBase64(const QString& text);
TESSARO_KRYPTO_BINDING_EXPORT QString StringToHex(const QString& data);
TESSARO_KRYPTO_BINDING_EXPORT QString HexToString(const QString& text);
TESSARO_KRYPTO_BINDING_EXPORT QString reverseString(const QString& data);
TESSARO_KRYPTO_BINDING_EXPORT QString CryptData(const QString& value, const QString& key);
TESSARO_KRYPTO_BINDING_EXPORT QString DecryptData(const QString& value, const QString& key);

/// The library file the binding loads (or would load).
TESSARO_KRYPTO_BINDING_EXPORT QString libraryPath();

} // namespace crypto::binding
