// SPDX-License-Identifier: GPL-3.0-or-later
// Certificates, certificate requests, trust centres and the key actions of the partner classes.
// The key actions only store jobs for the server's services; the stand-in does no key work.
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/benannte_argumente.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/partner_satz.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/termin_auftrag.h"
#include "platform/server/zertifikat_klassen.h"

#include <QSqlQuery>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <optional>

namespace platform::server
{

using namespace platform::automation;
using namespace spalten;
using intern::fehlt;
using intern::text;

namespace
{

/// Exporting key material is server maintenance: it needs the right to maintain the services.
const QString WartungsRecht = QStringLiteral("BerechtigungServiceÄndern");

Spalte geschützt(Spalte s)
{
    s.geschützt = true;
    return s;
}

/// The columns of a certificate in the order of the certificate row's elements 2 to 19 (the
/// three document columns are flags 0/1; the bytes stand in the "…Daten" columns).
const QStringList& zeilenSpalten()
{
    static const QStringList s {QStringLiteral("Kennung"),
        QStringLiteral("Name"),
        QStringLiteral("Bemerkung"),
        QStringLiteral("Ansprechpartner"),
        QStringLiteral("GültigAb"),
        QStringLiteral("GültigBis"),
        QStringLiteral("Seriennummer"),
        QStringLiteral("TrustCenter"),
        QStringLiteral("ZertifiziererZertifikat"),
        QStringLiteral("ZertifikatsRequest"),
        QStringLiteral("Zertifikat"),
        QStringLiteral("PrivateKey"),
        QStringLiteral("PublicKey"),
        QStringLiteral("SchlüsselGeneriert"),
        QStringLiteral("RequestGedruckt"),
        QStringLiteral("RequestGesendet"),
        QStringLiteral("ZertifikatAbgeholt"),
        QStringLiteral("AufgehobenZum")};
    return s;
}

/// A document as the certificate row carries it: element 1 the bytes; bounds 0 to 0 for none.
Variant dokument(const QString& bytes)
{
    if (bytes.isEmpty())
        return SafeArray::of({Variant::null()});
    return SafeArray::of({Variant::null(), Variant(bytes)});
}

QString dokumentBytes(const Variant& v)
{
    if (!v.isArray())
        return v.isString() ? v.asString() : QString();
    const SafeArray& a = v.asArray();
    return a.dimensions() == 1 && a.upperBound() >= 1 ? text(a.at(1)) : QString();
}

Variant datumOderNull(const Variant& v)
{
    if (fehlt(v) || v.isNull())
        return Variant::null();
    if (v.isString() && v.asString().trimmed().isEmpty())
        return Variant::null();
    if (v.isDate() && v.asDate() == 0.0)
        return Variant::null();
    return v.isDate() ? v : coerce(v, VarType::Date);
}

qint32 serviceNummer(Datenbank& db, const QString& kennung)
{
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = ?"), {kennung});
    if (!q.next())
        serverFehler(QStringLiteral("Der Service '") + kennung
            + QStringLiteral("' ist nicht eingerichtet! Der Auftrag kann deshalb nicht eingeplant werden!"));
    return q.value(0).toInt();
}

/// Stores a job for the service with the parameter lines (from 1); answers its number.
qint32 auftragSpeichern(Datenbank& db, const QString& service, const std::vector<Variant>& parameter)
{
    SafeArray zeilen(0, qint32(parameter.size()));
    zeilen(0) = Variant::null();
    for (size_t i = 0; i < parameter.size(); ++i)
        zeilen(qint32(i + 1)) = parameter[i];
    TerminAuftrag a;
    a.service = serviceNummer(db, service);
    a.parameter = Variant(zeilen);
    return auftragAnlegen(db, a);
}

} // namespace

static QStringList dauerSpalten()
{
    return {QStringLiteral("Nummer"),
        QStringLiteral("Typ"),
        QStringLiteral("Kennung"),
        QStringLiteral("Objekt"),
        QStringLiteral("Bezeichnung"),
        QStringLiteral("SperrKennzeichen"),
        QStringLiteral("StartZeitpunkt"),
        QStringLiteral("LetzterZeitpunkt"),
        QStringLiteral("ZeitBerechnung"),
        QStringLiteral("Service"),
        QStringLiteral("Parameter"),
        QStringLiteral("Eingeplant"),
        QStringLiteral("TatsächlicherLetzterZeitpunkt"),
        ÄnderungsstandSpalte};
}

namespace
{

/// The position of the change stamp in a row of the list; rows of 13 fields carry none.
constexpr qint32 DauerStand = 13;

/// A partner's orders as stored, in the layout of the list (the stamp last).
std::vector<SafeArray> dauerZeilen(Datenbank& db, const QString& klasse, qint32 nr)
{
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"Nummer\", \"Typ\", \"Kennung\", \"ObjektNr\", \"Bezeichnung\", \"SperrKennzeichen\", "
                       "\"StartZeitpunkt\", \"LetzterZeitpunkt\", \"ZeitBerechnung\", \"Service\", \"Parameter\", "
                       "\"Eingeplant\", \"TatsächlicherLetzterZeitpunkt\", COALESCE(\"Änderungsstand\", 0) "
                       "FROM \"Dauerauftrag\" WHERE \"ObjektNr\" = ? AND \"ObjektKlasse\" = ? ORDER BY \"Nummer\""),
        {qlonglong(nr), klasse});
    const Spaltentyp typen[] = {Spaltentyp::Long,
        Spaltentyp::String,
        Spaltentyp::String,
        Spaltentyp::Long,
        Spaltentyp::String,
        Spaltentyp::Boolean,
        Spaltentyp::Date,
        Spaltentyp::Date,
        Spaltentyp::String,
        Spaltentyp::Long,
        Spaltentyp::Array,
        Spaltentyp::Boolean,
        Spaltentyp::Date,
        Spaltentyp::Long};
    std::vector<SafeArray> zeilen;
    while (q.next()) {
        std::vector<Variant> zeile;
        for (int i = 0; i <= DauerStand; ++i) {
            Variant v = db.lesen(q.value(i), typen[i]);
            if (i == 10 && !v.isArray())
                v = intern::nullListe();
            zeile.push_back(v);
        }
        zeilen.push_back(SafeArray::of(zeile));
    }
    return zeilen;
}

qint32 zahlOder0(const Variant& v)
{
    return fehlt(v) || v.isNull() ? 0 : toLong(v);
}

/// The values an order row writes: Kennung, Bezeichnung, SperrKennzeichen, StartZeitpunkt,
/// LetzterZeitpunkt, ZeitBerechnung, Service, Parameter, Eingeplant. `zumVergleich` takes an
/// Empty parameter line for Null, as the dialogs send the one the server hands out as Null.
QVariantList dauerWerte(Datenbank& db, const SafeArray& z, bool zumVergleich = false)
{
    const auto feld = [&](int j) {
        Variant v = z.at(z.lowerBound() + j);
        if (zumVergleich && j == 10 && v.isArray() && v.asArray().dimensions() == 1) {
            SafeArray p = v.asArray();
            for (qint32 i = p.lowerBound(); i <= p.upperBound(); ++i)
                if (p.at(i).isEmpty())
                    p(i) = Variant::null();
            v = p;
        }
        return v;
    };
    const auto datum = [&](int j) { return db.schreiben(datumOderNull(feld(j)), Spaltentyp::Date); };
    return {text(feld(2)).trimmed(),
        text(feld(4)),
        !fehlt(feld(5)) && !feld(5).isNull() && toBoolean(feld(5)),
        datum(6),
        datum(7),
        text(feld(8)),
        qlonglong(zahlOder0(feld(9))),
        db.schreiben(feld(10).isArray() ? feld(10) : intern::nullListe(), Spaltentyp::Array),
        !fehlt(feld(11)) && !feld(11).isNull() && toBoolean(feld(11))};
}

/// The stamp a row brought back from partnerDaueraufträgeLesen; none for a row of 13 fields or
/// a new order.
std::optional<qint64> dauerStand(const SafeArray& z)
{
    if (z.upperBound() - z.lowerBound() < DauerStand)
        return std::nullopt;
    const Variant& v = z.at(z.lowerBound() + DauerStand);
    if (fehlt(v) || v.isNull() || !v.isNumeric())
        return std::nullopt;
    return qint64(toLong(v));
}

[[noreturn]] void dauerauftragGeändert()
{
    serverFehler(
        QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu."));
}

} // namespace

Variant partnerDaueraufträgeLesen(Datenbank& db, const QString& klasse, qint32 nr)
{
    std::vector<Variant> kopf;
    for (const QString& s : dauerSpalten())
        kopf.emplace_back(s);
    std::vector<Variant> liste {Variant(SafeArray::of(kopf))};
    for (SafeArray& z : dauerZeilen(db, klasse, nr))
        liste.emplace_back(std::move(z));
    return SafeArray::of(liste);
}

void partnerDaueraufträgeSchreiben(
    Datenbank& db, const QString& klasse, const QString& typ, qint32 nr, const Variant& liste)
{
    if (!liste.isArray())
        return;
    const std::vector<SafeArray> gespeichert = dauerZeilen(db, klasse, nr);
    // What each row is to do, decided before anything is written: a row that changed on the
    // server since it was read refuses the whole list.
    struct Schritt
    {
        QVariantList werte;
        const SafeArray* vorhanden = nullptr;
        std::optional<qint64> stand;
    };
    std::vector<Schritt> schritte;
    const SafeArray& a = liste.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray() || a.at(i).asArray().upperBound() - a.at(i).asArray().lowerBound() < 12)
            continue;
        const SafeArray& z = a.at(i).asArray();
        Schritt s {dauerWerte(db, z), nullptr, dauerStand(z)};
        const QString kennung = s.werte.at(0).toString();
        if (kennung.isEmpty())
            continue;
        // An order of this partner by its number, else by its key; otherwise a new one.
        const qint32 nummer = zahlOder0(z.at(z.lowerBound()));
        for (const SafeArray& g : gespeichert)
            if (nummer != 0 && zahlOder0(g.at(0)) == nummer)
                s.vorhanden = &g;
        for (const SafeArray& g : gespeichert)
            if (!s.vorhanden && text(g.at(2)).trimmed() == kennung)
                s.vorhanden = &g;
        // An order as stored is left alone; one read with its stamp is written only over it, so
        // that changes saved meanwhile elsewhere stay.
        if (s.vorhanden && dauerWerte(db, *s.vorhanden, true) == dauerWerte(db, z, true))
            continue;
        if (s.stand && (!s.vorhanden || zahlOder0(s.vorhanden->at(DauerStand)) != *s.stand))
            dauerauftragGeändert();
        schritte.push_back(std::move(s));
    }
    for (const Schritt& s : schritte) {
        if (s.vorhanden) {
            QVariantList w = s.werte;
            w << qlonglong(zahlOder0(s.vorhanden->at(0)));
            QString sql = QStringLiteral(
                "UPDATE \"Dauerauftrag\" SET \"Kennung\" = ?, \"Bezeichnung\" = ?, "
                "\"SperrKennzeichen\" = ?, \"StartZeitpunkt\" = ?, \"LetzterZeitpunkt\" = ?, \"ZeitBerechnung\" = ?, "
                "\"Service\" = ?, \"Parameter\" = ?, \"Eingeplant\" = ?, "
                "\"Änderungsstand\" = COALESCE(\"Änderungsstand\", 0) + 1 WHERE \"Nummer\" = ?");
            // The order's change stamp moves on, so that a clerk who has it open in the standing
            // orders' maintenance does not save over this change unseen; checked in the statement
            // itself against a save that came between the check above and this write.
            if (s.stand) {
                sql += QStringLiteral(" AND COALESCE(\"Änderungsstand\", 0) = ?");
                w << qlonglong(*s.stand);
            }
            if (db.ausführen(sql, w).numRowsAffected() == 0 && s.stand)
                dauerauftragGeändert();
        } else {
            QVariantList w {qlonglong(db.neueNummer(QStringLiteral("Dauerauftrag"))), typ, klasse, qlonglong(nr)};
            w << s.werte;
            db.ausführen(
                QStringLiteral("INSERT INTO \"Dauerauftrag\" (\"Nummer\", \"Typ\", \"ObjektKlasse\", \"ObjektNr\", "
                               "\"Kennung\", \"Bezeichnung\", \"SperrKennzeichen\", \"StartZeitpunkt\", "
                               "\"LetzterZeitpunkt\", \"ZeitBerechnung\", \"Service\", \"Parameter\", \"Eingeplant\") "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                w);
        }
    }
}

static QStringList loginSpalten()
{
    return {QStringLiteral("Nummer"),
        QStringLiteral("Kennung"),
        QStringLiteral("LoginName"),
        QStringLiteral("LoginPasswort"),
        QStringLiteral("LoginAccount"),
        QStringLiteral("Verzeichnis"),
        QStringLiteral("VerzeichnisAccess"),
        QStringLiteral("Netzadressen"),
        QStringLiteral("x25AbsenderTyp"),
        QStringLiteral("x25AbsenderDaten"),
        QStringLiteral("x25EmpfängerTyp"),
        QStringLiteral("x25EmpfängerDaten"),
        QStringLiteral("x25CallUserData")};
}

/// The logins; a stored password is handed out as the marker only.
Variant partnerLoginsLesen(Datenbank& db, const QString& klasse, qint32 nr)
{
    const QStringList spalten = loginSpalten();
    std::vector<Variant> kopf;
    for (const QString& s : spalten)
        kopf.emplace_back(s);
    std::vector<Variant> liste {Variant(SafeArray::of(kopf))};
    QStringList sql;
    for (const QString& s : spalten)
        sql << QLatin1Char('"') + s + QLatin1Char('"');
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT ") + sql.join(QStringLiteral(", "))
            + QStringLiteral(" FROM \"ResponderLogin\" WHERE \"PartnerKlasse\" = ? AND \"Partner\" = ? "
                             "ORDER BY \"Nummer\""),
        {klasse, qlonglong(nr)});
    while (q.next()) {
        std::vector<Variant> zeile;
        zeile.emplace_back(q.value(0).toInt());
        for (int i = 1; i < 13; ++i) {
            QString w = q.value(i).toString();
            if (i == 3 && !w.isEmpty())
                w = QString::fromUtf16(ResponderPasswortGespeichert);
            zeile.emplace_back(w);
        }
        liste.emplace_back(SafeArray::of(zeile));
    }
    return SafeArray::of(liste);
}

void partnerLoginsSchreiben(Datenbank& db, const QString& klasse, qint32 nr, const Variant& liste)
{
    // The stored passwords by login name, for rows that bring the marker back.
    QHash<QString, QString> alt;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"LoginName\", \"LoginPasswort\" FROM \"ResponderLogin\" "
                                              "WHERE \"PartnerKlasse\" = ? AND \"Partner\" = ?"),
        {klasse, qlonglong(nr)});
    while (q.next())
        alt.insert(q.value(0).toString(), q.value(1).toString());
    db.ausführen(QStringLiteral("DELETE FROM \"ResponderLogin\" WHERE \"PartnerKlasse\" = ? AND \"Partner\" = ?"),
        {klasse, qlonglong(nr)});
    if (!liste.isArray())
        return;
    const SafeArray& a = liste.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray() || a.at(i).asArray().upperBound() < 12)
            continue;
        const SafeArray& z = a.at(i).asArray();
        const auto feld = [&](int j) { return text(z.at(z.lowerBound() + j)); };
        const QString name = feld(2).trimmed().toUpper().left(25);
        if (name.isEmpty())
            continue;
        QString passwort = feld(3);
        if (passwort == QString::fromUtf16(ResponderPasswortGespeichert))
            passwort = alt.value(name);
        db.ausführen(
            QStringLiteral("INSERT INTO \"ResponderLogin\" (\"Nummer\", \"PartnerKlasse\", \"Partner\", \"Kennung\", "
                           "\"LoginName\", \"LoginPasswort\", \"LoginAccount\", \"Verzeichnis\", "
                           "\"VerzeichnisAccess\", \"Netzadressen\", \"x25AbsenderTyp\", \"x25AbsenderDaten\", "
                           "\"x25EmpfängerTyp\", \"x25EmpfängerDaten\", \"x25CallUserData\") "
                           "VALUES (?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {qlonglong(db.neueNummer(QStringLiteral("ResponderLogin"))),
                klasse,
                qlonglong(nr),
                name,
                passwort.left(25),
                feld(4).trimmed().toUpper().left(20),
                feld(5).left(250),
                feld(6).toLower(),
                feld(7).left(250),
                feld(8).left(1),
                feld(9).left(15),
                feld(10).left(1),
                feld(11).left(15),
                feld(12).left(15)});
    }
}

namespace
{

/// A private key enciphered for export: AES-256-CBC under a key derived from the password
/// (PBKDF2-SHA256, random salt), as Base64 text with a header line.
QByteArray schlüsselVerschlüsseln(const QByteArray& daten, const QString& passwort)
{
    unsigned char salz[16];
    unsigned char iv[16];
    unsigned char schlüssel[32];
    RAND_bytes(salz, sizeof salz);
    RAND_bytes(iv, sizeof iv);
    const QByteArray p = passwort.toUtf8();
    PKCS5_PBKDF2_HMAC(p.constData(), int(p.size()), salz, sizeof salz, 100000, EVP_sha256(), 32, schlüssel);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QByteArray aus(daten.size() + 32, '\0');
    int n1 = 0;
    int n2 = 0;
    const bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, schlüssel, iv) == 1
        && EVP_EncryptUpdate(ctx,
               reinterpret_cast<unsigned char*>(aus.data()),
               &n1,
               reinterpret_cast<const unsigned char*>(daten.constData()),
               int(daten.size()))
            == 1
        && EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(aus.data()) + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    OPENSSL_cleanse(schlüssel, sizeof schlüssel);
    if (!ok)
        serverFehler(QStringLiteral("Der private Schlüssel konnte nicht verschlüsselt werden."));
    aus.truncate(n1 + n2);
    const QByteArray körper = QByteArray(reinterpret_cast<const char*>(salz), sizeof salz)
        + QByteArray(reinterpret_cast<const char*>(iv), sizeof iv) + aus;
    return "-----BEGIN TESSARO ENCRYPTED PRIVATE KEY-----\r\nProc-Type: AES-256-CBC,PBKDF2-SHA256,100000\r\n"
        + körper.toBase64() + "\r\n-----END TESSARO ENCRYPTED PRIVATE KEY-----\r\n";
}

QByteArray pemBlock(const char* art, const QByteArray& bytes)
{
    QByteArray b64 = bytes.toBase64();
    QByteArray text = QByteArray("-----BEGIN ") + art + "-----\r\n";
    for (qsizetype i = 0; i < b64.size(); i += 64)
        text += b64.mid(i, 64) + "\r\n";
    return text + "-----END " + art + "-----\r\n";
}

QString latin(const QByteArray& b)
{
    return QString::fromLatin1(b);
}

} // namespace

void zertifikatKlassenErgänzen(std::vector<Klasse>& klassen)
{
    if (klasseFinden(klassen, "Zertifikat"))
        return;
    // Certificates of the partners and trust centres. The document columns are flags (0/1) that
    // conditions compare; the bytes are in the data columns, the private key in a protected one
    // that no generic member hands out.
    Klasse zertifikat {QStringLiteral("Zertifikat"),
        QStringLiteral("Zertifikat"),
        {S("Kennung"),
            S("Name"),
            S("Bemerkung"),
            S("Ansprechpartner"),
            D("GültigAb"),
            D("GültigBis"),
            S("Seriennummer"),
            L("TrustCenter"),
            L("ZertifiziererZertifikat"),
            L("ZertifikatsRequest"),
            L("Zertifikat"),
            L("PrivateKey"),
            Bin("PublicKey"),
            D("SchlüsselGeneriert"),
            D("RequestGedruckt"),
            D("RequestGesendet"),
            D("ZertifikatAbgeholt"),
            D("AufgehobenZum"),
            S("Format"),
            Bin("RequestDaten"),
            Bin("ZertifikatDaten"),
            geschützt(Bin("PrivateKeyDaten"))}};
    zertifikat.eintrag = QStringLiteral("{Kennung}; {Seriennummer}");
    zertifikat.sortierFeld = QStringLiteral("Kennung");
    zertifikat.rechtLesen = R("KrankenkasseAnzeigen");
    zertifikat.rechtÄndern = R("KrankenkasseÄndern");
    zertifikat.ohneIdentifikation = true;
    klassen.push_back(zertifikat);
    // The printable form of a request: one row per certificate with a request, same number.
    Klasse request {QStringLiteral("ZertifikatRequest"),
        QStringLiteral("ZertifikatRequest"),
        {S("Kennung"),
            S("Name"),
            S("Ansprechpartner"),
            S("Seriennummer"),
            S("TrustCenter"),
            L("Schlüssellänge"),
            S("SchlüsselPrüfsumme")}};
    request.eintrag = QStringLiteral("{Kennung}; {Seriennummer}");
    request.rechtLesen = R("KrankenkasseAnzeigen");
    request.rechtÄndern = R("KrankenkasseAnzeigen");
    request.ohneIdentifikation = true;
    klassen.push_back(request);
    // The responder logins of trust centres (and acceptance offices): the password is protected.
    Klasse login {QStringLiteral("ResponderLogin"),
        QStringLiteral("ResponderLogin"),
        {S("PartnerKlasse"),
            L("Partner"),
            S("Kennung"),
            S("LoginName"),
            geschützt(S("LoginPasswort")),
            S("LoginAccount"),
            S("Verzeichnis"),
            S("VerzeichnisAccess"),
            S("Netzadressen"),
            S("x25AbsenderTyp"),
            S("x25AbsenderDaten"),
            S("x25EmpfängerTyp"),
            S("x25EmpfängerDaten"),
            S("x25CallUserData")}};
    login.rechtLesen = R("KrankenkasseÄndern");
    login.rechtÄndern = R("KrankenkasseÄndern");
    login.intern = true;
    klassen.push_back(login);
    // The data centre's record of its dialog.
    if (Klasse* k = klasseFinden(klassen, "Rechenzentrum"))
        spaltenErgänzen(*k,
            {S("Telefon"),
                S("Hinweis"),
                S("Ansprechpartner"),
                S("AnsprechpartnerDirektruf"),
                S("AnsprechpartnerTelefon"),
                S("AnsprechpartnerFax"),
                S("AnsprechpartnerVertreter"),
                A("NachrichtenFilter"),
                A("Verschlüsselung"),
                S("Bundesland"),
                S("KVBezirk"),
                A("HinweisText")});
    // The request part of the partners whose keys the installation generates.
    for (const char* partner : {"InhausPartner", "KommunikationsPartner"})
        if (Klasse* k = klasseFinden(klassen, partner))
            spaltenErgänzen(*k, {A("Verschlüsselung")});
    // The class of the record that owns a standing order (its number is `ObjektNr`).
    if (Klasse* dauer = klasseFinden(klassen, "Dauerauftrag"))
        spaltenErgänzen(*dauer, {S("ObjektKlasse")});
    if (Klasse* tc = klasseFinden(klassen, "TrustCenter"))
        spaltenErgänzen(*tc,
            {S("Straße"),
                S("PLZ"),
                S("Ort"),
                S("Telefon"),
                S("Hinweis"),
                S("Ansprechpartner"),
                S("AnsprechpartnerDirektruf"),
                S("AnsprechpartnerTelefon"),
                S("AnsprechpartnerFax"),
                S("AnsprechpartnerVertreter"),
                L("AnzahlKontakte"),
                S("ZeitberechnungFehler"),
                L("FehlerService"),
                S("SecurityTyp"),
                L("ZertifikatZeichencode"),
                S("ZertifikatSatzendeKennung"),
                A("HinweisText"),
                S("EmailSchluesselantrag")});
}

namespace
{

/// The certificate table: the row read and written by position, export and revocation.
class Zertifikat : public KlassenObjekt<Zertifikat>
{
public:
    explicit Zertifikat(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<Zertifikat>& m)
    {
        m.method("KeyExportieren", &Zertifikat::KeyExportieren, {Param("Format"), Param::opt("Passwort")})
            .method("ZertifikatAufheben", &Zertifikat::ZertifikatAufheben, {Param("Datum")});
    }

    /// The key files of the current certificate: (Null, ending, content, ending, content …).
    /// Key-pair formats need a password; the private key leaves the server only enciphered.
    Variant KeyExportieren(const Variant& format, const Variant& passwort)
    {
        lesenPrüfen();
        if (!sitzung().hatRecht(WartungsRecht))
            rechtFehlt(QStringLiteral("Keine Berechtigung, Schlüssel zu exportieren."), WartungsRecht);
        const qint32 nr = aktuelleNummer();
        if (nr == 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        const QString f = text(format).trimmed().toUpper();
        if (f != QStringLiteral("RSA") && f != QStringLiteral("PKCS12") && f != QStringLiteral("XML"))
            serverFehler(QStringLiteral("Das Exportformat '") + text(format) + QStringLiteral("' ist unbekannt."));
        const QString p = text(passwort);
        if (p.isEmpty())
            serverFehler(QStringLiteral("Für den Export eines Schlüsselpaares muß ein Passwort angegeben werden!"));
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"PrivateKeyDaten\" FROM \"Zertifikat\" WHERE \"Nummer\" = ?"), {qlonglong(nr)});
        const QByteArray privat = q.next() ? q.value(0).toByteArray() : QByteArray();
        if (privat.isEmpty())
            serverFehler(QStringLiteral("Zu diesem Zertifikat ist kein privater Schlüssel vorhanden."));
        const QByteArray öffentlich = text(wert(QStringLiteral("PublicKey"))).toLatin1();
        const QByteArray geheim = schlüsselVerschlüsseln(privat, p);
        std::vector<Variant> teile {Variant::null()};
        if (f == QStringLiteral("XML")) {
            teile.emplace_back(QStringLiteral(".xml"));
            teile.emplace_back(latin("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Schluesselpaar>\r\n"
                                     "<PublicKey>"
                + öffentlich.toBase64() + "</PublicKey>\r\n<PrivateKey>" + geheim.toBase64()
                + "</PrivateKey>\r\n</Schluesselpaar>\r\n"));
        } else {
            teile.emplace_back(f == QStringLiteral("RSA") ? QStringLiteral(".pub") : QStringLiteral(".cer"));
            teile.emplace_back(latin(pemBlock("PUBLIC KEY", öffentlich)));
            teile.emplace_back(f == QStringLiteral("RSA") ? QStringLiteral(".key") : QStringLiteral(".p12"));
            teile.emplace_back(latin(geheim));
        }
        return SafeArray::of(teile);
    }

    /// Revokes the current certificate from a date within its validity that lies ahead.
    /// Answers the stamp the revocation left, as FelderUpdaten does.
    Variant ZertifikatAufheben(const Variant& datum)
    {
        ändernPrüfen();
        const qint32 nr = aktuelleNummer();
        if (nr == 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        const QDate d = fromOADate(coerce(datum, VarType::Date).asDate()).date();
        const Variant ab = wert(QStringLiteral("GültigAb"));
        const Variant bis = wert(QStringLiteral("GültigBis"));
        if (d <= QDate::currentDate())
            serverFehler(
                QStringLiteral("Das Datum 'Zertifikat aufheben zum' liegt unzulässigerweise in der Vergangenheit!"));
        if (!ab.isDate() || !bis.isDate() || d < fromOADate(ab.asDate()).date() || d > fromOADate(bis.asDate()).date())
            serverFehler(QStringLiteral(
                "Das Datum 'Zertifikat aufheben zum' muß im Gültigkeitsbereich des Zertifikates liegen!"));
        const Variant alt = wert(QStringLiteral("AufgehobenZum"));
        if (alt.isDate() && alt.asDate() != 0.0)
            serverFehler(QStringLiteral("Das Zertifikat ist bereits aufgehoben worden!"));
        return FelderUpdaten(Variant(int(nr)),
            Variant(SafeArray::of(
                {Variant::missing(), Variant(QStringLiteral("AufgehobenZum")), Variant::date(toOADate(d))})));
    }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
            if (memberKey(member) == memberKey(QStringLiteral("ZertifikatLesen"))) {
                lesen(args);
                return true;
            }
            if (memberKey(member) == memberKey(QStringLiteral("ZertifikatSchreiben"))) {
                schreiben(args);
                return true;
            }
        }
        return KlassenObjekt::eigenerAufruf(member, kind, args);
    }

private:
    void lesen(Args& args)
    {
        lesenPrüfen();
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        args.positional.resize(std::max<size_t>(args.positional.size(), 19));
        const QStringList& spalten = zeilenSpalten();
        args.positional[0] = Variant(aktuelleNummer());
        for (qsizetype i = 0; i < spalten.size(); ++i)
            args.positional[size_t(i + 1)] = ausgeben(spalten[i]);
        args.result = Variant();
    }

    Variant ausgeben(const QString& spalte)
    {
        if (spalte == QStringLiteral("ZertifikatsRequest"))
            return dokument(text(wert(QStringLiteral("RequestDaten"))));
        if (spalte == QStringLiteral("Zertifikat"))
            return dokument(text(wert(QStringLiteral("ZertifikatDaten"))));
        if (spalte == QStringLiteral("PublicKey"))
            return dokument(text(wert(spalte)));
        const Variant v = wert(spalte);
        const Spalte* s = klasse().spalte(spalte);
        if (s && s->typ == Spaltentyp::Date)
            return v.isDate() ? v : Variant::date(0.0);
        if (s && s->typ == Spaltentyp::Long)
            return Variant(v.isNull() || v.isEmpty() ? 0 : toLong(v));
        return Variant(text(v));
    }

    void schreiben(Args& args)
    {
        ändernPrüfen();
        if (!bearbeitet())
            Edit();
        const QStringList& spalten = zeilenSpalten();
        for (qsizetype i = 0; i < spalten.size() && size_t(i) < args.positional.size(); ++i) {
            const Variant& v = args.positional[size_t(i)];
            if (v.isMissing())
                continue;
            const QString& s = spalten[i];
            if (s == QStringLiteral("PrivateKey"))
                continue; // only the key generation sets it
            if (s == QStringLiteral("ZertifikatsRequest") || s == QStringLiteral("Zertifikat")) {
                const QString bytes = dokumentBytes(v);
                setzen(s == QStringLiteral("Zertifikat") ? QStringLiteral("ZertifikatDaten")
                                                         : QStringLiteral("RequestDaten"),
                    Variant(bytes));
                setzen(s, Variant(bytes.isEmpty() ? 0 : 1));
            } else if (s == QStringLiteral("PublicKey")) {
                setzen(s, Variant(dokumentBytes(v)));
            } else if (klasse().spalte(s)->typ == Spaltentyp::Date) {
                setzen(s, datumOderNull(v));
            } else if (klasse().spalte(s)->typ == Spaltentyp::Long) {
                setzen(s, Variant(fehlt(v) || v.isNull() ? 0 : toLong(v)));
            } else {
                setzen(s, Variant(text(v)));
            }
        }
        args.result = Variant();
    }
};

/// The key actions every partner class with certificates offers: each stores one job for the
/// partner's IK (set as the property `IK` or `Kennung`) and returns.
template <class C, class Basis = TabellenObjekt> class SchlüsselPartner : public KlassenObjekt<C, Basis>
{
public:
    using KlassenObjekt<C, Basis>::KlassenObjekt;

    static void schlüsselMembers(Members<C>& m)
    {
        using Aktion = void (C::*)();
        m.method("SchlüsselBeantragen", static_cast<Aktion>(&SchlüsselPartner::SchlüsselBeantragen))
            .method("SchlüsselAbholen", static_cast<Aktion>(&SchlüsselPartner::SchlüsselAbholen))
            .method("CoCoNetSchlüsselÜbernehmen", static_cast<Aktion>(&SchlüsselPartner::CoCoNetSchlüsselÜbernehmen))
            .method("ZertifikatSchlüsselAusDateiEinlesen",
                static_cast<void (C::*)(const Variant&)>(&SchlüsselPartner::ZertifikatSchlüsselAusDateiEinlesen),
                {Param("Datei")});
    }
    void SchlüsselBeantragen() { einplanen(QStringLiteral("ZERTIFIKAT_BEANTRAGEN"), {}); }
    void SchlüsselAbholen() { einplanen(QStringLiteral("ZERTIFIKAT_ABHOLEN"), {}); }
    void CoCoNetSchlüsselÜbernehmen() { einplanen(QStringLiteral("COCONET_SCHLUESSEL_UEBERNEHMEN"), {}); }
    void ZertifikatSchlüsselAusDateiEinlesen(const Variant& datei)
    {
        const QString bytes = text(datei);
        if (bytes.isEmpty())
            serverFehler(QStringLiteral("Dateiinhalt ist leer!"));
        einplanen(QStringLiteral("ZERTIFIKAT_DATEI_EINLESEN"), {Variant(bytes)});
    }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        // The partner's key for the next action: a property of the object, not of a record.
        if (kind == InvokeKind::PropertyLet && args.positional.size() == 1) {
            const QString k = memberKey(member);
            // While a record is edited, the properties are its fields.
            if ((k == memberKey(QStringLiteral("IK")) || k == memberKey(QStringLiteral("Kennung")))
                && !this->bearbeitet()) {
                m_schlüssel = text(args.positional[0]).trimmed().toUpper();
                return true;
            }
        }
        return KlassenObjekt<C, Basis>::eigenerAufruf(member, kind, args);
    }

    void einplanen(const QString& service, std::vector<Variant> weitere)
    {
        this->ändernPrüfen();
        QString ik = m_schlüssel;
        if (ik.isEmpty() && this->hatAktuellenDatensatz()) {
            const Spalte* s = this->klasse().spalte(QStringLiteral("IK"));
            ik = text(this->wert(s ? QStringLiteral("IK") : QStringLiteral("Kennung"))).trimmed().toUpper();
        }
        if (ik.isEmpty())
            serverFehler(QStringLiteral("Es ist kein Partner für den Auftrag angegeben."));
        auftragsPartnerPrüfen(ik);
        std::vector<Variant> p {Variant(ik), Variant(this->klasse().name)};
        for (Variant& w : weitere)
            p.push_back(std::move(w));
        auftragSpeichern(this->db(), service, p);
    }
    /// Refuses a key action for the partner of the IK `ik` that the user may not act for.
    virtual void auftragsPartnerPrüfen(const QString& ik) { Q_UNUSED(ik); }

    QString m_schlüssel;
};

class Partner : public SchlüsselPartner<Partner, PartnerSatzBasis>
{
public:
    using SchlüsselPartner::SchlüsselPartner;
    static void declareMembers(Members<Partner>& m) { schlüsselMembers(m); }
};

/// The in-house partner: its key actions are the user's only for his clients' partners.
class InhausPartnerObjekt : public Partner
{
public:
    using Partner::Partner;

protected:
    // A clerk limited to some clients stores key jobs only for his clients' in-house partners, by
    // the rule of the data centres' reads.
    void auftragsPartnerPrüfen(const QString& ik) override { inhauspartnerPrüfen(db(), sitzung(), ik); }
    // A stored partner is changed only by a clerk whose client it is, by the same rule.
    void datensatzPrüfen() override { gespeichertenPrüfen(aktuelleNummer()); }
    void löschenPrüfen(qint32 nummer) override { gespeichertenPrüfen(nummer); }
    // The reads ask the same client rule as the writes.
    QString zugriffsFilter() override { return inhauspartnerMandantenFilter(db(), sitzung()); }

private:
    /// The check of the stored partner `nummer`; none for a partner not stored yet.
    void gespeichertenPrüfen(qint32 nummer)
    {
        if (nummer <= 0)
            return;
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"IK\" FROM \"InhausPartner\" WHERE \"Nummer\" = ?"), {qlonglong(nummer)});
        if (!q.next())
            return;
        const QString ik = q.value(0).toString().trimmed().toUpper();
        q.finish();
        inhauspartnerPrüfen(db(), sitzung(), ik);
    }
};

/// The data centre's record as its dialog reads and writes it by name (`RechenZentrumLesen`,
/// `RechenzentrumSchreiben`, or the notes alone). A user restricted to some clients reads only the
/// data centres that the sending groups of his hospitals name.
class RechenZentrumObjekt : public Partner
{
public:
    using Partner::Partner;

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        const QString k = memberKey(member);
        if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
            if (k == memberKey(QStringLiteral("RechenZentrumLesen"))) {
                lesen(args);
                return true;
            }
            if (k == memberKey(QStringLiteral("RechenzentrumSchreiben"))) {
                schreiben(args);
                return true;
            }
        }
        return Partner::eigenerAufruf(member, kind, args);
    }

private:
    /// Field name, column, type ('S' text, 'A' array), written.
    struct Feld
    {
        const char* name;
        const char* spalte;
        bool geschrieben;
    };
    static const std::vector<Feld>& felder()
    {
        static const std::vector<Feld> f {{"nNummer", "Nummer", false},
            {"sIK", "IK", true},
            {"sName", "Name", true},
            {"sStraße", "Straße", true},
            {"sPLZ", "PLZ", true},
            {"sOrt", "Ort", true},
            {"sTelefon", "Telefon", true},
            {"sHinweis", "Hinweis", true},
            {"sAnsprechpartner", "Ansprechpartner", true},
            {"sAnsprechpartnerDirektruf", "AnsprechpartnerDirektruf", true},
            {"sAnsprechpartnerTelefon", "AnsprechpartnerTelefon", true},
            {"sAnsprechpartnerFax", "AnsprechpartnerFax", true},
            {"sAnsprechpartnerVertreter", "AnsprechpartnerVertreter", true},
            {"vNachrichtenFilter", "NachrichtenFilter", true},
            {"vZertifikat", "", false},
            {"vVerschlüsselung", "Verschlüsselung", true},
            {"vBindungen", "", false},
            {"sBundesland", "Bundesland", true},
            {"sKVBezirk", "KVBezirk", true},
            {"HinweisText", "HinweisText", true},
            {"Kommunikation", "Kommunikation", true}};
        return f;
    }
    static QStringList namen(bool nurGeschrieben)
    {
        QStringList n;
        for (const Feld& f : felder())
            if (!nurGeschrieben || f.geschrieben)
                n << QString::fromUtf8(f.name);
        return n;
    }

    /// Refuses a data centre outside the user's clients.
    void mandantPrüfen()
    {
        if (!rechenzentrumDerMandanten(db(), sitzung(), aktuelleNummer()))
            serverFehler(KeinRechenzentrum);
    }
    static inline const QString KeinRechenzentrum
        = QStringLiteral("Keine Berechtigung für dieses Rechenzentrum: es gehört zu keinem Ihrer Mandanten.");

    // The data centre of a key action must be one of the clerk's clients', as for reading it.
    void auftragsPartnerPrüfen(const QString& ik) override
    {
        if (!erlaubteMandanten(sitzung()))
            return;
        // The numbers are read whole before each is asked: a statement run while a result is
        // read discards the rest of it on PostgreSQL.
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Rechenzentrum\" WHERE \"IK\" = ?"), {ik});
        std::vector<qint32> nummern;
        while (q.next())
            nummern.push_back(qint32(q.value(0).toLongLong()));
        q.finish();
        for (qint32 n : nummern)
            if (rechenzentrumDerMandanten(db(), sitzung(), n))
                return;
        serverFehler(KeinRechenzentrum);
    }

    void lesen(Args& args)
    {
        lesenPrüfen();
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        mandantPrüfen();
        const QStringList alle = namen(false);
        for (const Feld& f : felder()) {
            const QString name = QString::fromUtf8(f.name);
            Variant* ziel = intern::argumentSlot(args, alle, name);
            if (!ziel)
                continue;
            if (name == QLatin1String("nNummer"))
                *ziel = Variant(int(aktuelleNummer()));
            else if (name == QLatin1String("vZertifikat"))
                *ziel = zertifikatListeLesen(gebundeneSitzung(), db(), text(wert(QStringLiteral("IK"))).trimmed());
            else if (name == QLatin1String("vBindungen"))
                *ziel = Variant(SafeArray(0, 0));
            else {
                const Spalte* sp = klasse().spalte(QString::fromUtf8(f.spalte));
                const Variant v = sp ? wert(sp->name) : Variant();
                if (sp && sp->typ == Spaltentyp::Array)
                    *ziel = v.isArray()                        ? v
                        : name == QLatin1String("HinweisText") ? Variant(SafeArray(0, 0))
                                                               : Variant();
                else
                    *ziel = Variant(text(v));
            }
        }
        args.result = Variant();
    }

    void schreiben(Args& args)
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        if (hatAktuellenDatensatz() && aktuelleNummer() != 0)
            mandantPrüfen();
        const QStringList geschrieben = namen(true);
        for (const Feld& f : felder()) {
            if (!f.geschrieben)
                continue;
            Variant* quelle = intern::argumentSlot(args, geschrieben, QString::fromUtf8(f.name));
            if (!quelle || quelle->isMissing())
                continue;
            const Spalte* sp = klasse().spalte(QString::fromUtf8(f.spalte));
            if (!sp)
                continue;
            if (sp->typ == Spaltentyp::Array)
                setzen(sp->name, quelle->isArray() ? *quelle : Variant::null());
            else if (sp->name == QLatin1String("IK"))
                setzen(sp->name, Variant(text(*quelle).trimmed().toUpper().left(9)));
            else
                setzen(sp->name, Variant(text(*quelle)));
        }
        args.result = Variant();
    }
};

/// The trust centres: the record read and written by name, its fetch jobs.
class TrustCenter : public SchlüsselPartner<TrustCenter>
{
public:
    using SchlüsselPartner::SchlüsselPartner;
    static void declareMembers(Members<TrustCenter>& m)
    {
        schlüsselMembers(m);
        m.method("SchlüsselSofortAbholen", &TrustCenter::SchlüsselSofortAbholen)
            .method("KommunikationsPartnerSchlüsselSofortAbholen",
                &TrustCenter::KommunikationsPartnerSchlüsselSofortAbholen)
            .method("IKSchlüsselSofortAbholen", &TrustCenter::IKSchlüsselSofortAbholen, {Param("IK")});
    }

    void SchlüsselSofortAbholen()
    {
        ändernPrüfen();
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        auftragSpeichern(db(),
            QStringLiteral("TC_GESAMTKEY_ABHOLEN"),
            {Variant(text(wert(QStringLiteral("Kennung")))), Variant(aktuelleNummer())});
    }
    void KommunikationsPartnerSchlüsselSofortAbholen()
    {
        ändernPrüfen();
        const auto [kennung, nummer] = auftragsZiel();
        auftragSpeichern(db(), QStringLiteral("TC_PARTNERKEYS_ABHOLEN"), {Variant(kennung), Variant(nummer)});
    }
    void IKSchlüsselSofortAbholen(const Variant& ik)
    {
        ändernPrüfen();
        const QString i = text(ik).trimmed();
        if (i.isEmpty())
            serverFehler(QStringLiteral("Es ist keine IK angegeben."));
        const auto [kennung, nummer] = auftragsZiel();
        auftragSpeichern(db(), QStringLiteral("TC_IKKEY_ABHOLEN"), {Variant(kennung), Variant(nummer), Variant(i)});
    }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        const QString k = memberKey(member);
        if (kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) {
            if (k == memberKey(QStringLiteral("TrustCenterLesen"))) {
                lesen(args);
                return true;
            }
            if (k == memberKey(QStringLiteral("TrustcenterSchreiben"))) {
                schreiben(args);
                return true;
            }
        }
        // Feld("Kennung") and Feld("Nummer") outside an edit name the trust centre of a fetch.
        if (kind == InvokeKind::PropertyLet && k == memberKey(QStringLiteral("Feld")) && args.positional.size() == 2
            && !bearbeitet()) {
            const QString feld = memberKey(text(args.positional[0]));
            if (feld == memberKey(QStringLiteral("Kennung"))) {
                m_zielKennung = text(args.positional[1]).trimmed();
                return true;
            }
            if (feld == memberKey(QStringLiteral("Nummer"))) {
                m_zielNummer = toLong(args.positional[1]);
                return true;
            }
        }
        return SchlüsselPartner::eigenerAufruf(member, kind, args);
    }

private:
    static const QStringList& felder()
    {
        static const QStringList f {QStringLiteral("Nummer"),
            QStringLiteral("Kennung"),
            QStringLiteral("Name"),
            QStringLiteral("Straße"),
            QStringLiteral("PLZ"),
            QStringLiteral("Ort"),
            QStringLiteral("Telefon"),
            QStringLiteral("Hinweis"),
            QStringLiteral("Ansprechpartner"),
            QStringLiteral("AnsprechpartnerDirektruf"),
            QStringLiteral("AnsprechpartnerTelefon"),
            QStringLiteral("AnsprechpartnerFax"),
            QStringLiteral("AnsprechpartnerVertreter"),
            QStringLiteral("AnzahlKontakte"),
            QStringLiteral("ZeitberechnungFehler"),
            QStringLiteral("FehlerService"),
            QStringLiteral("SecurityTyp"),
            QStringLiteral("AktivesAbholen"),
            QStringLiteral("Daueraufträge"),
            QStringLiteral("Zertifikat"),
            QStringLiteral("Bindungen"),
            QStringLiteral("ResponderLogin"),
            QStringLiteral("ZertifikatZeichencode"),
            QStringLiteral("ZertifikatSatzendeKennung"),
            QStringLiteral("HinweisText"),
            QStringLiteral("EmailSchluesselAntrag"),
            QStringLiteral("Kommunikation")};
        return f;
    }

    std::pair<QString, qint32> auftragsZiel()
    {
        QString kennung = m_zielKennung;
        qint32 nummer = m_zielNummer;
        if (kennung.isEmpty() && hatAktuellenDatensatz()) {
            kennung = text(wert(QStringLiteral("Kennung")));
            nummer = aktuelleNummer();
        }
        if (kennung.isEmpty())
            serverFehler(QStringLiteral("Es ist kein Trustcenter angegeben."));
        return {kennung, nummer};
    }

    void lesen(Args& args)
    {
        lesenPrüfen();
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        const qint32 nr = aktuelleNummer();
        for (const QString& name : felder()) {
            Variant* ziel = intern::argumentSlot(args, felder(), name);
            if (!ziel)
                continue;
            if (name == QStringLiteral("Nummer"))
                *ziel = Variant(nr);
            else if (name == QStringLiteral("Daueraufträge"))
                *ziel = daueraufträgeLesen(nr);
            else if (name == QStringLiteral("Zertifikat"))
                *ziel = zertifikateLesen(text(wert(QStringLiteral("Kennung"))));
            else if (name == QStringLiteral("Bindungen"))
                *ziel = intern::nullListe();
            else if (name == QStringLiteral("ResponderLogin"))
                *ziel = loginsLesen(nr);
            else if (name == QStringLiteral("HinweisText")) {
                const Variant h = wert(name);
                *ziel = h.isArray() ? h : intern::nullListe();
            } else if (name == QStringLiteral("EmailSchluesselAntrag"))
                *ziel = Variant(text(wert(QStringLiteral("EmailSchluesselantrag"))));
            else if (name == QStringLiteral("AktivesAbholen"))
                *ziel = Variant(false);
            else {
                const Variant v = wert(name);
                const Spalte* s = klasse().spalte(name);
                if (s && s->typ == Spaltentyp::Long)
                    *ziel = Variant(v.isNull() || v.isEmpty() ? 0 : toLong(v));
                else if (s && s->typ == Spaltentyp::Array)
                    *ziel = v.isArray() ? v : Variant();
                else
                    *ziel = Variant(text(v));
            }
        }
        args.result = Variant();
    }

    void schreiben(Args& args)
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        const QStringList reihenfolge = felder().mid(1);
        for (const QString& name : reihenfolge) {
            Variant* quelle = intern::argumentSlot(args, reihenfolge, name);
            if (!quelle || quelle->isMissing())
                continue;
            if (name == QStringLiteral("Zertifikat") || name == QStringLiteral("Bindungen"))
                continue;
            if (name == QStringLiteral("Daueraufträge"))
                m_daueraufträge = *quelle;
            else if (name == QStringLiteral("ResponderLogin"))
                m_logins = *quelle;
            else if (name == QStringLiteral("AktivesAbholen"))
                setzen(name, Variant::byte(0));
            else if (name == QStringLiteral("Kennung"))
                setzen(name, Variant(text(*quelle).trimmed().toUpper().left(9)));
            else if (name == QStringLiteral("EmailSchluesselAntrag"))
                setzen(QStringLiteral("EmailSchluesselantrag"), Variant(text(*quelle).trimmed()));
            else if (name == QStringLiteral("HinweisText") || name == QStringLiteral("Kommunikation"))
                setzen(name, quelle->isArray() ? *quelle : Variant::null());
            else {
                const Spalte* s = klasse().spalte(name);
                if (s && s->typ == Spaltentyp::Long)
                    setzen(name, Variant(fehlt(*quelle) || quelle->isNull() ? 0 : toLong(*quelle)));
                else
                    setzen(name, Variant(text(*quelle)));
            }
        }
        args.result = Variant();
    }

    /// Update of the record, then the standing orders and logins given to TrustcenterSchreiben.
    void nachUpdate()
    {
        const qint32 nr = aktuelleNummer();
        if (m_daueraufträge)
            daueraufträgeSchreiben(nr, *m_daueraufträge);
        if (m_logins)
            loginsSchreiben(nr, *m_logins);
        m_daueraufträge.reset();
        m_logins.reset();
    }

public:
    bool aufgerufen(const QString& member, InvokeKind kind, Args& args)
    {
        const QString k = memberKey(member);
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("Update"))) {
            // The record, its orders and logins in one transaction: an order refused as changed
            // meanwhile takes the record's save back with it.
            Datenbank& d = db();
            d.beginTrans();
            try {
                Update();
                nachUpdate();
                d.commitTrans();
            } catch (...) {
                d.rollbackTrans();
                throw;
            }
            args.result = Variant();
            return true;
        }
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("CancelUpdate"))) {
            m_daueraufträge.reset();
            m_logins.reset();
        }
        return eigenerAufruf(member, kind, args);
    }

private:
    Variant daueraufträgeLesen(qint32 nr) { return partnerDaueraufträgeLesen(db(), QStringLiteral("TrustCenter"), nr); }
    void daueraufträgeSchreiben(qint32 nr, const Variant& liste)
    {
        partnerDaueraufträgeSchreiben(db(), QStringLiteral("TrustCenter"), QStringLiteral("TC"), nr, liste);
    }
    Variant loginsLesen(qint32 nr) { return partnerLoginsLesen(db(), QStringLiteral("TrustCenter"), nr); }
    void loginsSchreiben(qint32 nr, const Variant& liste)
    {
        partnerLoginsSchreiben(db(), QStringLiteral("TrustCenter"), nr, liste);
    }

    Variant zertifikateLesen(const QString& kennung) { return zertifikatListeLesen(gebundeneSitzung(), db(), kennung); }

    std::optional<Variant> m_daueraufträge;
    std::optional<Variant> m_logins;
    QString m_zielKennung;
    qint32 m_zielNummer = 0;
};

/// Update must also store the standing orders and logins: TrustCenter routes its calls.
class TrustCenterObjekt : public TrustCenter
{
public:
    using TrustCenter::TrustCenter;
    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        if (kind == InvokeKind::Method
            && (memberKey(member) == memberKey(QStringLiteral("Update"))
                || memberKey(member) == memberKey(QStringLiteral("CancelUpdate")))) {
            if (aufgerufen(member, kind, args))
                return;
        }
        TrustCenter::invoke(member, kind, args);
    }
};

} // namespace

Variant zertifikatListeLesen(const std::shared_ptr<SitzungsDaten>& sitzung, Datenbank& db, const QString& kennung)
{
    auto objekt = std::make_shared<Zertifikat>(*Schema::instance().klasse(QStringLiteral("Zertifikat")));
    objekt->binden(sitzung);
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"Zertifikat\" WHERE \"Kennung\" = ? ORDER BY \"GültigBis\" DESC"),
        {kennung});
    std::vector<qint32> nummern;
    while (q.next())
        nummern.push_back(q.value(0).toInt());
    if (nummern.empty())
        return Variant();
    SafeArray liste(0, qint32(nummern.size()), 0, 21);
    for (size_t r = 0; r < nummern.size(); ++r) {
        callMethod(objekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(nummern[r]))});
        Args a;
        a.positional.assign(19, Variant());
        objekt->invoke(QStringLiteral("ZertifikatLesen"), InvokeKind::Method, a);
        for (int e = 0; e < 19; ++e)
            liste(qint32(r + 1), e + 1) = a.positional[size_t(e)];
        liste(qint32(r + 1), 21) = callMethod(objekt,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Format")),
                Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummern[r]))});
        if (!liste(qint32(r + 1), 21).isString())
            liste(qint32(r + 1), 21) = Variant(QString());
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    }
    return liste;
}

qint32 schlüsselAuftragSpeichern(Datenbank& db, const QString& service, const std::vector<Variant>& parameter)
{
    return auftragSpeichern(db, service, parameter);
}

ObjectRef zertifikatObjektErzeugen(const Klasse& k)
{
    const QString n = Schema::schlüssel(k.name);
    if (n == Schema::schlüssel(QStringLiteral("Zertifikat")))
        return std::make_shared<Zertifikat>(k);
    if (n == Schema::schlüssel(QStringLiteral("TrustCenter")))
        return std::make_shared<TrustCenterObjekt>(k);
    if (n == Schema::schlüssel(QStringLiteral("Rechenzentrum")))
        return std::make_shared<RechenZentrumObjekt>(k);
    if (n == Schema::schlüssel(QStringLiteral("InhausPartner")))
        return std::make_shared<InhausPartnerObjekt>(k);
    if (n == Schema::schlüssel(QStringLiteral("KommunikationsPartner")))
        return std::make_shared<Partner>(k);
    return nullptr;
}

} // namespace platform::server
