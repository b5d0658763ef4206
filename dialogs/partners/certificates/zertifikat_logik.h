// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

/// The certificate tab's and the certificate list's rules that need no form: the key status
/// text, the request format by the switch dates, the documents as PEM letter and hex dump, the
/// checks of a revocation.
namespace zertifikat
{

/// One row of the certificate table as the key status reads it.
struct StatusZeile
{
    QDate gültigAb;
    QDate gültigBis;
    std::optional<QDate> aufgehobenZum;
    QString seriennummer;
    bool privaterSchlüssel = false;
};

/// The status text (lines ending in CR LF) and its background colour (OLE colour, &HBBGGRR).
struct Status
{
    QString text;
    quint32 farbe = 0;
};

/// Sorts the rows (valid longest first) into their groups and builds the status text.
Status SchlüsselStatus(const std::vector<StatusZeile>& zeilen, const QDate& heute);

/// "DD.MM. YYYY", the blank after the second point.
QString DatumFormatiert(const QDate& d);

/// The request formats: option 2 "SEC2019" 4096 bits, option 0 PKCS#7 2048, option 1 "PEM" 768.
struct Format
{
    int option = -1;
    int schlüssellänge = 0;
};
/// The newest format whose switch date (entries "3", "2", "1") lies before the date; none when
/// no switch date does (the fields keep what they hold).
std::optional<Format> FormatVorgabe(const std::optional<QDate>& wechsel1,
    const std::optional<QDate>& wechsel2,
    const std::optional<QDate>& wechsel3,
    const QDate& stichtag);

/// "Gültig bis" of a new request: the same day two years on (28 February for a 29 February).
QDate GültigBisVorgabe(const QDate& heute);

/// The stored request format as shown ("PKCS#7 (SECON2.0/SHA-256)" …).
QString VerschlüsselungsartText(const QString& gespeichert);

/// The privacy-enhanced message of the bytes, the Base64 text in lines of 64 characters; an
/// empty input gives "<kein Dokument gefunden!>".
QString PEMBrief(const QByteArray& bytes);
/// The bytes as lines of 16 upper-case hex pairs, groups of four apart by two blanks.
QString HexDarstellung(const QByteArray& bytes);
QString HexZeile(const QByteArray& bytes);
/// The SHA-256 fingerprint of a public key as its hex dump; 16 zero bytes without a key.
QString Fingerprint(const QByteArray& publicKey);

/// The check of "Jetzt ausführen": the first message that refuses the date, empty to go on.
QString AufhebenPrüfen(const std::optional<QDate>& datum,
    const std::optional<QDate>& von,
    const std::optional<QDate>& bis,
    const QString& aufgehobenZumText,
    bool bereitsAufgehoben,
    const QDate& heute);

/// The parameters of "Senden": the trust centre's code, the holder's IK and, when the list
/// entry has one after its first ".", the serial number.
std::vector<QString> SendenParameter(const QString& trustCenter, const QString& kennung, const QString& eintrag);

/// A date of a certificate row (Date, or a text); none for 0, Empty, Null or no date.
std::optional<QDate> DatumAusWert(const platform::automation::Variant& v);

} // namespace zertifikat
