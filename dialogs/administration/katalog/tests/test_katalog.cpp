// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue: list transfer from pasted text, hostile content included, and the bulk write
// of the entries through the stand-in's RecordSet.
#include "dialogs/administration/katalog/katalog_regeln.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::automation;
using katalog::Eintrag;

// Covers the pairing of the three lists, the two ways an overlong key is handled and the cleaning
// of line ends, without a server.
TEST(KatalogListe, ÜbernahmeAusEingefügtemText)
{
    // Both lengths are passed by reference and carry over from one call to the next, so the later
    // checks depend on this order.
    int länge = 4;
    int umLänge = 4;
    auto e = katalog::Listenübernahme(
        QStringLiteral("1\r\n2\r\n3"), QStringLiteral("A\r\nB"), QStringLiteral("x  y\r\n"), länge, umLänge);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].bezeichnung, QStringLiteral("x  y"));
    // Three keys meet two re-keys, so the third entry gets an empty one.
    EXPECT_EQ(e[2].umschlüssel, QString());
    for (const Eintrag& x : e) {
        EXPECT_EQ(x.modus, QStringLiteral("geändert"));
        EXPECT_EQ(x.nummer, 0);
    }
    // The length is still 4 here because the one-digit keys did not raise it. The number is cut
    // first, and only then does "ABCDEF" lift the length to 6.
    e = katalog::Listenübernahme(QStringLiteral("123456\r\nABCDEF"), {}, {}, länge, umLänge);
    EXPECT_EQ(e[0].schlüssel, QStringLiteral("1234"));
    EXPECT_EQ(e[1].schlüssel, QStringLiteral("ABCDEF"));
    EXPECT_EQ(länge, 6);
    // Stray CR or LF, blank lines and tabs around a value never reach an entry.
    e = katalog::Listenübernahme(QStringLiteral("\r\n\r\n a\rb \n\r\n\t\r\n"), {}, {}, länge, umLänge);
    // Of the pasted pieces only " a\rb \n" has content; the tab line and the empty ones are
    // dropped, which leaves a single entry.
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].schlüssel, QStringLiteral("ab"));
}

// Runs each mode with and without a record read from the server, where the pair makes a
// difference.
TEST(KatalogListe, SchreibzeilenNachModus)
{
    // The third text is only a label for the reader; the mode and the last two fields decide. k1
    // and k3 become N, k2 becomes U and k4 becomes D. k5 was never stored and k6 is unchanged, so
    // neither gives a row.
    std::vector<Eintrag> e {{"k1", "u1", "neu", "neu", 0, false},
        {"k2", "u2", "geändert", "geändert", 7, true},
        {"k3", "u3", "geändert neu", "geändert", 0, false},
        {"k4", "u4", "gelöscht", "gelöscht", 8, true},
        {"k5", "u5", "gelöscht neu", "gelöscht", 0, false},
        {"k6", "u6", "unverändert", "", 9, true}};
    const Variant z = katalog::Schreibzeilen(e, 3);
    ASSERT_TRUE(z.isArray());
    const SafeArray& a = z.asArray();
    // The upper bound equals the number of rows because row 0 is unused.
    ASSERT_EQ(a.upperBound(1), 4);
    EXPECT_EQ(a.at(1, 0), Variant(QStringLiteral("N")));
    EXPECT_EQ(a.at(2, 0), Variant(QStringLiteral("U")));
    EXPECT_EQ(a.at(2, 1), Variant(7));
    EXPECT_EQ(a.at(3, 0), Variant(QStringLiteral("N")));
    EXPECT_EQ(a.at(4, 0), Variant(QStringLiteral("D")));
    // The entry has the key "k4", but a delete row must not carry it.
    EXPECT_EQ(a.at(4, 3), Variant(QString()));
    EXPECT_TRUE(katalog::Schreibzeilen({}, 3).isEmpty());
}

namespace
{

// Gives each test its own server with its data in a fresh temporary folder, so records written by
// one test are not seen by another.
class KatalogServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
    }
    void TearDown() override { platform::server::Server::beenden(); }
    // Takes the password from the server's own list of demo users. A name that is not in that list
    // returns a session without a login and reports nothing here.
    ObjectRef anmelden(const QString& benutzer)
    {
        ObjectRef s = createObject(QStringLiteral("kalVORITesServer.Session"));
        for (const auto& k : platform::server::Server::instanz().demoKennwörter())
            if (k.benutzer.compare(benutzer, Qt::CaseInsensitive) == 0)
                callMethod(s, QStringLiteral("SessionAnmelden"), {Variant(benutzer), Variant(k.kennwort)});
        return s;
    }
    // Builds the argument list by hand because the third argument, index 2, has to be marked as
    // passed by reference.
    static ObjectRef objekt(const ObjectRef& session, const QString& klasse)
    {
        Args args {Variant(klasse), Variant(false), Variant(false)};
        args.markByRef(2);
        return objectOf(invoke(session, QStringLiteral("CreateObject"), InvokeKind::Method, args));
    }
    // The bulk write is an assignment to the property RecordSet with the field list as its index;
    // a refused write surfaces as an AutomationError.
    static void schreiben(const ObjectRef& o, const Variant& zeilen)
    {
        letProperty(o, QStringLiteral("RecordSet"), zeilen, {katalog::Schreibfelder()});
    }
    static QSqlQuery abfrage(const QString& sql)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql);
        // Moves to the first row so that callers can read value(0) at once. The queries here are
        // aggregates without grouping, which return exactly one row even for an empty table.
        q.next();
        return q;
    }
    // Is destroyed with the fixture object, thus after TearDown has stopped the server that uses
    // the folder.
    QTemporaryDir m_ordner;
};

} // namespace

// Follows one catalogue from its definition through list transfer, bulk write and bulk read to the
// deletion of its entries.
TEST_F(KatalogServer, DefinitionUndEinträgeInEinemZug)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef d = objekt(admin, QStringLiteral("KatalogDefinition"));
    callMethod(d, QStringLiteral("AddNew"));
    // The identification and the format letter are given untrimmed or in lower case on purpose;
    // the read below expects "FACH" and "N".
    callMethod(d,
        QStringLiteral("KatalogDefinitionSchreiben"),
        {Variant::missing(),
            Variant(" fach "),
            Variant("Fachabteilungen"),
            Variant(false),
            Variant("n"),
            Variant(4),
            Variant("A"),
            Variant(10)});
    callMethod(d, QStringLiteral("Update"));
    // The entries refer to their catalogue by this number, so the definition has to be stored
    // first.
    const qint32 nr = getProperty(d, QStringLiteral("Nummer")).asLong();
    // One empty slot for each argument of the write call, in the same order. All are marked by
    // reference, since the method returns its values through them.
    Args lesen {Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), Variant()};
    for (size_t i = 0; i < 8; ++i)
        lesen.markByRef(i);
    invoke(d, QStringLiteral("KatalogDefinitionLesen"), InvokeKind::Method, lesen);
    EXPECT_EQ(lesen.positional[1], Variant(QStringLiteral("FACH")));
    EXPECT_EQ(lesen.positional[4], Variant(QStringLiteral("N")));

    // Pasted text with quotes, SQL and markup is stored as it is, through bound values.
    int länge = 4;
    // Only the key length is too small for the data: the second key has 35 characters and is not a
    // number, so it raises the length instead of being cut.
    int umLänge = 10;
    auto e = katalog::Listenübernahme(QStringLiteral("0100\r\nX'; DROP TABLE \"KatalogEintrag\"; --"),
        QStringLiteral("I\r\nII"),
        QStringLiteral("Innere <b>Medizin</b>\r\n\"Chirurgie\" & 'Co'"),
        länge,
        umLänge);
    const ObjectRef eintrag = objekt(admin, QStringLiteral("KatalogEintrag"));
    callMethod(
        eintrag, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("KatalogNummer = ") + QString::number(nr))});
    // Entries from a list transfer go out as U with number 0. The count of 2 below shows that the
    // server stores such rows as new records.
    schreiben(eintrag, katalog::Schreibzeilen(e, nr));
    // The two maxima come from different records: "X" sorts after "0", and "I" sorts after the
    // quotation mark. One query thus checks a text of each entry.
    QSqlQuery q
        = abfrage(QStringLiteral("SELECT COUNT(*), MAX(\"Schlüssel\"), MAX(\"Bezeichnung\") FROM \"KatalogEintrag\" "
                                 "WHERE \"KatalogNummer\" = ")
            + QString::number(nr));
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("X'; DROP TABLE \"KatalogEintrag\"; --"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Innere <b>Medizin</b>"));

    // Read back in bulk, then delete all in one write.
    callMethod(
        eintrag, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("KatalogNummer = ") + QString::number(nr))});
    // In the array read back, the columns follow the positions in this field list, so the record
    // number is in column 1.
    const Variant gelesen = getProperty(eintrag,
        QStringLiteral("RecordSet"),
        {Variant(SafeArray::of(
            {Variant::missing(), Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("Schlüssel"))}))});
    ASSERT_EQ(gelesen.asArray().dimensions(), 2);
    ASSERT_EQ(gelesen.asArray().upperBound(1), 2);
    std::vector<Eintrag> weg;
    // Schreibzeilen makes a D row only for an entry that is marked as read and has a number above
    // 0, so both are filled in.
    for (qint32 r = 1; r <= 2; ++r)
        weg.push_back({{}, {}, {}, QStringLiteral("gelöscht"), gelesen.asArray().at(r, 1).asLong(), true});
    schreiben(eintrag, katalog::Schreibzeilen(weg, nr));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KatalogEintrag\" WHERE \"KatalogNummer\" = ")
                  + QString::number(nr))
                  .value(0)
                  .toInt(),
        0);
}

// Checks that a bulk write is refused as a whole, first for a bad row and then for a user without
// the right to it.
TEST_F(KatalogServer, FehlerhafteZeileSchreibtNichtsUndOhneRechtNichts)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef eintrag = objekt(admin, QStringLiteral("KatalogEintrag"));
    // The first row has a known function and the second an unknown one, so a write that stopped
    // halfway would leave one record behind.
    SafeArray a(0, 2, 0, 5);
    a(1, 0) = Variant(QStringLiteral("N"));
    a(1, 3) = Variant(QStringLiteral("K1"));
    a(2, 0) = Variant(QStringLiteral("X"));
    const int vorher = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KatalogEintrag\"")).value(0).toInt();
    EXPECT_THROW(schreiben(eintrag, Variant(a)), AutomationError);
    // The unchanged count shows that the first row was not kept either.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KatalogEintrag\"")).value(0).toInt(), vorher);
    // The same six columns are offered with a field list that names just one field.
    EXPECT_THROW(letProperty(eintrag,
                     QStringLiteral("RecordSet"),
                     Variant(a),
                     {Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("Schlüssel"))}))}),
        AutomationError);

    const ObjectRef sb = anmelden(QStringLiteral("SACHBEARBEITER"));
    // Replaces the unknown function, so that it cannot be what causes the refusal for this user.
    a(2, 0) = Variant(QStringLiteral("N"));
    EXPECT_THROW(schreiben(objekt(sb, QStringLiteral("KatalogEintrag")), Variant(a)), AutomationError);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KatalogEintrag\"")).value(0).toInt(), vorher);
}
