// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/shared/fehler_statistik.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace uebersichten;

namespace
{

// Checks the counting of errors per message, the case-blind keys, the order of the entries, the
// insurer-error mode, and the helpers for shares and batches. The tests build their rows in
// memory, mostly through `f`, which fixes segment and position so that two errors differ by code
// and text alone. Message numbers matter where the tests compare the list of messages behind an
// entry.
Fehler f(const char* code, const char* text = "Text")
{
    return Fehler {QString::fromUtf8(code), QStringLiteral("FKT"), QStringLiteral("2"), QString::fromUtf8(text)};
}

} // namespace

TEST(FehlerStatistik, JedeNachrichtZaehltJeFehlerEinmal)
{
    // A, A, B and A, B, A: each message once per error, once in each error's list.
    for (const QList<Fehler>& fehler :
        {QList<Fehler> {f("A"), f("A"), f("B")}, QList<Fehler> {f("A"), f("B"), f("A")}}) {
        const auto e = FehlerZählen({FehlerZeile {7, fehler}});
        ASSERT_EQ(e.size(), 2);
        for (const FehlerEintrag& x : e) {
            EXPECT_EQ(x.anzahl, 1) << x.schlüssel.toStdString();
            EXPECT_EQ(x.nachrichten, QList<qint32> {7});
        }
    }
}

TEST(FehlerStatistik, ReihenfolgeSchluesselUndFueller)
{
    // Messages 1 to 5 carry X1, 6 to 10 X2 and 11 to 17 X3. X1 and X2 tie on purpose, to test the
    // order of equal counts.
    QList<FehlerZeile> zeilen;
    qint32 nr = 1;
    for (const auto& [code, anzahl] : {std::pair {"X1", 5}, std::pair {"X2", 5}, std::pair {"X3", 7}})
        for (int i = 0; i < anzahl; ++i)
            zeilen << FehlerZeile {nr++, {f(code)}};
    // Keys differing only in case fall together.
    zeilen << FehlerZeile {
        nr++, {Fehler {QStringLiteral("x3"), QStringLiteral("fkt"), QStringLiteral("2"), QStringLiteral("TEXT")}}};
    // Only the text is given, so the other three parts have to come out as dashes.
    zeilen << FehlerZeile {nr++, {Fehler {{}, {}, {}, QStringLiteral("nur Text")}}};
    // Without a text the entry shows "?" in place of its code Z.
    zeilen << FehlerZeile {nr++, {Fehler {QStringLiteral("Z"), {}, {}, {}}}};
    const auto e = FehlerZählen(zeilen);
    // X3 with 7 + 1 messages, X2 and X1 with 5 each, and the two single entries.
    ASSERT_EQ(e.size(), 5);
    EXPECT_EQ(e[0].anzahl, 8);
    // Compared in upper case, so the test does not fix which of the spellings X3 and x3 is
    // displayed.
    EXPECT_EQ(e[0].anzeige.code.toUpper(), "X3");
    // At 5 each, X2 stands before X1 because equal counts go in descending key order.
    EXPECT_EQ(e[1].anzeige.code, "X2");
    EXPECT_EQ(e[2].anzeige.code, "X1");
    EXPECT_EQ(e[3].anzahl, 1);
    // The two single entries are looked up by content, so their order among themselves stays open.
    const auto füller
        = std::find_if(e.begin(), e.end(), [](const FehlerEintrag& x) { return x.anzeige.text == "nur Text"; });
    ASSERT_NE(füller, e.end());
    EXPECT_EQ(füller->anzeige.code, "----------");
    EXPECT_EQ(füller->anzeige.segment, "-------");
    EXPECT_EQ(füller->anzeige.position, "----");
    const auto unbekannt
        = std::find_if(e.begin(), e.end(), [](const FehlerEintrag& x) { return x.anzeige.code == "?"; });
    ASSERT_NE(unbekannt, e.end());
    EXPECT_EQ(unbekannt->anzeige.text, "unbekannte Fehlermeldung");
}

// Keys fall together as Qt's case folding has them, in ASCII and beyond it.
TEST(FehlerStatistik, SchluesselOhneUnterschiedDerSchreibung)
{
    // The last pair stays apart because folding goes character by character: "ß" does not become
    // "ss".
    const struct
    {
        const char* a;
        const char* b;
        bool zusammen;
    } fälle[] = {
        {"Segment FEHLT", "segment fehlt", true},
        {"Prüfung", "PRÜFUNG", true},
        {"Zeile Ä x", "ZEILE ä X", true},
        {"ÄRGER A", "ärger a", true},
        {"kein großes", "kein großes", true},
        {"Text 1", "Text 2", false},
        {"Größe", "GRÖSSE", false},
    };
    for (const auto& fall : fälle) {
        const auto e = FehlerZählen({FehlerZeile {1, {f("C", fall.a)}}, FehlerZeile {2, {f("C", fall.b)}}});
        EXPECT_EQ(e.size(), fall.zusammen ? 1 : 2) << fall.a << " / " << fall.b;
    }
}

TEST(FehlerStatistik, KostentraegerFehlerNurDerErsteJeNachricht)
{
    // The codes A and C differ, yet messages 1 and 2 fall together, as the text alone is the key
    // here. "fehlt" is the second error of message 1 and gets no entry, which leaves two.
    const auto e = FehlerZählen({FehlerZeile {1, {f("A", "abgelehnt"), f("B", "fehlt")}},
                                    FehlerZeile {2, {f("C", "ABGELEHNT")}},
                                    FehlerZeile {3, {f("D", "")}}},
        true);
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].anzahl, 2);
    EXPECT_EQ(e[0].nachrichten, (QList<qint32> {1, 2}));
    // A message whose first error has no text is counted under the unknown error.
    EXPECT_EQ(e[1].anzeige.text, "unbekannte Fehlermeldung");
    EXPECT_EQ(e[1].anzahl, 1);
}

// A message read again after others (its rows in two blocks) is listed once, in the order first met.
TEST(FehlerStatistik, NachrichtWiederGelesenEinmalGelistet)
{
    // Message 5 returns after message 6, so comparing with the last number listed would not be
    // enough to find the repeat; message 7 repeats within its own row.
    const auto e = FehlerZählen({FehlerZeile {5, {f("A", "fehlt")}},
                                    FehlerZeile {6, {f("A", "fehlt")}},
                                    FehlerZeile {5, {f("A", "fehlt")}},
                                    FehlerZeile {7, {f("A", "fehlt"), f("A", "fehlt")}}},
        false);
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].nachrichten, (QList<qint32> {5, 6, 7}));
}

TEST(FehlerStatistik, AnteilUndBloecke)
{
    // The expected texts need the German decimal comma. The default locale holds for the whole
    // process, so it is set to the C locale again after these checks.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Anteil(2, 8), "25,00 %");
    EXPECT_EQ(Anteil(1, 3), "33,33 %");
    // 0.5 percent is padded to two integer digits.
    EXPECT_EQ(Anteil(1, 200), "00,50 %");
    EXPECT_EQ(Anteil(8, 8), "100,00 %");
    // No faulty messages at all gives a share of zero instead of a division by zero.
    EXPECT_EQ(Anteil(0, 0), "00,00 %");
    QLocale::setDefault(QLocale::c());

    QList<qint32> tausend;
    for (qint32 i = 1; i <= 1000; ++i)
        tausend << i;
    // 1000 divides evenly into two batches of 500, with no empty third; one number more opens a
    // batch of its own.
    auto b = InBlöcken(tausend, 500);
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[1].size(), 500);
    tausend << 1001;
    b = InBlöcken(tausend, 500);
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[2], QList<qint32> {1001});
}
