// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/kennwort.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <openssl/evp.h>

namespace platform::server
{

namespace
{

// Fills the buffer byte by byte, since `bounded(256)` yields 0 to 255, which is the full range of
// one byte. Both the salt and the session token come from here.
QByteArray zufallsBytes(int anzahl)
{
    QByteArray b(anzahl, Qt::Uninitialized);
    QRandomGenerator* quelle = QRandomGenerator::system();
    for (int i = 0; i < anzahl; ++i)
        b[i] = char(quelle->bounded(256));
    return b;
}

/// PBKDF2-HMAC-SHA256 through OpenSSL: the same derivation as Qt's QPasswordDigestor, about
/// twenty times faster, so a login with a strong iteration count stays quick.
QByteArray ableiten(const QString& kennwort, const QByteArray& salz, int runden)
{
    const QByteArray k = kennwort.toUtf8();
    QByteArray schlüssel(32, Qt::Uninitialized);
    // The 32 bytes asked for are exactly one SHA-256 output block. Any result other than 1 means
    // failure and gives an empty array, which callers must not take for a key.
    if (PKCS5_PBKDF2_HMAC(k.constData(),
            int(k.size()),
            reinterpret_cast<const unsigned char*>(salz.constData()),
            int(salz.size()),
            runden > 0 ? runden : 1,
            EVP_sha256(),
            int(schlüssel.size()),
            reinterpret_cast<unsigned char*>(schlüssel.data()))
        != 1)
        return {};
    return schlüssel;
}

} // namespace

KennwortHash kennwortHashen(const QString& kennwort, int runden)
{
    const QByteArray salz = zufallsBytes(16);
    return {
        QString::fromLatin1(ableiten(kennwort, salz, runden).toBase64()), QString::fromLatin1(salz.toBase64()), runden};
}

bool kennwortPrüfen(const QString& kennwort, const KennwortHash& gespeichert)
{
    // An empty stored hash has to be refused here. If the derivation then failed as well, both
    // arrays would be empty and the loop below would find no difference.
    if (gespeichert.hash.isEmpty() || gespeichert.salz.isEmpty() || gespeichert.runden <= 0)
        return false;
    const QByteArray soll = QByteArray::fromBase64(gespeichert.hash.toLatin1());
    const QByteArray ist = ableiten(kennwort, QByteArray::fromBase64(gespeichert.salz.toLatin1()), gespeichert.runden);
    // The loop indexes both arrays by the length of `ist`, so the lengths must agree first.
    if (soll.size() != ist.size())
        return false;
    unsigned char unterschied = 0;
    // Differing bits are collected with OR and the loop has no early exit, so its length doesn't
    // show where the first difference is. For example 0x41 against 0x43 leaves 0x02 set, whatever
    // follows.
    for (qsizetype i = 0; i < ist.size(); ++i)
        unterschied |= static_cast<unsigned char>(ist[i] ^ soll[i]);
    return unterschied == 0;
}

QString zufallsKennwort(int länge)
{
    static const QString zeichen = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString k;
    QRandomGenerator* quelle = QRandomGenerator::system();
    // A length of zero or less gives an empty password.
    for (int i = 0; i < länge; ++i)
        k += zeichen.at(int(quelle->bounded(quint32(zeichen.size()))));
    return k;
}

QString zufallsToken()
{
    return QString::fromLatin1(zufallsBytes(32).toHex());
}

} // namespace platform::server
