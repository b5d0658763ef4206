// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer group's record by position with its production-intake rows: read, written with
// new and changed rows and read again; a row with an unknown test override refuses the whole
// write; no write without the right.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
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

// Takes an insurer group's record through read, write and second read on both database backends,
// and checks that a refused write leaves the stored data alone. öffnen gives an object with its
// record set opened on the group, lesen fetches 33 positions, and schreiben turns them into the 29
// arguments of the write, whose positions are shifted against the read's. A write stands between
// Edit and Update, or CancelUpdate after a refusal. The helper sql goes past the object to the
// database itself.
const QString Gruppe = QStringLiteral("109000093");

class KassengruppeSatz : public servertest::ServerTest
{
protected:
    static ObjectRef öffnen(const ObjectRef& session)
    {
        const ObjectRef o = objekt(session, QStringLiteral("Krankenkassengruppe"));
        callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '") + Gruppe + QLatin1Char('\''))});
        return o;
    }
    // The answers come back in the arguments, so all 33 are marked by reference before the call.
    // Indexes run from 0 to 32, e.g. 21 is the display flag, 23 the intake table and 32 the notes.
    static std::vector<Variant> lesen(const ObjectRef& o)
    {
        Args a;
        a.positional.assign(33, Variant());
        for (size_t i = 0; i < 33; ++i)
            a.markByRef(i);
        invoke(o, QStringLiteral("KrankenkassenGruppeLesen"), InvokeKind::Method, a);
        return a.positional;
    }
    /// The write of the values as read, with the intake table `tabelle`.
    static Args schreiben(const std::vector<Variant>& r, const Variant& tabelle)
    {
        Args a;
        a.positional.assign(29, Variant());
        a.positional[0] = Variant::missing();
        for (size_t i = 1; i <= 12; ++i)
            a.positional[i] = r[i];
        a.positional[13] = Variant(QStringLiteral("KK"));
        a.positional[14] = Variant(false);
        // The read's indexes 13 to 17 are not passed on, hence the offset of 3: r[18] goes to 15,
        // r[21] to 18 and r[31] to 28. The notes in r[32] have no position here and are passed by
        // name.
        for (size_t i = 15; i <= 28; ++i)
            a.positional[i] = r[i + 3];
        // The loop has just put r[23], the table as read, into index 20, so this line must come
        // after it.
        a.positional[20] = tabelle;
        return a;
    }
    static QSqlQuery sql(const QString& s, const QVariantList& w = {})
    {
        return Server::instanz().db().ausführen(s, w);
    }
    // Gives the IK at the zero-based place n in IK order. A fresh query stands before its first
    // row, so n + 1 steps are needed: krankenhaus(1) calls next twice.
    static QString krankenhaus(int n)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" ORDER BY \"IK\""));
        for (int i = 0; i <= n; ++i)
            q.next();
        return q.value(0).toString().trimmed();
    }
};

TEST_P(KassengruppeSatz, AufnahmeGelesenGeschriebenUndWiederGelesen)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    ObjectRef o = öffnen(admin);
    std::vector<Variant> r = lesen(o);
    EXPECT_EQ(toText(r[1]), Gruppe);
    EXPECT_EQ(toText(r[2]), QStringLiteral("AOK-Verbund Demo"));
    EXPECT_TRUE(toBoolean(r[21]));
    ASSERT_TRUE(r[23].isArray());
    const SafeArray& t = r[23].asArray();
    EXPECT_EQ(toText(t.at(0).asArray().at(8)), QStringLiteral("Testverfahren"));
    // Row 0 holds the column headings, so an upper bound of 4 means four stored rows.
    ASSERT_EQ(t.upperBound(), 4);
    EXPECT_EQ(toText(t.at(1).asArray().at(1)),
        Gruppe + QLatin1Char('.') + krankenhaus(0) + QStringLiteral(".§301 Abs 1 SGB V"));

    // One stored row changed, one new row (§295, number 0), the display flag cleared.
    SafeArray neu(0, 2);
    neu(0) = t.at(0);
    SafeArray geändert = t.at(1).asArray();
    geändert(5) = Variant(true);
    geändert(8) = Variant(2);
    neu(1) = Variant(geändert);
    neu(2) = Variant(SafeArray::of({Variant(0),
        Variant(Gruppe + QLatin1Char('.') + krankenhaus(1) + QStringLiteral(".§295 SGB V")),
        Variant(10),
        Variant(Gruppe),
        Variant(krankenhaus(1)),
        Variant(false),
        Variant(true),
        Variant::date(45000.0),
        Variant(1)}));
    callMethod(o, QStringLiteral("Edit"));
    Args a = schreiben(r, Variant(neu));
    a.positional[18] = Variant(false);
    a.name(QStringLiteral("HinweisText"), Variant(SafeArray::of({Variant(), Variant(QStringLiteral("Notiz"))})));
    invoke(o, QStringLiteral("KrankenkassenGruppeSchreiben"), InvokeKind::Method, a);
    callMethod(o, QStringLiteral("Update"));

    o = öffnen(admin);
    r = lesen(o);
    EXPECT_FALSE(toBoolean(r[21]));
    ASSERT_TRUE(r[32].isArray());
    EXPECT_EQ(toText(r[32].asArray().at(1)), QStringLiteral("Notiz"));
    const SafeArray& w = r[23].asArray();
    // The write passed one of the four stored rows and a new one, yet five are read: stored rows
    // that are not passed stay, 4 + 1 = 5.
    ASSERT_EQ(w.upperBound(), 5);
    EXPECT_TRUE(toBoolean(w.at(1).asArray().at(5)));
    EXPECT_EQ(toLong(w.at(1).asArray().at(8)), 2);
    EXPECT_EQ(toLong(w.at(5).asArray().at(2)), 10);
    EXPECT_EQ(toLong(w.at(5).asArray().at(8)), 1);
    EXPECT_DOUBLE_EQ(w.at(5).asArray().at(7).asDate(), 45000.0);
}

TEST_P(KassengruppeSatz, FalscheZeileUndFehlendesRechtSchreibenNichts)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    ObjectRef o = öffnen(admin);
    const std::vector<Variant> r = lesen(o);
    SafeArray t = r[23].asArray();
    SafeArray z = t.at(1).asArray();
    z(8) = Variant(7);
    t(1) = Variant(z);
    callMethod(o, QStringLiteral("Edit"));
    Args a = schreiben(r, Variant(t));
    // The name is changed in the same call as the bad row, so finding the old name afterwards
    // shows that nothing of the write got through.
    a.positional[2] = Variant(QStringLiteral("Anderer Name"));
    EXPECT_THROW(invoke(o, QStringLiteral("KrankenkassenGruppeSchreiben"), InvokeKind::Method, a), AutomationError);
    callMethod(o, QStringLiteral("CancelUpdate"));
    QSqlQuery q = sql(QStringLiteral("SELECT \"Name\" FROM \"KrankenkassenGruppe\" WHERE \"IK\" = ?"), {Gruppe});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("AOK-Verbund Demo"));
    QSqlQuery n = sql(QStringLiteral("SELECT COUNT(*) FROM \"ProduktionsAufnahme\" WHERE \"TestVerfahren\" = 7"));
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toInt(), 0);

    // The right to see insurers is appended before the login. The read below must succeed with it,
    // so that the exception comes from the attempt to change the record.
    sql(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';KrankenkasseAnzeigen' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    const ObjectRef g = öffnen(s);
    const std::vector<Variant> gelesen = lesen(g);
    // Edit is inside the block as well, so the refusal may come from it or from the write.
    EXPECT_THROW(
        {
            callMethod(g, QStringLiteral("Edit"));
            Args b = schreiben(gelesen, gelesen[23]);
            invoke(g, QStringLiteral("KrankenkassenGruppeSchreiben"), InvokeKind::Method, b);
        },
        AutomationError);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, KassengruppeSatz, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
