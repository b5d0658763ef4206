// SPDX-License-Identifier: GPL-3.0-or-later
// The certificate rules without a form: the key status as a table of cases, the request format
// by the switch dates, the validity of a new request, the PEM letter, hex dump and fingerprint
// of a fixture, the checks of a revocation and the parameters of "Senden".
#include "dialogs/partners/certificates/zertifikat_logik.h"

#include <gtest/gtest.h>

using namespace zertifikat;

namespace
{

// Fixed date passed to the functions under test in place of the system clock, so expected texts
// can spell out dates: 20 days on is 08.01.2027, 200 days on is 07.07.2027.
const QDate Heute(2026, 12, 19);

// Builds a row whose validity began 300 days before Heute and ends `bis` days after it; a negative
// `bis` gives a key that has already run out.
StatusZeile privat(const char* serie, int bis, bool aufgehoben = false)
{
    StatusZeile z;
    z.gültigAb = Heute.addDays(-300);
    z.gültigBis = Heute.addDays(bis);
    z.seriennummer = QString::fromUtf8(serie);
    z.privaterSchlüssel = true;
    // The revocation lies five days ahead, yet the table expects such a key to count as not valid:
    // a set date is enough, it need not have been reached.
    if (aufgehoben)
        z.aufgehobenZum = Heute.addDays(5);
    return z;
}

StatusZeile öffentlich(const char* serie, int bis)
{
    StatusZeile z = privat(serie, bis);
    z.privaterSchlüssel = false;
    return z;
}

// Picks line n, counted from 0, of the CRLF-separated text. value() returns an empty string past
// the end, so a missing line shows up as a failed comparison instead of an out-of-range access.
QString zeile(const Status& s, int n)
{
    return s.text.split(QStringLiteral("\r\n")).value(n);
}

} // namespace

TEST(SchluesselStatus, GruppenUndSchwellen)
{
    struct Fall
    {
        const char* name;
        std::vector<StatusZeile> zeilen;
        // Follows the best private key found: 0x8080FF with no valid one, 0xC0FFFF when it is
        // about to expire, 0xC0FFC0 when it is valid for 20 days or more.
        quint32 farbe;
        // Line at index 2, the first after the heading and its underline; it holds the verdict on
        // the private keys.
        const char* zeile2;
    } fälle[] = {
        {"heute abgelaufen", {privat("100001", 0)}, 0x8080FF, "Es liegt kein gültiger privater Schlüssel vor !!!"},
        {"19 Tage: ablaufend", {privat("100001", 19)}, 0xC0FFFF, "Der private Schlüssel läuft in 19 Tagen ab !!"},
        {"20 Tage: gültig",
            {privat("100001", 20)},
            0xC0FFC0,
            "Es liegt ein gültiger privater Schlüssel vor. Dieser ist noch 20 Tage gültig bis zum 08.01. 2027."},
        {"gültig und ablaufend: die größere Zahl",
            {privat("100002", 10), privat("100001", 200)},
            0xC0FFC0,
            "Es liegt ein gültiger privater Schlüssel vor. Dieser ist noch 200 Tage gültig bis zum 07.07. 2027."},
        {"nur aufgehoben",
            {privat("100001", 200, true)},
            0x8080FF,
            "Es liegt kein gültiger privater Schlüssel vor !!!"},
        {"Antrag mit 7 Zeichen",
            {privat("REQ2026", 300)},
            0x8080FF,
            "Es liegt kein gültiger privater Schlüssel vor !!!"},
    };
    for (const Fall& f : fälle) {
        // Names the table row in failure output, since every row runs through the same
        // expectations.
        SCOPED_TRACE(f.name);
        const Status s = SchlüsselStatus(f.zeilen, Heute);
        EXPECT_EQ(zeile(s, 0), QStringLiteral("Schlüssel-Status:"));
        EXPECT_EQ(zeile(s, 1), QString(36, QLatin1Char('=')));
        EXPECT_EQ(zeile(s, 2), QString::fromUtf8(f.zeile2));
        EXPECT_EQ(s.farbe, f.farbe);
        EXPECT_TRUE(s.text.endsWith(QStringLiteral("\r\n")));
    }
    // A revoked key that has not run out is left out of the expired group too, so it appears
    // neither as valid nor as expired.
    EXPECT_EQ(zeile(SchlüsselStatus({privat("100001", 200, true)}, Heute), 3),
        QStringLiteral("es liegen keine abgelaufenen Schlüssel vor."));
    // The seven-character serial marks the row as an open request, whereas the six-character ones
    // are keys. Its 300 remaining days therefore do not make it a valid key.
    const Status antrag = SchlüsselStatus({privat("REQ2026", 300)}, Heute);
    EXPECT_TRUE(
        antrag.text.contains(QStringLiteral("Es liegt ein offener Schlüsselantrag vor.\r\nAntrag: REQ2026 von ")));
    // The dates follow from the fixture: 300 days before Heute is 22.02.2026 and 30 days before is
    // 19.11.2026. The serial is text, so its leading zero survives.
    const Status alt = SchlüsselStatus({privat("099120", -30)}, Heute);
    EXPECT_EQ(zeile(alt, 3),
        QStringLiteral("letzter gültiger Schlüssel mit Seriennummer: 099120 von 22.02. 2026 bis 19.11. 2026"));
}

TEST(SchluesselStatus, OeffentlicheSchluesselGezaehlt)
{
    // One call covers all three groups: 500 and 400 days are valid, 12 is expiring and 0 is
    // already expired. 510077 is the longest-running of the valid ones.
    const Status s = SchlüsselStatus(
        {öffentlich("510077", 500), öffentlich("510078", 400), öffentlich("510012", 12), öffentlich("400001", 0)},
        Heute);
    EXPECT_TRUE(s.text.contains(
        QStringLiteral("Es liegen gültige öffentlichen Schlüssel vor. Anzahl:2\r\nletzter Schlüssel: 510077 von ")));
    EXPECT_TRUE(s.text.contains(QStringLiteral("Es liegen abgelaufene öffentlichen Schlüssel vor. Anzahl:1")));
    EXPECT_TRUE(s.text.contains(QStringLiteral("Es liegen ablaufende öffentlichen Schlüssel vor. Anzahl:1")));
    // Expired before expiring, as the text lists them.
    EXPECT_LT(s.text.indexOf(QStringLiteral("abgelaufene")), s.text.indexOf(QStringLiteral("ablaufende")));
}

TEST(Anfrageformat, NachWechseldatum)
{
    // All three dates have passed, so the latest stage decides. Moving the third to Heute drops
    // the key length from 4096 to 2048, and with the first alone the option is 1.
    const QDate d1(2000, 1, 1), d2(2008, 1, 1), d3(2020, 1, 1);
    EXPECT_EQ(FormatVorgabe(d1, d2, d3, Heute)->schlüssellänge, 4096);
    EXPECT_EQ(FormatVorgabe(d1, d2, d3, Heute)->option, 2);
    // A switch date of today does not count yet.
    EXPECT_EQ(FormatVorgabe(d1, d2, Heute, Heute)->schlüssellänge, 2048);
    EXPECT_EQ(FormatVorgabe(d1, std::nullopt, std::nullopt, Heute)->option, 1);
    // With no switch date there is no default at all, so a caller has to test the result before
    // dereferencing it.
    EXPECT_FALSE(FormatVorgabe(std::nullopt, std::nullopt, std::nullopt, Heute));
}

TEST(Anfrageformat, GueltigBisAm29Februar)
{
    // The default runs two years. 2030 has no 29 February, so the end falls back to the 28th
    // instead of moving on to 1 March.
    EXPECT_EQ(GültigBisVorgabe(QDate(2028, 2, 29)), QDate(2030, 2, 28));
    EXPECT_EQ(GültigBisVorgabe(Heute), QDate(2028, 12, 19));
}

TEST(Dokumente, PemBriefHexUndFingerprint)
{
    EXPECT_EQ(PEMBrief({}), QStringLiteral("<kein Dokument gefunden!>"));
    // Sixty bytes give 80 base64 characters without padding, hence one full line of 64 and one of
    // 16. With the BEGIN, Originator and END lines that makes five.
    QByteArray bytes;
    for (int i = 0; i < 60; ++i)
        bytes += char(i);
    const QStringList brief = PEMBrief(bytes).split(QStringLiteral("\r\n"));
    // ASSERT stops the test here, because the indexing below would run past a shorter list.
    ASSERT_EQ(brief.size(), 5);
    EXPECT_EQ(brief[0], QStringLiteral("-----BEGIN PRIVACY-ENHANCED MESSAGE-----"));
    EXPECT_EQ(brief[1], QStringLiteral("Originator-Certificate: "));
    EXPECT_EQ(brief[2], QStringLiteral(" ") + QString::fromLatin1(bytes.toBase64().left(64)));
    EXPECT_EQ(brief[3], QStringLiteral(" ") + QString::fromLatin1(bytes.toBase64().mid(64)));
    EXPECT_EQ(brief[4], QStringLiteral("-----END PRIVACY-ENHANCED MESSAGE-----"));
    // The explicit length is needed because the data starts with a zero byte, which would
    // otherwise end the string. The byte AB also checks that values above 7F print as two digits.
    EXPECT_EQ(HexZeile(QByteArray("\x00\x01\x02\x03\x04\xAB\x06\x07\x08", 9)),
        QStringLiteral("00 01 02 03  04 AB 06 07  08"));
    const QStringList hex = HexDarstellung(bytes).split(QStringLiteral("\r\n"));
    // Sixty bytes fill three rows of 16 and leave 12 for the last, which therefore starts at hex
    // 30.
    ASSERT_EQ(hex.size(), 4);
    EXPECT_EQ(hex[0], QStringLiteral("00 01 02 03  04 05 06 07  08 09 0A 0B  0C 0D 0E 0F"));
    EXPECT_EQ(hex[3], QStringLiteral("30 31 32 33  34 35 36 37  38 39 3A 3B"));
    EXPECT_EQ(HexDarstellung({}), QStringLiteral("<kein Dokument gefunden!>"));
    // SHA-256 of "abc": two lines of 16 bytes.
    EXPECT_EQ(Fingerprint(QByteArray("abc")),
        QStringLiteral("BA 78 16 BF  8F 01 CF EA  41 41 40 DE  5D AE 22 23\r\n"
                       "B0 03 61 A3  96 17 7A 9C  B4 10 FF 61  F2 00 15 AD"));
    // Empty input gives a single row of 16 zero bytes, not the two rows of a real digest.
    EXPECT_EQ(Fingerprint({}), QStringLiteral("00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"));
}

TEST(Aufheben, BereichUndVergangenheit)
{
    const QDate von(2026, 1, 1), bis(2027, 6, 30);
    // Keeps the validity range, the earlier revocation text and today fixed, so each check varies
    // just the date and the revoked flag. An empty result means the date is accepted.
    const auto prüfen = [&](std::optional<QDate> d, bool aufgehoben = false) {
        return AufhebenPrüfen(d, von, bis, QStringLiteral("01.02.2027"), aufgehoben, Heute);
    };
    EXPECT_EQ(prüfen(std::nullopt),
        QStringLiteral("Das Datum 'Zertifikat aufheben zum' hat kein gültiges Format oder ist nicht definiert!"));
    // Today already counts as past; tomorrow is the earliest date accepted. At the other end the
    // last day of validity is still allowed.
    EXPECT_EQ(prüfen(Heute),
        QStringLiteral("Das Datum 'Zertifikat aufheben zum' liegt unzulässigerweise in der Vergangenheit!"));
    EXPECT_EQ(prüfen(Heute.addDays(1)), QString());
    EXPECT_EQ(prüfen(bis), QString());
    EXPECT_EQ(prüfen(bis.addDays(1)),
        QStringLiteral("Das Datum 'Zertifikat aufheben zum' muß im Gültigkeitsbereich des Zertifikates liegen!"));
    // If either end of the validity is missing the range cannot be checked, so an otherwise
    // acceptable date is refused.
    EXPECT_EQ(AufhebenPrüfen(Heute.addDays(3), std::nullopt, bis, QString(), false, Heute),
        QStringLiteral("Der Gültigkeitsbereich des Zertifikates ist nicht bekannt!"));
    EXPECT_EQ(
        prüfen(Heute.addDays(3), true), QStringLiteral("Das Zertifikat ist bereits zum 01.02.2027aufgehoben worden!"));
}

TEST(Zertifikatliste, SendenParameterUndFormattexte)
{
    // The first two parameters are the text before the semicolon. The third is what stands between
    // the first dot and the following blank, here 100231; without a dot it is left out and two
    // remain.
    EXPECT_EQ(SendenParameter(QStringLiteral("000000012; ITSG"),
                  QStringLiteral("260100013; Klinik"),
                  QStringLiteral("000000012.100231 vom 01.01.2026")),
        (std::vector<QString> {"000000012", "260100013", "100231"}));
    EXPECT_EQ(SendenParameter(
                  QStringLiteral("000000012; ITSG"), QStringLiteral("260100013; Klinik"), QStringLiteral("ohne Punkt"))
                  .size(),
        2u);
    // A name starting with sec- passes through unchanged, an empty one reads as PEM, and an
    // unknown one is kept but marked "(unbekannt)".
    EXPECT_EQ(VerschlüsselungsartText(QStringLiteral("sec-2019")), QStringLiteral("sec-2019"));
    EXPECT_EQ(VerschlüsselungsartText(QStringLiteral("SECON2.0")), QStringLiteral("PKCS#7 (SECON2.0/SHA-256)"));
    EXPECT_EQ(VerschlüsselungsartText(QStringLiteral("PKCS#7")), QStringLiteral("PKCS#7 (SHA-1)"));
    EXPECT_EQ(VerschlüsselungsartText(QString()), QStringLiteral("PEM"));
    EXPECT_EQ(VerschlüsselungsartText(QStringLiteral("RSA9")), QStringLiteral("RSA9 (unbekannt)"));
}
