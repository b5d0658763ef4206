// SPDX-License-Identifier: GPL-3.0-or-later
// The processing-status rows with their detail records and rules, the processes and the
// service record of the stand-in, and the right that guards what changes the server's work.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

#include <mutex>
#include <thread>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

using Status = servertest::ServerTest;

// Builds the arguments for members that answer through their parameters: n empty values, each
// marked as passed by reference. After invoke() the results stand in a.positional at the index of
// their parameter, so the caller has to keep the Args object and pass the member's exact number of
// parameters.
Args referenzen(size_t n)
{
    Args a;
    a.positional.assign(n, Variant());
    for (size_t i = 0; i < n; ++i)
        a.markByRef(i);
    return a;
}

// Reads the detail records of a row that the demo data holds, then writes a rule and reads it
// back. The lists returned here count their rows from 1, so an upper bound of 0 means no rows,
// while the elements inside a row are addressed by fixed positions.
TEST_P(Status, DetailsUndRegelnDesVerarbeitungsstatus)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef vs = objekt(s, QStringLiteral("VerarbeitungsStatus"));
    // The row's number is looked up by its type, so the test does not depend on how the demo data
    // is numbered.
    const Variant nr
        = callMethod(vs, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant("WHERE Typ = 'DateiKP'")});
    const SafeArray stand = callMethod(vs, QStringLiteral("VerarbeitungsStand"), {nr, Variant(1)}).asArray();
    ASSERT_EQ(stand.upperBound(), 2);
    EXPECT_EQ(stand.at(1).asArray().at(4), Variant(QStringLiteral("U")));
    EXPECT_EQ(stand.at(2).asArray().at(6), Variant(QStringLiteral("3,")));
    EXPECT_EQ(callMethod(vs, QStringLiteral("VerarbeitungsStand"), {nr, Variant(2)}).asArray().upperBound(), 0);

    // The same condition is read before and after the writing. The empty result first shows that
    // the row found later comes from RegelSchreiben and not from the demo data.
    const QString nachrichten = QStringLiteral("WHERE Typ IN ('NTV') AND RegelService <> '' AND IK = ''");
    EXPECT_EQ(callMethod(vs, QStringLiteral("RegelnLesen"), {Variant(nachrichten)}).asArray().upperBound(), 0);
    Args regel;
    regel.name(QStringLiteral("IK"), Variant(QString()))
        .name(QStringLiteral("Typ"), Variant("NTV"))
        .name(QStringLiteral("AusprägungStand"), Variant("E"))
        .name(QStringLiteral("RegelService"), Variant(";unterdrückt;"));
    // The same rule is written twice on purpose: the second call has to meet the row of the first
    // and not add another, which the upper bound of 1 below checks.
    invoke(vs, QStringLiteral("RegelSchreiben"), InvokeKind::Method, regel);
    invoke(vs, QStringLiteral("RegelSchreiben"), InvokeKind::Method, regel);
    const SafeArray regeln = callMethod(vs, QStringLiteral("RegelnLesen"), {Variant(nachrichten)}).asArray();
    ASSERT_EQ(regeln.upperBound(), 1);
    EXPECT_EQ(regeln.at(1).asArray().at(9), Variant(QStringLiteral("E")));
    // The demo's rule for sent error messages.
    EXPECT_EQ(
        callMethod(vs,
            QStringLiteral("RegelnLesen"),
            {Variant("WHERE Typ IN ('FEHL') AND Richtung = 'S' AND RegelService LIKE '%;unterdrückt;%' AND IK = ''")})
            .asArray()
            .upperBound(),
        1);
}

// Two users set messages of one negative list to processed at once: every message leaves the
// list and is counted down once; the row emptied of errors is closed.
TEST_P(Status, NegativlisteZweierSitzungenVerliertKeineEntnahme)
{
    // Two sessions remove 20 messages each, 40 in all; the counters and lists below are derived
    // from this number.
    constexpr int jeSitzung = 20;
    auto& db = Server::instanz().db();
    // The number ties the parts together: the detail records point to it through NummerVS, and the
    // final queries select by it.
    const qlonglong zeile = db.neueNummer(QStringLiteral("VerarbeitungsStatus"));
    // Anzahl starts at 41 and AnzahlFehler at 40. After 40 removals they must be 1 and 0; the one
    // message without an error keeps Anzahl above zero, so a removal counted twice or lost shows
    // in either counter. The truth values go through schreiben(), so the one statement serves both
    // backends.
    db.ausführen(QStringLiteral("INSERT INTO \"VerarbeitungsStatus\" (\"Nummer\", \"IK\", \"Typ\", \"GV\", "
                                "\"Anzahl\", \"AnzahlFehler\", \"IstAktuell\", \"IstAbgeschlossen\") VALUES (?, "
                                "'260100013', 'NegativListe', 7, ?, ?, ?, ?)"),
        {zeile,
            2 * jeSitzung + 1,
            2 * jeSitzung,
            db.schreiben(Variant(true), Spaltentyp::Boolean),
            db.schreiben(Variant(false), Spaltentyp::Boolean)});
    // Messages 1 to 40 in two detail records; the first's list is cut off after its last number.
    QString erste, zweite;
    // The first list becomes "1, 2, ... 20, 99" and the second "21, 22, ... 40, ". The 99 has no
    // separator after it, which marks it as the piece of a cut-off number. No session removes it
    // by name, yet the list has to end up empty.
    for (int n = 1; n <= jeSitzung; ++n)
        erste += QString::number(n) + QStringLiteral(", ");
    for (int n = jeSitzung + 1; n <= 2 * jeSitzung; ++n)
        zweite += QString::number(n) + QStringLiteral(", ");
    erste += QStringLiteral("99");
    for (const QString& objekte : {erste, zweite})
        db.ausführen(QStringLiteral("INSERT INTO \"VerarbeitungsStand\" (\"Nummer\", \"NummerVS\", \"Art\", "
                                    "\"SequenzNummer\", \"Objekte\") VALUES (?, ?, 1, 1, ?)"),
            {qlonglong(db.neueNummer(QStringLiteral("VerarbeitungsStand"))), zeile, objekte});

    // Guards the error list, which both threads append to. After the two joins it is read without
    // the lock.
    std::mutex sperre;
    std::vector<std::string> fehler;
    // Each thread logs in for itself, so the removals come from two separate sessions. Errors of a
    // removal are collected because an exception that leaves a thread's function ends the whole
    // process, and the test could then report nothing.
    const auto entnehmen = [&](int von) {
        const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
        const ObjectRef vs = objekt(s, QStringLiteral("VerarbeitungsStatus"));
        // One takes the odd numbers, the other the even ones: both work on both records.
        for (int n = von; n <= 2 * jeSitzung; n += 2)
            try {
                // 7 is the GV the row was inserted with; together with the message number it is
                // all the call gets to find the list entry.
                callMethod(vs, QStringLiteral("NegativlisteNummerEntfernen"), {Variant(7), Variant(n)});
            } catch (const AutomationError& e) {
                const std::lock_guard l(sperre);
                fehler.push_back(e.description().toStdString());
            }
    };
    std::thread a([&] { entnehmen(1); });
    std::thread b([&] { entnehmen(2); });
    a.join();
    b.join();
    ASSERT_TRUE(fehler.empty()) << fehler.front();

    // Both threads have ended, so this reads the final state. A counter that two sessions read and
    // wrote back at the same time would stand above 1 or 0 here.
    QSqlQuery z = db.ausführen(QStringLiteral("SELECT \"Anzahl\", \"AnzahlFehler\", \"IstAbgeschlossen\" FROM "
                                              "\"VerarbeitungsStatus\" WHERE \"Nummer\" = ?"),
        {zeile});
    ASSERT_TRUE(z.next());
    EXPECT_EQ(z.value(0).toInt(), 1);
    EXPECT_EQ(z.value(1).toInt(), 0);
    // The column is read through lesen() as a Boolean, the counterpart of the schreiben() used for
    // the insert, so the check does not depend on how the backend stores it.
    EXPECT_TRUE(platform::automation::toBoolean(db.lesen(z.value(2), Spaltentyp::Boolean)));
    QSqlQuery d = db.ausführen(
        QStringLiteral("SELECT \"Objekte\" FROM \"VerarbeitungsStand\" WHERE \"NummerVS\" = ? ORDER BY \"Nummer\""),
        {zeile});
    QStringList übrig;
    while (d.next())
        übrig << d.value(0).toString();
    // Both detail records must still exist, with nothing left in them. A null QString equals an
    // empty one, so a column holding NULL or an empty text passes alike.
    EXPECT_EQ(übrig, (QStringList {QString(), QString()}));
}

// A user without the service right is refused the rule, the process commands and the new service
// record, each with an AutomationError. The one write that passes is the user's own default.
TEST_P(Status, OhneServiceRechtKeineRegelnProzessbefehleUndServiceÄnderungen)
{
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    const ObjectRef vs = objekt(s, QStringLiteral("VerarbeitungsStatus"));
    Args regel;
    regel.name(QStringLiteral("Typ"), Variant("Zertifikat"))
        .name(QStringLiteral("RegelService"), Variant(";unterdrückt;"));
    EXPECT_THROW(invoke(vs, QStringLiteral("RegelSchreiben"), InvokeKind::Method, regel), AutomationError);
    // The user's own defaults need no right.
    Args vorgabe;
    // Ausprägung1 names the user who is logged in. That and the type tell this call apart from the
    // refused one above, though both go through RegelSchreiben.
    vorgabe.name(QStringLiteral("Typ"), Variant("Benutzer"))
        .name(QStringLiteral("Ausprägung1"), Variant("SACHBEARBEITER"))
        .name(QStringLiteral("Ausprägung2"), Variant("DefaultNurAdmin"))
        .name(QStringLiteral("RegelDialog"), Variant(true));
    EXPECT_NO_THROW(invoke(vs, QStringLiteral("RegelSchreiben"), InvokeKind::Method, vorgabe));

    const ObjectRef p = objekt(s, QStringLiteral("Prozesse"));
    for (const char* befehl :
        {"TerminplanBeenden", "KommunikationKrankenhausStarten", "ProzesseNichtAutomatischAnstarten"})
        EXPECT_THROW(callMethod(p, QString::fromUtf8(befehl)), AutomationError) << befehl;
    const ObjectRef service = objekt(s, QStringLiteral("Service"));
    EXPECT_THROW(callMethod(service, QStringLiteral("AddNew")), AutomationError);
}

// The commands run before the state is read, so the read has to show their effect: an interrupted
// process in positions 3 to 5 and an ended one in position 9.
TEST_P(Status, ProzesseMeldenZustandUndBefehle)
{
    const ObjectRef s = anmelden(QStringLiteral("WARTUNG"));
    const ObjectRef p = objekt(s, QStringLiteral("Prozesse"));
    callMethod(p, QStringLiteral("Aktualisieren"));
    callMethod(p, QStringLiteral("TerminplanAnhalten"));
    callMethod(p, QStringLiteral("DatenfernübertragungBeenden"));
    Args a = referenzen(13);
    invoke(p, QStringLiteral("ProzeßLesen"), InvokeKind::Method, a);
    EXPECT_EQ(a.positional[0], Variant(QStringLiteral("aktiv")));
    EXPECT_EQ(a.positional[3], Variant(QStringLiteral("unterbrochen")));
    EXPECT_EQ(a.positional[4], Variant(QStringLiteral("Prozess ist unterbrochen.")));
    // Only the beginning is compared, since the rest of the text depends on when the test runs.
    EXPECT_TRUE(a.positional[5].asString().startsWith(QStringLiteral("seit ")));
    EXPECT_EQ(a.positional[9], Variant(QStringLiteral("nicht aktiv")));
    EXPECT_EQ(a.positional[12], Variant(true));
    const SafeArray r = callMethod(p, QStringLiteral("Ressourcen")).asArray();
    ASSERT_GE(r.upperBound(), 4);
    EXPECT_TRUE(r.at(4).asArray().at(0).isString());
    const SafeArray k = callMethod(p, QStringLiteral("ProzeßKommunikation")).asArray();
    ASSERT_EQ(k.upperBound(), 15);
    EXPECT_EQ(k.at(8).asArray().upperBound(), 2);
    EXPECT_EQ(k.at(11).asArray().upperBound(), 5);
}

// Follows the order a change needs: OpenRecordSet selects the record, Edit opens it,
// ServiceSchreiben sets the values and Update stores them.
TEST_P(Status, ServiceSatzLesenUndSchreiben)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef service = objekt(s, QStringLiteral("Service"));
    callMethod(service, QStringLiteral("OpenRecordSet"), {Variant("Kennung = 'VERARBEITUNGSSTATUS'")});
    Args a = referenzen(18);
    invoke(service, QStringLiteral("ServiceLesen"), InvokeKind::Method, a);
    EXPECT_EQ(a.positional[1], Variant(QStringLiteral("VERARBEITUNGSSTATUS")));
    EXPECT_EQ(a.positional[2], Variant(QStringLiteral("P")));
    EXPECT_EQ(a.positional[9], Variant(600));
    EXPECT_EQ(a.positional[17].asArray().at(2), Variant(QStringLiteral("PKV:60")));
    callMethod(service, QStringLiteral("Edit"));
    // Parameters left as missing are not given at all; only positions 2 and 8 carry values. The
    // writing member takes 17 parameters, the reading one 18, so positions of one do not carry
    // over to the other.
    std::vector<Variant> werte(17, Variant::missing());
    werte[2] = Variant(QStringLiteral("Neu beschrieben"));
    // Too large a value has to be refused. The edit stays open after that, as the next write
    // succeeds without a second Edit.
    werte[8] = Variant(40000);
    Args zuGroß;
    zuGroß.positional = werte;
    EXPECT_THROW(invoke(service, QStringLiteral("ServiceSchreiben"), InvokeKind::Method, zuGroß), AutomationError);
    werte[8] = Variant(120);
    Args gut;
    gut.positional = werte;
    invoke(service, QStringLiteral("ServiceSchreiben"), InvokeKind::Method, gut);
    callMethod(service, QStringLiteral("Update"));
    // Reads the column by a condition of its own and not from the open record, so it shows what
    // Update stored.
    EXPECT_EQ(callMethod(service,
                  QStringLiteral("FeldLesen"),
                  {Variant("Timeout"), Variant("WHERE Kennung = 'VERARBEITUNGSSTATUS'")}),
        Variant(120));
}

// Runs each test of the suite once on SQLite and once on PostgreSQL; backendName supplies the name
// of each run.
INSTANTIATE_TEST_SUITE_P(
    Backends, Status, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
