// SPDX-License-Identifier: GPL-3.0-or-later
// Standing orders, jobs and send jobs of the stand-in: the record as the dialogs pass it, the
// password that never leaves the server, the time expression's token form, and the rights.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/termin_klassen.h"
#include "server_fixture.h"

#include <QDateTime>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

using Termin = servertest::ServerTest;

// These are the argument names that lesen hands to DauerauftragLesen, and after the call the same
// names are the keys of its answer. A field missing here is never asked for, so looking it up in
// the hash gives a default Variant instead of an error.
const char* const Felder[] = {"Nummer",
    "Typ",
    "Kennung",
    "ObjektNr",
    "Bezeichnung",
    "SperrKennzeichen",
    "StartZeitpunkt",
    "LetzterZeitpunkt",
    "Zeitberechnung",
    "Service",
    "Parameter",
    "Eingeplant",
    "ParameterInfo",
    "DauerauftragInfo",
    "Passwort"};

/// DauerauftragLesen with every field by name; answers the values by field name.
QHash<QString, Variant> lesen(const ObjectRef& da, const Variant& nummer = Variant::missing())
{
    // Every field goes in by name and by reference, since the call answers by writing into the
    // arguments. Only Nummer carries a value on the way in; the others start empty.
    Args a;
    for (const char* f : Felder)
        a.name(QString::fromUtf8(f), QString::fromUtf8(f) == QLatin1String("Nummer") ? nummer : Variant(), true);
    // The values exist in a.named only after this call, so the hash is filled from it afterwards.
    // Nummer comes back in the hash as well.
    invoke(da, QStringLiteral("DauerauftragLesen"), InvokeKind::Method, a);
    QHash<QString, Variant> werte;
    for (const NamedArgument& n : a.named)
        werte.insert(n.name, n.value);
    return werte;
}

// Builds the line array the parameter fields take: element 0 stays empty, so text i sits at index
// i. {"a", "", "b"} gives an upper bound of 3 with the empty line at 2.
Variant zeilen(std::initializer_list<const char*> texte)
{
    std::vector<Variant> v {Variant()};
    for (const char* t : texte)
        v.emplace_back(QString::fromUtf8(t));
    return Variant(SafeArray::of(v));
}

/// A new standing order written with DauerauftragSchreiben; answers its number.
qint32 anlegen(const ObjectRef& da, const QString& zeit, const QString& passwort)
{
    // The order of calls matters: AddNew opens a new record, DauerauftragSchreiben fills it,
    // Update stores it, and the number is read last from the stored record. A refused value
    // surfaces as an AutomationError out of this helper, which the time expression test relies on.
    callMethod(da, QStringLiteral("AddNew"));
    Args a;
    // The name is written in small letters and the start as a day count with the time as its
    // fraction: 31 January 2026, 06:00 is 46053.25.
    a.name(QStringLiteral("Typ"), Variant("DA"))
        .name(QStringLiteral("Kennung"), Variant("test_auftrag"))
        .name(QStringLiteral("Bezeichnung"), Variant("Test"))
        .name(QStringLiteral("ObjektNr"), Variant(0))
        .name(QStringLiteral("SperrKennzeichen"), Variant(false))
        .name(QStringLiteral("StartZeitpunkt"), Variant::date(toOADate(QDateTime(QDate(2026, 1, 31), QTime(6, 0)))))
        .name(QStringLiteral("Zeitberechnung"), Variant(zeit))
        .name(QStringLiteral("Service"), Variant(1))
        .name(QStringLiteral("Parameter"), zeilen({"a", "", "b"}))
        .name(QStringLiteral("Passwort"), Variant(passwort));
    invoke(da, QStringLiteral("DauerauftragSchreiben"), InvokeKind::Method, a);
    callMethod(da, QStringLiteral("Update"));
    return toLong(callMethod(da, QStringLiteral("Nummer")));
}

// Reads one column straight from the database, past the objects under test, so a test can compare
// what is stored with what reading answers. The statement takes the number as its single
// placeholder. A missing row and an empty value both give an empty string.
QString gespeichert(const char* sql, qint32 nr)
{
    QSqlQuery q = Server::instanz().db().ausführen(QString::fromUtf8(sql), {qlonglong(nr)});
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

TEST_P(Termin, DauerauftragSpeichertTokenFormUndLiestLesbar)
{
    // The expression goes in with a small first letter, is stored as the token form FR@0005 and
    // comes back as "Stunde = 5". The readable text is therefore built from the tokens and not
    // kept as typed.
    const ObjectRef session = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef da = objekt(session, QStringLiteral("Dauerauftrag"));
    const qint32 nr = anlegen(da, QStringLiteral("stunde = 5"), QString());
    EXPECT_EQ(gespeichert("SELECT \"ZeitBerechnung\" FROM \"Dauerauftrag\" WHERE \"Nummer\" = ?", nr),
        QStringLiteral("FR@0005"));
    // A second object reads the order, so the values come from the stored row and not from the
    // record that da still holds.
    const ObjectRef neu = objekt(session, QStringLiteral("Dauerauftrag"));
    const auto w = lesen(neu, Variant(int(nr)));
    // The name was written as "test_auftrag"; it comes back in capitals.
    EXPECT_EQ(w.value(QStringLiteral("Kennung")), Variant(QStringLiteral("TEST_AUFTRAG")));
    EXPECT_EQ(w.value(QStringLiteral("Zeitberechnung")), Variant(QStringLiteral("Stunde = 5")));
    // The empty middle line must survive: three lines give an upper bound of 3, and dropping the
    // empty one would move "b" to index 2.
    EXPECT_EQ(w.value(QStringLiteral("Parameter")).asArray().upperBound(), 3);
    EXPECT_EQ(w.value(QStringLiteral("Parameter")).asArray().at(2), Variant(QString()));
    EXPECT_EQ(w.value(QStringLiteral("Passwort")), Variant(QString()));
    // An order that has just been written has no last run, which reads as date zero and not as an
    // empty value.
    EXPECT_EQ(w.value(QStringLiteral("LetzterZeitpunkt")), Variant::date(0));
}

TEST_P(Termin, UnbekannteNummerGibtLeereKennung)
{
    const ObjectRef session = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef da = objekt(session, QStringLiteral("Dauerauftrag"));
    // A number without an order is no error here: the call returns normally, and the empty name is
    // how a caller tells that nothing was found.
    EXPECT_EQ(lesen(da, Variant(99999)).value(QStringLiteral("Kennung")), Variant(QString()));
}

TEST_P(Termin, FehlerhafteZeitberechnungWirdAbgewiesen)
{
    const ObjectRef session = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef da = objekt(session, QStringLiteral("Dauerauftrag"));
    try {
        // FAIL records the failure and returns from the test, so it does not end up in the catch
        // below. Only the fixed start of the message is compared, as the rest depends on what the
        // expression got wrong.
        anlegen(da, QStringLiteral("Tag = 1.5"), QString());
        FAIL() << "angenommen";
    } catch (const AutomationError& f) {
        EXPECT_TRUE(f.description().startsWith(QStringLiteral("Die Zeitberechnung ist fehlerhaft: ")))
            << qPrintable(f.description());
    }
}

// The password stays on the server: reading answers a marker, and the marker written back keeps it.
TEST_P(Termin, PasswortVerlässtDenServerNie)
{
    const ObjectRef session = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef da = objekt(session, QStringLiteral("Dauerauftrag"));
    const qint32 nr = anlegen(da, QStringLiteral("Stunde = 6"), QStringLiteral("geheim"));
    // The same statement is used after each write, so the three checks follow one column through
    // store, marker and change.
    const char* sql = "SELECT \"Passwort\" FROM \"Dauerauftrag\" WHERE \"Nummer\" = ?";
    EXPECT_EQ(gespeichert(sql, nr), QStringLiteral("geheim"));
    const auto w = lesen(da, Variant(int(nr)));
    EXPECT_EQ(w.value(QStringLiteral("Passwort")), Variant(QString::fromUtf16(PasswortGespeichert)));
    // The column cannot be fetched by name either: FeldLesen refuses it, although the condition
    // matches an existing order.
    EXPECT_THROW(callMethod(da,
                     QStringLiteral("FeldLesen"),
                     {Variant("Passwort"), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nr))}),
        AutomationError);

    callMethod(da, QStringLiteral("Edit"));
    // Only the password is passed, with the marker just read. If the marker were stored like a
    // normal text, the next check would find it in place of "geheim".
    Args unverändert;
    unverändert.name(QStringLiteral("Passwort"), w.value(QStringLiteral("Passwort")));
    invoke(da, QStringLiteral("DauerauftragSchreiben"), InvokeKind::Method, unverändert);
    callMethod(da, QStringLiteral("Update"));
    EXPECT_EQ(gespeichert(sql, nr), QStringLiteral("geheim"));

    callMethod(da, QStringLiteral("Edit"));
    // The counterpart to the marker: any other text is a real change. Without this step a server
    // that ignored every password write would pass as well.
    Args neu;
    neu.name(QStringLiteral("Passwort"), Variant("anders"));
    invoke(da, QStringLiteral("DauerauftragSchreiben"), InvokeKind::Method, neu);
    callMethod(da, QStringLiteral("Update"));
    EXPECT_EQ(gespeichert(sql, nr), QStringLiteral("anders"));
}

TEST_P(Termin, JetztStartenSchreibtAuftragMitParameterzeilen)
{
    const ObjectRef session = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef da = objekt(session, QStringLiteral("Dauerauftrag"));
    const qint32 nr = anlegen(da, QStringLiteral("Stunde = 6"), QString());
    // JetztStarten works on the current record, so the order is selected first. The lines "x" and
    // "y" are given for this run and must reach the job in place of the order's own "a", "" and
    // "b".
    callMethod(da, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nr))});
    callMethod(da, QStringLiteral("JetztStarten"), {zeilen({"x", "y"}), Variant::date(0), Variant::date(0)});
    const ObjectRef auftrag = objekt(session, QStringLiteral("Auftrag"));
    const QString kennung = QStringLiteral("WHERE DauerauftragNr = ") + QString::number(nr);
    // The job is found through the number of the standing order it came from. FeldLesen answers an
    // empty value when no row matches, hence the check before the number is used further.
    const Variant nummer = callMethod(auftrag, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant(kennung)});
    ASSERT_FALSE(nummer.isEmpty());

    Args a;
    // AuftragLesen is called by position here: index 0 is the number, 1 to 8 are left out, and
    // index 9 is an empty value that receives the parameter lines.
    a.positional = {nummer,
        Variant::missing(),
        Variant::missing(),
        Variant::missing(),
        Variant::missing(),
        Variant::missing(),
        Variant::missing(),
        Variant::missing(),
        Variant::missing(),
        Variant()};
    // The flags take their count from the argument list, so this has to follow the filling of
    // a.positional.
    a.byRef = std::vector<bool>(a.positional.size(), true);
    invoke(auftrag, QStringLiteral("AuftragLesen"), InvokeKind::Method, a);
    EXPECT_EQ(a.positional[9].asArray().at(2), Variant(QStringLiteral("y")));
    // The lines are also rows of their own, counted from 1 like the array elements: row 1 holds
    // "x".
    EXPECT_EQ(
        callMethod(objekt(session, QStringLiteral("Auftragsparameter")),
            QStringLiteral("FeldLesen"),
            {Variant("ZeilenInhalt"), Variant(QStringLiteral("WHERE Zeile = 1 AND Auftrag = ") + toText(nummer))}),
        Variant(QStringLiteral("x")));

    Args löschen;
    löschen.name(QStringLiteral("Nummer"), nummer);
    invoke(auftrag, QStringLiteral("Delete"), InvokeKind::Method, löschen);
    // The argument list from the first reading is used again; now the job is gone and reading
    // throws, unlike an unknown standing order, which reads as empty. The parameter rows must have
    // gone with the job.
    EXPECT_THROW(invoke(auftrag, QStringLiteral("AuftragLesen"), InvokeKind::Method, a), AutomationError);
    EXPECT_TRUE(callMethod(objekt(session, QStringLiteral("Auftragsparameter")),
        QStringLiteral("FeldLesen"),
        {Variant("ZeilenInhalt"), Variant(QStringLiteral("WHERE Auftrag = ") + toText(nummer))})
                    .isEmpty());
}

TEST_P(Termin, OhneTerminrechtKeineÄnderung)
{
    // The clerk gets a list of rights, parted by semicolons, that allows looking at schedules but
    // not changing them. It is written before the logon so that the session starts with it.
    Server::instanz().db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = "
                                                    "'TerminAnzeigen;KrankenkasseAnzeigen;NachrichtAnzeigen' "
                                                    "WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    const ObjectRef session = anmelden(QStringLiteral("SACHBEARBEITER"));
    const ObjectRef da = objekt(session, QStringLiteral("Dauerauftrag"));
    callMethod(da, QStringLiteral("OpenRecordSet"), {Variant("Kennung = 'KP_ALLE_NACHRICHTENDATEI_SENDEN'")});
    // The record must be found first. Otherwise the refusals below could come from an empty record
    // set and would say nothing about the rights.
    ASSERT_EQ(getProperty(da, QStringLiteral("EOF")), Variant(false));
    EXPECT_THROW(callMethod(da, QStringLiteral("JetztStarten")), AutomationError);
    EXPECT_THROW(callMethod(da, QStringLiteral("Edit")), AutomationError);

    const ObjectRef dav = objekt(session, QStringLiteral("DAV"));
    callMethod(dav, QStringLiteral("OpenRecordSet"), {Variant("Kennung = '109900019'")});
    EXPECT_THROW(callMethod(dav, QStringLiteral("DateienSofortSenden")), AutomationError);
    const ObjectRef jobs = objekt(session, QStringLiteral("DateiAnKP"));
    // Reading the send jobs is allowed, so the number of one can be fetched; only the deletion is
    // refused.
    const Variant erster
        = callMethod(jobs, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant("WHERE Typ = 'D'")});
    Args löschen;
    löschen.name(QStringLiteral("Nummer"), erster);
    EXPECT_THROW(invoke(jobs, QStringLiteral("Delete"), InvokeKind::Method, löschen), AutomationError);
}

TEST_P(Termin, DateienSofortSendenUndErneutesVersenden)
{
    const ObjectRef session = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef dav = objekt(session, QStringLiteral("DAV"));
    callMethod(dav, QStringLiteral("OpenRecordSet"), {Variant("Kennung = '109900019'")});
    Args lesenDav;
    lesenDav.name(QStringLiteral("Name"), Variant(), true).name(QStringLiteral("IsAnzeige"), Variant(), true);
    invoke(dav, QStringLiteral("DAVLesen"), InvokeKind::Method, lesenDav);
    // The answers are found by position in the order the names were added: Name is 0, IsAnzeige is
    // 1.
    EXPECT_EQ(lesenDav.named[0].value, Variant(QStringLiteral("Datenannahmestelle Nord")));
    EXPECT_EQ(lesenDav.named[1].value, Variant(true));
    // Sending at once creates a job whose first parameter line is the name of this record. The
    // query below looks for that line through the parameter rows.
    callMethod(dav, QStringLiteral("DateienSofortSenden"), {Variant("NichtAbholen")});
    const ObjectRef auftrag = objekt(session, QStringLiteral("Auftrag"));
    EXPECT_FALSE(callMethod(auftrag,
        QStringLiteral("FeldLesen"),
        {Variant("Nummer"),
            Variant("WHERE EXISTS (SELECT * FROM Auftragsparameter A WHERE A.Auftrag = Auftrag.Nummer AND Zeile = 1 "
                    "AND ZeilenInhalt = '109900019')")})
                     .isEmpty());

    const ObjectRef datei = objekt(session, QStringLiteral("DateiKomPartner"));
    callMethod(datei, QStringLiteral("OpenRecordSet"), {Variant("Name = 'KH260100013.002'")});
    const ObjectRef jobs = objekt(session, QStringLiteral("DateiAnKP"));
    // Counts the send jobs of type D anew on each call. The rows are numbered from 1, so the upper
    // bound is their count. Comparing before and after keeps the test independent of the jobs
    // already there.
    const auto anzahl = [&] {
        return callMethod(jobs, QStringLiteral("RecordSetLesen"), {zeilen({"Nummer"}), Variant("WHERE Typ = 'D'")})
            .asArray()
            .upperBound();
    };
    const qint32 vorher = anzahl();
    callMethod(datei, QStringLiteral("ErneutesVersenden"));
    EXPECT_EQ(anzahl(), vorher + 1);

    callMethod(datei, QStringLiteral("Edit"));
    Args status;
    // Eight arguments are left out so that "B" lands in the ninth place, index 8. Leaving out is
    // not the same as passing an empty value.
    status.positional = std::vector<Variant>(8, Variant::missing());
    status.positional.push_back(Variant("B"));
    invoke(datei, QStringLiteral("DateiKommunikationsPartnerSchreiben"), InvokeKind::Method, status);
    callMethod(datei, QStringLiteral("Update"));
    EXPECT_EQ(
        getProperty(datei, QStringLiteral("Feld"), {Variant("StatusVerarbeitung")}), Variant(QStringLiteral("B")));
}

// Each test above runs once per database, so a statement has to work on both.
INSTANTIATE_TEST_SUITE_P(
    Backends, Termin, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
