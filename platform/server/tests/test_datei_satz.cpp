// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer-file record: positional and named writers, notes as lines, protocol rows and
// error messages, the planned re-runs checked against status and rights, renumbering and the
// backup copy.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/tests/server_fixture.h"

#include <QHash>
#include <QSqlQuery>

#include <chrono>
#include <thread>

namespace
{

using namespace platform::automation;
using namespace platform::server;
// Each test of this fixture runs once per database listed in the instantiation at the end. The
// tests look up files, services and users that they do not create, so they depend on the demo data
// the server is set up with.
class DateiSatz : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.demoUmfang = ServerOptionen::DemoUmfang::Installation; }
};

// Direct way to the server's database, beside the automation calls. The tests use it to put rows
// into a known state and to check what a call really stored.
Datenbank& db()
{
    return Server::instanz().db();
}

// Gives the first column of the first row as text. No row and an SQL NULL both give an empty
// string, and toInt() on that gives 0, which is why callers test numbers with ASSERT_GT(nr, 0).
QString einWert(const QString& sql, const QVariantList& werte = {})
{
    QSqlQuery q = Server::instanz().db().ausführen(sql, werte);
    return q.next() ? q.value(0).toString() : QString();
}

/// A demo partner file by its status: a sent one ("O") or one of the received ones.
qint32 datei(const char* status)
{
    // The letters are the statuses the files start with, but the lookup goes by name. datei("E")
    // therefore still finds EAUF0010 after a test has moved that file to another status.
    static const QHash<QString, QString> namen {
        {"O", "TKH00101"}, {"W", "EAUF0007"}, {"X", "EAUF0008"}, {"L", "EAUF0009"}, {"E", "EAUF0010"}};
    return einWert(QStringLiteral("SELECT \"Nummer\" FROM \"DateiKommunikationsPartner\" WHERE \"Name\" = ?"),
        {namen.value(QString::fromUtf8(status))})
        .toInt();
}

// Makes one file the current record of the object; calls that pass no number work on it. The
// filter is a condition in text form, such as "Nummer = 12". Tests open again after a write, so
// that they read from a newly opened record set.
void öffnen(const ObjectRef& o, qint32 nr)
{
    callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nr))});
}

// Passes every wanted field as an empty named argument that the method can fill, and returns the
// filled arguments. The tests read them by index, so named[0] belongs to the first name in the
// list; inserting a name in the middle shifts the indices after it.
Args lesen(const ObjectRef& o, std::initializer_list<const char*> felder)
{
    Args a;
    for (const char* f : felder)
        a.name(QString::fromUtf8(f), Variant(), true);
    invoke(o, QStringLiteral("DateiKommunikationsPartnerLesen"), InvokeKind::Method, a);
    return a;
}

// Turns a refused call into its message, and a successful one into an empty string. Only
// AutomationError is caught; another exception passes through and fails the test that made the
// call.
QString fehlerText(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const AutomationError& e) {
        return e.description();
    }
    return {};
}

TEST_P(DateiSatz, PositionenUndNotizzeilenKommenSoZurueck)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef d = objekt(admin, QStringLiteral("DateiKomPartner"));
    const qint32 nr = datei("O");
    ASSERT_GT(nr, 0);
    öffnen(d, nr);
    callMethod(d, QStringLiteral("Edit"));
    // Positions 0 to 45, all marked as not given at first. Only the positions set below should
    // change the record; the status read back later is still "O" because its position stays
    // missing.
    std::vector<Variant> p(46, Variant::missing());
    // Positions 26 and 27 come back as Verschlüsselung and ElektronischeUnterschrift, 42 as
    // AnzahlVersuche, 43 and 44 as Unterschreiber and Verschlüssler. False, 0 and -1 are real
    // values here and must not be taken for "not given".
    p[26] = p[27] = Variant(false);
    p[42] = Variant(0);
    p[43] = p[44] = Variant(-1);
    // The lines go in without a leading placeholder, but they are read back at index 1 and 2.
    p[45] = Variant(SafeArray::of({Variant(QStringLiteral("erste Zeile")), Variant(QStringLiteral("zweite"))}));
    callMethod(d, QStringLiteral("DateiKommunikationsPartnerSchreiben"), p);
    callMethod(d, QStringLiteral("Update"));
    öffnen(d, nr);
    const Args a = lesen(d,
        {"Verschlüsselung",
            "ElektronischeUnterschrift",
            "Unterschreiber",
            "Verschlüssler",
            "HinweisText",
            "StatusVerarbeitung",
            "AnzahlVersuche"});
    EXPECT_FALSE(toBoolean(a.named[0].value));
    EXPECT_FALSE(toBoolean(a.named[1].value));
    EXPECT_EQ(toLong(a.named[2].value), -1);
    EXPECT_EQ(toLong(a.named[3].value), -1);
    // The assertion stops the test before asArray() is called on a value that is not an array.
    ASSERT_TRUE(a.named[4].value.isArray());
    const SafeArray& zeilen = a.named[4].value.asArray();
    ASSERT_EQ(zeilen.upperBound(), 2);
    EXPECT_EQ(toText(zeilen.at(1)), "erste Zeile");
    EXPECT_EQ(toText(zeilen.at(2)), "zweite");
    EXPECT_EQ(toText(a.named[5].value), "O");
    EXPECT_EQ(toLong(a.named[6].value), 0);

    // An empty array removes every note.
    Args leer;
    // The bounds 1 to 0 describe an array without elements. That is different from leaving
    // HinweisText out, which would not mention the notes at all. Nummer names the file, and this
    // write needs neither Edit nor Update around it.
    leer.name(QStringLiteral("Nummer"), Variant(nr)).name(QStringLiteral("HinweisText"), Variant(SafeArray(1, 0)));
    invoke(d, QStringLiteral("DateiKommunikationsPartnerSchreiben"), InvokeKind::Method, leer);
    öffnen(d, nr);
    EXPECT_EQ(lesen(d, {"HinweisText"}).named[0].value.asArray().upperBound(), 0);
}

TEST_P(DateiSatz, ProtokollUndFehlernachrichtenDerDatei)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef d = objekt(admin, QStringLiteral("DateiKomPartner"));
    const qint32 nr = datei("O");
    öffnen(d, nr);
    const Args a = lesen(d, {"Protokoll", "FehlerNachrichten"});
    const SafeArray& protokoll = a.named[0].value.asArray();
    // Rows count from 1, so an upper bound of 3 means three protocol rows with the last one at
    // index 3. Within a row, column 3 holds the message and column 6 the text that begins with the
    // service.
    ASSERT_EQ(protokoll.upperBound(), 3);
    const SafeArray& letzte = protokoll.at(3).asArray();
    EXPECT_EQ(toText(letzte.at(3)), "Datei wurde ohne Fehler verschickt");
    EXPECT_TRUE(toText(letzte.at(6)).startsWith(QLatin1String("Service: ")));
    EXPECT_EQ(a.named[1].value.asArray().upperBound(), 2);
}

TEST_P(DateiSatz, NachrichtenBindungenDerDateiJeVersandeinheitstyp)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef d = objekt(admin, QStringLiteral("DateiKomPartner"));
    // The join picks an assignment whose dispatch unit type is also the type of its file. Only
    // then must the call with the type and the call without it give the same list. The ORDER BY
    // makes the choice repeatable.
    QSqlQuery q = db().ausführen(
        QStringLiteral("SELECT z.\"DateiNr\", z.\"VersandEinheitsTyp\" FROM \"NachrichtenZuordnung\" z "
                       "JOIN \"DateiKommunikationsPartner\" d ON d.\"Nummer\" = z.\"DateiNr\" AND "
                       "d.\"VersandEinheitsTyp\" = z.\"VersandEinheitsTyp\" ORDER BY z.\"Nummer\""));
    ASSERT_TRUE(q.next());
    const qint32 nr = qint32(q.value(0).toLongLong());
    const qint32 typ = qint32(q.value(1).toLongLong());
    // Ends the active result, so that its statement holds nothing on the connection while the next
    // queries run.
    q.finish();
    // The expected list is distinct and sorted by Nachricht. As the lists are compared element by
    // element, the method has to return each message once and in the same order.
    QStringList erwartet;
    QSqlQuery z
        = db().ausführen(QStringLiteral("SELECT DISTINCT \"Nachricht\" FROM \"NachrichtenZuordnung\" WHERE "
                                        "\"DateiNr\" = ? AND \"VersandEinheitsTyp\" = ? ORDER BY \"Nachricht\""),
            {qlonglong(nr), qlonglong(typ)});
    while (z.next())
        erwartet << z.value(0).toString();
    // Reads from index 1 on and ignores index 0. An upper bound of 0 therefore becomes an empty
    // list, which is how "binds nothing" is recognised below.
    const auto nummern = [](const Variant& v) {
        QStringList n;
        for (qint32 i = 1; i <= v.asArray().upperBound(); ++i)
            n << toText(v.asArray().at(i));
        return n;
    };
    EXPECT_EQ(nummern(callMethod(d, QStringLiteral("NachrichtenBindungen"), {Variant(nr), Variant(typ)})), erwartet);
    // Without a type the file's own; another type binds nothing; a file that does not exist is an error.
    EXPECT_EQ(nummern(callMethod(d, QStringLiteral("NachrichtenBindungen"), {Variant(nr)})), erwartet);
    EXPECT_TRUE(
        nummern(callMethod(d, QStringLiteral("NachrichtenBindungen"), {Variant(nr), Variant(999999)})).isEmpty());
    // The type is a valid one here, so the error comes from the file number alone.
    EXPECT_FALSE(fehlerText([&] {
        callMethod(d, QStringLiteral("NachrichtenBindungen"), {Variant(987654321), Variant(typ)});
    }).isEmpty());
}

TEST_P(DateiSatz, ErneutAusfuehrenNachStatusUndRecht)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef d = objekt(admin, QStringLiteral("DateiKomPartner"));
    struct Fall
    {
        const char* status;
        const char* member;
        std::vector<Variant> argumente;
        const char* geplant; ///< the status afterwards; nullptr: refused
    };
    // Every case uses a file of its own, so a step planned by one case cannot disturb the next.
    // The planned status is a lower-case letter for the step, not for the old status: the file in
    // "W" goes to "e" when it is to be read in again, the one in "E" to "v" when it is to be
    // checked again.
    const Fall fälle[] = {{"X", "ErneutesEntschlüsseln", {}, "x"},
        {"O", "ErneutesEntschlüsseln", {}, nullptr},
        {"W", "ErneutesEinlesen", {Variant(QStringLiteral("ADMIN")), Variant(QString())}, "e"},
        {"E", "ErneutesVorprüfen", {Variant(false), Variant(QString())}, "v"},
        {"L", "ErneutesEinlesen", {Variant(QStringLiteral("ADMIN")), Variant(QString())}, nullptr}};
    for (const Fall& f : fälle) {
        const qint32 nr = datei(f.status);
        ASSERT_GT(nr, 0) << f.status;
        öffnen(d, nr);
        const QString fehler = fehlerText([&] { callMethod(d, QString::fromUtf8(f.member), f.argumente); });
        // The status is read from the table and not through the open record set, so it shows what
        // the call has stored.
        const QString danach = einWert(
            QStringLiteral("SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
            {qlonglong(nr)});
        if (f.geplant) {
            EXPECT_TRUE(fehler.isEmpty()) << f.member << ": " << fehler.toStdString();
            EXPECT_EQ(danach, QString::fromUtf8(f.geplant)) << f.member;
        } else {
            // A refusal has to do two things: report an error and leave the status as it was. For
            // the sent file that means it still reads "O" after ErneutesEntschlüsseln.
            EXPECT_FALSE(fehler.isEmpty()) << f.member << " " << f.status;
            EXPECT_EQ(danach, QString::fromUtf8(f.status)) << f.member;
        }
    }
    // A planned step runs: the file takes no other one until its time limit.
    const qint32 läuft = einWert(QStringLiteral("SELECT \"Nummer\" FROM \"DateiKommunikationsPartner\" WHERE "
                                                "\"StatusVerarbeitung\" = 'x'"))
                             .toInt();
    // This is the file the first case of the loop moved from "X" to "x"; the block relies on the
    // loop having run before it.
    öffnen(d, läuft);
    EXPECT_EQ(fehlerText([&] {
        callMethod(d, QStringLiteral("ErneutesVorprüfen"), {Variant(false), Variant()});
    }),
        QStringLiteral("Für die Datei ") + QString::number(läuft)
            + QStringLiteral(" läuft bereits ein Verarbeitungsschritt."));

    // Without the right to change messages nothing is planned and nothing renumbered.
    const ObjectRef sitzung = anmelden(QStringLiteral("AUSKUNFT"));
    const ObjectRef klerk = objekt(sitzung, QStringLiteral("DateiKomPartner"));
    const qint32 e = datei("E");
    // The loop above left this file in "v" with a step planned. Setting it back to "E" and
    // clearing its time limit makes sure the calls below are refused for the missing right, and
    // not because a step is still running.
    db().ausführen(
        QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"StatusVerarbeitung\" = 'E', \"TimeOut\" = NULL "
                       "WHERE \"Nummer\" = ?"),
        {qlonglong(e)});
    öffnen(klerk, e);
    for (const char* member :
        {"ErneutesEinlesen", "DateiReferenznummerNeuErmitteln", "DateiTransfernummerNeuErmitteln"})
        EXPECT_FALSE(fehlerText([&] { callMethod(klerk, QString::fromUtf8(member)); }).isEmpty()) << member;
    EXPECT_EQ(einWert(QStringLiteral("SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE "
                                     "\"Nummer\" = ?"),
                  {qlonglong(e)}),
        "E");
}

TEST_P(DateiSatz, NeueNachrichtInDerGenanntenDateiUndFachverfahren)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const qint32 nr = datei("E");
    // Clears a time limit the file may have, so that planning the step at the end of the test is
    // not refused as already running.
    db().ausführen(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"TimeOut\" = NULL WHERE \"Nummer\" = ?"),
        {qlonglong(nr)});
    // A new message names its files by dispatch unit (type, file, position); a file that does
    // not exist gets no assignment.
    const auto einheit = [](qint32 datei, qint32 position) {
        // Index 0 is a placeholder and the fields start at index 1. einheit(nr, 3) gives type 1,
        // file nr and position 3, followed by three zeros and an inner array that holds only its
        // own placeholder.
        return Variant(SafeArray::of({Variant::missing(),
            Variant(1),
            Variant(datei),
            Variant(position),
            Variant(0),
            Variant(0),
            Variant(0),
            Variant(SafeArray::of({Variant::missing()}))}));
    };
    Args a;
    // Number 0 asks for a new message. The argument can be written back, so the number that was
    // assigned is found in named[0] after the call.
    a.name(QStringLiteral("Nummer"), Variant(0), true)
        .name(QStringLiteral("NachrichtenTypVariante"), Variant(1))
        .name(QStringLiteral("Herkunft"), Variant(QStringLiteral("KH")))
        .name(QStringLiteral("Empfänger"), Variant(QStringLiteral("KK")))
        .name(QStringLiteral("VersandEinheiten"),
            Variant(SafeArray::of({Variant::missing(), einheit(nr, 3), einheit(999999, 1)})));
    invoke(objekt(admin, QStringLiteral("Nachricht")), QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    const qint32 nachricht = toLong(a.named[0].value);
    ASSERT_GT(nachricht, 0);
    // Two dispatch units were passed, but the one for file 999999 must leave no row. The message
    // itself is still created.
    EXPECT_EQ(einWert(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZuordnung\" WHERE \"Nachricht\" = ?"),
                  {qlonglong(nachricht)}),
        "1");
    // The position is stored as it was passed: 3 stays 3, although it is the only assignment of
    // this message.
    EXPECT_EQ(einWert(QStringLiteral("SELECT \"Position\" FROM \"NachrichtenZuordnung\" WHERE \"Nachricht\" = ? AND "
                                     "\"DateiNr\" = ?"),
                  {qlonglong(nachricht), qlonglong(nr)}),
        "3");

    // The processing step is planned for the file the named number gives, without a record set.
    Args f;
    // The object is a new one and no record was opened on it, so the named number is the only hint
    // at the file.
    f.name(QStringLiteral("Nummer"), Variant(nr));
    invoke(objekt(admin, QStringLiteral("DateiKomPartner")),
        QStringLiteral("ErneutesFachverfahren"),
        InvokeKind::Method,
        f);
    EXPECT_EQ(einWert(QStringLiteral("SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE "
                                     "\"Nummer\" = ?"),
                  {qlonglong(nr)}),
        "f");
}

TEST_P(DateiSatz, NeueNummernUndSicherung)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef d = objekt(admin, QStringLiteral("DateiKomPartner"));
    const qint32 nr = datei("W");
    öffnen(d, nr);
    // Of the received files of the same partners and kind, numbers 7 to 10 are taken.
    EXPECT_EQ(toLong(callMethod(d, QStringLiteral("DateiReferenznummerNeuErmitteln"))), 11);
    // The new number is not only returned but already stored; no Update is called in between.
    EXPECT_EQ(einWert(QStringLiteral("SELECT \"DateiReferenzNr\" FROM \"DateiKommunikationsPartner\" WHERE "
                                     "\"Nummer\" = ?"),
                  {qlonglong(nr)}),
        "11");

    // The record set still stands on the received file. The calls below pass the number of the
    // file they mean, so they can ask about the sent one without opening it.
    const qint32 gesendet = datei("O");
    const QString pfad
        = toText(callMethod(d, QStringLiteral("DateiImSicherungsVerzeichnisVorhanden"), {Variant(gesendet)}));
    EXPECT_FALSE(pfad.isEmpty());
    // A file without a backup copy gives an empty text and not an error.
    EXPECT_TRUE(
        toText(callMethod(d, QStringLiteral("DateiImSicherungsVerzeichnisVorhanden"), {Variant(nr)})).isEmpty());
    // With true as second argument the answer is a summary of the messages found. Without that
    // argument, in the next call, the answer says where the file was made available.
    EXPECT_TRUE(toText(callMethod(d, QStringLiteral("DateiErneutEinspielen"), {Variant(gesendet), Variant(true)}))
                    .endsWith(QLatin1String("Nachrichten, keine Fehler.")));
    EXPECT_TRUE(toText(callMethod(d, QStringLiteral("DateiErneutEinspielen"), {Variant(gesendet)}))
                    .contains(QLatin1String(" wurde bereitgestellt in: ")));
    öffnen(d, gesendet);
    // Header and trailer as their data elements from element 3 on.
    const Variant kopf = callMethod(d, QStringLiteral("DateiKopf"), {Variant(gesendet)});
    // Index 0 is the segment name and index 2 the service characters, so the first data element of
    // the header is at index 3. It names the character set and starts with "UNO".
    ASSERT_TRUE(kopf.isArray());
    EXPECT_EQ(toText(kopf.asArray().at(0)), QStringLiteral("UNB"));
    EXPECT_GT(kopf.asArray().upperBound(), 5);
    EXPECT_TRUE(toText(kopf.asArray().at(3)).startsWith(QLatin1String("UNO")));
    const Variant ende = callMethod(d, QStringLiteral("DateiEnde"), {Variant(gesendet)});
    ASSERT_TRUE(ende.isArray());
    EXPECT_EQ(toText(ende.asArray().at(0)), QStringLiteral("UNZ"));
    // The trailer has two data elements, the count and the reference, which take the indices 3 and
    // 4.
    EXPECT_GE(ende.asArray().upperBound(), 4);

    // Split with the file's own service characters; released marks are data, components stay in
    // their element.
    const struct
    {
        // The first content has no UNA segment, so the default characters ":+.? '" apply and are
        // reported. The release mark "?" disappears from the result: 2601?+00013:ZZ is read as one
        // element 2601+00013:ZZ, and 47?'11 as 47'11 without ending the segment.
        const char* inhalt;
        QStringList kopf, ende;
    } fälle[] = {
        {"UNB+UNOC:3+2601?+00013:ZZ+101000015+260101:1200+47?'11'UNH+1+X'UNT+2+1'UNZ+1+47?'11'",
            {"UNA:+.? '", "UNOC:3", "2601+00013:ZZ", "101000015", "260101:1200", "47'11"},
            {"UNA:+.? '", "1", "47'11"}},
        {"UNA!*,/ ~\r\nUNB*UNOC!3*a:b/*c*x/!y!z~UNZ*0*9~",
            {"UNA!*,/ ~", "UNOC:3", "a?:b*c", "x!y:z"},
            {"UNA!*,/ ~", "0", "9"}},
    };
    for (const auto& f : fälle) {
        // schreiben() brings the text into the form the database takes for a binary column. The
        // record set is not opened again, so the calls below must take the content from the row as
        // it now stands.
        db().ausführen(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Inhalt\" = ? WHERE \"Nummer\" = ?"),
            {db().schreiben(Variant(QString::fromUtf8(f.inhalt)), Spaltentyp::Binary), qlonglong(gesendet)});
        for (const auto& [member, erwartet] : {std::pair {"DateiKopf", f.kopf}, std::pair {"DateiEnde", f.ende}}) {
            // This is a copy and not a reference, because the Variant returned by callMethod lives
            // only until the end of the statement. Comparison starts at index 2, the service
            // characters.
            const SafeArray a = callMethod(d, QString::fromUtf8(member), {Variant(gesendet)}).asArray();
            QStringList ab2;
            for (qint32 i = 2; i <= a.upperBound(); ++i)
                ab2 << toText(a.at(i));
            EXPECT_EQ(ab2, erwartet) << f.inhalt << " " << member;
        }
    }
}

TEST_P(DateiSatz, QuittierenNurMitDemRechtNachrichtenZuAendern)
{
    const QString service
        = einWert(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'KP_NACHRICHTEN_QUITTIEREN'"));
    ASSERT_FALSE(service.isEmpty());
    // The user gets exactly these two rights, and before logging in, so that the session starts
    // with them. The right to change messages is not among them.
    db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;TerminÄndern' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    const ObjectRef sitzung = anmelden(QStringLiteral("SACHBEARBEITER"));
    const ObjectRef auftrag = objekt(sitzung, QStringLiteral("Auftrag"));
    const QString vorher = einWert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\""));
    // Creates a job for the given service, number 0 meaning a new one, and returns the error text.
    // An empty text means the job was accepted.
    const auto schreiben = [&](const QString& s) {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(0), true).name(QStringLiteral("Service"), Variant(s.toInt()));
        return fehlerText([&] { invoke(auftrag, QStringLiteral("AuftragSchreiben"), InvokeKind::Method, a); });
    };
    EXPECT_EQ(schreiben(service), "Keine Berechtigung, Nachrichten zu quittieren.");
    // The count is unchanged, so the refusal came before a row was stored.
    EXPECT_EQ(einWert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), vorher);
    // Other services stay open to the right of the orders.
    const QString anderer = einWert(
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Service\" WHERE \"Kennung\" <> 'KP_NACHRICHTEN_QUITTIEREN'"));
    // The user and the call are the same and only the service differs. This shows that the refusal
    // above belongs to the service and is not a general ban on writing jobs.
    EXPECT_TRUE(schreiben(anderer).isEmpty());
}

// Two sessions draw new transfer and reference numbers for two files of the same partners, the
// second while the first's transaction is still open: each file gets a number of its own.
TEST_P(DateiSatz, NeueNummernZweierSitzungenBleibenVerschieden)
{
    const qint32 eine = datei("O");
    const qint32 andere = datei("E");
    ASSERT_GT(eine, 0);
    ASSERT_GT(andere, 0);
    // Gives both files the same owner, recipient and type, so that they draw from the same series
    // of numbers. Without this the second number would not have to follow the first.
    db().ausführen(
        QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"EigentümerIK\" = '260100013', "
                       "\"EmpfängerIK\" = '101000015', \"VersandEinheitsTyp\" = 1 WHERE \"Nummer\" IN (?, ?)"),
        {qlonglong(eine), qlonglong(andere)});
    for (const auto& [member, spalte] : {std::pair {"DateiTransfernummerNeuErmitteln", "Transfernummer"},
             std::pair {"DateiReferenznummerNeuErmitteln", "DateiReferenzNr"}}) {
        SCOPED_TRACE(member);
        const ObjectRef offen = anmelden(QStringLiteral("ADMIN"));
        const ObjectRef d = objekt(offen, QStringLiteral("DateiKomPartner"));
        // The first number is drawn inside this transaction and stays uncommitted while the second
        // session asks for its own.
        callMethod(offen, QStringLiteral("BeginTrans"));
        öffnen(d, eine);
        const qint32 erste = toLong(callMethod(d, QString::fromUtf8(member)));
        // The second thread writes both variables, and this thread reads them only after join().
        // The join gives the needed order, so no lock is used.
        QString fehler;
        qint32 zweite = 0;
        std::thread zweiteSitzung([&] {
            // An exception that leaves the function of a std::thread ends the whole process.
            // fehlerText() turns an AutomationError into text that can be checked after the join.
            fehler = fehlerText([&] {
                const ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
                const ObjectRef o = objekt(sitzung, QStringLiteral("DateiKomPartner"));
                öffnen(o, andere);
                zweite = toLong(callMethod(o, QString::fromUtf8(member)));
            });
        });
        // The second session's number waits for the open transaction, or is drawn when it ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The commit has to come before the join. If the second session waits for this
        // transaction, joining first would leave both waiting for each other.
        callMethod(offen, QStringLiteral("CommitTrans"));
        zweiteSitzung.join();
        // Checked only after the join: a failed ASSERT returns from the test, and destroying a
        // thread that is still joinable would end the process.
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        // This asks for more than different numbers: they must follow each other without a gap. If
        // the first session drew 12, the second has to get 13.
        EXPECT_EQ(zweite, erste + 1);
        // A column name cannot be bound as a parameter, so it is put into the text. It comes from
        // the fixed pairs of the loop.
        const QString sql = QStringLiteral("SELECT \"%1\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?")
                                .arg(QString::fromUtf8(spalte));
        EXPECT_EQ(einWert(sql, {qlonglong(eine)}).toInt(), erste);
        EXPECT_EQ(einWert(sql, {qlonglong(andere)}).toInt(), zweite);
    }
}

// Runs every test above against SQLite and PostgreSQL; backendName supplies the suffix that tells
// the two runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Datenbanken,
    DateiSatz,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
