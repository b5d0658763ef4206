// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital record by position and by name: read, written and read again; the positions the
// write leaves out; the notes alone; no write without the change right, the notes included; the
// QS keys and bank data only for those who may change the record and never through a list; a
// user limited to a client writes only its hospital.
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

// Takes the hospital record through read, write and second read, and checks who may see its
// protected fields and who may change it. öffnen gives an object with its record set opened by a
// condition, lesen returns positions and named fields in one Args, and feld picks a named one out
// of it. Changes go through Edit, KrankenhausSchreiben and Update in this order. spalte reads the
// column from the database instead, for what the object hides or refuses.
class KrankenhausSatz : public servertest::ServerTest
{
protected:
    /// Reads the record: 31 positions and the named fields asked for.
    static Args lesen(const ObjectRef& kh, std::initializer_list<const char*> benannt = {})
    {
        Args a;
        a.positional.resize(31);
        for (size_t i = 0; i < 31; ++i)
            a.markByRef(i);
        // The names go in without a value and come back filled in the same Args, where feld finds
        // them.
        for (const char* f : benannt)
            a.name(QString::fromUtf8(f), Variant(), true);
        invoke(kh, QStringLiteral("KrankenhausLesen"), InvokeKind::Method, a);
        return a;
    }
    // The name must match exactly, including case and umlauts. A field that was not asked for in
    // lesen gives an empty Variant and no error.
    static Variant feld(const Args& a, const char* name)
    {
        for (const auto& n : a.named)
            if (n.name == QString::fromUtf8(name))
                return n.value;
        return {};
    }
    static ObjectRef öffnen(const ObjectRef& s, const QString& bedingung)
    {
        const ObjectRef kh = objekt(s, QStringLiteral("Krankenhaus"));
        callMethod(kh, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
        return kh;
    }
    // A column name can't be bound as a parameter, so it is put into the statement as a quoted
    // identifier and just the number is bound. If there is no such record, the result is an empty
    // string.
    static QString spalte(const char* name, qint32 nummer)
    {
        QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral("SELECT \"") + QString::fromUtf8(name)
                + QStringLiteral("\" FROM \"Krankenhaus\" WHERE \"Nummer\" = ?"),
            {nummer});
        return q.next() ? q.value(0).toString() : QString();
    }
};

TEST_P(KrankenhausSatz, LesenSchreibenUndWiederLesen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    ObjectRef kh = öffnen(s, QStringLiteral("Nummer = 1"));
    Args a = lesen(kh, {"HinweisText", "QSModule", "IBAN", "QSSchlüssel3DESBQS", "ZADNummer"});
    EXPECT_EQ(toLong(a.positional[0]), 1);
    EXPECT_EQ(toText(a.positional[8]), QStringLiteral("Frau Berger"));
    EXPECT_EQ(toLong(a.positional[19]), 1);
    ASSERT_TRUE(a.positional[22].isArray());
    EXPECT_EQ(a.positional[22].asArray().upperBound(), 2);
    EXPECT_EQ(toText(a.positional[27]), QStringLiteral("350"));
    EXPECT_EQ(toText(feld(a, "IBAN")), QStringLiteral("DE02120300000000202051"));
    EXPECT_EQ(toText(feld(a, "QSSchlüssel3DESBQS")).size(), 48);
    EXPECT_EQ(feld(a, "QSModule").asArray().upperBound(), 2);

    // Written by position: the number omitted, positions 24 and 25 skipped.
    callMethod(kh, QStringLiteral("Edit"));
    Args w;
    // Each position starts as missing, which leaves its field unchanged. The write has two
    // positions fewer than the read, 31 - 2 = 29: index 19 is the same in both, but from 23 on the
    // read's index is two higher, so the beds written at 25 are read at 27. The remarks on the
    // lines below count the read positions from one, hence 28.
    w.positional.assign(29, Variant::missing());
    w.positional[2] = Variant(QStringLiteral("Neuer Name"));
    w.positional[19] = Variant(3); // feedback kind
    w.positional[23] = Variant(QStringLiteral("KL")); // read position 26
    w.positional[25] = Variant(QStringLiteral("12")); // read position 28, beds
    w.positional[28] = Variant(QStringLiteral("0200")); // read position 31
    w.name(QStringLiteral("IBAN"), Variant(QStringLiteral("DE00111122223333444455")));
    w.name(QStringLiteral("QSModule"), Variant(SafeArray::of({Variant(), Variant(QStringLiteral("3"))})));
    invoke(kh, QStringLiteral("KrankenhausSchreiben"), InvokeKind::Method, w);
    callMethod(kh, QStringLiteral("Update"));
    // A new object is opened, so the checks see what was stored and not what the written object
    // still holds.
    kh = öffnen(s, QStringLiteral("Nummer = 1"));
    a = lesen(kh, {"IBAN", "QSModule", "ZADNummer"});
    EXPECT_EQ(toText(a.positional[2]), QStringLiteral("Neuer Name"));
    EXPECT_EQ(toLong(a.positional[19]), 3);
    EXPECT_EQ(toText(a.positional[25]), QStringLiteral("KL"));
    EXPECT_EQ(toText(a.positional[27]), QStringLiteral("12"));
    EXPECT_EQ(toText(a.positional[30]), QStringLiteral("0200"));
    EXPECT_EQ(toText(a.positional[8]), QStringLiteral("Frau Berger")); // not passed, kept
    EXPECT_EQ(toText(feld(a, "IBAN")), QStringLiteral("DE00111122223333444455"));
    // This field was not named in the write and keeps its value, like the positions left missing.
    EXPECT_EQ(toText(feld(a, "ZADNummer")), QStringLiteral("ZAD-4711"));
    // The upper bound was 2 before and is 1 now: the passed list replaces the old one and is not
    // merged with it.
    EXPECT_EQ(feld(a, "QSModule").asArray().upperBound(), 1);

    // The notes alone.
    callMethod(kh, QStringLiteral("Edit"));
    // No positions are passed at all, so a call with a single named field has to be accepted. The
    // name from the previous write must survive it.
    Args n;
    n.name(QStringLiteral("HinweisText"), Variant(SafeArray::of({Variant(), Variant(QStringLiteral("eins"))})));
    invoke(kh, QStringLiteral("KrankenhausSchreiben"), InvokeKind::Method, n);
    callMethod(kh, QStringLiteral("Update"));
    kh = öffnen(s, QStringLiteral("Nummer = 1"));
    a = lesen(kh, {"HinweisText"});
    EXPECT_EQ(feld(a, "HinweisText").asArray().upperBound(), 1);
    EXPECT_EQ(toText(a.positional[2]), QStringLiteral("Neuer Name"));
}

TEST_P(KrankenhausSatz, SchluesselNurMitAenderungsrechtUndNieInListen)
{
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    ObjectRef kh = öffnen(s, QStringLiteral("Nummer = 1"));
    const Args a = lesen(kh, {"IBAN", "BIC", "QSSchlüssel3DESBQS", "QSSchlüssel3DESLQS", "QSRegistrierNrBQS"});
    // The protected fields come back empty and the read itself goes through, so a user without the
    // right can still open the record. The registration number below is not among them.
    for (const char* geheim : {"IBAN", "BIC", "QSSchlüssel3DESBQS", "QSSchlüssel3DESLQS"})
        EXPECT_TRUE(toText(feld(a, geheim)).isEmpty()) << geheim;
    EXPECT_EQ(toText(feld(a, "QSRegistrierNrBQS")), QStringLiteral("BQS-260100"));
    // No write without the change right, the notes included.
    Args n;
    n.name(QStringLiteral("HinweisText"), Variant(SafeArray::of({Variant(), Variant(QStringLiteral("fremd"))})));
    EXPECT_THROW(
        {
            callMethod(kh, QStringLiteral("Edit"));
            invoke(kh, QStringLiteral("KrankenhausSchreiben"), InvokeKind::Method, n);
        },
        AutomationError);
    // A list or a field read never names a protected column, not even for the administrator.
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = objekt(admin, QStringLiteral("Krankenhaus"));
    // The administrator gets this field by name from KrankenhausLesen, as the first test shows,
    // but not through the general field read.
    EXPECT_THROW(callMethod(o,
                     QStringLiteral("FeldLesen"),
                     {Variant(QStringLiteral("QSSchlüssel3DESBQS")), Variant(QStringLiteral("WHERE Nummer = 1"))}),
        AutomationError);
    // The column does hold 48 characters, so the clerk's empty answer above comes from the
    // protection and not from missing data.
    EXPECT_EQ(spalte("QSSchlüssel3DESBQS", 1).size(), 48);
}

TEST_P(KrankenhausSatz, EingeschraenkterBenutzerSchreibtNurSeineMandanten)
{
    // A user with the change right for client 1 only.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'KrankenhausAnzeigen;KrankenhausÄndern' WHERE \"Kennung\" "
                       "= 'SACHBEARBEITER'"));
    // The login follows the update, so the session starts with the new rights. The update touches
    // the rights alone; the limit to client 1 is part of the user's existing data.
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    // The steps are bundled so that a refusal at any of them, from opening to Update, reaches the
    // EXPECT_THROW below.
    const auto schreiben = [&](qint32 nummer) {
        const ObjectRef kh = öffnen(s, QStringLiteral("Nummer = ") + QString::number(nummer));
        callMethod(kh, QStringLiteral("Edit"));
        Args w;
        w.name(QStringLiteral("Hinweis"), Variant(QStringLiteral("von Mandant 1")));
        invoke(kh, QStringLiteral("KrankenhausSchreiben"), InvokeKind::Method, w);
        callMethod(kh, QStringLiteral("Update"));
    };
    schreiben(1);
    EXPECT_EQ(spalte("Hinweis", 1), QStringLiteral("von Mandant 1"));
    EXPECT_THROW(schreiben(2), AutomationError);
    // The text is compared in the database, since an exception alone would not show that record 2
    // stayed untouched.
    EXPECT_NE(spalte("Hinweis", 2), QStringLiteral("von Mandant 1"));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, KrankenhausSatz, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
