// SPDX-License-Identifier: GPL-3.0-or-later
// The partner records by named fields on the rehabilitation installation's clinic groups: the
// defaults of record 0, the procedure arrays over their columns, fields a write does not name,
// the masked D2D PIN, the group record by position and its notes alone.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "server_fixture.h"

#include <QSqlQuery>

#include <map>
#include <optional>
#include <utility>
#include <vector>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

// Fixture for records found by IK. Three of the tests change a record through Edit, a write method
// and Update and then look at what was stored, mostly through a newly opened object, so that the
// values compared come from the server and not from the object that wrote them. The last test
// stores its rows by SQL and only searches.
class PartnerSatz : public servertest::ServerTest
{
protected:
    // The tests name IKs, a group name and numbers of this demo data literally and do not insert
    // those records themselves; with another kind of demo data they would find nothing to open.
    void optionenAnpassen(ServerOptionen& o) override { o.demoArt = ServerOptionen::DemoArt::Rehaklinik; }

    // Answers a new object with each call, so opening the same IK again reads the record afresh.
    // The IK goes between single quotes as it stands and must not contain one.
    static ObjectRef öffnen(const ObjectRef& session, const QString& klasse, const QString& ik)
    {
        const ObjectRef o = objekt(session, klasse);
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '") + ik + QLatin1Char('\''))});
        return o;
    }
    /// Reads the named fields; answers them by name.
    static std::map<QString, Variant> lesen(const ObjectRef& o,
        const QString& member,
        const QStringList& felder,
        std::optional<qint32> nummer = std::nullopt)
    {
        Args a;
        // Without a number the object's current record is read. Zero cannot stand for "not given",
        // because record 0 is asked for on purpose to get the defaults.
        if (nummer)
            a.name(QStringLiteral("Nummer"), Variant(*nummer), true);
        // Each field goes in as an empty argument by reference and the call fills it in place. The
        // map is therefore built from a.named after the call; it also holds Nummer when a number
        // was given.
        for (const QString& f : felder)
            a.name(f, Variant(), true);
        invoke(o, member, InvokeKind::Method, a);
        std::map<QString, Variant> w;
        for (const NamedArgument& n : a.named)
            w[n.name] = n.value;
        return w;
    }
};

TEST_P(PartnerSatz, TransferPartnerArraysUeberDenSpaltenUndUngenannteFelderBleiben)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    // Record 0: the defaults, every procedure array with its elements and no office.
    const auto leer = lesen(objekt(admin, QStringLiteral("KommunikationsPartner")),
        QStringLiteral("KommunikationsPartnerLesen"),
        {QStringLiteral("Param302"), QStringLiteral("ParamDALE"), QStringLiteral("IsICD10")},
        0);
    ASSERT_TRUE(leer.at(QStringLiteral("Param302")).isArray());
    // Upper bound 9 means elements 0 to 9. The procedure values start at element 1; element 0 is
    // only a placeholder, as the write further down shows.
    EXPECT_EQ(leer.at(QStringLiteral("Param302")).asArray().upperBound(), 9);
    EXPECT_EQ(leer.at(QStringLiteral("ParamDALE")).asArray().upperBound(), 7);
    EXPECT_EQ(toLong(leer.at(QStringLiteral("Param302")).asArray().at(1)), 0);
    EXPECT_TRUE(toBoolean(leer.at(QStringLiteral("IsICD10"))));

    const QString ik = QStringLiteral("510299992");
    ObjectRef o = öffnen(admin, QStringLiteral("KommunikationsPartner"), ik);
    ASSERT_FALSE(toBoolean(getProperty(o, QStringLiteral("EOF"))));
    auto satz = lesen(o,
        QStringLiteral("KommunikationsPartnerLesen"),
        {QStringLiteral("Typ"),
            QStringLiteral("Param301"),
            QStringLiteral("Param302"),
            QStringLiteral("EmailAdresse")});
    EXPECT_EQ(toText(satz[QStringLiteral("Typ")]), QStringLiteral("KKG"));
    // Kept for the comparison after the write. It must be above 0, or a number that the write had
    // cleared to 0 would pass as unchanged.
    const qint32 dav = toLong(satz[QStringLiteral("Param301")].asArray().at(1));
    EXPECT_GT(dav, 0);
    EXPECT_TRUE(toBoolean(satz[QStringLiteral("Param301")].asArray().at(6)));
    // True before the write and expected false after it, so the later check can only pass if the
    // new array was really stored.
    EXPECT_TRUE(toBoolean(satz[QStringLiteral("Param302")].asArray().at(2)));

    // The bulk switch writes one array; the others and the mail stay; the columns follow.
    callMethod(o, QStringLiteral("Edit"));
    // Both bounds are inclusive: ten elements, the same shape as the array read from record 0.
    SafeArray neu(0, 9);
    neu(0) = Variant::missing();
    neu(1) = Variant(0);
    // The comparison is false for 2 to 8 and true for 9 only. One true value at the far end shows
    // a shift of the positions that equal values would hide.
    for (qint32 e = 2; e <= 9; ++e)
        neu(e) = Variant(e == 9);
    Args w;
    // Only Param302 is named. Param301 and EmailAdresse are left out of the arguments altogether,
    // which is different from passing them empty.
    w.name(QStringLiteral("Param302"), Variant(neu));
    invoke(o, QStringLiteral("KommunikationsPartnerSchreiben"), InvokeKind::Method, w);
    callMethod(o, QStringLiteral("Update"));
    callMethod(o, QStringLiteral("CloseRecordSet"));

    o = öffnen(admin, QStringLiteral("KommunikationsPartner"), ik);
    satz = lesen(o,
        QStringLiteral("KommunikationsPartnerLesen"),
        {QStringLiteral("Param301"), QStringLiteral("Param302"), QStringLiteral("EmailAdresse")});
    EXPECT_EQ(toLong(satz[QStringLiteral("Param301")].asArray().at(1)), dav);
    EXPECT_EQ(toLong(satz[QStringLiteral("Param302")].asArray().at(1)), 0);
    EXPECT_FALSE(toBoolean(satz[QStringLiteral("Param302")].asArray().at(2)));
    EXPECT_TRUE(toBoolean(satz[QStringLiteral("Param302")].asArray().at(9)));
    EXPECT_FALSE(toText(satz[QStringLiteral("EmailAdresse")]).isEmpty());
    // Reads the column itself, past the array: the 0 written as element 1 of Param302 must have
    // arrived in DAV302.
    const Variant spalte = callMethod(o,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("DAV302")), Variant(QStringLiteral("WHERE IK = '") + ik + QLatin1Char('\''))});
    EXPECT_EQ(toLong(spalte), 0);
}

TEST_P(PartnerSatz, InhausPartnerRundUndPinBleibtAufDemServer)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const QString ik = QStringLiteral("510199993");
    ObjectRef o = öffnen(admin, QStringLiteral("InhausPartner"), ik);
    ASSERT_FALSE(toBoolean(getProperty(o, QStringLiteral("EOF"))));
    callMethod(o, QStringLiteral("Edit"));
    // IK is named with the value it already has; the other three fields are the changes.
    // RechnungsNr302 is left out so that its 1200 can prove that unnamed fields are kept.
    Args w;
    w.name(QStringLiteral("IK"), Variant(ik))
        .name(QStringLiteral("RechnungsNr105"), Variant(77))
        .name(QStringLiteral("UserPIN"), Variant(QStringLiteral("4711")))
        .name(QStringLiteral("D2DUserID"), Variant(QStringLiteral("reha02")));
    invoke(o, QStringLiteral("InhausPartnerSchreiben"), InvokeKind::Method, w);
    callMethod(o, QStringLiteral("Update"));
    callMethod(o, QStringLiteral("CloseRecordSet"));

    o = öffnen(admin, QStringLiteral("InhausPartner"), ik);
    auto satz = lesen(o,
        QStringLiteral("InhausPartnerLesen"),
        {QStringLiteral("RechnungsNr105"),
            QStringLiteral("RechnungsNr302"),
            QStringLiteral("UserPIN"),
            QStringLiteral("D2DUserID"),
            QStringLiteral("RechenZentrum"),
            QStringLiteral("DateiReferenzNummer")});
    EXPECT_EQ(toLong(satz[QStringLiteral("RechnungsNr105")]), 77);
    EXPECT_EQ(toLong(satz[QStringLiteral("RechnungsNr302")]), 1200); // not named: kept
    // The stored PIN has four characters and the answer eight asterisks, so the mask does not give
    // away the length either.
    EXPECT_EQ(toText(satz[QStringLiteral("UserPIN")]), QStringLiteral("********"));
    EXPECT_EQ(toText(satz[QStringLiteral("D2DUserID")]), QStringLiteral("reha02"));
    EXPECT_GT(toLong(satz[QStringLiteral("RechenZentrum")]), 0);
    EXPECT_TRUE(satz[QStringLiteral("DateiReferenzNummer")].isArray());
    // Reading a single column is a second way to the PIN and must be refused as well, not answered
    // with the mask.
    EXPECT_THROW(callMethod(o,
                     QStringLiteral("FeldLesen"),
                     {Variant(QStringLiteral("UserPIN")), Variant(QStringLiteral("WHERE Nummer > 0"))}),
        AutomationError);

    // The marker written back keeps the stored PIN.
    callMethod(o, QStringLiteral("Edit"));
    Args m;
    m.name(QStringLiteral("UserPIN"), Variant(QStringLiteral("********")));
    invoke(o, QStringLiteral("InhausPartnerSchreiben"), InvokeKind::Method, m);
    callMethod(o, QStringLiteral("Update"));
    // Asked by SQL, because the object would answer the same asterisks whether 4711 or the marker
    // itself had been stored.
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"UserPIN\" FROM \"InhausPartner\" WHERE \"IK\" = ?"), {ik});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("4711"));
}

TEST_P(PartnerSatz, GruppeNachPositionUndHinweisAllein)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const QString ik = QStringLiteral("510399991");
    ObjectRef o = öffnen(admin, QStringLiteral("KrankenhausGruppe"), ik);
    Args a;
    // The read by position has 18 slots, 0 to 17. All are marked by reference, since the record
    // comes back through them.
    a.positional.assign(18, Variant());
    for (size_t i = 0; i < 18; ++i)
        a.markByRef(i);
    invoke(o, QStringLiteral("KrankenhausGruppeLesen"), InvokeKind::Method, a);
    EXPECT_EQ(toText(a.positional[1]), ik);
    EXPECT_EQ(toText(a.positional[2]), QStringLiteral("Reha-Verbund Mitte"));
    // Slot 13 gives 5 here and slot 17 the flag as false; the write at the end stores 2 and true,
    // so both values visibly change.
    EXPECT_EQ(toLong(a.positional[13]), 5);
    EXPECT_TRUE(a.positional[14].isArray());
    EXPECT_FALSE(toBoolean(a.positional[17]));

    callMethod(o, QStringLiteral("Edit"));
    Args h;
    // Element 0 stays empty and the note is element 1. Nothing else is named, so the group's name
    // must survive this write.
    h.name(QStringLiteral("HinweisText"), Variant(SafeArray::of({Variant(), Variant(QStringLiteral("Neu"))})));
    invoke(o, QStringLiteral("KrankenhausGruppeSchreiben"), InvokeKind::Method, h);
    callMethod(o, QStringLiteral("Update"));
    o = öffnen(admin, QStringLiteral("KrankenhausGruppe"), ik);
    EXPECT_EQ(toText(getProperty(o, QStringLiteral("Name"))), QStringLiteral("Reha-Verbund Mitte"));
    const Variant hinweis = getProperty(o, QStringLiteral("HinweisText"));
    ASSERT_TRUE(hinweis.isArray());
    EXPECT_EQ(toText(hinweis.asArray().at(1)), QStringLiteral("Neu"));

    // The hidden condition of the group programs names the external-partner flag its own way.
    o = objekt(admin, QStringLiteral("KrankenhausGruppe"));
    // The dotted spelling occurs once as a field and once inside a quoted text that is compared
    // with the name. The condition must be accepted with both in it.
    callMethod(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Ist.Externer.Partner = FALSE AND Name <> 'Ist.Externer.Partner'")),
            Variant(QStringLiteral("IK")),
            Variant(true)});
    EXPECT_GE(toLong(callMethod(o, QStringLiteral("RowCount"))), 3);
    // The search above left the object on a list of groups; Edit needs it on the one record again.
    o = öffnen(admin, QStringLiteral("KrankenhausGruppe"), ik);

    // The write by position: 15 slots, the first missing.
    callMethod(o, QStringLiteral("Edit"));
    Args s;
    // Every slot starts as an empty string, and slots 3 to 12 stay so: they are passed as empty
    // text, not as missing like slot 0.
    s.positional.assign(15, Variant(QString()));
    s.positional[0] = Variant::missing();
    s.positional[1] = Variant(ik);
    s.positional[2] = Variant(QStringLiteral("Reha-Verbund Mitte"));
    s.positional[13] = Variant(2);
    // The write has its own layout: its slot 14 is the external-partner flag, while the read
    // returns an array in slot 14 and the flag in slot 17.
    s.positional[14] = Variant(true);
    invoke(o, QStringLiteral("KrankenhausGruppeSchreiben"), InvokeKind::Method, s);
    callMethod(o, QStringLiteral("Update"));
    o = öffnen(admin, QStringLiteral("KrankenhausGruppe"), ik);
    EXPECT_EQ(toLong(getProperty(o, QStringLiteral("KostenträgerRückmeldung"))), 2);
    EXPECT_TRUE(toBoolean(getProperty(o, QStringLiteral("IstExternerPartner"))));
}

TEST_P(PartnerSatz, GruppeOhneExternFlagIstIntern)
{
    // Three groups of each kind: without the flag (stored before it existed), internal, external.
    Datenbank& db = Server::instanz().db();
    // An empty QVariant is bound as NULL, which gives the group without the flag. Both tables get
    // the same three IKs; that does no harm, as each case below searches one class only.
    for (const QString& tabelle : {QStringLiteral("KrankenhausGruppe"), QStringLiteral("KrankenkassenGruppe")})
        for (const auto& [ik, extern_] :
            std::vector<std::pair<QString, QVariant>> {{QStringLiteral("999999901"), QVariant()},
                {QStringLiteral("999999902"), QVariant(false)},
                {QStringLiteral("999999903"), QVariant(true)}})
            db.ausführen(QStringLiteral("INSERT INTO \"") + tabelle
                    + QStringLiteral("\" (\"Nummer\", \"IK\", \"Name\", \"IstExternerPartner\") VALUES (?, ?, ?, ?)"),
                {qlonglong(db.neueNummer(tabelle)), ik, QStringLiteral("Gruppe ") + ik, extern_});
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    // In SQL a comparison with NULL, and NOT NULL too, is neither true nor false, and WHERE drops
    // such a row. Group 999999901 would then be missing from every search for internal groups; the
    // expected lists demand that NULL counts as false in each spelling.
    const struct
    {
        const char* klasse;
        const char* bedingung;
        // The expected hits in the order of their IKs, joined by commas.
        const char* iks;
    } fälle[] = {
        // The hospital installation's start search of the clinic groups.
        {"KrankenhausGruppe", "Ist.Externer.Partner = FALSE", "999999901,999999902"},
        {"KrankenhausGruppe", "IstExternerPartner <> TRUE", "999999901,999999902"},
        {"KrankenhausGruppe", "NOT IstExternerPartner", "999999901,999999902"},
        {"KrankenhausGruppe", "IstExternerPartner", "999999903"},
        {"KrankenkassenGruppe", "IstExternerPartner = FALSE", "999999901,999999902"},
        {"KrankenkassenGruppe", "IstExternerPartner = TRUE", "999999903"},
    };
    for (const auto& f : fälle) {
        const ObjectRef o = objekt(admin, QString::fromUtf8(f.klasse));
        // The added condition keeps the groups of the demo data out, since the hits are compared
        // exactly. It is joined by AND without brackets, so a new case containing OR would have to
        // bring its own.
        callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QString::fromUtf8(f.bedingung) + QStringLiteral(" AND IK LIKE '9999999%'")),
                Variant(QStringLiteral("IK"))});
        QStringList gefunden;
        // Stepping on belongs to the loop head; without MoveNext the end would never be reached. A
        // search without hits leaves the list empty and fails the comparison with its condition
        // shown.
        for (; !toBoolean(getProperty(o, QStringLiteral("EOF"))); callMethod(o, QStringLiteral("MoveNext")))
            gefunden << toText(getProperty(o, QStringLiteral("IK")));
        EXPECT_EQ(gefunden.join(QLatin1Char(',')).toStdString(), f.iks) << f.klasse << ": " << f.bedingung;
    }
}

} // namespace

// Runs the four tests once on each backend, eight runs in all. This matters most for the
// conditions, which both databases have to understand alike.
INSTANTIATE_TEST_SUITE_P(
    Backends, PartnerSatz, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
