// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/certificates/zertifikat_logik.h"

#include "crypto/binding/krypto.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"

#include <QStringList>

namespace zertifikat
{

namespace
{

// Line ends are written as CR LF whatever the platform, in the status text and the PEM text alike.
const QString CRLF = QStringLiteral("\r\n");
const QString Trenner = QString(36, QLatin1Char('='));
const QString KeinDokument = QStringLiteral("<kein Dokument gefunden!>");

// Packs a colour with red in the lowest byte: rgb(255, 128, 128) gives 0x8080FF.
constexpr quint32 rgb(quint32 r, quint32 g, quint32 b)
{
    return r | (g << 8) | (b << 16);
}

QString alsText(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// Puts a blank before the year, unlike alsText(). The status text uses both forms, and
// DatumAusWert() accepts both when reading back.
QString DatumFormatiert(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM. yyyy"));
}

// Sorts the keys into groups by kind and remaining days, then writes the text from the groups. The
// colour depends on the private keys alone: green if one is valid, yellow if the best one runs out
// in under 20 days, red otherwise.
Status SchlüsselStatus(const std::vector<StatusZeile>& eingabe, const QDate& heute)
{
    // A copy, because the input is const and needs sorting. The groups below hold pointers into
    // it, so it must not change after the sort.
    std::vector<StatusZeile> zeilen = eingabe;
    // Latest end date first, so front() of a group is the entry that lasts longest. Equal dates
    // keep their input order.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const StatusZeile& a, const StatusZeile& b) {
        return a.gültigBis > b.gültigBis;
    });
    std::vector<const StatusZeile*> pAbgelaufen, pAblaufend, pGültig, anträge, öAbgelaufen, öAblaufend, öGültig;
    qint64 restTage = 0;
    for (const StatusZeile& z : zeilen) {
        // Zero on the last day itself, so a key that ends today already counts as expired. With an
        // invalid date daysTo() also gives 0.
        const qint64 d = heute.daysTo(z.gültigBis);
        // A serial number of up to six characters marks a real key; a longer one, such as
        // "REQ2026" with seven, marks a request and ends up in `anträge` whatever its dates.
        if (z.privaterSchlüssel && z.seriennummer.size() <= 6) {
            if (z.aufgehobenZum)
                continue; // revoked: in no group
            if (d <= 0) {
                pAbgelaufen.push_back(&z);
                continue;
            }
            (d < 20 ? pAblaufend : pGültig).push_back(&z);
            // Expired and revoked keys have left the loop body by now, so this is the longest
            // remaining time of a usable private key.
            restTage = std::max(restTage, d);
        } else if (z.privaterSchlüssel) {
            anträge.push_back(&z);
        } else if (d <= 0) {
            öAbgelaufen.push_back(&z);
        } else {
            (d < 20 ? öAblaufend : öGültig).push_back(&z);
        }
    }
    Status s;
    QStringList t {QStringLiteral("Schlüssel-Status:"), Trenner};
    if (!pGültig.empty()) {
        s.farbe = rgb(192, 255, 192);
        t << QStringLiteral("Es liegt ein gültiger privater Schlüssel vor. Dieser ist noch ")
                + QString::number(restTage) + QStringLiteral(" Tage gültig bis zum ")
                + DatumFormatiert(pGültig.front()->gültigBis) + QLatin1Char('.');
    } else if (!pAblaufend.empty()) {
        s.farbe = rgb(255, 255, 192);
        t << QStringLiteral("Der private Schlüssel läuft in ") + QString::number(restTage)
                + QStringLiteral(" Tagen ab !!");
    } else {
        s.farbe = rgb(255, 128, 128);
        t << QStringLiteral("Es liegt kein gültiger privater Schlüssel vor !!!");
        if (pAbgelaufen.empty())
            t << QStringLiteral("es liegen keine abgelaufenen Schlüssel vor.");
        else
            t << QStringLiteral("letzter gültiger Schlüssel mit Seriennummer: ") + pAbgelaufen.front()->seriennummer
                    + QStringLiteral(" von ") + DatumFormatiert(pAbgelaufen.front()->gültigAb) + QStringLiteral(" bis ")
                    + DatumFormatiert(pAbgelaufen.front()->gültigBis);
    }
    if (!anträge.empty())
        t << Trenner << QStringLiteral("Es liegt ein offener Schlüsselantrag vor.")
          << QStringLiteral("Antrag: ") + anträge.front()->seriennummer + QStringLiteral(" von ")
                + alsText(anträge.front()->gültigAb) + QStringLiteral(" bis ") + alsText(anträge.front()->gültigBis)
                + QLatin1Char('.');
    // Adds a block for one group of public keys and nothing for an empty one, which also keeps
    // front() valid.
    const auto öffentlich = [&](const std::vector<const StatusZeile*>& g, const char* art) {
        if (g.empty())
            return;
        t << Trenner
          << QStringLiteral("Es liegen ") + QString::fromUtf8(art)
                + QStringLiteral(" öffentlichen Schlüssel vor. Anzahl:") + QString::number(g.size())
          << QStringLiteral("letzter Schlüssel: ") + g.front()->seriennummer + QStringLiteral(" von ")
                + (QByteArray(art) == "gültige" ? alsText(g.front()->gültigAb) : DatumFormatiert(g.front()->gültigAb))
                + QStringLiteral(" bis ") + DatumFormatiert(g.front()->gültigBis) + QLatin1Char('.');
    };
    öffentlich(öGültig, "gültige");
    öffentlich(öAbgelaufen, "abgelaufene");
    öffentlich(öAblaufend, "ablaufende");
    s.text = t.join(CRLF) + CRLF;
    return s;
}

// Checks the newest switch date first, since once it has passed the older ones normally have too
// and would win wrongly. The comparison is strict: on the switch day itself the previous rule
// still applies. Without a passed date there is no default.
std::optional<Format> FormatVorgabe(const std::optional<QDate>& wechsel1,
    const std::optional<QDate>& wechsel2,
    const std::optional<QDate>& wechsel3,
    const QDate& stichtag)
{
    if (wechsel3 && *wechsel3 < stichtag)
        return Format {2, 4096};
    if (wechsel2 && *wechsel2 < stichtag)
        return Format {0, 2048};
    if (wechsel1 && *wechsel1 < stichtag)
        return Format {1, 768};
    return std::nullopt;
}

QDate GültigBisVorgabe(const QDate& heute)
{
    // Date arithmetic: a 29 February gives the 28th, not an invalid date.
    return heute.addYears(2);
}

// Compares in capitals but returns unknown text as it was stored: "abc" becomes "abc (unbekannt)".
// An empty value means PEM.
QString VerschlüsselungsartText(const QString& gespeichert)
{
    const QString g = gespeichert.toUpper();
    if (g == QLatin1String("SEC-2019"))
        return gespeichert;
    if (g == QLatin1String("SECON2.0"))
        return QStringLiteral("PKCS#7 (SECON2.0/SHA-256)");
    if (g == QLatin1String("PKCS#7"))
        return QStringLiteral("PKCS#7 (SHA-1)");
    if (g.isEmpty())
        return QStringLiteral("PEM");
    return gespeichert + QStringLiteral(" (unbekannt)");
}

QString PEMBrief(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return KeinDokument;
    const QString b64 = QString::fromLatin1(crypto::binding::toBase64(bytes));
    QString t = QStringLiteral("-----BEGIN PRIVACY-ENHANCED MESSAGE-----") + CRLF
        + QStringLiteral("Originator-Certificate: ");
    // Cuts the Base64 text into lines of 64, each after a line break and one blank. 100 bytes give
    // 136 characters and so lines of 64, 64 and 8.
    for (qsizetype i = 0; i < b64.size(); i += 64)
        t += CRLF + QLatin1Char(' ') + b64.mid(i, 64);
    return t + CRLF + QStringLiteral("-----END PRIVACY-ENHANCED MESSAGE-----");
}

namespace
{

/// The bytes as hex pairs in capitals, a space between two and two spaces after every fourth;
/// a CR LF after every 16th, where `zeilen` is set.
QString hexPaare(const QByteArray& bytes, bool zeilen)
{
    static constexpr char ziffern[] = "0123456789ABCDEF";
    // Written into the text's own characters: a byte takes at most two digits and two
    // separators. Appended piece by piece, a key's dump cost more than the rest of its display.
    QString t(bytes.size() * 4, Qt::Uninitialized);
    QChar* z = t.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            if (zeilen && i % 16 == 0) {
                *z++ = QLatin1Char('\r');
                *z++ = QLatin1Char('\n');
            } else {
                *z++ = QLatin1Char(' ');
                if (i % 4 == 0)
                    *z++ = QLatin1Char(' ');
            }
        }
        // The cast is needed because char may be signed; a byte from 0x80 up would otherwise give
        // a negative index into `ziffern`.
        const auto b = quint8(bytes[i]);
        *z++ = QLatin1Char(ziffern[b >> 4]);
        *z++ = QLatin1Char(ziffern[b & 0xF]);
    }
    // The buffer was sized for the worst case, so the unused, uninitialised tail has to be cut
    // off. Five bytes reserve 20 characters but fill 15: "01 02 03 04  05".
    t.truncate(z - t.constData());
    return t;
}

} // namespace

// Gives an empty text for no bytes, where HexDarstellung() gives the "kein Dokument" remark.
QString HexZeile(const QByteArray& bytes)
{
    return hexPaare(bytes, false);
}

QString HexDarstellung(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return KeinDokument;
    return hexPaare(bytes, true);
}

QString Fingerprint(const QByteArray& publicKey)
{
    // Passes 16 bytes on so that the display shows hex pairs rather than the remark for a missing
    // document.
    if (publicKey.isEmpty())
        return HexDarstellung(QByteArray(16, '\0'));
    // The 32 bytes of SHA-256 come out as two lines of 16 pairs.
    return HexDarstellung(crypto::binding::sha256(publicKey));
}

// Returns the first objection as a message, or an empty text when the revocation is allowed. The
// order matters: the date must exist before it is compared, and so must both limits.
QString AufhebenPrüfen(const std::optional<QDate>& datum,
    const std::optional<QDate>& von,
    const std::optional<QDate>& bis,
    const QString& aufgehobenZumText,
    bool bereitsAufgehoben,
    const QDate& heute)
{
    if (!datum)
        return QStringLiteral("Das Datum 'Zertifikat aufheben zum' hat kein gültiges Format oder ist nicht definiert!");
    // The date counts from midnight: today already lies in the past.
    if (*datum <= heute)
        return QStringLiteral("Das Datum 'Zertifikat aufheben zum' liegt unzulässigerweise in der Vergangenheit!");
    if (!von || !bis)
        return QStringLiteral("Der Gültigkeitsbereich des Zertifikates ist nicht bekannt!");
    // Both limits belong to the range, so the last day of validity is still accepted.
    if (*datum < *von || *datum > *bis)
        return QStringLiteral("Das Datum 'Zertifikat aufheben zum' muß im Gültigkeitsbereich des Zertifikates liegen!");
    if (bereitsAufgehoben)
        return QStringLiteral("Das Zertifikat ist bereits zum ") + aufgehobenZumText
            + QStringLiteral("aufgehoben worden!");
    return {};
}

// Builds the parameters in a fixed order: trust centre, partner and, if the entry has one, the
// serial number.
std::vector<QString> SendenParameter(const QString& trustCenter, const QString& kennung, const QString& eintrag)
{
    const auto bisSemikolon = [](const QString& t) {
        const qsizetype i = t.indexOf(QLatin1Char(';'));
        // Without a semicolon the first nine characters count, the length of an IK.
        return i >= 0 ? t.left(i) : t.left(9);
    };
    std::vector<QString> p {bisSemikolon(trustCenter), bisSemikolon(kennung)};
    const qsizetype punkt = eintrag.indexOf(QLatin1Char('.'));
    if (punkt >= 0) {
        // Takes the text from the first dot to the next blank: "3.4711 gültig" gives "4711". If
        // nothing stands there, the third parameter is left out.
        const QString serie = eintrag.mid(punkt + 1).section(QLatin1Char(' '), 0, 0);
        if (!serie.isEmpty())
            p.push_back(serie);
    }
    return p;
}

std::optional<QDate> DatumAusWert(const platform::automation::Variant& v)
{
    // The date value 0.0 stands for "no date" here, not for the first day of the OLE calendar.
    if (v.isDate())
        return v.asDate() == 0.0 ? std::nullopt
                                 : std::optional<QDate>(platform::automation::fromOADate(v.asDate()).date());
    if (v.isString()) {
        const QString t = v.asString().trimmed();
        // The first pattern that fits wins; the two with a blank before the year read what
        // DatumFormatiert() writes.
        for (const char* f : {"dd.MM.yyyy", "d.M.yyyy", "dd.MM. yyyy", "d.M. yyyy", "dd.MM.yy", "yyyy-MM-dd"}) {
            QDate d = QDate::fromString(t, QString::fromLatin1(f));
            if (d.isValid()) {
                // "yyyy" ends in "yy" too, hence the second test. Qt puts a two-digit year into
                // the 1900s, and whole centuries are added up to the current year at most: in
                // 2026, "24" gives 2024 while "27" stays 1927.
                if (QByteArray(f).endsWith("yy") && !QByteArray(f).endsWith("yyyy"))
                    d = d.addYears(100 * ((QDate::currentDate().year() - d.year()) / 100));
                return d;
            }
        }
    }
    return std::nullopt;
}

} // namespace zertifikat
