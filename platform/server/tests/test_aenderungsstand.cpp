// SPDX-License-Identifier: GPL-3.0-or-later
// The change stamp of the partner master data and the maintained catalogues: of two users who loaded the same record,
// the later save is refused and the record keeps the first change; a writer that sends no stamp (the server's own jobs,
// an import) saves as before.
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "server_fixture.h"

#include <chrono>
#include <thread>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

// The tests act as two clerks: each opens a record object in a session of its own, reads the
// record's stamp and saves later with the stamp it read. The free helpers below carry the common
// path: open the record by number, Edit, send the stamp, set the field, Update, close. They return
// the server's error text instead of throwing, so a refusal can be compared like any other value.
// Members that write past Update get a local writer lambda in their own test. The class itself
// only keeps the server options, which the restart test needs.
class Änderungsstand : public servertest::ServerTest
{
protected:
    // The options are only copied, not changed. The test that stops the server starts it again
    // with this copy, so the second start works with the same settings as the first.
    void optionenAnpassen(ServerOptionen& optionen) override { m_optionen = optionen; }
    ServerOptionen m_optionen;
};

/// The text field each class's test writes.
QString feldDer(const Klasse& k)
{
    // "Bezeichnung" is the fallback and is not looked up here. A class that has neither column, or
    // whose test is to write another one, needs its field named in the table of the first test, as
    // FallKK does with "FallNrKK".
    return k.spalte(QStringLiteral("Name")) ? QStringLiteral("Name") : QStringLiteral("Bezeichnung");
}

/// Opens the record, Edit, the stamp (when given), the text field, Update; the refusal's text,
/// else empty.
QString speichern(const ObjectRef& o, qint32 nummer, const Variant& stand, const QString& feld, const QString& wert)
{
    // The filter picks exactly the record under test, for number 12 "Nummer = 12".
    callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
    callMethod(o, QStringLiteral("Edit"));
    // An empty Variant stands for a writer that knows no stamp, and the property is then left
    // alone. A stamp of 0 is not empty and is sent; the test of the earlier data file depends on
    // that.
    if (!stand.isEmpty())
        letProperty(o, QStringLiteral("Änderungsstand"), stand);
    letProperty(o, feld, Variant(wert));
    QString fehler;
    // Only Update may be refused here. An error from opening, Edit or setting a property is not
    // caught and fails the test instead of passing for a refusal.
    try {
        callMethod(o, QStringLiteral("Update"));
    } catch (const AutomationError& e) {
        fehler = e.description();
        // The refused edit has to be dropped before the record set is closed, because the tests go
        // on using the same object for the next save.
        callMethod(o, QStringLiteral("CancelUpdate"));
    }
    callMethod(o, QStringLiteral("CloseRecordSet"));
    return fehler;
}

// Reads the stamp as a client does when it loads a record: without Edit, and closing the record
// set at once. Nothing stays open between this and a later save, so the stamp held by the caller
// is the only link between the two.
Variant standLesen(const ObjectRef& o, qint32 nummer)
{
    callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
    const Variant stand = getProperty(o, QStringLiteral("Änderungsstand"));
    callMethod(o, QStringLiteral("CloseRecordSet"));
    return stand;
}

} // namespace

TEST_P(Änderungsstand, ZweiterSpeichernderEinesStammsatzesWirdAbgewiesen)
{
    // The whole text is compared, so a save that fails for some other reason does not count as a
    // refusal.
    const QString veraltet = QStringLiteral(
        "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");
    // Both sessions log in as the same user. What tells the two writers apart is therefore the
    // stamp they send, not the user's name.
    const ObjectRef s1 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef s2 = anmelden(QStringLiteral("ADMIN"));
    // Each class with the text field its test writes (empty: "Name", else "Bezeichnung").
    const std::pair<const char*, const char*> klassen[] = {{"KrankenhausGruppe", ""},
        {"KrankenkassenGruppe", ""},
        {"KrankenhausGruppe302", ""},
        {"RechenZentrum", ""},
        {"DAV", ""},
        {"Leistungserbringer", ""},
        {"TrustCenter", ""},
        {"Verfahren", ""},
        {"SchluesselVerzeichnis", ""},
        {"Zeichencode", ""},
        {"KatalogDefinition", ""},
        {"Drucker", ""},
        {"Dauerauftrag", ""},
        {"FallKH", ""},
        {"FallKK", "FallNrKK"},
        {"NummernkreisTyp", "TabellenName"},
        {"EinstellungsTyp", ""},
        {"Konfiguration", "NameKIS"},
        {"Zertifikat", ""},
        {"LeistungsKatalog302", "Zusatz"},
        {"LEAbrSchluessel", "Abrechnungscode"},
        {"Texte", "Text"},
        {"Auftrag", "Zeitregel"},
        {"Service", ""},
        {"Fehler", "FehlerText"}};
    for (const auto& [klasse, textFeld] : klassen) {
        SCOPED_TRACE(klasse);
        // A class name missing from the schema ends the whole test at the ASSERT, as the pointer
        // is used right after it. A class merely lacking the stamp flag is reported, and the pass
        // goes on.
        const Klasse* k = Schema::instance().klasse(QString::fromUtf8(klasse));
        ASSERT_TRUE(k);
        EXPECT_TRUE(k->mitÄnderungsstand);
        const ObjectRef erster = objekt(s1, k->name);
        const ObjectRef zweiter = objekt(s2, k->name);
        callMethod(erster, QStringLiteral("OpenRecordSet"), {Variant("Nummer = 0")});
        callMethod(erster, QStringLiteral("AddNew"));
        // The number exists as soon as AddNew has run. It is read before Update because the record
        // is found by it from here on.
        const qint32 nummer = toLong(getProperty(erster, QStringLiteral("Nummer")));
        // IK and Kennung are filled only where the class has such a column. The same fixed values
        // can serve every class because each pass deletes its record at the end.
        if (k->spalte(QStringLiteral("IK")))
            letProperty(erster, QStringLiteral("IK"), Variant("260199977"));
        if (k->spalte(QStringLiteral("Kennung")))
            letProperty(erster, QStringLiteral("Kennung"), Variant("PRUEF77"));
        // A field named in the table wins over the one feldDer would choose: for
        // LeistungsKatalog302 it is "Zusatz".
        const QString feld = *textFeld ? QString::fromUtf8(textFeld) : feldDer(*k);
        letProperty(erster, feld, Variant("Anfang"));
        callMethod(erster, QStringLiteral("Update"));
        callMethod(erster, QStringLiteral("CloseRecordSet"));

        // Both stamps must be read before the first save. Read after it, the second one would be
        // current and the save meant to be refused would land.
        const Variant stand1 = standLesen(erster, nummer);
        const Variant stand2 = standLesen(zweiter, nummer);
        // This guards the checks below: with an empty stamp speichern would send none, and both
        // saves would run as writers without a stamp.
        ASSERT_TRUE(stand1.isNumeric());
        EXPECT_EQ(stand1, stand2);
        EXPECT_EQ(speichern(erster, nummer, stand1, feld, QStringLiteral("Erster")), QString());
        EXPECT_EQ(speichern(zweiter, nummer, stand2, feld, QStringLiteral("Zweiter")), veraltet);
        const Variant bedingung(QStringLiteral("WHERE Nummer = %1").arg(nummer));
        // FeldLesen fetches the stored value by its own condition, without an open record set. It
        // shows that the refused save left nothing behind, which the error text alone would not.
        EXPECT_EQ(callMethod(erster, QStringLiteral("FeldLesen"), {Variant(feld), bedingung}),
            Variant(QStringLiteral("Erster")));
        // A writer without a stamp is not refused; it moves the stamp on, so the first user's
        // stale save is refused in turn.
        EXPECT_EQ(speichern(zweiter, nummer, Variant(), feld, QStringLiteral("Ohne Stand")), QString());
        // With a loaded stamp of n, the save of "Erster" makes it n+1 and the one without a stamp
        // n+2. The n+1 sent here is what the first user would hold after his own save, and it is
        // one behind.
        EXPECT_EQ(speichern(erster, nummer, toLong(stand1) + 1, feld, QStringLiteral("Alt")), veraltet);
        EXPECT_EQ(callMethod(erster, QStringLiteral("FeldLesen"), {Variant(feld), bedingung}),
            Variant(QStringLiteral("Ohne Stand")));
        // Loaded anew, the save lands.
        EXPECT_EQ(
            speichern(erster, nummer, standLesen(erster, nummer), feld, QStringLiteral("Neu geladen")), QString());
        // Called with a number, Delete needs neither an open record nor a stamp, so the cleanup
        // cannot be refused as stale.
        callMethod(erster, QStringLiteral("Delete"), {Variant(int(nummer))});
    }
}

/// A number the server draws (the import protocol's range) is never refused and moves the range's
/// stamp on: the clerk who loaded the range before cannot set its counter back.
TEST_P(Änderungsstand, VomServerGezogeneNummerIstNieVeraltet)
{
    const ObjectRef s1 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef s2 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef protokoll = objekt(s2, QStringLiteral("ImportProtokoll"));
    // Writes one complete import protocol and returns the number it was given. The number is read
    // while the record set is still open.
    const auto ziehen = [&protokoll] {
        callMethod(protokoll, QStringLiteral("OpenRecordSet"), {Variant("Nummer = 0")});
        callMethod(protokoll, QStringLiteral("AddNew"));
        callMethod(protokoll, QStringLiteral("ImportProtokollSchreiben"), {Variant("import.txt")});
        callMethod(protokoll, QStringLiteral("Update"));
        const qint32 n = toLong(getProperty(protokoll, QStringLiteral("Nummer")));
        callMethod(protokoll, QStringLiteral("CloseRecordSet"));
        return n;
    };
    // The first draw makes sure that the range "IMPROT" has a record. Without one the lookup below
    // would find no number to work with.
    ziehen();
    const ObjectRef kreis = objekt(s1, QStringLiteral("NummernkreisTyp"));
    const qint32 nummer = toLong(
        callMethod(kreis, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant("WHERE Kennung = 'IMPROT'")}));
    ASSERT_GT(nummer, 0);
    // The stamp is taken between two draws. The next draw makes it stale without any clerk having
    // saved the range.
    const Variant stand = standLesen(kreis, nummer);
    const qint32 gezogen = ziehen();
    const Variant bedingung(QStringLiteral("WHERE Nummer = %1").arg(nummer));
    // The range's counter holds the number drawn last, so the value returned by the draw is also
    // the one to expect here.
    EXPECT_EQ(toLong(callMethod(kreis, QStringLiteral("FeldLesen"), {Variant("Zähler"), bedingung})), gezogen);
    callMethod(kreis, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
    callMethod(kreis, QStringLiteral("Edit"));
    letProperty(kreis, QStringLiteral("Änderungsstand"), stand);
    // The first two arguments are left out and the third would set the counter to 1. If that got
    // through, the range would hand out numbers again that protocols already carry.
    callMethod(kreis, QStringLiteral("NummernkreisSchreiben"), {Variant::missing(), Variant::missing(), Variant(1)});
    EXPECT_THROW(callMethod(kreis, QStringLiteral("Update")), AutomationError);
    // The refused edit is dropped before closing, so that the counter is then read from the stored
    // record and not through a pending change.
    callMethod(kreis, QStringLiteral("CancelUpdate"));
    callMethod(kreis, QStringLiteral("CloseRecordSet"));
    EXPECT_EQ(toLong(callMethod(kreis, QStringLiteral("FeldLesen"), {Variant("Zähler"), bedingung})), gezogen);
}

/// Two sessions write import protocols, the one with the higher number while the other's
/// transaction is still open: the range's counter stays at the higher number.
TEST_P(Änderungsstand, ZählerZweierSitzungenGehtNichtZurück)
{
    // Drawing the number and saving the protocol are separate steps here, so that another session
    // can draw and save in between.
    const auto neu = [](const ObjectRef& protokoll) {
        callMethod(protokoll, QStringLiteral("OpenRecordSet"), {Variant("Nummer = 0")});
        callMethod(protokoll, QStringLiteral("AddNew"));
        return toLong(getProperty(protokoll, QStringLiteral("Nummer")));
    };
    // Inside this test the name stands for this lambda, which hides the free function speichern.
    // It finishes a protocol begun with neu and sends no stamp.
    const auto speichern = [](const ObjectRef& protokoll) {
        callMethod(protokoll, QStringLiteral("ImportProtokollSchreiben"), {Variant("import.txt")});
        callMethod(protokoll, QStringLiteral("Update"));
        callMethod(protokoll, QStringLiteral("CloseRecordSet"));
    };
    const ObjectRef erste = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef früh = objekt(erste, QStringLiteral("ImportProtokoll"));
    // The first protocol starts the range.
    neu(früh);
    speichern(früh);
    // This protocol has its number but stays unsaved until the thread below writes it, after the
    // higher number has been saved.
    const qint32 kleinere = neu(früh);
    const ObjectRef offen = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef spät = objekt(offen, QStringLiteral("ImportProtokoll"));
    // The transaction starts before the second number is drawn, so both the draw and the save of
    // that protocol belong to it and stay uncommitted until CommitTrans.
    callMethod(offen, QStringLiteral("BeginTrans"));
    const qint32 größere = neu(spät);
    // The order of the numbers is what the test rests on. If the smaller is 2 and the larger 3,
    // the save of 2 comes last, and a counter simply set to the saved number would fall back to 2.
    ASSERT_GT(größere, kleinere);
    speichern(spät);
    QString fehler;
    // This save may block until the other transaction ends. On the main thread it would then wait
    // for a commit that could never be reached.
    std::thread andere([&] {
        try {
            speichern(früh);
        } catch (const AutomationError& e) {
            // The error is kept as text because an exception leaving the thread's function would
            // end the whole program. The string needs no lock: the main thread reads it only after
            // join.
            fehler = e.description();
        }
    });
    // The other session's write waits for the open transaction, or is done when it ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The commit has to come before join, otherwise a save waiting for the transaction and the
    // join waiting for that save would hold each other up.
    callMethod(offen, QStringLiteral("CommitTrans"));
    andere.join();
    // Checked only after join, since a failing ASSERT leaves the function, and destroying a thread
    // that is still joinable terminates the program.
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_EQ(toLong(callMethod(objekt(offen, QStringLiteral("NummernkreisTyp")),
                  QStringLiteral("FeldLesen"),
                  {Variant("Zähler"), Variant("WHERE Kennung = 'IMPROT'")})),
        größere);
}

/// The values of a typed setting are written as a whole: of two administrators who loaded them, the
/// later write is refused and the values keep the first's; a write without a stamp lands.
TEST_P(Änderungsstand, EinstellungswerteÜberAlteWerteWerdenAbgewiesen)
{
    const QString veraltet = QStringLiteral(
        "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");
    const ObjectRef s1 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef s2 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef erster = objekt(s1, QStringLiteral("EinstellungsTyp"));
    const ObjectRef zweiter = objekt(s2, QStringLiteral("EinstellungsTyp"));
    // The test creates no record but takes an existing setting type. The sort order makes it the
    // one with the lowest number among those that match.
    const qint32 nummer = toLong(callMethod(erster,
        QStringLiteral("FeldLesen"),
        {Variant("Nummer"), Variant("WHERE DatenTyp = 2 AND ReferenzObjektTyp1 = 0 ORDER BY Nummer")}));
    ASSERT_GT(nummer, 0);
    // The refusal comes from EinstellungsTypSchreiben itself and not from Update, which is not
    // called at all. Edit is there to carry the stamp.
    const auto schreiben = [nummer](const ObjectRef& o, const Variant& stand, const char* wert) {
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        callMethod(o, QStringLiteral("Edit"));
        if (!stand.isEmpty())
            letProperty(o, QStringLiteral("Änderungsstand"), stand);
        // The values are an array of rows whose index 0 stays empty, so the single row sits at
        // index 1. Within the row the value is the last of four elements, index 3, which is where
        // the reading lambda below looks for it.
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer))
            .name(QStringLiteral("Einstellungen"),
                Variant(SafeArray::of({Variant(),
                    Variant(SafeArray::of({Variant::null(), Variant("0"), Variant("0"), Variant(wert)}))})));
        QString fehler;
        try {
            invoke(o, QStringLiteral("EinstellungsTypSchreiben"), InvokeKind::Method, a);
        } catch (const AutomationError& e) {
            fehler = e.description();
        }
        // Runs after success and refusal alike. The values are already stored by then: the test
        // still reads "11" after this cancel.
        callMethod(o, QStringLiteral("CancelUpdate"));
        callMethod(o, QStringLiteral("CloseRecordSet"));
        return fehler;
    };
    // Reads the value back through an argument that the call fills in. It is found as named[1]
    // because "Einstellungen" is the second name added, so the order of the two names matters. If
    // there is no row at index 1, the result is an empty string.
    const auto wert = [&erster, nummer] {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer)).name(QStringLiteral("Einstellungen"), Variant(), true);
        invoke(erster, QStringLiteral("EinstellungsTypLesen"), InvokeKind::Method, a);
        const SafeArray& werte = a.named[1].value.asArray();
        return werte.upperBound() >= 1 ? toText(werte.at(1).asArray().at(3)) : QString();
    };
    const Variant stand1 = standLesen(erster, nummer);
    const Variant stand2 = standLesen(zweiter, nummer);
    EXPECT_EQ(schreiben(erster, stand1, "11"), QString());
    EXPECT_EQ(schreiben(zweiter, stand2, "22"), veraltet);
    EXPECT_EQ(wert(), QStringLiteral("11"));
    // The first one's own write does not refuse his next: the stamp he reads is the one he left.
    EXPECT_EQ(schreiben(erster, standLesen(erster, nummer), "12"), QString());
    EXPECT_EQ(schreiben(zweiter, Variant(), "33"), QString());
    EXPECT_EQ(wert(), QStringLiteral("33"));
    // From a loaded stamp n, the writes of "11", "12" and "33" lead to n+3, while the refused "22"
    // moves nothing. The n+2 sent here was current until "33" was written.
    EXPECT_EQ(schreiben(erster, toLong(stand1) + 2, "44"), veraltet);
}

/// A long text written by its own member is checked against a stamp sent with Edit and moves it on:
/// of two users who loaded the text, the later write is refused; a write without a stamp lands.
TEST_P(Änderungsstand, TextÜberAltenStandWirdAbgewiesen)
{
    const QString veraltet = QStringLiteral(
        "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");
    const ObjectRef s1 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef s2 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef erster = objekt(s1, QStringLiteral("Texte"));
    const ObjectRef zweiter = objekt(s2, QStringLiteral("Texte"));
    // The number goes in as 0 and is marked by reference, so the call can put the number of the
    // new text in its place. It is read from the same Args object afterwards.
    Args neu {Variant(0), Variant("Anfang")};
    neu.markByRef(0);
    invoke(erster, QStringLiteral("TextSchreiben"), InvokeKind::Method, neu);
    const qint32 nummer = toLong(neu.positional[0]);
    ASSERT_GT(nummer, 0);
    // TextSchreiben stores the text at once, and the edit around it only carries the stamp.
    // CancelUpdate can therefore follow in every case without taking the text back.
    const auto schreiben = [nummer](const ObjectRef& o, const Variant& stand, const char* text) {
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        callMethod(o, QStringLiteral("Edit"));
        if (!stand.isEmpty())
            letProperty(o, QStringLiteral("Änderungsstand"), stand);
        QString fehler;
        try {
            callMethod(o, QStringLiteral("TextSchreiben"), {Variant(nummer), Variant(text)});
        } catch (const AutomationError& e) {
            fehler = e.description();
        }
        callMethod(o, QStringLiteral("CancelUpdate"));
        callMethod(o, QStringLiteral("CloseRecordSet"));
        return fehler;
    };
    const auto text
        = [&erster, nummer] { return toText(callMethod(erster, QStringLiteral("TextLesen"), {Variant(nummer)})); };
    const Variant stand1 = standLesen(erster, nummer);
    const Variant stand2 = standLesen(zweiter, nummer);
    EXPECT_EQ(schreiben(erster, stand1, "Erster"), QString());
    EXPECT_EQ(schreiben(zweiter, stand2, "Zweiter"), veraltet);
    EXPECT_EQ(text(), QStringLiteral("Erster"));
    // An append or a write without a stamp lands and moves the stamp on.
    callMethod(zweiter, QStringLiteral("TextAnhängen"), {Variant(nummer), Variant(" und mehr")});
    EXPECT_EQ(text(), QStringLiteral("Erster und mehr"));
    // "Erster" moved the stamp from n to n+1 and the append to n+2, so the n+1 sent here is stale
    // although no one used TextSchreiben in between.
    EXPECT_EQ(schreiben(erster, toLong(stand1) + 1, "Alt"), veraltet);
    EXPECT_EQ(schreiben(erster, standLesen(erster, nummer), "Neu geladen"), QString());
    EXPECT_EQ(text(), QStringLiteral("Neu geladen"));
}

/// A delete sent with the stamp after Edit is refused when another user saved the record since
/// it was loaded, and the record stays; with the stamp read anew, or without one, it goes.
TEST_P(Änderungsstand, LöschenÜberAltenStandWirdAbgewiesen)
{
    const QString veraltet = QStringLiteral(
        "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");
    const ObjectRef s1 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef s2 = anmelden(QStringLiteral("ADMIN"));
    for (const char* klasse : {"RechenZentrum", "KatalogDefinition", "Dauerauftrag"}) {
        SCOPED_TRACE(klasse);
        const ObjectRef erster = objekt(s1, QString::fromUtf8(klasse));
        const ObjectRef zweiter = objekt(s2, QString::fromUtf8(klasse));
        const Klasse* k = Schema::instance().klasse(QString::fromUtf8(klasse));
        ASSERT_TRUE(k);
        const QString feld = feldDer(*k);
        // Counts the records made for the current class and gives each its own keys: the first
        // gets IK 260199971 and Kennung LOESCH71, the second 260199972 and LOESCH72.
        int angelegt = 0;
        const auto anlegen = [&] {
            callMethod(erster, QStringLiteral("OpenRecordSet"), {Variant("Nummer = 0")});
            callMethod(erster, QStringLiteral("AddNew"));
            const qint32 n = toLong(getProperty(erster, QStringLiteral("Nummer")));
            ++angelegt;
            if (k->spalte(QStringLiteral("IK")))
                letProperty(erster, QStringLiteral("IK"), Variant(QStringLiteral("26019997%1").arg(angelegt)));
            if (k->spalte(QStringLiteral("Kennung")))
                letProperty(erster, QStringLiteral("Kennung"), Variant(QStringLiteral("LOESCH7%1").arg(angelegt)));
            letProperty(erster, feld, Variant("Anfang"));
            callMethod(erster, QStringLiteral("Update"));
            callMethod(erster, QStringLiteral("CloseRecordSet"));
            return n;
        };
        // With a stamp the delete goes through Edit, which carries it. Without one the opened
        // record is deleted directly, as by a writer that knows nothing of stamps.
        const auto löschen = [](const ObjectRef& o, qint32 nummer, const Variant& stand) {
            callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
            QString fehler;
            try {
                if (!stand.isEmpty()) {
                    callMethod(o, QStringLiteral("Edit"));
                    letProperty(o, QStringLiteral("Änderungsstand"), stand);
                }
                // Without an argument Delete applies to the record opened above, and thus to the
                // one whose stamp was just sent.
                callMethod(o, QStringLiteral("Delete"));
            } catch (const AutomationError& e) {
                fehler = e.description();
                callMethod(o, QStringLiteral("CancelUpdate"));
            }
            callMethod(o, QStringLiteral("CloseRecordSet"));
            return fehler;
        };
        // FeldLesen takes an expression in place of a column name. Counting gives 1 or 0, so a
        // deleted record can be checked without opening it.
        const auto da = [&](qint32 nummer) {
            return toLong(callMethod(erster,
                QStringLiteral("FeldLesen"),
                {Variant("COUNT(*)"), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))}));
        };
        const qint32 nummer = anlegen();
        // The second user's stamp is read before the first user saves. That save is what makes the
        // delete below stale.
        const Variant stand = standLesen(zweiter, nummer);
        ASSERT_TRUE(stand.isNumeric());
        EXPECT_EQ(speichern(erster, nummer, standLesen(erster, nummer), feld, QStringLiteral("Erster")), QString());
        EXPECT_EQ(löschen(zweiter, nummer, stand), veraltet);
        EXPECT_EQ(da(nummer), 1);
        EXPECT_EQ(callMethod(erster,
                      QStringLiteral("FeldLesen"),
                      {Variant(feld), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))}),
            Variant(QStringLiteral("Erster")));
        // The stamp is an argument, so it is read and its record set closed again before the
        // delete opens the same object anew.
        EXPECT_EQ(löschen(zweiter, nummer, standLesen(zweiter, nummer)), QString());
        EXPECT_EQ(da(nummer), 0);
        const qint32 ohne = anlegen();
        EXPECT_EQ(löschen(zweiter, ohne, Variant()), QString());
        EXPECT_EQ(da(ohne), 0);
    }
}

/// A printer's note is stored with its record: a save refused as stale leaves the note of the
/// user who saved meanwhile.
TEST_P(Änderungsstand, DruckerhinweisEinesAbgewiesenenSpeichernsBleibtUngeschrieben)
{
    const QString veraltet = QStringLiteral(
        "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");
    const ObjectRef s1 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef s2 = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef erster = objekt(s1, QStringLiteral("Drucker"));
    const ObjectRef zweiter = objekt(s2, QStringLiteral("Drucker"));
    // The note is passed as an array with its text at index 1; the element before it is left out.
    const auto hinweis = [](const char* text) { return Variant(SafeArray::of({Variant::missing(), Variant(text)})); };
    callMethod(erster, QStringLiteral("OpenRecordSet"), {Variant("Nummer = 0")});
    callMethod(erster, QStringLiteral("AddNew"));
    const qint32 nummer = toLong(getProperty(erster, QStringLiteral("Nummer")));
    {
        Args a;
        a.name(QStringLiteral("Kennung"), Variant("HINWEIS77")).name(QStringLiteral("Hinweis"), hinweis("Anfang"));
        invoke(erster, QStringLiteral("DruckerSchreiben"), InvokeKind::Method, a);
    }
    callMethod(erster, QStringLiteral("Update"));
    callMethod(erster, QStringLiteral("CloseRecordSet"));
    // DruckerSchreiben stands outside the try block: it has to accept the note even with a stale
    // stamp, as the refusal is expected only from Update.
    const auto schreiben = [nummer, &hinweis](const ObjectRef& o, const Variant& stand, const char* text) {
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummer))});
        callMethod(o, QStringLiteral("Edit"));
        letProperty(o, QStringLiteral("Änderungsstand"), stand);
        Args a;
        a.name(QStringLiteral("Hinweis"), hinweis(text));
        invoke(o, QStringLiteral("DruckerSchreiben"), InvokeKind::Method, a);
        QString fehler;
        try {
            callMethod(o, QStringLiteral("Update"));
        } catch (const AutomationError& e) {
            fehler = e.description();
            callMethod(o, QStringLiteral("CancelUpdate"));
        }
        callMethod(o, QStringLiteral("CloseRecordSet"));
        return fehler;
    };
    const ObjectRef texte = objekt(s1, QStringLiteral("Texte"));
    // The printer's column "Hinweis" holds the number of a text, not the text itself. The lambda
    // therefore takes two steps, first the number from the printer and then the text from Texte.
    const auto gespeichert = [&erster, &texte, nummer] {
        const qint32 text = toLong(callMethod(erster,
            QStringLiteral("FeldLesen"),
            {Variant("Hinweis"), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))}));
        return toText(callMethod(texte, QStringLiteral("TextLesen"), {Variant(text)}));
    };
    const Variant stand1 = standLesen(erster, nummer);
    const Variant stand2 = standLesen(zweiter, nummer);
    EXPECT_EQ(schreiben(erster, stand1, "Erster"), QString());
    EXPECT_EQ(schreiben(zweiter, stand2, "Zweiter"), veraltet);
    // This would fail if DruckerSchreiben stored the note right away, because the refusal at
    // Update would come too late to keep "Erster".
    EXPECT_EQ(gespeichert(), QStringLiteral("Erster"));
    EXPECT_EQ(schreiben(zweiter, standLesen(zweiter, nummer), "Neu geladen"), QString());
    EXPECT_EQ(gespeichert(), QStringLiteral("Neu geladen"));
    callMethod(erster, QStringLiteral("Delete"), {Variant(int(nummer))});
}

/// A data file of an earlier version, whose tables lack the stamp column, gets it at the start;
/// its rows count as never changed (0), and a stale save is refused as in a new file.
TEST_P(Änderungsstand, FrühereDatenDateiBekommtDieSpalteBeimStart)
{
    // Dropping the column from the running server's tables puts the file into the earlier state.
    // Three tables stand for the rest.
    for (const char* tabelle : {"Rechenzentrum", "Verfahren", "NummernkreisTyp"})
        Server::instanz().db().ausführen(QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN \"%2\"")
                                             .arg(QString::fromUtf8(tabelle), ÄnderungsstandSpalte));
    // The demo passwords are known only to the start that installed the demo.
    const QString kw = kennwort(QStringLiteral("ADMIN"));
    Server::beenden();
    // Starting with the saved options opens the same data again, now without the columns, and this
    // start has to add them.
    Server::starten(m_optionen);
    // Logs in with the password fetched before the restart, on a session object created directly.
    const auto sitzung = [&kw] {
        const ObjectRef s = createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(s, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(kw), Variant("Test")});
        return s;
    };
    const ObjectRef s1 = sitzung();
    const ObjectRef s2 = sitzung();
    for (const auto& [klasse, feld] : {std::pair {"RechenZentrum", "Name"},
             std::pair {"Verfahren", "Name"},
             std::pair {"NummernkreisTyp", "TabellenName"}}) {
        SCOPED_TRACE(klasse);
        const ObjectRef erster = objekt(s1, QString::fromUtf8(klasse));
        const ObjectRef zweiter = objekt(s2, QString::fromUtf8(klasse));
        // The row has to be one that was there before the restart, since a newly added one would
        // not show what the new column holds for old rows.
        const qint32 nummer
            = toLong(callMethod(erster, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant("WHERE Nummer > 0")}));
        ASSERT_GT(nummer, 0);
        const Variant stand = standLesen(erster, nummer);
        EXPECT_EQ(stand, Variant(0));
        EXPECT_EQ(speichern(erster, nummer, stand, QString::fromUtf8(feld), QStringLiteral("Erster")), QString());
        // Both users send the same 0. The first save moved the stamp on, so the second is refused;
        // here any error text counts, the wording is not compared.
        EXPECT_FALSE(speichern(zweiter, nummer, stand, QString::fromUtf8(feld), QStringLiteral("Zweiter")).isEmpty());
    }
}

// Every test of this class runs once per database, so what it expects of stamps, transactions and
// the added column has to hold for both.
INSTANTIATE_TEST_SUITE_P(
    Backends, Änderungsstand, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
