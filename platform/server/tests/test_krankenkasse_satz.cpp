// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer record by named fields: read, written and read again with its card IKs and links;
// the card IK of another insurer is refused; the look-up of a card IK's insurer; the two routings
// of the same name told apart by their argument count; no write without the change right.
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

// Checks the insurer record with its card IKs, the two forms of message routing and the scheduling
// of key retrieval, for users with and without the change right. lesen asks for a fixed set of
// named fields, feld takes one out of the answer and texte turns an array into a list for
// comparison. Changes run from Edit through KrankenkasseSchreiben to Update, which is the step
// that refuses a card IK of another insurer. Several checks build on earlier writes in the same
// test, so their order matters.
class KrankenkasseSatz : public servertest::ServerTest
{
protected:
    // The record is read by names alone, without positions. A field that a test wants to check has
    // to be in this list, otherwise feld finds nothing for it.
    static Args lesen(const ObjectRef& kk)
    {
        Args a;
        for (const char* f : {"Nummer",
                 "IK",
                 "Name",
                 "KartenIK",
                 "KostenträgerVerknüpfung",
                 "Krankenkassengruppe302",
                 "KrankenkassenGruppe300",
                 "Bundesland",
                 "HinweisText",
                 "Adressen",
                 "Bindungen",
                 "Zertifikat"})
            a.name(QString::fromUtf8(f), Variant(), true);
        invoke(kk, QStringLiteral("KrankenkasseLesen"), InvokeKind::Method, a);
        return a;
    }
    // Compares the exact name and returns an empty Variant if there is none, so a misspelt name
    // shows up as a wrong value and not as an error.
    static Variant feld(const Args& a, const char* name)
    {
        for (const auto& n : a.named)
            if (n.name == QString::fromUtf8(name))
                return n.value;
        return {};
    }
    // The entries start at index 1 and the upper bound is inclusive, so an array with upper bound
    // 2 gives two texts. A value that is no array gives an empty list.
    static QStringList texte(const Variant& v)
    {
        QStringList l;
        if (v.isArray())
            for (qint32 i = 1; i <= v.asArray().upperBound(); ++i)
                l << toText(v.asArray().at(i));
        return l;
    }
};

TEST_P(KrankenkasseSatz, LesenSchreibenUndKartenIKs)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef kk = objekt(s, QStringLiteral("Krankenkasse"));
    callMethod(kk, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '101000015'"))});
    Args a = lesen(kk);
    EXPECT_EQ(toText(feld(a, "Name")), QStringLiteral("Musterkasse Nord"));
    EXPECT_GT(toLong(feld(a, "Krankenkassengruppe302")), 0);
    EXPECT_EQ(toText(feld(a, "Bundesland")), QStringLiteral("HH"));
    QStringList karten = texte(feld(a, "KartenIK"));
    // Sorted first, so that the check does not depend on the order in which the card IKs are read.
    karten.sort();
    EXPECT_EQ(karten, (QStringList {"101000015", "101000993", "101000994"}));
    ASSERT_TRUE(feld(a, "KostenträgerVerknüpfung").isArray());
    EXPECT_EQ(feld(a, "KostenträgerVerknüpfung").asArray().upperBound(), 4);
    EXPECT_EQ(texte(feld(a, "HinweisText")).size(), 2);
    // An upper bound of 0 leaves just the slot that texte skips, which means no entries.
    EXPECT_EQ(feld(a, "Bindungen").asArray().upperBound(), 0);
    EXPECT_TRUE(feld(a, "Adressen").isArray());

    // The card IKs are replaced as a whole; a card IK of another insurer is refused.
    callMethod(kk, QStringLiteral("Edit"));
    Args w;
    // Slot 0 carries no card IK, to match the layout that is read. Of the three stored ones
    // 101000993 and 101000994 are not listed and must be gone afterwards, while 101000777 is new.
    w.name(QStringLiteral("KartenIK"),
        Variant(SafeArray::of({Variant(QString()), Variant("101000015"), Variant("101000777")})));
    w.name(QStringLiteral("Bundesland"), Variant(QStringLiteral("NI")));
    invoke(kk, QStringLiteral("KrankenkasseSchreiben"), InvokeKind::Method, w);
    callMethod(kk, QStringLiteral("Update"));
    callMethod(kk, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '101000015'"))});
    a = lesen(kk);
    EXPECT_EQ(texte(feld(a, "KartenIK")), (QStringList {"101000015", "101000777"}));
    EXPECT_EQ(toText(feld(a, "Bundesland")), QStringLiteral("NI"));
    EXPECT_EQ(feld(a, "KostenträgerVerknüpfung").asArray().upperBound(), 4); // not named, kept

    callMethod(kk, QStringLiteral("Edit"));
    Args fremd;
    fremd.name(QStringLiteral("KartenIK"), Variant(SafeArray::of({Variant(QString()), Variant("102000026")})));
    // A harmless change goes along with the refused card IK, to show below that the save is all or
    // nothing: the state must still be NI.
    fremd.name(QStringLiteral("Bundesland"), Variant(QStringLiteral("SH")));
    // This call has to succeed, as it stands outside the EXPECT_THROW. The conflict over the card
    // IK is reported by Update.
    invoke(kk, QStringLiteral("KrankenkasseSchreiben"), InvokeKind::Method, fremd);
    EXPECT_THROW(callMethod(kk, QStringLiteral("Update")), AutomationError);
    // Ends the open edit after the refused Update, before the record set is opened again on the
    // same object.
    callMethod(kk, QStringLiteral("CancelUpdate"));
    // The refused save wrote nothing of the record either.
    callMethod(kk, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '101000015'"))});
    a = lesen(kk);
    EXPECT_EQ(toText(feld(a, "Bundesland")), QStringLiteral("NI"));
    EXPECT_EQ(texte(feld(a, "KartenIK")), (QStringList {"101000015", "101000777"}));

    // The insurer behind a card IK.
    const Variant halter = callMethod(kk, QStringLiteral("KrankenkassenIK"), {Variant(QStringLiteral("101000777"))});
    ASSERT_TRUE(halter.isArray());
    EXPECT_EQ(toText(halter.asArray().at(1)), QStringLiteral("101000015"));
    EXPECT_EQ(toText(halter.asArray().at(2)), QStringLiteral("Musterkasse Nord"));
    // An IK that no insurer has is answered with Null and not with an error.
    EXPECT_TRUE(callMethod(kk, QStringLiteral("KrankenkassenIK"), {Variant(QStringLiteral("999999999"))}).isNull());
}

TEST_P(KrankenkasseSatz, ZweiRoutingsNachArgumentzahl)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    // The insurer dialog's: procedure, billing code, provider, insurer, kind; answers 4 to 8.
    Args fünf {Variant(2), Variant(QString()), Variant(QString()), Variant("101000015"), Variant("07")};
    for (size_t i = 0; i < 5; ++i)
        fünf.markByRef(i);
    // The method name is written in lower case here and as Routing further down; both reach the
    // method, so case does not count. Five arguments select the insurer dialog's form.
    const Variant r = invoke(n, QStringLiteral("routing"), InvokeKind::Method, fünf);
    ASSERT_TRUE(r.isArray());
    const SafeArray& a = r.asArray();
    ASSERT_EQ(a.upperBound(), 8);
    EXPECT_EQ(toText(a.at(5)), QStringLiteral("109000093"));
    EXPECT_EQ(toText(a.at(6)), QStringLiteral("109910001"));
    EXPECT_EQ(toText(a.at(8)), QStringLiteral("101000015"));
    EXPECT_TRUE(a.at(7).isDate());
    // Another procedure: the link of procedure 7 names the paper office there too, no group.
    Args pflege {Variant(7), Variant(QString()), Variant(QString()), Variant("101000015"), Variant("07")};
    for (size_t i = 0; i < 5; ++i)
        pflege.markByRef(i);
    // The returned Variant is a temporary, so the array is kept as a value of its own. Above, r
    // stays alive for the reference a.
    const SafeArray p = invoke(n, QStringLiteral("Routing"), InvokeKind::Method, pflege).asArray();
    EXPECT_EQ(toText(p.at(5)), QStringLiteral("109000093"));
    EXPECT_EQ(toText(p.at(6)), QStringLiteral("109910001"));
    EXPECT_TRUE(toText(p.at(8)).isEmpty());
    // The messages' routing with seven arguments keeps its layout (positions 0 to 7).
    const Variant sieben = callMethod(n,
        QStringLiteral("Routing"),
        {Variant(1),
            Variant("00"),
            Variant("260100013"),
            Variant("101000015"),
            Variant("08"),
            Variant::missing(),
            Variant::missing()});
    ASSERT_TRUE(sieben.isArray());
    EXPECT_EQ(sieben.asArray().upperBound(), 7);
    EXPECT_EQ(toText(sieben.asArray().at(6)), QStringLiteral("101000015"));
}

TEST_P(KrankenkasseSatz, OhneAenderungsrechtKeinSchreiben)
{
    const ObjectRef s = anmelden(QStringLiteral("Service"));
    const ObjectRef kk = objekt(s, QStringLiteral("Krankenkasse"));
    callMethod(kk, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '101000015'"))});
    // The same user can read the record, so the exception below is about changing it and not about
    // access as such.
    EXPECT_EQ(toText(feld(lesen(kk), "Name")), QStringLiteral("Musterkasse Nord"));
    Args w;
    w.name(QStringLiteral("Name"), Variant(QStringLiteral("Fremd")));
    EXPECT_THROW(
        {
            callMethod(kk, QStringLiteral("Edit"));
            invoke(kk, QStringLiteral("KrankenkasseSchreiben"), InvokeKind::Method, w);
        },
        AutomationError);
}

TEST_P(KrankenkasseSatz, SchluesselAktionenPlanenNurAuftraege)
{
    // Counts the orders of the one service that fetches certificates, so orders of other services
    // don't disturb the comparison. A query without a row gives -1.
    const auto aufträge = [] {
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" a JOIN \"Service\" s ON s.\"Nummer\" = a.\"Service\" "
                           "WHERE s.\"Kennung\" = 'ZERTIFIKAT_ABHOLEN'"));
        return q.next() ? q.value(0).toInt() : -1;
    };
    // Taken before the first action, since the checks compare the increase and not an absolute
    // number of orders.
    const int vorher = aufträge();
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef kk = objekt(s, QStringLiteral("Krankenkasse"));
    // The insurer is chosen by setting its IK; no record set is opened for this action.
    letProperty(kk, QStringLiteral("IK"), Variant(QStringLiteral("101000015")));
    callMethod(kk, QStringLiteral("SchlüsselAbholen"));
    EXPECT_EQ(aufträge(), vorher + 1);
    EXPECT_THROW(
        callMethod(kk, QStringLiteral("ZertifikatSchlüsselAusDateiEinlesen"), {Variant(QString())}), AutomationError);
    // Without the change right nothing is scheduled.
    const ObjectRef dienst = anmelden(QStringLiteral("Service"));
    const ObjectRef fremd = objekt(dienst, QStringLiteral("Krankenkasse"));
    letProperty(fremd, QStringLiteral("IK"), Variant(QStringLiteral("101000015")));
    EXPECT_THROW(callMethod(fremd, QStringLiteral("SchlüsselAbholen")), AutomationError);
    // Still one more than at the start: neither the refused reading from a file nor the attempt
    // without the right has added an order.
    EXPECT_EQ(aufträge(), vorher + 1);
}

// The parameter makes each TEST_P above run once with SQLite and once with PostgreSQL, so the
// statements in these tests must be valid for both.
INSTANTIATE_TEST_SUITE_P(
    Backends, KrankenkasseSatz, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
