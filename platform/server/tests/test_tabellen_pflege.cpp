// SPDX-License-Identifier: GPL-3.0-or-later
// The server table maintenance's members: configuration with its secrets, procedures, typed
// settings, key directory and character codes, each write refused without its right.
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/geheimnisse.h"
#include "server_fixture.h"

#include <QSqlQuery>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

using TabellenPflege = servertest::ServerTest;

// Reads the first column of the first row by plain SQL, past the automation members, so a test
// sees what is really stored even where the members give out only a marker. A missing row gives a
// text of its own and cannot be taken for an empty value.
QString gespeichert(const char* sql)
{
    QSqlQuery q = Server::instanz().db().ausführen(QString::fromUtf8(sql));
    return q.next() ? q.value(0).toString() : QStringLiteral("<keine Zeile>");
}

// Prepares named arguments for a member that answers through them: each is Empty and by reference.
// The results then stand in named in the order of the names given, which the tests index by
// position.
Args benannt(std::initializer_list<const char*> namen)
{
    Args a;
    for (const char* n : namen)
        a.name(QString::fromUtf8(n), Variant(), true);
    return a;
}

// Counts the procedures whose Übersetzen is set, as text. The value for true is bound in the form
// of the current dialect, so one statement serves both backends.
QString übersetzt()
{
    Datenbank& db = Server::instanz().db();
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"Verfahren\" WHERE \"Übersetzen\" = ?"),
        {SqlBauer::bindeWert(true, Spaltentyp::Boolean, db.dialekt())});
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

TEST_P(TabellenPflege, KonfigurationGibtKennwörterNichtHeraus)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef k = objekt(admin, QStringLiteral("Konfiguration"));
    callMethod(k, QStringLiteral("KonfigurationLesen"));
    EXPECT_EQ(getProperty(k, QStringLiteral("Feld"), {Variant("SMTPAuthPasswd")}), Variant(kKennwortGespeichert));
    EXPECT_EQ(getProperty(k, QStringLiteral("Feld"), {Variant("IMAPPass")}), Variant(kKennwortGespeichert));
    // Neither the generic members nor the export reach the columns.
    EXPECT_THROW(callMethod(k, QStringLiteral("FeldLesen"), {Variant("SMTPAuthPasswd"), Variant("")}), AutomationError);
    // The entries are searched from index 1 on for "Demo-1", a part of the stored password that is
    // checked further down, so the password would be noticed under whatever field name it
    // appeared.
    const SafeArray exportiert = callMethod(k, QStringLiteral("Export"), {Variant()}).asArray();
    for (qint32 i = 1; i <= exportiert.upperBound(); ++i)
        EXPECT_FALSE(toText(exportiert.at(i)).contains(QLatin1String("Demo-1")))
            << toText(exportiert.at(i)).toStdString();

    // The marker handed back keeps the password; a new one replaces it.
    letProperty(k, QStringLiteral("Feld"), Variant(kKennwortGespeichert), {Variant("SMTPAuthPasswd")});
    // The two password fields take the two different paths in one and the same write: one gets the
    // marker back, the other a new text.
    letProperty(k, QStringLiteral("Feld"), Variant("Imap-Neu-2"), {Variant("IMAPPass")});
    letProperty(k, QStringLiteral("NameKIS"), Variant("Neues KIS"));
    callMethod(k, QStringLiteral("KonfigurationSchreiben"));
    // Has to be read by SQL, since the members answer the marker for any stored password. It also
    // shows that the marker itself was not written into the column.
    EXPECT_EQ(gespeichert("SELECT \"SMTPAuthPasswd\" FROM \"Konfiguration\""), QStringLiteral("Smtp-Demo-1"));
    EXPECT_EQ(gespeichert("SELECT \"IMAPPass\" FROM \"Konfiguration\""), QStringLiteral("Imap-Neu-2"));
    // Loads the record again, so that the name checked next is the stored one and not merely what
    // was set on the object.
    callMethod(k, QStringLiteral("KonfigurationLesen"));
    EXPECT_EQ(getProperty(k, QStringLiteral("NameKIS")), Variant(QStringLiteral("Neues KIS")));

    callMethod(k, QStringLiteral("DAVerzeichnisAbgleichen"));
    callMethod(k, QStringLiteral("AOKZuordnenStarten"));
    // Each of the two actions must have left exactly one order behind, recognised by its
    // DauerauftragKennung; hence 2.
    EXPECT_EQ(gespeichert("SELECT COUNT(*) FROM \"Auftrag\" WHERE \"DauerauftragKennung\" IN "
                          "('DAVerzeichnisAbgleichen', 'AOKZuordnenStarten')"),
        QStringLiteral("2"));
}

TEST_P(TabellenPflege, JedeSchreibendeAktionPrüftDasRecht)
{
    // "Service" may display everything and change nothing.
    const ObjectRef s = anmelden(QStringLiteral("Service"));
    const ObjectRef k = objekt(s, QStringLiteral("Konfiguration"));
    // Reading has to succeed for this user. Only then do the errors below speak of the right to
    // change and not of a missing right to display.
    callMethod(k, QStringLiteral("KonfigurationLesen"));
    // The refusal comes when the property is set, before any KonfigurationSchreiben, and holds for
    // the property by its own name as well as for the indexed Feld.
    EXPECT_THROW(letProperty(k, QStringLiteral("NameKIS"), Variant("x")), AutomationError);
    EXPECT_THROW(letProperty(k, QStringLiteral("Feld"), Variant("x"), {Variant("IMAPPass")}), AutomationError);
    EXPECT_THROW(callMethod(k, QStringLiteral("DAVerzeichnisAbgleichen")), AutomationError);
    EXPECT_THROW(callMethod(k, QStringLiteral("AOKZuordnenStarten")), AutomationError);

    const ObjectRef e = objekt(s, QStringLiteral("EinstellungsTyp"));
    Args w = benannt({});
    // A table with nothing beyond index 0 is accepted from ADMIN in the settings test below, so
    // the shape of the argument is not what is refused here.
    w.name(QStringLiteral("Nummer"), Variant(1))
        .name(QStringLiteral("Einstellungen"), Variant(SafeArray::of({Variant::null()})));
    EXPECT_THROW(invoke(e, QStringLiteral("EinstellungsTypSchreiben"), InvokeKind::Method, w), AutomationError);

    for (const char* klasse : {"SchluesselVerzeichnis", "Zeichencode", "Verfahren"}) {
        const ObjectRef o = objekt(s, QString::fromUtf8(klasse));
        // Opening the record set is allowed. Edit and AddNew are what must fail, so a user without
        // the right never gets as far as changing a field.
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(), Variant(), Variant(true)});
        EXPECT_THROW(callMethod(o, QStringLiteral("Edit")), AutomationError) << klasse;
        EXPECT_THROW(callMethod(o, QStringLiteral("AddNew")), AutomationError) << klasse;
    }
    const ObjectRef v = objekt(s, QStringLiteral("Verfahren"));
    callMethod(v, QStringLiteral("OpenRecordSet"), {Variant("Kennung = '301'")});
    EXPECT_THROW(callMethod(v, QStringLiteral("VerfahrenÜbersetzen")), AutomationError);
    EXPECT_THROW(callMethod(v, QStringLiteral("VerfahrenAlleÜbersetzen")), AutomationError);
    // An error alone would not show that nothing happened; the count confirms that neither refused
    // call marked a procedure.
    EXPECT_EQ(übersetzt(), QStringLiteral("0"));
    // Without the right to display procedures nothing is read at all.
    const ObjectRef sachbearbeiter = anmelden(QStringLiteral("SACHBEARBEITER"));
    EXPECT_THROW(objekt(sachbearbeiter, QStringLiteral("Verfahren")), AutomationError);
}

TEST_P(TabellenPflege, VerfahrenJedesFeldHinUndZurück)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef v = objekt(admin, QStringLiteral("Verfahren"));
    // Tables are arrays of rows, and on both levels index 0 is an unused Empty: row 1 here holds 3
    // and 2 at the indexes 1 and 2. HinweisText below is flat, with one line of text per index
    // from 1.
    const SafeArray layout = SafeArray::of({Variant(), Variant(SafeArray::of({Variant(), Variant(3), Variant(2)}))});
    const SafeArray typen = SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant(),
            Variant(1),
            Variant("A"),
            Variant("*.ein"),
            Variant("*.aus"),
            Variant(true),
            Variant(false)}))});
    const SafeArray hinweis = SafeArray::of({Variant(), Variant("Zeile 1"), Variant("Zeile 2")});
    // The same list drives the writing, the reading and the comparison, so a field added here is
    // covered in all three. Its length is also part of the count of 20 checked below.
    const std::vector<std::pair<const char*, Variant>> felder = {{"Name", Variant("Satz Test")},
        {"Typ", Variant("S")},
        {"HeaderLänge", Variant(3)},
        {"NachrTypPosZeile", Variant(5)},
        {"NachrTypPosSpalte", Variant(2)},
        {"NachrTypPosLänge", Variant(4)},
        {"NachrTypUmschlüsselung", Variant(7)},
        {"DateiaufbauErhalten", Variant(true)},
        {"DirekterTransfer", Variant(true)},
        {"Zeichencode", Variant(2)},
        {"SatzendeKennung", Variant("0d|0a")},
        {"VersandeinheitsTypNr", Variant(3)},
        {"FeldDefinition", Variant(layout)},
        {"AuftragsdateiKommunizieren", Variant(true)},
        {"HinweisText", Variant(hinweis)},
        {"AufhebungszeichenBeiTextfeldern", Variant(true)},
        {"MitZeilenumbruch", Variant(true)},
        {"DateiTypen", Variant(typen)},
        {"rdoDatasource", Variant("301")}};
    // Record numbers are above 0, so this opens an empty record set, which is all AddNew needs.
    callMethod(v, QStringLiteral("OpenRecordSet"), {Variant("Nummer = 0")});
    callMethod(v, QStringLiteral("AddNew"));
    Args s;
    for (const auto& [n, w] : felder)
        s.name(QString::fromUtf8(n), w);
    // Fills the new record begun by AddNew; Update is what stores it. The calls therefore need
    // this order: AddNew or Edit, VerfahrenSchreiben, Update.
    invoke(v, QStringLiteral("VerfahrenSchreiben"), InvokeKind::Method, s);
    callMethod(v, QStringLiteral("Update"));
    // Opened again by the new name, so VerfahrenLesen has to take its values from the database.
    callMethod(v, QStringLiteral("OpenRecordSet"), {Variant("Name = 'Satz Test'")});
    // Nummer comes first, which moves every field by one: felder[0], the name, is answered in
    // named[1].
    Args l = benannt({"Nummer"});
    for (const auto& f : felder)
        l.name(QString::fromUtf8(f.first), Variant(), true);
    invoke(v, QStringLiteral("VerfahrenLesen"), InvokeKind::Method, l);
    EXPECT_GT(toLong(l.named[0].value), 0);
    for (size_t i = 0; i < felder.size(); ++i)
        EXPECT_EQ(l.named[i + 1].value, felder[i].second) << felder[i].first;
    // Nummer and the 19 fields make 20. The member must fill the arguments it was given and not
    // add any.
    ASSERT_EQ(l.named.size(), 20u);

    // The note alone, and the refusals that change nothing.
    callMethod(v, QStringLiteral("Edit"));
    // Passes a single field, a note without any lines. Fields that are not named must keep their
    // values, which the query after Update checks for Typ and SatzendeKennung.
    Args nur;
    nur.name(QStringLiteral("HinweisText"), Variant(SafeArray::of({Variant()})));
    invoke(v, QStringLiteral("VerfahrenSchreiben"), InvokeKind::Method, nur);
    Args leer;
    // A name of nothing but spaces is refused like an empty one. The second refusal is for "0g",
    // as g is no hexadecimal digit, where "0d|0a" was accepted above.
    leer.name(QStringLiteral("Name"), Variant("  "));
    EXPECT_THROW(invoke(v, QStringLiteral("VerfahrenSchreiben"), InvokeKind::Method, leer), AutomationError);
    Args satzende;
    satzende.name(QStringLiteral("SatzendeKennung"), Variant("0g"));
    EXPECT_THROW(invoke(v, QStringLiteral("VerfahrenSchreiben"), InvokeKind::Method, satzende), AutomationError);
    // Both refusals fell within the open Edit. It has to remain usable, and Update must store none
    // of the refused values.
    callMethod(v, QStringLiteral("Update"));
    // Joins two columns so that one comparison covers both: "S" and "0d|0a" give "S0d|0a".
    EXPECT_EQ(gespeichert("SELECT \"Typ\" || \"SatzendeKennung\" FROM \"Verfahren\" WHERE \"Name\" = 'Satz Test'"),
        QStringLiteral("S0d|0a"));

    // Works on the record that is still open. A count of exactly 1 shows that it was marked and no
    // other procedure with it.
    callMethod(v, QStringLiteral("VerfahrenÜbersetzen"));
    EXPECT_EQ(übersetzt(), QStringLiteral("1"));
}

TEST_P(TabellenPflege, EinstellungenAlsTabelleMitGeheimemWert)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef e = objekt(admin, QStringLiteral("EinstellungsTyp"));
    // Looks the number up by Kennung, so the test does not depend on the numbers the demo data
    // happen to have.
    auto nummer = [&](const char* kennung) {
        return callMethod(e,
            QStringLiteral("FeldLesen"),
            {Variant("Nummer"), Variant(QStringLiteral("WHERE Kennung = '") + QString::fromUtf8(kennung) + "'")});
    };
    auto lesen = [&](const Variant& nr) {
        // The answers stand at 0, 1 and 2 in this order. Nummer is the only input and is added
        // last so that it does not shift them.
        Args a = benannt({"DatenTyp", "Einstellungen", "EinstellungsReferenzen1"});
        a.name(QStringLiteral("Nummer"), nr);
        invoke(e, QStringLiteral("EinstellungsTypLesen"), InvokeKind::Method, a);
        return a;
    };
    // One row of the table: index 0 is unused, 1 and 2 hold the two references and 3 the value.
    auto zeile = [](const char* r1, const char* r2, const Variant& w) {
        return Variant(
            SafeArray::of({Variant::null(), Variant(QString::fromUtf8(r1)), Variant(QString::fromUtf8(r2)), w}));
    };
    // The table stands for the whole set of values of a type: a pair that is not in it is gone
    // afterwards, as the last write of this test shows. A caller who wants to keep a value has to
    // send it along.
    auto schreiben = [&](const Variant& nr, const SafeArray& tabelle) {
        Args a;
        a.name(QStringLiteral("Nummer"), nr).name(QStringLiteral("Einstellungen"), Variant(tabelle));
        invoke(e, QStringLiteral("EinstellungsTypSchreiben"), InvokeKind::Method, a);
    };

    const Variant sftp = nummer("SFTP_KENNWORT");
    Args a = lesen(sftp);
    EXPECT_EQ(a.named[0].value, Variant(1));
    const SafeArray werte = a.named[1].value.asArray();
    ASSERT_EQ(werte.upperBound(), 1);
    EXPECT_EQ(werte.at(1).asArray().at(3), Variant(kKennwortGespeichert));
    // The marker back keeps the password; another pair with a new one is added.
    schreiben(sftp,
        SafeArray::of({Variant(), zeile("0", "0", Variant(kKennwortGespeichert)), zeile("3", "", Variant("Neu-9"))}));
    // The member would show the marker for both rows, so only the column itself can tell that the
    // old password is still there and that the marker was not stored in its place.
    EXPECT_EQ(gespeichert("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = 'SFTP_KENNWORT' AND "
                          "\"Referenz1\" = '0'"),
        QStringLiteral("Sftp-Demo-1"));
    EXPECT_EQ(gespeichert("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = 'SFTP_KENNWORT' AND "
                          "\"Referenz1\" = '3'"),
        QStringLiteral("Neu-9"));
    // The reference added by the write is listed at once, at index 1, though the pair with
    // reference 0 is stored as well.
    EXPECT_EQ(toText(lesen(sftp).named[2].value.asArray().at(1)), QStringLiteral("3"));

    // A value that does not fit the type is refused and nothing is written; Empty deletes.
    const Variant passwort = nummer("PASSWORT");
    EXPECT_THROW(schreiben(passwort, SafeArray::of({Variant(), zeile("1", "0", Variant("acht"))})), AutomationError);
    // Two rows go in and one comes back: the pair 1/0 is stored with 8, while the pair 2/0 has an
    // Empty value and leaves no row.
    schreiben(passwort, SafeArray::of({Variant(), zeile("1", "0", Variant(8)), zeile("2", "0", Variant())}));
    const SafeArray regeln = lesen(passwort).named[1].value.asArray();
    ASSERT_EQ(regeln.upperBound(), 1);
    // The value comes back as the number 8, not as a text.
    EXPECT_EQ(regeln.at(1).asArray().at(3), Variant(8));
    // A table with only its unused index 0 removes what was left, and the next read answers upper
    // bound 0.
    schreiben(passwort, SafeArray::of({Variant::null()}));
    EXPECT_EQ(lesen(passwort).named[1].value.asArray().upperBound(), 0);
}

TEST_P(TabellenPflege, SchlüsselverzeichnisUndZeichencodeEinmaligeKennung)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef sv = objekt(admin, QStringLiteral("SchluesselVerzeichnis"));
    callMethod(sv, QStringLiteral("OpenRecordSet"), {Variant("Kennung = 'Geschlecht'")});
    callMethod(sv, QStringLiteral("Edit"));
    Args doppelt;
    // The key must count as taken despite the spaces around it and the small first letter, so both
    // are disregarded when keys are compared.
    doppelt.name(QStringLiteral("sKennung"), Variant(" bundesland "));
    EXPECT_THROW(
        invoke(sv, QStringLiteral("SchlüsselVerzeichnisSchreiben"), InvokeKind::Method, doppelt), AutomationError);
    // The refused call leaves the Edit open. This one names only bWerteErhalten, so the key must
    // remain as it was; the read after Update checks that it is still "Geschlecht" and not the
    // refused text.
    Args w;
    w.name(QStringLiteral("bWerteErhalten"), Variant(true));
    invoke(sv, QStringLiteral("SchlüsselVerzeichnisSchreiben"), InvokeKind::Method, w);
    callMethod(sv, QStringLiteral("Update"));
    Args l = benannt({"sKennung", "bWerteErhalten"});
    invoke(sv, QStringLiteral("SchlüsselVerzeichnisLesen"), InvokeKind::Method, l);
    EXPECT_EQ(l.named[0].value, Variant(QStringLiteral("Geschlecht")));
    EXPECT_EQ(l.named[1].value, Variant(true));

    const ObjectRef zc = objekt(admin, QStringLiteral("Zeichencode"));
    callMethod(zc, QStringLiteral("OpenRecordSet"), {Variant("Nummer = 0")});
    callMethod(zc, QStringLiteral("AddNew"));
    // A conversion table needs an entry for every byte value; three characters are refused.
    const QString kurz = QStringLiteral("abc");
    EXPECT_THROW(
        callMethod(
            zc, QStringLiteral("ZeichencodeSchreiben"), {Variant("neu"), Variant("x"), Variant(kurz), Variant(kurz)}),
        AutomationError);
    // Puts each byte value at its own position, 0 to 255, so zero, control characters and the
    // values above 127 all have to survive being stored as text and read back.
    QByteArray b(256, 0);
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    const QString tabelle = bytesToText(b);
    // The tables are complete this time, so the refusal is about the key, which is in use already
    // and again given in small letters.
    EXPECT_THROW(callMethod(zc,
                     QStringLiteral("ZeichencodeSchreiben"),
                     {Variant("ansi"), Variant("x"), Variant(tabelle), Variant(tabelle)}),
        AutomationError);
    // Still the record begun by the AddNew above, which two refused calls have not ended. The key
    // is given as " neu " and found below as 'NEU', so the spaces do not become part of it.
    callMethod(zc,
        QStringLiteral("ZeichencodeSchreiben"),
        {Variant(" neu "), Variant("Neu"), Variant(tabelle), Variant(tabelle)});
    callMethod(zc, QStringLiteral("Update"));
    callMethod(zc, QStringLiteral("OpenRecordSet"), {Variant("Kennung = 'NEU'")});
    // ZeichencodeLesen answers by position through five arguments, so each has to be marked by
    // reference. The table is expected at index 3.
    Args z {Variant(), Variant(), Variant(), Variant(), Variant()};
    for (size_t i = 0; i < 5; ++i)
        z.markByRef(i);
    invoke(zc, QStringLiteral("ZeichencodeLesen"), InvokeKind::Method, z);
    EXPECT_EQ(z.positional[3], Variant(tabelle));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, TabellenPflege, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
