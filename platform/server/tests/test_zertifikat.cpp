// SPDX-License-Identifier: GPL-3.0-or-later
// Certificates and trust centres: the certificate row by position, key export and revocation
// guarded by the rights, the trust-centre record by name with its standing orders and responder
// logins (whose passwords stay on the server), and the key actions that only store jobs.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/zertifikat_klassen.h"
#include "server_fixture.h"

#include <QSqlQuery>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

// Drives the certificate, trust-centre and acceptance-office objects through a logged-in session
// and compares what they return with what the database holds. Records are opened by a condition,
// read into by-reference arguments, changed through a writing method and stored with `Update`;
// later checks open the record anew or query the table directly. Rows travel as arrays, so the
// positions of their elements are part of what is tested. Rights are tested by repeating calls as
// the user Service, who is refused, and as ADMIN. The tests run once for each database backend.
class Zertifikate : public servertest::ServerTest
{
protected:
    static ObjectRef zertifikat(const ObjectRef& session, const QString& seriennummer)
    {
        // Each call fetches an object from the session and opens the record set again, so a check
        // after a save reads what was stored and not what an earlier object still holds.
        const ObjectRef o = objekt(session, QStringLiteral("Zertifikat"));
        callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Seriennummer = '") + seriennummer + QLatin1Char('\''))});
        return o;
    }
    static std::vector<Variant> zeile(const ObjectRef& o)
    {
        // `ZertifikatLesen` hands its row back through 19 by-reference positions, 0 to 18, which
        // must be marked before the call. The tests pick out of them by index, such as 7 for the
        // serial number and 18 for the revocation date.
        Args a;
        a.positional.assign(19, Variant());
        for (size_t i = 0; i < 19; ++i)
            a.markByRef(i);
        invoke(o, QStringLiteral("ZertifikatLesen"), InvokeKind::Method, a);
        return a.positional;
    }
    static qint32 aufträge(const QString& service)
    {
        // Counts over the whole table, so an expected 1 also requires that no order for this
        // service was there before. If the query gives no row the result is -1, which matches no
        // expected count.
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" a JOIN \"Service\" s ON s.\"Nummer\" = a.\"Service\" "
                           "WHERE s.\"Kennung\" = ?"),
            {service});
        return q.next() ? q.value(0).toInt() : -1;
    }
};

} // namespace

TEST_P(Zertifikate, ZeileNachPositionPrivaterSchluesselNurAlsKennzeichen)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = zertifikat(admin, QStringLiteral("100231"));
    const auto z = zeile(o);
    EXPECT_EQ(toText(z[7]), QStringLiteral("100231"));
    EXPECT_EQ(z[12].asLong(), 1); // only whether there is one
    ASSERT_TRUE(z[10].isArray());
    EXPECT_EQ(toText(z[10].asArray().at(1)).size(), 210);
    EXPECT_TRUE(z[18].isDate());
    // The field is a date even when nothing is revoked; the date value 0 stands for that, so
    // callers must test the value and not the type.
    EXPECT_EQ(z[18].asDate(), 0.0); // not revoked
    // The protected key column is no field of the class.
    EXPECT_THROW(callMethod(o,
                     QStringLiteral("FeldLesen"),
                     {Variant(QStringLiteral("PrivateKeyDaten")), Variant(QStringLiteral("WHERE Nummer > 0"))}),
        AutomationError);

    // A missing argument keeps its field; the revocation date is cleared with an empty value.
    Args a;
    // Writing takes 18 positions against the 19 of reading, and the indexes are shifted: the name
    // goes in at 3 and comes back at 4. A position left as missing is not written, which the
    // unchanged serial number at 7 confirms below.
    a.positional.assign(18, Variant::missing());
    a.positional[3] = Variant(QStringLiteral("Frau Neu"));
    invoke(o, QStringLiteral("ZertifikatSchreiben"), InvokeKind::Method, a);
    // `ZertifikatSchreiben` is followed by `Update` before the row is opened through a second
    // object, so the comparison is with the stored record.
    callMethod(o, QStringLiteral("Update"));
    const auto neu = zeile(zertifikat(admin, QStringLiteral("100231")));
    EXPECT_EQ(toText(neu[4]), QStringLiteral("Frau Neu"));
    EXPECT_EQ(toText(neu[7]), QStringLiteral("100231"));
}

TEST_P(Zertifikate, ExportUndAufhebenNurMitRecht)
{
    const ObjectRef service = anmelden(QStringLiteral("Service"));
    EXPECT_THROW(callMethod(zertifikat(service, QStringLiteral("100231")),
                     QStringLiteral("KeyExportieren"),
                     {Variant(QStringLiteral("RSA")), Variant(QStringLiteral("geheim"))}),
        AutomationError);
    // Five days ahead lies within the range that ADMIN may use further down, so the refusal here
    // comes from the missing right and not from the date.
    EXPECT_THROW(callMethod(zertifikat(service, QStringLiteral("100231")),
                     QStringLiteral("ZertifikatAufheben"),
                     {Variant::date(toOADate(QDate::currentDate().addDays(5)))}),
        AutomationError);

    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = zertifikat(admin, QStringLiteral("100231"));
    // A key pair leaves the server only enciphered, and only with a password.
    EXPECT_THROW(callMethod(o, QStringLiteral("KeyExportieren"), {Variant(QStringLiteral("PKCS12"))}), AutomationError);
    // The parts come as elements 1 to 4. Element 3 is the file suffix and element 4 the text
    // belonging to it, which has to be an enciphered PEM block.
    const Variant teile = callMethod(
        o, QStringLiteral("KeyExportieren"), {Variant(QStringLiteral("RSA")), Variant(QStringLiteral("x"))});
    ASSERT_TRUE(teile.isArray());
    ASSERT_EQ(teile.asArray().upperBound(), 4);
    EXPECT_EQ(toText(teile.asArray().at(3)), QStringLiteral(".key"));
    EXPECT_TRUE(toText(teile.asArray().at(4)).contains(QStringLiteral("ENCRYPTED PRIVATE KEY")));
    // The protected column cannot be read through the class, so the stored bytes are fetched from
    // the table for the comparison.
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"PrivateKeyDaten\" FROM \"Zertifikat\" WHERE \"Seriennummer\" = '100231'"));
    ASSERT_TRUE(q.next());
    const QByteArray roh = q.value(0).toByteArray();
    // The first 40 Base64 characters cover 30 bytes and fit within one PEM line of 64, so line
    // breaks could not hide a match. An empty column would fail here too, because any text
    // contains the empty one.
    EXPECT_FALSE(toText(teile.asArray().at(4)).toLatin1().contains(roh.toBase64().left(40)));

    // Revocation: today is refused, a day after the validity too; within it it is stored once.
    const auto aufheben = [&](int tage) {
        callMethod(zertifikat(admin, QStringLiteral("100231")),
            QStringLiteral("ZertifikatAufheben"),
            {Variant::date(toOADate(QDate::currentDate().addDays(tage)))});
    };
    // The order of these calls matters. Days 0 and 401 must be tried while nothing is revoked, so
    // that the date alone is the reason for the refusal. Day 400 is the last one accepted, and day
    // 30, which lies within the range, then fails because a revocation is already stored.
    EXPECT_THROW(aufheben(0), AutomationError);
    EXPECT_THROW(aufheben(401), AutomationError);
    aufheben(400);
    EXPECT_THROW(aufheben(30), AutomationError);
    EXPECT_NE(zeile(zertifikat(admin, QStringLiteral("100231")))[18].asDate(), 0.0);
}

TEST_P(Zertifikate, TrustCenterNachNamenMitDauerauftragUndLogins)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef tc = objekt(admin, QStringLiteral("TrustCenter"));
    callMethod(tc, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = '000000012'"))});
    const auto lesen = [&] {
        // The values are asked for by name and by reference, then gathered in a map, so the checks
        // do not depend on the order of the arguments.
        Args a;
        for (const char* n : {"Nummer", "Name", "Ort", "Daueraufträge", "ResponderLogin", "Zertifikat", "SecurityTyp"})
            a.name(QString::fromUtf8(n), Variant(), true);
        invoke(tc, QStringLiteral("TrustCenterLesen"), InvokeKind::Method, a);
        std::map<QString, Variant> w;
        for (const NamedArgument& n : a.named)
            w[n.name] = n.value;
        return w;
    };
    auto w = lesen();
    EXPECT_EQ(toText(w[QStringLiteral("SecurityTyp")]), QStringLiteral("SECON2.0"));
    const SafeArray& dauer = w[QStringLiteral("Daueraufträge")].asArray();
    ASSERT_EQ(dauer.upperBound(), 1);
    // In a standing-order row, element 0 is the number, 2 the identifier and 8 the time rule; the
    // checks further down rely on these positions.
    EXPECT_EQ(toText(dauer.at(1).asArray().at(2)), QStringLiteral("TC.SCHLUESSEL.HOLEN"));
    const SafeArray& logins = w[QStringLiteral("ResponderLogin")].asArray();
    ASSERT_EQ(logins.upperBound(), 1);
    // In place of the password the server hands out a fixed marker, which a client can send back
    // without ever having seen the password.
    EXPECT_EQ(toText(logins.at(1).asArray().at(3)), QString::fromUtf16(ResponderPasswortGespeichert));
    ASSERT_TRUE(w[QStringLiteral("Zertifikat")].isArray());
    EXPECT_EQ(w[QStringLiteral("Zertifikat")].asArray().upperBound(1), 2); // root and issuer

    // Written back: the marker keeps the stored password, the order keeps its number.
    SafeArray neueLogins = logins;
    SafeArray zweiter = logins.at(1).asArray();
    zweiter(2) = Variant(QStringLiteral("zweiter"));
    zweiter(3) = Variant(QStringLiteral("neu-geheim"));
    neueLogins.redimPreserve(2);
    neueLogins(2) = Variant(zweiter);
    SafeArray neueDauer = dauer;
    SafeArray auftrag = dauer.at(1).asArray();
    auftrag(8) = Variant(QStringLiteral("Tag + 2"));
    neueDauer(1) = Variant(auftrag);
    // `Edit` opens the change, the writing method sets the values and `Update` stores them.
    // Arguments that are not named, such as `Name`, are simply not passed.
    callMethod(tc, QStringLiteral("Edit"));
    Args s;
    s.name(QStringLiteral("Ort"), Variant(QStringLiteral("Offenbach")));
    s.name(QStringLiteral("ResponderLogin"), Variant(neueLogins));
    s.name(QStringLiteral("Daueraufträge"), Variant(neueDauer));
    invoke(tc, QStringLiteral("TrustcenterSchreiben"), InvokeKind::Method, s);
    callMethod(tc, QStringLiteral("Update"));
    // Read from the table because the object would show only the marker. Ordering by number puts
    // the older login first.
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"LoginName\", \"LoginPasswort\" FROM \"ResponderLogin\" WHERE \"Partner\" = ? "
                       "ORDER BY \"Nummer\""),
        {qlonglong(w[QStringLiteral("Nummer")].asLong())});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("demo-responder"));
    ASSERT_TRUE(q.next());
    // The login name is stored in capitals, while the password keeps its spelling.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ZWEITER"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("neu-geheim"));
    callMethod(tc, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = '000000012'"))});
    w = lesen();
    EXPECT_EQ(toText(w[QStringLiteral("Ort")]), QStringLiteral("Offenbach"));
    // Still one order with its old number: the row was updated in place and not added as a second
    // one.
    ASSERT_EQ(w[QStringLiteral("Daueraufträge")].asArray().upperBound(), 1);
    EXPECT_EQ(toText(w[QStringLiteral("Daueraufträge")].asArray().at(1).asArray().at(8)), QStringLiteral("Tag + 2"));
    EXPECT_EQ(w[QStringLiteral("Daueraufträge")].asArray().at(1).asArray().at(0).asLong(), auftrag.at(0).asLong());
}

/// Two users on one trust centre: the order one of them changed in the standing orders'
/// maintenance after the other read the trust centre is not written back over by his save; the
/// whole save is refused (the record's place too), an order with the values stored is left alone,
/// and a row without its stamp (a list of 13 fields) is still written as before.
TEST_P(Zertifikate, DauerauftragDesTrustcentersMitAenderungsstand)
{
    // Two logins of the same user are enough to play two users, since each session has its own
    // objects and reads its own state.
    const ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef andere = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef tc = objekt(sitzung, QStringLiteral("TrustCenter"));
    const ObjectRef fremd = objekt(andere, QStringLiteral("Dauerauftrag"));
    const auto lesen = [&] {
        // Opening the record set again on each call makes the row carry the stamp that is current
        // at that moment; the test depends on when this is called.
        callMethod(tc, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = '000000012'"))});
        Args a;
        a.name(QStringLiteral("Daueraufträge"), Variant(), true);
        invoke(tc, QStringLiteral("TrustCenterLesen"), InvokeKind::Method, a);
        return a.named[0].value.asArray();
    };
    // Sends the place together with the orders, so that one save touches both the trust centre's
    // record and its standing orders.
    const auto schreiben = [&](const SafeArray& liste) {
        callMethod(tc, QStringLiteral("Edit"));
        Args s;
        s.name(QStringLiteral("Ort"), Variant(QStringLiteral("Offenbach")));
        s.name(QStringLiteral("Daueraufträge"), Variant(liste));
        invoke(tc, QStringLiteral("TrustcenterSchreiben"), InvokeKind::Method, s);
        callMethod(tc, QStringLiteral("Update"));
    };
    const auto gespeichert = [](const char* spalte) {
        // A column name cannot be bound as a parameter, so it is put into the text; the callers
        // pass fixed names. A missing row gives an invalid QVariant.
        QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral("SELECT \"%1\" FROM \"Dauerauftrag\" WHERE "
                                                                      "\"Kennung\" = 'TC.SCHLUESSEL.HOLEN'")
                                                           .arg(QString::fromUtf8(spalte)));
        return q.next() ? q.value(0) : QVariant();
    };
    const auto ort = [] {
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Ort\" FROM \"TrustCenter\" WHERE \"Kennung\" = '000000012'"));
        return q.next() ? q.value(0).toString() : QString();
    };
    // The list is taken by value and only element 8 of its first row is replaced. The row keeps
    // its stamp, so a list read earlier stays out of date after this change.
    const auto mitZeit = [](SafeArray liste, const char* zeit) {
        SafeArray z = liste.at(1).asArray();
        z(8) = Variant(QString::fromUtf8(zeit));
        liste(1) = Variant(z);
        return liste;
    };

    // The row as read goes back with its stamp; with the values stored it is not rewritten.
    const SafeArray gelesen = lesen();
    ASSERT_EQ(gelesen.upperBound(), 1);
    // An upper bound of 13 means 14 fields, 0 to 13, with the stamp in the last one.
    ASSERT_EQ(gelesen.at(1).asArray().upperBound(), 13);
    const QVariant standVorher = gespeichert("Änderungsstand");
    schreiben(gelesen);
    // An unchanged stamp shows that the order was not rewritten, although the save itself went
    // through.
    EXPECT_EQ(gespeichert("Änderungsstand"), standVorher);
    EXPECT_EQ(ort(), QStringLiteral("Offenbach"));

    // The other user saves the order against the stamp he read.
    const SafeArray veraltet = lesen();
    const QString ortVorher = ort();
    callMethod(fremd, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = 'TC.SCHLUESSEL.HOLEN'"))});
    const Variant stand = getProperty(fremd, QStringLiteral("Änderungsstand"));
    callMethod(fremd, QStringLiteral("Edit"));
    // The stamp read before `Edit` is handed back after it, so the other session's save is itself
    // checked against the state it had read.
    letProperty(fremd, QStringLiteral("Änderungsstand"), stand);
    Args a;
    a.name(QStringLiteral("Zeitberechnung"), Variant(QStringLiteral("Tag + 5")));
    invoke(fremd, QStringLiteral("DauerauftragSchreiben"), InvokeKind::Method, a);
    callMethod(fremd, QStringLiteral("Update"));
    callMethod(fremd, QStringLiteral("CloseRecordSet"));
    const QVariant fremdeZeit = gespeichert("ZeitBerechnung");

    // The stale row refuses the save, and nothing of it is written.
    try {
        schreiben(mitZeit(veraltet, "Tag + 2"));
        ADD_FAILURE() << "Das Speichern über einen inzwischen geänderten Dauerauftrag wurde nicht abgewiesen.";
    } catch (const AutomationError& f) {
        EXPECT_EQ(f.description(),
            QStringLiteral(
                "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu."));
        // Ends the edit that `schreiben` began and could not finish, before `tc` is opened and
        // edited again below.
        callMethod(tc, QStringLiteral("CancelUpdate"));
    }
    // The time rule in the table is still the one the other session stored, not the `Tag + 2` of
    // the refused row.
    EXPECT_EQ(gespeichert("ZeitBerechnung"), fremdeZeit);
    EXPECT_EQ(ort(), ortVorher);

    // Read anew, the change lands; a row of 13 fields is written unchecked, as before.
    schreiben(mitZeit(lesen(), "Tag + 2"));
    EXPECT_EQ(gespeichert("ZeitBerechnung").toString(), QStringLiteral("Tag + 2"));
    SafeArray alt = lesen();
    SafeArray ohneStand = alt.at(1).asArray();
    // An upper bound of 12 leaves fields 0 to 12, which cuts off just the stamp at 13.
    ohneStand.redimPreserve(12);
    alt(1) = Variant(ohneStand);
    schreiben(mitZeit(alt, "Tag + 3"));
    EXPECT_EQ(gespeichert("ZeitBerechnung").toString(), QStringLiteral("Tag + 3"));
}

TEST_P(Zertifikate, SchluesselAktionenSpeichernNurAuftraege)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef tc = objekt(admin, QStringLiteral("TrustCenter"));
    callMethod(tc, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = '000000013'"))});
    callMethod(tc, QStringLiteral("SchlüsselSofortAbholen"));
    // `Feld` is a property with an argument: the value comes first, then the name of the field it
    // is for.
    letProperty(tc, QStringLiteral("Feld"), Variant(QStringLiteral("000000013")), {Variant(QStringLiteral("Kennung"))});
    callMethod(tc, QStringLiteral("KommunikationsPartnerSchlüsselSofortAbholen"));
    callMethod(tc, QStringLiteral("IKSchlüsselSofortAbholen"), {Variant(QStringLiteral("101000015"))});
    letProperty(tc, QStringLiteral("IK"), Variant(QStringLiteral("000000013")));
    callMethod(tc, QStringLiteral("SchlüsselBeantragen"));
    // Four services are looked up and each must have exactly one order, so an action that stored
    // two, or stored under another's service, would show.
    EXPECT_EQ(aufträge(QStringLiteral("TC_GESAMTKEY_ABHOLEN")), 1);
    EXPECT_EQ(aufträge(QStringLiteral("TC_PARTNERKEYS_ABHOLEN")), 1);
    EXPECT_EQ(aufträge(QStringLiteral("TC_IKKEY_ABHOLEN")), 1);
    EXPECT_EQ(aufträge(QStringLiteral("ZERTIFIKAT_BEANTRAGEN")), 1);
    const ObjectRef service = anmelden(QStringLiteral("Service"));
    const ObjectRef fremd = objekt(service, QStringLiteral("TrustCenter"));
    // The user Service can open the record; it is the action that is refused.
    callMethod(fremd, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = '000000013'"))});
    EXPECT_THROW(callMethod(fremd, QStringLiteral("SchlüsselSofortAbholen")), AutomationError);
}

// The acceptance office's certificate tab schedules its key actions on the office object, for
// the IK it sets first or else the office's own IK (`Kennung`).
TEST_P(Zertifikate, SchluesselAktionenDerDatenannahmestelle)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef dav = objekt(admin, QStringLiteral("DAV"));
    callMethod(dav, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = '109900019'"))});
    // Called before `IK` is set, so this one runs for the office's own identifier, while the next
    // has an `IK` set for it.
    callMethod(dav, QStringLiteral("SchlüsselAbholen"));
    letProperty(dav, QStringLiteral("IK"), Variant(QStringLiteral("109900019")));
    callMethod(dav, QStringLiteral("SchlüsselBeantragen"));
    callMethod(dav, QStringLiteral("CoCoNetSchlüsselÜbernehmen"));
    callMethod(dav, QStringLiteral("ZertifikatSchlüsselAusDateiEinlesen"), {Variant(QStringLiteral("-----BEGIN"))});
    EXPECT_THROW(
        callMethod(dav, QStringLiteral("ZertifikatSchlüsselAusDateiEinlesen"), {Variant(QString())}), AutomationError);
    // The count for the file import is still 1 after the refused call with the empty text, so that
    // call stored no order.
    for (const char* s :
        {"ZERTIFIKAT_ABHOLEN", "ZERTIFIKAT_BEANTRAGEN", "COCONET_SCHLUESSEL_UEBERNEHMEN", "ZERTIFIKAT_DATEI_EINLESEN"})
        EXPECT_EQ(aufträge(QString::fromUtf8(s)), 1) << s;
    // The IK set for the action is no change of the record: the office keeps its own.
    EXPECT_EQ(toText(getProperty(dav, QStringLiteral("Feld"), {Variant(QStringLiteral("Kennung"))})),
        QStringLiteral("109900019"));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, Zertifikate, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
