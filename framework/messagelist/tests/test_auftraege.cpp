// SPDX-License-Identifier: GPL-3.0-or-later
// The cut-off and send orders as the server's order table receives them.
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "listen_fixture.h"
#include "platform/automation/automation_error.h"

namespace listentest
{
namespace
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

// Has cut-off and send orders written and reads them back from the server, so the tests judge what
// was stored and not what was passed. SetUp provides the two service numbers, aufträge() turns the
// stored rows into service, priority and parameters, and nachricht() and systemHinweis() create
// messages and read their notes. What a parameter means depends on its index, so the tests check
// array bounds and places one by one.
class Auftraege : public ListenTest
{
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        abgrenzen = anlegen(QStringLiteral("Service"), {{"Kennung", Variant(QStringLiteral("KH_ABGRENZEN"))}});
        // Unlike the cut-off service, which is created above, this one is just looked up and must
        // exist once the base SetUp has run.
        senden = platform::automation::toLong(
            platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service")),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Nummer")),
                    Variant(QStringLiteral("WHERE Kennung = 'KP_NACHRICHTENDATEI_SENDEN'"))}));
    }
    /// All orders: (service, priority, parameters p) in order.
    struct Geschrieben
    {
        qint32 service;
        qint32 priorität;
        SafeArray p;
    };
    std::vector<Geschrieben> aufträge()
    {
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
        // Place 0 is a filler, so the fields count from 1: z.at(2) is Service, z.at(3) Priorität
        // and z.at(4) Parameter.
        SafeArray felder = SafeArray::of(
            {Variant::missing(), Variant("Nummer"), Variant("Service"), Variant("Priorität"), Variant("Parameter")});
        const Variant zeilen = platform::automation::callMethod(
            o, QStringLiteral("RecordSetLesen"), {Variant(felder), Variant(QStringLiteral("WHERE Nummer > 0"))});
        std::vector<Geschrieben> g;
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            const SafeArray& z = zeilen.asArray().at(i).asArray();
            // The Parameter field wraps the parameters in another array; the set at its index 1 is
            // the one compared.
            g.push_back({platform::automation::toLong(z.at(2)),
                platform::automation::toLong(z.at(3)),
                z.at(4).asArray().at(1).asArray()});
        }
        return g;
    }
    qint32 nachricht()
    {
        return anlegen(QStringLiteral("Nachricht"),
            {{"NachrichtenKennung", Variant(QStringLiteral("AUFN"))},
                {"NachrichtStatus", Variant(QStringLiteral("C"))}});
    }
    QString systemHinweis(qint32 nummer)
    {
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        const Variant text = platform::automation::callMethod(o,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("SystemHinweis")),
                Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))});
        // The field's value refers to a long text, which this second step fetches.
        const Variant t = D::LangtextLesen(text);
        return t.isString() ? t.asString() : QString();
    }
    qint32 abgrenzen = 0;
    qint32 senden = 0;
};

TEST_F(Auftraege, AbgrenzenOhneNachrichtenNenntDenBenutzer)
{
    N::AbgrenzAuftragSchreiben(QStringLiteral("101000015"), false, QStringLiteral("KH_ABGRENZEN"));
    const auto a = aufträge();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].service, abgrenzen);
    EXPECT_EQ(a[0].priorität, 4);
    const SafeArray& p = a[0].p;
    // The parameter array runs from -2 to 4, so loops over it must use its bounds and not start at
    // 0 or 1.
    EXPECT_EQ(p.lowerBound(), -2);
    EXPECT_EQ(p.upperBound(), 4);
    EXPECT_EQ(p.at(-2).asString(), QString());
    EXPECT_EQ(p.at(-1).asString(), QStringLiteral("0"));
    // Null at place 0 and Empty at place 3 are different values, and the tests tell them apart.
    EXPECT_TRUE(p.at(0).isNull());
    EXPECT_EQ(p.at(1).asString(), QString());
    EXPECT_EQ(p.at(2).asString(), QStringLiteral("101000015"));
    EXPECT_TRUE(p.at(3).isEmpty());
    // With neither messages nor a condition given, place 4 names the user who ordered.
    EXPECT_EQ(p.at(4).asString(), QStringLiteral("BEN:ADMIN"));
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenkasse 101000015 wurde eingeplant.")});
    EXPECT_EQ(knopfListe.front(), framework::dialog::Knöpfe::Information);
}

TEST_F(Auftraege, AbgrenzenAusgewaehlterNachrichtenSchreibtSystemhinweise)
{
    const qint32 a = nachricht();
    const qint32 b = nachricht();
    // The user area changes the wording: here the box speaks of a Krankenhaus, while the test
    // above, without this call, expects Krankenkasse.
    nutzerBereich(QStringLiteral("KK"));
    N::AbgrenzAuftragSchreiben(
        QStringLiteral("260100013"), true, QStringLiteral("KH_ABGRENZEN"), liste({Variant(a), Variant(b)}));
    const SafeArray p = aufträge().at(0).p;
    // The second argument decides this place: true gives "TEST", false left it empty in the test
    // above.
    EXPECT_EQ(p.at(1).asString(), QStringLiteral("TEST"));
    EXPECT_EQ(p.at(3).asString(),
        QStringLiteral("Nachricht.Nummer IN (") + QString::number(a) + QStringLiteral(", ") + QString::number(b) + ")");
    // The selection already stands at place 3, so neither a user nor a condition is put here.
    EXPECT_TRUE(p.at(4).isEmpty());
    for (qint32 n : {a, b})
        EXPECT_TRUE(systemHinweis(n).startsWith(QStringLiteral("Anfrage 'Nachricht abgrenzen'\r\n")))
            << systemHinweis(n).toStdString();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Der Auftrag zum Abgrenzen ausgewählter Nachrichten für die Krankenhaus 260100013 wurde eingeplant.")});
}

// Checks which restriction ends up in the order: a message list goes to place 3, otherwise place 4
// takes the insurer number, and the free condition comes last. In the second case both are given
// and the number wins; its quote is doubled, so 10'1 becomes '10''1'. The first case passes an
// empty list, which becomes IN (0) instead of being treated as no list.
TEST_F(Auftraege, BedingungDesAbgrenzensNachRang)
{
    struct Fall
    {
        Variant nachrichten;
        QString kassenIK;
        QString bedingung;
        Variant element3;
        Variant element4;
    };
    const Fall fälle[] = {
        {Variant(SafeArray(1, 0)), {}, {}, Variant(QStringLiteral("Nachricht.Nummer IN (0)")), Variant()},
        {Variant::missing(),
            QStringLiteral("10'1"),
            QStringLiteral("Nummer > 3"),
            Variant(),
            Variant(QStringLiteral("KrankenkassenIK = '10''1'"))},
        {Variant::missing(), {}, QStringLiteral("Nummer > 3"), Variant(), Variant(QStringLiteral("Nummer > 3"))},
    };
    for (const Fall& f : fälle) {
        N::AbgrenzAuftragSchreiben(QStringLiteral("101000015"),
            false,
            QStringLiteral("KH_ABGRENZEN"),
            f.nachrichten,
            Variant(true),
            f.kassenIK,
            f.bedingung);
        // Takes the rows to come back in the order of writing, so that the last one belongs to the
        // call just made.
        const SafeArray p = aufträge().back().p;
        EXPECT_EQ(p.at(3), f.element3) << f.bedingung.toStdString();
        EXPECT_EQ(p.at(4), f.element4) << f.bedingung.toStdString();
    }
    // Three orders were written without a box; these calls pass true as fifth argument, which the
    // calls with a box leave out.
    EXPECT_TRUE(meldungen.isEmpty());
    // A condition outside the condition language is refused by the server and writes no order.
    EXPECT_THROW(N::AbgrenzAuftragSchreiben(QStringLiteral("101000015"),
                     false,
                     QStringLiteral("KH_ABGRENZEN"),
                     Variant::missing(),
                     Variant(true),
                     QString(),
                     QStringLiteral("1=1; DROP TABLE Nachricht")),
        platform::automation::AutomationError);
    // Still three orders, so the refused call stored nothing before it threw.
    EXPECT_EQ(aufträge().size(), std::size(fälle));
}

// An empty or blank recipient ends the call silently, while an empty service key ends it with a
// box.
TEST_F(Auftraege, LeereAngabenSchreibenNichts)
{
    N::AbgrenzAuftragSchreiben(QString(), false, QStringLiteral("KH_ABGRENZEN"));
    N::GruppenAbgrenzAuftragSchreiben(QStringLiteral("   "), false, QStringLiteral("KH_ABGRENZEN"));
    N::SendeAuftragSchreiben(QStringLiteral(" "));
    EXPECT_TRUE(meldungen.isEmpty());
    N::GruppenAbgrenzAuftragSchreiben(QStringLiteral("109000001"), false, QString());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Abbruch: Servicekennung fürs Abgrenzen leer!")});
    EXPECT_TRUE(aufträge().empty());
    // Without the message flag the order is written even for an empty key.
    N::GruppenAbgrenzAuftragSchreiben(QStringLiteral("109000001"), false, QString(), Variant::missing(), false);
    ASSERT_EQ(aufträge().size(), 1u);
    // An empty key matches no service, and the order is stored with service 0.
    EXPECT_EQ(aufträge()[0].service, 0);
    // This is the box from the earlier call; the last call added none.
    EXPECT_EQ(meldungen.size(), 1);
}

TEST_F(Auftraege, GruppenAbgrenzenUndSenden)
{
    nutzerBereich(QStringLiteral("KK"));
    // The list mixes a plain number with a row array. From the row, the element at index 1 is
    // taken, giving 7 and 9.
    N::GruppenAbgrenzAuftragSchreiben(QStringLiteral("109000001"),
        true,
        QStringLiteral("KH_ABGRENZEN"),
        liste({Variant(7), liste({Variant::null(), Variant(9)}, 0)}));
    N::SendeAuftragSchreiben(QStringLiteral("DAV01"));
    const auto a = aufträge();
    ASSERT_EQ(a.size(), 2u);
    // Group orders end at place 3; there is no place 4 for a user or condition as in the single
    // cut-off.
    EXPECT_EQ(a[0].p.upperBound(), 3);
    EXPECT_EQ(a[0].p.at(1).asString(), QStringLiteral("TEST"));
    EXPECT_EQ(a[0].p.at(2).asString(), QStringLiteral("109000001"));
    EXPECT_EQ(a[0].p.at(3).asString(), QStringLiteral("Nachricht.Nummer IN (7, 9)"));
    EXPECT_EQ(a[1].service, senden);
    EXPECT_EQ(a[1].priorität, 2);
    EXPECT_EQ(a[1].p.upperBound(), 1);
    EXPECT_EQ(a[1].p.at(1).asString(), QStringLiteral("DAV01"));
    EXPECT_EQ(meldungen,
        (QStringList {
            QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenkassengruppe 109000001 wurde eingeplant."),
            QStringLiteral("Der Auftrag zum Senden an die DAV DAV01 wurde eingeplant.")}));
}

// Numbers may come plain or as rows with the number at index 1. An empty array and an Empty value
// both give IN (0), since IN () would not be valid SQL.
TEST(NummernInListe, ZahlenUndZeilen)
{
    EXPECT_EQ(N::NummernInListe(liste({Variant(7), Variant(9)})), QStringLiteral("IN (7, 9)"));
    EXPECT_EQ(N::NummernInListe(liste({liste({Variant(), Variant(3)}, 0)})), QStringLiteral("IN (3)"));
    EXPECT_EQ(N::NummernInListe(Variant(SafeArray(1, 0))), QStringLiteral("IN (0)"));
    EXPECT_EQ(N::NummernInListe(Variant()), QStringLiteral("IN (0)"));
}

} // namespace
} // namespace listentest
