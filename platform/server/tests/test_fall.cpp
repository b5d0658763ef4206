// SPDX-License-Identifier: GPL-3.0-or-later
// Hospital and insurer cases: the positional and named reads and writes the case dialogs use, the
// value array in which a missing slot keeps its field, and the clients a user may see.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/server.h"
#include "server_fixture.h"

namespace
{

using namespace platform::automation;
using namespace platform::server;

using Fälle = servertest::ServerTest;

/// A new hospital case written as the case dialog writes it (AddNew, FallKHSchreiben, Update).
qint32 neuerFall(const ObjectRef& fall, const char* ik, const char* fallNr)
{
    callMethod(fall, QStringLiteral("AddNew"), {});
    Args a;
    a.name(QStringLiteral("IKKH"), Variant(QString::fromUtf8(ik)))
        .name(QStringLiteral("FallNrKH"), Variant(QString::fromUtf8(fallNr)))
        .name(QStringLiteral("Name"), Variant(QStringLiteral("Müller")))
        .name(QStringLiteral("Vorname"), Variant(QStringLiteral("Jürgen")))
        .name(QStringLiteral("Geburtsdatum"), Variant(QStringLiteral("19600000")))
        .name(QStringLiteral("Aufnahmedatum"), Variant::date(46000))
        .name(QStringLiteral("EntlaßDatum"), Variant::date(0))
        .name(QStringLiteral("VorläufugeID"), Variant(true))
        .name(QStringLiteral("Vorsystem"), Variant(1));
    invoke(fall, QStringLiteral("FallKHSchreiben"), InvokeKind::Method, a);
    callMethod(fall, QStringLiteral("Update"), {});
    const qint32 nr = toLong(callMethod(fall, QStringLiteral("Nummer"), {}));
    callMethod(fall, QStringLiteral("CloseRecordSet"), {});
    return nr;
}

qint32 neuerFallKK(const ObjectRef& kk, qint32 fall, const char* ikkh)
{
    callMethod(kk, QStringLiteral("AddNew"), {});
    SafeArray werte(0, 83);
    for (qint32 i = 0; i <= 83; ++i)
        werte(i) = Variant::missing();
    werte(1) = Variant(QString::fromUtf8(ikkh));
    werte(2) = Variant(QStringLiteral("F-1"));
    werte(3) = Variant(int(fall));
    werte(4) = Variant(QStringLiteral("101000015"));
    werte(22) = Variant(QStringLiteral("A123456789"));
    werte(27) = Variant(QStringLiteral("Müller"));
    werte(71) = Variant(QStringLiteral("von"));
    werte(73) = Variant(QStringLiteral("K123"));
    Args a {Variant(0), Variant(werte)};
    invoke(kk, QStringLiteral("FallKKSchreiben"), InvokeKind::Method, a);
    callMethod(kk, QStringLiteral("Update"), {});
    const qint32 nr = toLong(callMethod(kk, QStringLiteral("Nummer"), {}));
    callMethod(kk, QStringLiteral("CloseRecordSet"), {});
    return nr;
}

SafeArray fallKKLesen(const ObjectRef& kk, qint32 nr)
{
    callMethod(kk, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nr))});
    Args a {Variant(0), Variant()};
    a.markByRef(0);
    a.markByRef(1);
    invoke(kk, QStringLiteral("FallKKLesen"), InvokeKind::Method, a);
    EXPECT_EQ(a.positional[0], Variant(int(nr)));
    return a.positional[1].asArray();
}

TEST_P(Fälle, AuswahlListeDerFaelleNenntIhrKrankenhaus)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef fall = objekt(s, QStringLiteral("FallKH"));
    const qint32 nr = neuerFall(fall, "260100024", "A4712");
    callMethod(fall,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ") + QString::number(nr)), Variant(QStringLiteral("Nummer")), Variant(true)});
    const SafeArray liste = getProperty(fall, QStringLiteral("Liste")).asArray();
    ASSERT_EQ(liste.upperBound(), 1);
    const SafeArray zeile = liste.at(1).asArray();
    ASSERT_EQ(zeile.upperBound(), 2);
    EXPECT_EQ(zeile.at(0), Variant(int(nr)));
    EXPECT_EQ(zeile.at(1), Variant(QStringLiteral("A4712; Müller, Jürgen")));
    EXPECT_EQ(zeile.at(2), Variant(QStringLiteral("260100024")));
}

TEST_P(Fälle, FallKHPositionellUndBenanntLesenUndSchreiben)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef fall = objekt(s, QStringLiteral("FallKH"));
    const qint32 nr = neuerFall(fall, "260100013", "A4711");

    // The case dialog's positional read: 34 slots by reference.
    callMethod(fall, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nr))});
    Args p;
    for (int i = 0; i < 34; ++i)
        p.positional.push_back(Variant::missing());
    for (int i = 0; i < 34; ++i)
        p.markByRef(size_t(i));
    invoke(fall, QStringLiteral("FallKHLesen"), InvokeKind::Method, p);
    EXPECT_EQ(p.positional[0], Variant(int(nr)));
    EXPECT_EQ(p.positional[1], Variant(QStringLiteral("260100013")));
    EXPECT_EQ(p.positional[2], Variant(1)); // the hospital's number, from its IK
    EXPECT_EQ(p.positional[3], Variant(QStringLiteral("A4711")));
    EXPECT_EQ(p.positional[4], Variant(QStringLiteral("Müller")));
    EXPECT_EQ(p.positional[6], Variant(QStringLiteral("19600000")));
    EXPECT_EQ(p.positional[12], Variant::date(46000));
    EXPECT_EQ(p.positional[13], Variant::date(0)); // no discharge yet: the empty date
    EXPECT_EQ(p.positional[16], Variant(true));
    EXPECT_EQ(p.positional[26], Variant(1));
    EXPECT_EQ(p.positional[29], Variant(SafeArray(0, -1)));
    EXPECT_EQ(p.positional[30], Variant(QStringLiteral("")));

    // Notes and the deleted state: FallKHSchreiben and Update on the opened record, no Edit.
    Args notiz;
    notiz.name(QStringLiteral("HinweisText"), Variant(SafeArray::of({Variant("Zeile 1"), Variant("Zeile ä")})))
        .name(QStringLiteral("Status"), Variant("L"));
    invoke(fall, QStringLiteral("FallKHSchreiben"), InvokeKind::Method, notiz);
    callMethod(fall, QStringLiteral("Update"), {});
    callMethod(fall, QStringLiteral("CloseRecordSet"), {});

    // The insurer dialog's named read of a chosen case.
    Args n;
    n.name(QStringLiteral("Nummer"), Variant(int(nr)))
        .name(QStringLiteral("Name"), Variant(), true)
        .name(QStringLiteral("HinweisText"), Variant(), true)
        .name(QStringLiteral("Status"), Variant(), true)
        .name(QStringLiteral("Entlaßdatum"), Variant(), true);
    invoke(fall, QStringLiteral("FallKHLesen"), InvokeKind::Method, n);
    EXPECT_EQ(n.named[1].value, Variant(QStringLiteral("Müller")));
    EXPECT_EQ(n.named[2].value, Variant(SafeArray::of({Variant("Zeile 1"), Variant("Zeile ä")})));
    EXPECT_EQ(n.named[3].value, Variant(QStringLiteral("L")));
    Args falsch;
    falsch.name(QStringLiteral("Nummer"), Variant(int(nr))).name(QStringLiteral("Unbekannt"), Variant(), true);
    EXPECT_THROW(invoke(fall, QStringLiteral("FallKHLesen"), InvokeKind::Method, falsch), AutomationError);
}

TEST_P(Fälle, FallKKSchreibenBehältFehlendePositionen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const qint32 fall = neuerFall(objekt(s, QStringLiteral("FallKH")), "260100013", "A1");
    const ObjectRef kk = objekt(s, QStringLiteral("FallKK"));
    const qint32 nr = neuerFallKK(kk, fall, "260100013");
    SafeArray alt = fallKKLesen(kk, nr);
    ASSERT_EQ(alt.lowerBound(), 1);
    ASSERT_GE(alt.upperBound(), 86);
    EXPECT_EQ(alt.at(2), Variant(QStringLiteral("F-1")));
    EXPECT_EQ(alt.at(3), Variant(int(fall)));
    EXPECT_EQ(alt.at(6), Variant(QStringLiteral("101000015"))); // write 4 is read 6
    EXPECT_EQ(alt.at(24), Variant(QStringLiteral("A123456789")));
    EXPECT_EQ(alt.at(73), Variant(QStringLiteral("von")));
    EXPECT_EQ(alt.at(75), Variant(QStringLiteral("K123")));
    EXPECT_EQ(alt.at(37), Variant::date(0));

    // The overview lists' write: 65 slots, all missing but the dates, the closed flag and the user.
    SafeArray werte(0, 64);
    for (qint32 i = 0; i <= 64; ++i)
        werte(i) = Variant::missing();
    werte(35) = Variant::date(46001);
    werte(62) = Variant(true);
    werte(64) = Variant(QStringLiteral("ADMIN"));
    Args a {Variant(int(nr)), Variant(werte)};
    invoke(kk, QStringLiteral("FallKKSchreiben"), InvokeKind::Method, a);
    callMethod(kk, QStringLiteral("Update"), {});
    callMethod(kk, QStringLiteral("CloseRecordSet"), {});
    SafeArray neu = fallKKLesen(kk, nr);
    EXPECT_EQ(neu.at(37), Variant::date(46001));
    EXPECT_EQ(neu.at(64), Variant(true));
    EXPECT_EQ(neu.at(66), Variant(QStringLiteral("ADMIN")));
    // Every other position, also those past the 65 slots, as before.
    for (qint32 i = 1; i <= alt.upperBound(); ++i) {
        if (i != 37 && i != 64 && i != 66) {
            EXPECT_EQ(neu.at(i), alt.at(i)) << i;
        }
    }

    // An empty element is written (the empty date clears it); a position past the fields is refused.
    SafeArray leer(0, 35);
    for (qint32 i = 0; i <= 35; ++i)
        leer(i) = Variant::missing();
    leer(35) = Variant();
    Args b {Variant(int(nr)), Variant(leer)};
    invoke(kk, QStringLiteral("FallKKSchreiben"), InvokeKind::Method, b);
    callMethod(kk, QStringLiteral("Update"), {});
    EXPECT_EQ(fallKKLesen(kk, nr).at(37), Variant::date(0));
    SafeArray zuLang(0, 90);
    zuLang(90) = Variant(1);
    Args c {Variant(int(nr)), Variant(zuLang)};
    EXPECT_THROW(invoke(kk, QStringLiteral("FallKKSchreiben"), InvokeKind::Method, c), AutomationError);
}

TEST_P(Fälle, FremdeMandantenBleibenVerborgenUndUnverändert)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef fa = objekt(admin, QStringLiteral("FallKH"));
    const qint32 eigener = neuerFall(fa, "260100013", "E1"); // client 1
    const qint32 fremder = neuerFall(fa, "260100024", "F1"); // client 2
    const ObjectRef kka = objekt(admin, QStringLiteral("FallKK"));
    neuerFallKK(kka, eigener, "260100013");
    const qint32 fremderKK = neuerFallKK(kka, fremder, "260100024");

    // The clerk of client 1 may change messages and cases, but only those of client 1.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    const ObjectRef f = objekt(s, QStringLiteral("FallKH"));
    const ObjectRef kk = objekt(s, QStringLiteral("FallKK"));
    const Variant nummern = SafeArray::of({Variant::missing(), Variant("Nummer")});
    const SafeArray fälle
        = callMethod(f, QStringLiteral("RecordSetLesen"), {nummern, Variant("WHERE Nummer > 0")}).asArray();
    ASSERT_EQ(fälle.upperBound(), 1);
    EXPECT_EQ(fälle.at(1).asArray().at(1), Variant(int(eigener)));
    EXPECT_EQ(
        callMethod(kk, QStringLiteral("RecordSetLesen"), {nummern, Variant("WHERE Nummer > 0")}).asArray().upperBound(),
        1);

    Args lesen;
    lesen.name(QStringLiteral("Nummer"), Variant(int(fremder))).name(QStringLiteral("Name"), Variant(), true);
    EXPECT_THROW(invoke(f, QStringLiteral("FallKHLesen"), InvokeKind::Method, lesen), AutomationError);
    Args ändern;
    ändern.name(QStringLiteral("Nummer"), Variant(int(fremder))).name(QStringLiteral("Name"), Variant("X"));
    EXPECT_THROW(invoke(f, QStringLiteral("FallKHSchreiben"), InvokeKind::Method, ändern), AutomationError);
    EXPECT_THROW(neuerFall(f, "260100024", "F2"), AutomationError);
    callMethod(f, QStringLiteral("CancelUpdate"), {});
    EXPECT_THROW(callMethod(f,
                     QStringLiteral("FelderUpdaten"),
                     {Variant(int(eigener)),
                         Variant(SafeArray::of({Variant::missing(), Variant("IKKH"), Variant("260100024")}))}),
        AutomationError);
    SafeArray werte(0, 9);
    werte(9) = Variant(true);
    Args sperren {Variant(int(fremderKK)), Variant(werte)};
    EXPECT_THROW(invoke(kk, QStringLiteral("FallKKSchreiben"), InvokeKind::Method, sperren), AutomationError);

    // Nothing of client 2 changed; the own case can be written.
    Args eigen;
    eigen.name(QStringLiteral("Nummer"), Variant(int(eigener))).name(QStringLiteral("Name"), Variant("Neu"));
    invoke(f, QStringLiteral("FallKHSchreiben"), InvokeKind::Method, eigen);
    callMethod(f, QStringLiteral("Update"), {});
    EXPECT_EQ(callMethod(fa,
                  QStringLiteral("FeldLesen"),
                  {Variant("Name"), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(fremder))}),
        Variant(QStringLiteral("Müller")));
    EXPECT_EQ(callMethod(fa,
                  QStringLiteral("FeldLesen"),
                  {Variant("Name"), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(eigener))}),
        Variant(QStringLiteral("Neu")));
    EXPECT_FALSE(fallKKLesen(kka, fremderKK).at(11).asBoolean());
}

TEST_P(Fälle, KrankenhausnummerFolgtDemIKUndLesenWieSchreiben)
{
    // A case of client 2's hospital that names client 1 ("KHNr" 1), as the case tools wrote them:
    // its insured's name must stay hidden from client 1's users.
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef fa = objekt(admin, QStringLiteral("FallKH"));
    const ObjectRef kka = objekt(admin, QStringLiteral("FallKK"));
    const qint32 fremder = neuerFall(fa, "260100024", "F1");
    const qint32 fremderKK = neuerFallKK(kka, fremder, "260100024");
    auto khNr = [&] {
        return toLong(callMethod(fa,
            QStringLiteral("FeldLesen"),
            {Variant("KHNr"), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(fremder))}));
    };
    EXPECT_EQ(khNr(), 2);
    // Every way of writing a case derives "KHNr" from the IK.
    Args benannt;
    benannt.name(QStringLiteral("Nummer"), Variant(int(fremder))).name(QStringLiteral("KHNr"), Variant(1));
    invoke(fa, QStringLiteral("FallKHSchreiben"), InvokeKind::Method, benannt);
    callMethod(fa, QStringLiteral("Update"), {});
    EXPECT_EQ(khNr(), 2);
    callMethod(fa,
        QStringLiteral("FelderUpdaten"),
        {Variant(int(fremder)), Variant(SafeArray::of({Variant::missing(), Variant("KHNr"), Variant(1)}))});
    EXPECT_EQ(khNr(), 2);

    // A stored case that contradicts its IK still belongs to the IK's hospital, for reading as
    // for writing.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"FallKH\" SET \"KHNr\" = 1 WHERE \"Nummer\" = ?"), {qlonglong(fremder)});
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    const Variant felder = SafeArray::of({Variant::missing(), Variant("Nummer")});
    for (const auto& [klasse, nr] : {std::pair {"FallKH", fremder}, std::pair {"FallKK", fremderKK}}) {
        const Variant gelesen = callMethod(objekt(s, QString::fromUtf8(klasse)),
            QStringLiteral("RecordSetLesen"),
            {felder, Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nr))});
        EXPECT_EQ(gelesen.asArray().upperBound(), 0) << klasse;
    }
    EXPECT_THROW(fallKKLesen(objekt(s, QStringLiteral("FallKK")), fremderKK), AutomationError);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    Fälle,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
