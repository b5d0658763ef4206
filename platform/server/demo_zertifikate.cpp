// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's trust centres and certificates: two trust centres with channels, a responder login
// and the key-fetch order each; an issuer chain of three; the first house's keys (valid, expired,
// revoked, an open request) and public keys of an insurer (valid and expiring).
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/zertifikat_klassen.h"

#include <QCryptographicHash>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using W = std::vector<std::pair<const char*, Variant>>;

namespace
{

// A date `n` days from today, negative for the past. As all validity periods are built with it, an
// expired certificate stays expired and a valid one valid whatever day the demo is built.
Variant tage(int n)
{
    return Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(n)));
}

/// Demo bytes of a given length, the same on every start.
QString bytes(const char* saat, int länge)
{
    // Each round appends the 32 bytes of one SHA-256 hash over seed and counter: 140 bytes take
    // five rounds (160 bytes), then the rest is cut off.
    QByteArray b;
    for (int i = 0; b.size() < länge; ++i)
        b += QCryptographicHash::hash(QByteArray(saat) + QByteArray::number(i), QCryptographicHash::Sha256);
    b.truncate(länge);
    // Without line ends and field separators, so that the demo travels through the object export.
    for (char& c : b)
        if (c == '\r' || c == '\n' || c == '|' || c == '\0')
            c = char(0xA5);
    // Latin-1 maps each byte to one character, so the text has exactly `länge` characters and
    // `toLatin1` gives the same bytes back.
    return QString::fromLatin1(b);
}

// One certificate row as `anlegen` below takes it. The entries are filled by position, so a new
// field in the middle shifts the values of every call. The texts are only pointed to and must
// outlive the call.
struct DemoZertifikat
{
    const char* kennung;
    const char* name;
    const char* seriennummer;
    // Start and end of validity in days from today, negative for the past.
    int ab;
    int bis;
    qint32 trustCenter;
    // The record number of the issuing certificate, 0 for none.
    qint32 zertifizierer;
    bool privat;
    bool zertifikat;
    bool request;
    int aufgehoben; ///< days from today, 0 for none
    const char* format;
};

} // namespace

// The order of the steps carries the references: the services come first because the key-fetch
// order names one, then the trust centres whose numbers the certificates store, and each issuer
// before the certificates that name it.
void zertifikatDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    for (const auto& [kennung, bezeichnung] : {std::pair {"TC_GESAMTKEY_ABHOLEN", "Globale Schlüsseldatei abholen"},
             std::pair {"TC_PARTNERKEYS_ABHOLEN", "Zertifikate aller Partner abholen"},
             std::pair {"TC_IKKEY_ABHOLEN", "Zertifikat einer IK abholen"},
             std::pair {"ZERTIFIKAT_BEANTRAGEN", "Schlüssel generieren und Zertifikat beantragen"},
             std::pair {"ZERTIFIKAT_ABHOLEN", "Beantragtes Zertifikat abholen"},
             std::pair {"COCONET_SCHLUESSEL_UEBERNEHMEN", "Schlüssel aus dem KKS-KH übernehmen"},
             std::pair {"ZERTIFIKAT_DATEI_EINLESEN", "Zertifikat aus Datei einlesen"}}) {
        // The request services ("TC_ZERTIFIKATSREQUEST_SENDEN", "IP_CRQ_ERZEUGEN") are the demo's own.
        QSqlQuery da = db.ausführen(
            QStringLiteral("SELECT 1 FROM \"Service\" WHERE \"Kennung\" = ?"), {QString::fromUtf8(kennung)});
        // A service that exists already keeps its row and settings.
        if (da.next())
            continue;
        einfügen("Service",
            W {{"Kennung", QString::fromUtf8(kennung)},
                {"Bezeichnung", QString::fromUtf8(bezeichnung)},
                {"Priorität", 2},
                {"Zeitregel", QStringLiteral("d")},
                {"Timeout", 600},
                {"Programm", QStringLiteral("TrustCenter.exe")},
                {"DruckerVorgabe", false}});
    }
    // Read back by name rather than remembered from the loop, because the service may have been
    // there before and been skipped. 0 is used if it is not found.
    QSqlQuery dienst
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'TC_GESAMTKEY_ABHOLEN'"));
    const qint32 abholen = dienst.next() ? dienst.value(0).toInt() : 0;
    // The channel table of the first demo trust centre serves the new ones as well.
    QSqlQuery kanal
        = db.ausführen(QStringLiteral("SELECT \"Kommunikation\" FROM \"TrustCenter\" WHERE \"Kennung\" = 'TC_DEMO'"));
    // Taken over exactly as stored, without decoding; if that trust centre is missing, the new
    // ones get NULL.
    const QVariant kanäle = kanal.next() ? kanal.value(0) : QVariant();

    struct Tc
    {
        const char* kennung;
        const char* name;
        const char* ort;
        const char* security;
        const char* mail;
        const char* login;
    };
    const Tc tcs[] = {{"000000012",
                          "ITSG TrustCenter fuer sonstige Leistungserbringer",
                          "Heusenstamm",
                          "SECON2.0",
                          "antrag@trustcenter-itsg.example",
                          "ITSGRESP"},
        {"000000013",
            "DKTIG TrustCenter fuer Krankenhaeuser und Leistungserbringer PKC",
            "Berlin",
            "DEFAULT",
            "zertifikat@dktig.example",
            "DKTIGRESP"}};
    // Filled in the order of `tcs`; the certificates below rely on index 0 being "000000012" and
    // index 1 "000000013".
    std::vector<qint32> nummern;
    for (const Tc& t : tcs) {
        // Element 0 of the note text is null, so its lines count from 1.
        const qint32 nr = einfügen("TrustCenter",
            W {{"Kennung", QString::fromUtf8(t.kennung)},
                {"Name", QString::fromUtf8(t.name)},
                {"Straße", QStringLiteral("Am Trustcenter 1")},
                {"PLZ", QStringLiteral("63150")},
                {"Ort", QString::fromUtf8(t.ort)},
                {"Telefon", QStringLiteral("06104 9470")},
                {"Ansprechpartner", QStringLiteral("Frau Schlüssel")},
                {"AnzahlKontakte", 3},
                {"ZeitberechnungFehler", QStringLiteral("Stunde + 1")},
                {"FehlerService", 0},
                {"SecurityTyp", QString::fromUtf8(t.security)},
                {"ZertifikatZeichencode", 0},
                {"ZertifikatSatzendeKennung", QStringLiteral("0D0A")},
                {"HinweisText",
                    SafeArray::of({Variant::null(),
                        Variant(QStringLiteral("Schlüsselanträge nur mit Unterschrift.")),
                        Variant(QStringLiteral("Hotline werktags 8 - 17 Uhr"))})},
                {"EmailSchluesselantrag", QString::fromUtf8(t.mail)}});
        // Has to come before the size check further down: the list holds one entry only during the
        // first pass, which gives the order to the first trust centre alone.
        nummern.push_back(nr);
        db.ausführen(QStringLiteral("UPDATE \"TrustCenter\" SET \"Kommunikation\" = ? WHERE \"Nummer\" = ?"),
            {kanäle, qlonglong(nr)});
        // The login is tied to its trust centre by class name and record number. Its folder ends
        // in the identifier, for example C:\Tessaro\Responder\000000012\.
        db.ausführen(QStringLiteral(
                         "INSERT INTO \"ResponderLogin\" (\"Nummer\", \"PartnerKlasse\", \"Partner\", \"Kennung\", "
                         "\"LoginName\", \"LoginPasswort\", \"LoginAccount\", \"Verzeichnis\", \"VerzeichnisAccess\", "
                         "\"Netzadressen\", \"x25AbsenderTyp\", \"x25AbsenderDaten\", \"x25EmpfängerTyp\", "
                         "\"x25EmpfängerDaten\", \"x25CallUserData\") "
                         "VALUES (?, 'TrustCenter', ?, '', ?, ?, 'TESSARO', ?, 'rcpa', '', 'I', ?, 'K', '', '')"),
            {qlonglong(db.neueNummer(QStringLiteral("ResponderLogin"))),
                qlonglong(nr),
                QString::fromUtf8(t.login),
                QStringLiteral("demo-responder"),
                QStringLiteral("C:\\Tessaro\\Responder\\") + QString::fromUtf8(t.kennung) + QLatin1Char('\\'),
                QString::fromUtf8(t.kennung)});
        // The key-fetch order of the first trust centre; the other shows a fresh one.
        if (nummern.size() == 1)
            einfügen("Dauerauftrag",
                W {{"Typ", QStringLiteral("TC")},
                    {"ObjektKlasse", QStringLiteral("TrustCenter")},
                    {"Kennung", QStringLiteral("TC.SCHLUESSEL.HOLEN")},
                    {"Bezeichnung", QStringLiteral("TC.SCHLUESSEL.HOLEN")},
                    {"ObjektNr", nr},
                    {"SperrKennzeichen", false},
                    {"StartZeitpunkt", tage(-60)},
                    {"LetzterZeitpunkt", tage(-1)},
                    {"ZeitBerechnung", QStringLiteral("Tag + 1")},
                    {"Service", abholen},
                    {"Parameter", SafeArray::of({Variant::null()})},
                    {"Eingeplant", true},
                    {"TatsächlicherLetzterZeitpunkt", tage(-1)}});
    }

    // The house with the lowest number owns the demo keys.
    QSqlQuery haus = db.ausführen(QStringLiteral("SELECT \"IK\", \"Name\" FROM \"Krankenhaus\" ORDER BY \"Nummer\""));
    const QString ik = haus.next() ? haus.value(0).toString() : QStringLiteral("260100013");
    // `isValid` tells whether the `next` in the line before found a row, so these two lines must
    // keep their order. IK and name thus come either both from the table or both from the
    // defaults.
    const QString name = haus.isValid() ? haus.value(1).toString() : QStringLiteral("Klinikum Musterstadt");
    // These two arrays own the bytes that `hausIk` and `hausName` point into; they must stay alive
    // and unchanged until the last certificate is created.
    const QByteArray ikB = ik.toLatin1();
    const QByteArray nameB = name.toUtf8();
    const qint32 itsg = nummern[0];
    const qint32 dktig = nummern[1];

    // Stores one certificate and answers its record number, which the next one in the chain takes
    // as its issuer. Depending on the flags it also writes the private key and a request row.
    const auto anlegen = [&](const DemoZertifikat& z) {
        // The identifier starts each seed, followed by the serial number and a suffix for the kind
        // of data. Certificates of one holder therefore get different bytes, and so do the key,
        // request and certificate of one row.
        const QByteArray k(z.kennung);
        // The key is dated seven days before the validity starts: a start 300 days ago gives a key
        // made 307 days ago.
        W w {{"Kennung", QString::fromUtf8(z.kennung)},
            {"Name", QString::fromUtf8(z.name)},
            {"Bemerkung", QString()},
            {"Ansprechpartner", QStringLiteral("Herr Kryptos")},
            {"GültigAb", tage(z.ab)},
            {"GültigBis", tage(z.bis)},
            {"Seriennummer", QString::fromUtf8(z.seriennummer)},
            {"TrustCenter", z.trustCenter},
            {"ZertifiziererZertifikat", z.zertifizierer},
            {"ZertifikatsRequest", z.request ? 1 : 0},
            {"Zertifikat", z.zertifikat ? 1 : 0},
            {"PrivateKey", z.privat ? 1 : 0},
            {"PublicKey", bytes((k + z.seriennummer + "pub").constData(), 140)},
            {"SchlüsselGeneriert", tage(z.ab - 7)},
            {"Format", QString::fromUtf8(z.format)}};
        if (z.request)
            w.push_back({"RequestDaten", bytes((k + z.seriennummer + "req").constData(), 210)});
        // Certificate data and fetch date are set together, so an open request has neither; the
        // fetch date is the first day of validity.
        if (z.zertifikat) {
            w.push_back({"ZertifikatDaten", bytes((k + z.seriennummer + "cer").constData(), 300)});
            w.push_back({"ZertifikatAbgeholt", tage(z.ab)});
        }
        // 0 means not revoked, so a revocation dated today cannot be expressed.
        if (z.aufgehoben != 0)
            w.push_back({"AufgehobenZum", tage(z.aufgehoben)});
        const qint32 nr = einfügen("Zertifikat", w);
        // Written after the insert because it needs the row's number. `toLatin1` turns the text
        // back into the 600 raw bytes, so the column receives binary data rather than text.
        if (z.privat)
            db.ausführen(QStringLiteral("UPDATE \"Zertifikat\" SET \"PrivateKeyDaten\" = ? WHERE \"Nummer\" = ?"),
                {bytes((k + z.seriennummer + "key").constData(), 600).toLatin1(), qlonglong(nr)});
        // The request row shares the certificate's number instead of drawing its own; that is the
        // link between the two. The trust centre is stored here by its identifier, not by its
        // record number.
        if (z.request)
            db.ausführen(QStringLiteral("INSERT INTO \"ZertifikatRequest\" (\"Nummer\", \"Kennung\", \"Name\", "
                                        "\"Ansprechpartner\", \"Seriennummer\", \"TrustCenter\", \"Schlüssellänge\", "
                                        "\"SchlüsselPrüfsumme\") VALUES (?, ?, ?, ?, ?, ?, 2048, '')"),
                {qlonglong(nr),
                    QString::fromUtf8(z.kennung),
                    QString::fromUtf8(z.name),
                    QStringLiteral("Herr Kryptos"),
                    QString::fromUtf8(z.seriennummer),
                    z.trustCenter == dktig ? QStringLiteral("000000013") : QStringLiteral("000000012")});
        return nr;
    };
    // The issuer chain: the trust centre's root, its issuing certificate, the house's key.
    const qint32 wurzel = anlegen({"000000012",
        "ITSG TrustCenter fuer sonstige Leistungserbringer",
        "1001",
        -1500,
        3000,
        itsg,
        0,
        false,
        true,
        false,
        0,
        "SEC-2019"});
    // Needs the number of the root, so it is created second. From a house key the chain reads:
    // key, this certificate, root, 0.
    const qint32 aussteller = anlegen({"000000012",
        "ITSG TrustCenter fuer sonstige Leistungserbringer",
        "2001",
        -900,
        2000,
        itsg,
        wurzel,
        false,
        true,
        false,
        0,
        "SEC-2019"});
    // Stands outside the chain and runs out in 15 days, which makes it a trust centre certificate
    // close to its end.
    anlegen({"000000013",
        "DKTIG TrustCenter fuer Krankenhaeuser und Leistungserbringer PKC",
        "3001",
        -700,
        15,
        dktig,
        0,
        false,
        true,
        false,
        0,
        "SECON2.0"});
    const char* hausName = nameB.constData();
    const char* hausIk = ikB.constData();
    // The current key: valid since 300 days and for 400 more, with private key, certificate and
    // the request it came from.
    anlegen({hausIk, hausName, "100231", -300, 400, itsg, aussteller, true, true, true, 0, "SEC-2019"});
    // Its revocation lies 60 days ahead, 40 days before the regular end of validity.
    anlegen({hausIk, hausName, "098001", -500, 100, itsg, aussteller, true, true, true, 60, "SECON2.0"});
    // Ended 30 days ago, without a revocation.
    anlegen({hausIk, hausName, "099120", -760, -30, itsg, aussteller, true, true, true, 0, "PKCS#7"});
    // The open request: a private key and request data but no certificate, and therefore no
    // issuer. Its validity would start tomorrow, and by the seven-day rule its key was made six
    // days ago.
    anlegen({hausIk, hausName, "REQ2026", 1, 731, itsg, 0, true, false, true, 0, "SEC-2019"});
    // A partner's certificate: the public part only, with no private key and no request.
    anlegen({"101000015", "Musterkasse Nord", "510077", -200, 500, itsg, aussteller, false, true, false, 0, ""});
    // The same partner's older certificate, with 12 days left. Both share identifier and name; the
    // serial number tells them apart.
    anlegen({"101000015", "Musterkasse Nord", "510012", -700, 12, itsg, aussteller, false, true, false, 0, ""});

    // Each call adds a row with a number of its own. The rows differ only in the first reference
    // and in the date, which is stored as text in day.month.year form.
    const auto einstellung = [&](const char* r1, const char* wert) {
        db.ausführen(
            QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", \"Referenz2\", "
                           "\"Wert\", \"Typ\") VALUES (?, 'DATUM_SECURITYTYP', ?, '', ?, 8)"),
            {qlonglong(db.neueNummer(QStringLiteral("Einstellung"))), QString::fromUtf8(r1), QString::fromUtf8(wert)});
    };
    // The switch dates of the request formats: PEM, PKCS#7 / SECON 2.0, SEC 2019.
    einstellung("1", "01.01.2000");
    einstellung("2", "01.01.2008");
    // The dates rise with the reference number; a further format would continue the series with a
    // later date.
    einstellung("3", "01.01.2020");
}

} // namespace platform::server
