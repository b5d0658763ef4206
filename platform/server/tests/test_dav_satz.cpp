// SPDX-License-Identifier: GPL-3.0-or-later
// The acceptance office's record by named fields: read, written with its standing order, a
// responder login and notes, read again; every save refuses an identification another office
// has and external distributors that lead back to the office; no write without the right; the
// read by position of the send actions stays as it was.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

namespace
{

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

// The helpers wrap the named calls on an office object. They neither start nor finish a change:
// callers put Edit or AddNew before schreiben() and Update or CancelUpdate after it.
class DAVSatz : public servertest::ServerTest
{
protected:
    // Passes the fields as empty named arguments to be filled and returns them by name. Tests look
    // values up with operator[], which gives an empty Variant for a name missing from this list,
    // so a new field has to be added here first.
    static std::map<QString, Variant> lesen(const ObjectRef& dav)
    {
        Args a;
        for (const char* f : {"Nummer",
                 "Kennung",
                 "Name",
                 "Ort",
                 "AnzahlKontakte",
                 "SecurityTyp",
                 "Daueraufträge",
                 "Zertifikat",
                 "Bindungen",
                 "ResponderLogin",
                 "IsAOKDAV",
                 "IsAnzeige",
                 "ExternerVerteiler",
                 "HinweisText",
                 "DefaultRZIK",
                 "Kommunikation"})
            a.name(QString::fromUtf8(f), Variant(), true);
        invoke(dav, QStringLiteral("DAVLesen"), InvokeKind::Method, a);
        std::map<QString, Variant> w;
        for (const auto& n : a.named)
            w[n.name] = n.value;
        return w;
    }
    // Opens the office by its identification. This is a text column, so the value stands in quotes
    // within the condition, as in Kennung = '109900019'.
    static void öffnen(const ObjectRef& dav, const char* kennung)
    {
        callMethod(dav,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Kennung = '") + QString::fromUtf8(kennung) + QLatin1Char('\''))});
    }
    // Only the named fields are passed. The rest of the record is expected to stay as it is, which
    // the test below checks by writing the notes alone.
    static void schreiben(const ObjectRef& dav, const std::vector<std::pair<const char*, Variant>>& felder)
    {
        Args a;
        for (const auto& [n, v] : felder)
            a.name(QString::fromUtf8(n), v);
        invoke(dav, QStringLiteral("DAVSchreiben"), InvokeKind::Method, a);
    }
    // Gives 0 when no office has the identification; the tests check for that before they use the
    // number as a distributor.
    static qint32 nummer(const char* kennung)
    {
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"DAV\" WHERE \"Kennung\" = ?"), {QString::fromUtf8(kennung)});
        return q.next() ? q.value(0).toInt() : 0;
    }
};

TEST_P(DAVSatz, LesenSchreibenUndWiederLesen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef dav = objekt(s, QStringLiteral("DAV"));
    öffnen(dav, "109900019");
    auto w = lesen(dav);
    EXPECT_EQ(toText(w["Name"]), QStringLiteral("Datenannahmestelle Nord"));
    EXPECT_TRUE(toBoolean(w["IsAnzeige"]));
    ASSERT_TRUE(w["Daueraufträge"].isArray());
    // Row 0 of the standing orders holds the column headings, so the first cell reads "Nummer" and
    // orders start at row 1. An upper bound of 0, as for the bindings below, therefore means no
    // entries.
    EXPECT_EQ(toText(w["Daueraufträge"].asArray().at(0).asArray().at(0)), QStringLiteral("Nummer"));
    EXPECT_EQ(w["Bindungen"].asArray().upperBound(), 0);

    // An order, a login and notes, written with the record.
    SafeArray auftrag(0, 12);
    auftrag(0) = Variant(0);
    // Index 2 is the identification. The order is written with number 0 and still replaces the
    // existing DAV.SENDEN instead of being added as a third one.
    auftrag(2) = Variant(QStringLiteral("DAV.SENDEN"));
    auftrag(4) = Variant(QStringLiteral("DAV.SENDEN"));
    auftrag(5) = Variant(false);
    auftrag(8) = Variant(QStringLiteral("Tag + 1"));
    auftrag(9) = Variant(0);
    auftrag(10) = Variant(SafeArray::of({Variant::null()}));
    auftrag(11) = Variant(true);
    SafeArray login(0, 12);
    login(0) = Variant(0);
    // Fills all text fields first; the assignments below then overwrite the three that matter. The
    // loop has to stay before them, or it would blank them again.
    for (int i = 1; i <= 12; ++i)
        login(i) = Variant(QString());
    // The login name is written in lower case and is expected back as DAVLOGIN. The password below
    // comes back only as eight asterisks, not in its stored or written form.
    login(2) = Variant(QStringLiteral("davlogin"));
    login(3) = Variant(QStringLiteral("Geheim"));
    login(5) = Variant(QStringLiteral("C:\\Responder\\"));
    // Gives the change stamp of the order. COALESCE turns a stamp that was never set into 0, and
    // -1 means that there is no such order, so the check for at least 0 below proves that the
    // order exists.
    const auto auftragsStand = [] {
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT COALESCE(\"Änderungsstand\", 0) FROM \"Dauerauftrag\" WHERE \"Kennung\" = "
                           "'DAV.SENDEN' AND \"ObjektKlasse\" = 'DAV'"));
        return q.next() ? q.value(0).toLongLong() : -1;
    };
    // Has to be taken before the write, as the comparison later expects exactly one step more.
    const qint64 standVorher = auftragsStand();
    ASSERT_GE(standVorher, 0);
    callMethod(dav, QStringLiteral("Edit"));
    // The headings row read above is passed back as row 0 of the orders; logins and notes have an
    // empty placeholder there. The blanks around DefaultRZIK are meant: the value must come back
    // trimmed.
    schreiben(dav,
        {{"Ort", Variant(QStringLiteral("Lübeck"))},
            {"AnzahlKontakte", Variant(3)},
            {"IsAOKDAV", Variant(true)},
            {"DefaultRZIK", Variant(QStringLiteral(" 660100011 "))},
            {"Daueraufträge", Variant(SafeArray::of({w["Daueraufträge"].asArray().at(0), Variant(auftrag)}))},
            {"ResponderLogin", Variant(SafeArray::of({Variant(), Variant(login)}))},
            {"HinweisText",
                Variant(
                    SafeArray::of({Variant(), Variant(QStringLiteral("eins")), Variant(QStringLiteral("zwei"))}))}});
    callMethod(dav, QStringLiteral("Update"));
    öffnen(dav, "109900019");
    w = lesen(dav);
    EXPECT_EQ(toText(w["Ort"]), QStringLiteral("Lübeck"));
    EXPECT_EQ(toLong(w["AnzahlKontakte"]), 3);
    EXPECT_TRUE(toBoolean(w["IsAOKDAV"]));
    EXPECT_EQ(toText(w["DefaultRZIK"]), QStringLiteral("660100011"));
    ASSERT_EQ(w["HinweisText"].asArray().upperBound(), 2);
    EXPECT_EQ(toText(w["HinweisText"].asArray().at(2)), QStringLiteral("zwei"));
    // The demo's two orders; the sending order was replaced by its identification.
    ASSERT_EQ(w["Daueraufträge"].asArray().upperBound(), 2);
    // The two identifications are collected and looked up, so the test does not depend on the
    // order of the rows.
    QStringList kennungen;
    for (qint32 i = 1; i <= 2; ++i)
        kennungen << toText(w["Daueraufträge"].asArray().at(i).asArray().at(2));
    EXPECT_TRUE(kennungen.contains(QStringLiteral("DAV.SENDEN")));
    EXPECT_TRUE(kennungen.contains(QStringLiteral("DAV.PROTOKOLL")));
    // The order written with the partner moves its change stamp on, so that the standing orders'
    // maintenance does not save over it unseen.
    EXPECT_EQ(auftragsStand(), standVorher + 1);
    ASSERT_EQ(w["ResponderLogin"].asArray().upperBound(), 1);
    EXPECT_EQ(toText(w["ResponderLogin"].asArray().at(1).asArray().at(2)), QStringLiteral("DAVLOGIN"));
    EXPECT_EQ(toText(w["ResponderLogin"].asArray().at(1).asArray().at(3)), QStringLiteral("********"));

    // The notes alone leave the rest.
    callMethod(dav, QStringLiteral("Edit"));
    // The bounds 0 to 0 leave only the placeholder at index 0, so this writes an empty list of
    // notes and removes both lines.
    schreiben(dav, {{"HinweisText", Variant(SafeArray(0, 0))}});
    callMethod(dav, QStringLiteral("Update"));
    öffnen(dav, "109900019");
    w = lesen(dav);
    EXPECT_EQ(w["HinweisText"].asArray().upperBound(), 0);
    EXPECT_EQ(toText(w["Ort"]), QStringLiteral("Lübeck"));
    EXPECT_EQ(w["ResponderLogin"].asArray().upperBound(), 1);

    // The read by position of the send actions.
    Args p;
    // Five positions, each marked to be filled by the method. Without names DAVLesen takes the
    // arguments by place: index 1 is the identification and index 2 the name.
    p.positional.assign(5, Variant());
    for (size_t i = 0; i < 5; ++i)
        p.markByRef(i);
    invoke(dav, QStringLiteral("DAVLesen"), InvokeKind::Method, p);
    EXPECT_EQ(toText(p.positional[1]), QStringLiteral("109900019"));
    EXPECT_EQ(toText(p.positional[2]), QStringLiteral("Datenannahmestelle Nord"));
}

TEST_P(DAVSatz, KennungUndVerteilerWerdenBeiJedemSpeichernGeprueft)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef dav = objekt(s, QStringLiteral("DAV"));
    // A new office with an identification another one has.
    callMethod(dav, QStringLiteral("AddNew"));
    schreiben(dav, {{"Kennung", Variant(QStringLiteral("109900019"))}, {"Name", Variant(QStringLiteral("Doppelt"))}});
    // Setting the duplicate identification is accepted; the refusal comes when the record is
    // saved.
    EXPECT_THROW(callMethod(dav, QStringLiteral("Update")), AutomationError);
    // Drops the refused change. The same object is used for the next record, which must not start
    // with this one still pending.
    callMethod(dav, QStringLiteral("CancelUpdate"));
    // Two new offices A and B; A → B is fine, then B → A would close a loop.
    for (const char* k : {"DAVA00001", "DAVB00002"}) {
        callMethod(dav, QStringLiteral("AddNew"));
        schreiben(dav, {{"Kennung", Variant(QString::fromUtf8(k))}, {"Name", Variant(QString::fromUtf8(k))}});
        callMethod(dav, QStringLiteral("Update"));
    }
    const qint32 a = nummer("DAVA00001");
    const qint32 b = nummer("DAVB00002");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    öffnen(dav, "DAVA00001");
    callMethod(dav, QStringLiteral("Edit"));
    // A now points to B. This save has to succeed, because the loop tested next needs it.
    schreiben(dav, {{"ExternerVerteiler", Variant(b)}});
    callMethod(dav, QStringLiteral("Update"));
    öffnen(dav, "DAVB00002");
    callMethod(dav, QStringLiteral("Edit"));
    schreiben(dav, {{"ExternerVerteiler", Variant(a)}});
    // Saving would give A → B → A, so the check has to follow the chain of distributors and not
    // only compare the office with its own entry.
    EXPECT_THROW(callMethod(dav, QStringLiteral("Update")), AutomationError);
    callMethod(dav, QStringLiteral("CancelUpdate"));
    // An office as its own distributor, and renaming onto another identification.
    öffnen(dav, "DAVB00002");
    callMethod(dav, QStringLiteral("Edit"));
    schreiben(dav, {{"ExternerVerteiler", Variant(b)}});
    EXPECT_THROW(callMethod(dav, QStringLiteral("Update")), AutomationError);
    callMethod(dav, QStringLiteral("CancelUpdate"));
    öffnen(dav, "DAVB00002");
    callMethod(dav, QStringLiteral("Edit"));
    // This is the identification of A in lower case. The refusal shows that identifications are
    // compared without regard to case.
    schreiben(dav, {{"Kennung", Variant(QStringLiteral("dava00001"))}});
    EXPECT_THROW(callMethod(dav, QStringLiteral("Update")), AutomationError);
    callMethod(dav, QStringLiteral("CancelUpdate"));
    // Read from the table after the refused saves: B still has no distributor, so neither A nor B
    // itself was stored. A NULL would also read as 0 here.
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"ExternerVerteiler\" FROM \"DAV\" WHERE \"Nummer\" = ?"), {qlonglong(b)});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_P(DAVSatz, OhneRechtKeinSchreiben)
{
    const ObjectRef s = anmelden(QStringLiteral("Service"));
    const ObjectRef dav = objekt(s, QStringLiteral("DAV"));
    öffnen(dav, "109900019");
    // Reading is open to this user; only the change below is refused.
    EXPECT_EQ(toText(lesen(dav)["Name"]), QStringLiteral("Datenannahmestelle Nord"));
    // Edit and the write stand in one block, so the test holds whichever of the two refuses.
    EXPECT_THROW(
        {
            callMethod(dav, QStringLiteral("Edit"));
            schreiben(dav, {{"Name", Variant(QStringLiteral("Fremd"))}});
        },
        AutomationError);
}

TEST_P(DAVSatz, SendeprotokollSofortDrucken)
{
    // Collects the parameter lines of all jobs for the print service, in line order. An empty list
    // means nothing was scheduled, and a longer one would reveal an additional job.
    const auto zeilen = [] {
        QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral(
            "SELECT p.\"ZeilenInhalt\" FROM \"Auftragsparameter\" p JOIN \"Auftrag\" a ON a.\"Nummer\" = "
            "p.\"Auftrag\" JOIN \"Service\" s ON s.\"Nummer\" = a.\"Service\" WHERE s.\"Kennung\" = "
            "'IP_KP_SENDEPROTOKOLL_DRUCKEN' ORDER BY p.\"Zeile\""));
        QStringList z;
        while (q.next())
            z << q.value(0).toString();
        return z;
    };
    const Variant von0 = Variant::date(toOADate(QDateTime(QDate(2026, 5, 1), QTime(0, 0))));
    // Without the right to change the schedule nothing is scheduled.
    {
        const ObjectRef service = anmelden(QStringLiteral("Service"));
        const ObjectRef ohne = objekt(service, QStringLiteral("DAV"));
        öffnen(ohne, "109900019");
        EXPECT_THROW(callMethod(ohne, QStringLiteral("ProtokollSofortDrucken"), {von0, von0}), AutomationError);
        // The error alone would not be enough: a refused call must not leave a job behind.
        EXPECT_TRUE(zeilen().isEmpty());
    }
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef dav = objekt(s, QStringLiteral("DAV"));
    öffnen(dav, "109900019");
    const Variant von = Variant::date(toOADate(QDateTime(QDate(2026, 5, 1), QTime(0, 0))));
    const Variant bis = Variant::date(toOADate(QDateTime(QDate(2026, 5, 8), QTime(12, 0))));
    // The arguments after the period are the letter "P" and four flags as text. Only the first
    // flag can be chosen by the caller; the last one is "x" on purpose.
    const auto drucken = [&](const Variant& a, const Variant& b, const char* f1) {
        callMethod(dav,
            QStringLiteral("ProtokollSofortDrucken"),
            {a,
                b,
                Variant(QStringLiteral("P")),
                Variant(QString::fromUtf8(f1)),
                Variant(QStringLiteral("0")),
                Variant(QStringLiteral("1")),
                Variant(QStringLiteral("x"))});
    };
    drucken(von, bis, "1");
    const QStringList z = zeilen();
    // The size is asserted first, as the later comparison and the final count build on these eight
    // lines belonging to one job.
    ASSERT_EQ(z.size(), 8);
    // The first two lines are left out here. After "P" the method inserts the identification of
    // the open office, then come the flags: "1", "0" and "1" are kept, while "x" is stored as "0".
    EXPECT_EQ(z.mid(2), (QStringList {"P", "109900019", "1", "0", "1", "0"}));
    // A period that ends before it starts, or no date at all, schedules nothing.
    EXPECT_THROW(drucken(bis, von, "1"), AutomationError);
    // The text "gestern" cannot be read as a date and must be refused, not replaced by some
    // default day.
    EXPECT_THROW(drucken(Variant(QStringLiteral("gestern")), bis, "1"), AutomationError);
    // Still the eight lines of the first job, so both refused calls stopped before storing
    // anything.
    EXPECT_EQ(zeilen().size(), 8);
}

// Runs each test above on SQLite and on PostgreSQL, as queries, null handling and text comparison
// may behave differently in the two.
INSTANTIATE_TEST_SUITE_P(
    Backends, DAVSatz, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
