// SPDX-License-Identifier: GPL-3.0-or-later
// collective_transfer_view: the condition's parts and the amount ranges on their own.
#include "dialogs/hospital/collective_transfer_view/suche.h"

#include <gtest/gtest.h>

namespace
{

using namespace samuliste;

// Checks the search's building blocks without form or database: the text of the condition and the
// reading of amounts. The first two tests fill a Kriterien and compare what Suchbedingung()
// returns, whole for the empty selection and by its typical part for each criterion. The last one
// reads amount boxes with BetragLesen() and BereichLesen() and tries amounts at and around the
// bounds. The tests share no state.
TEST(SamuSuche, BedingungOhneEingaben)
{
    // Nothing typed: still only the SAMU variants and no cancelled message.
    Kriterien k;
    k.varianten = {41, 42};
    EXPECT_EQ(Suchbedingung(k), QStringLiteral("WHERE NachrichtenTypVariante IN (41, 42) AND NachrichtStatus <> 'V'"));
    // An empty list still needs an entry, because "IN ()" is not valid SQL.
    k.varianten.clear();
    EXPECT_EQ(Suchbedingung(k), QStringLiteral("WHERE NachrichtenTypVariante IN (0) AND NachrichtStatus <> 'V'"));
}

TEST(SamuSuche, BedingungsTeile)
{
    const struct
    {
        // The lambdas capture nothing, so a plain function pointer is enough.
        void (*setzen)(Kriterien&);
        const char* teil;
    } fälle[] = {
        {[](Kriterien& k) {
             k.von = QStringLiteral("01.03. 2024");
             k.bis = QStringLiteral("31.03. 2024");
         },
            "(Eingelesen BETWEEN {ts '2024-03-01 00:00:00'} AND {ts '2024-03-31 23:59:59'}) AND "},
        {[](Kriterien& k) {
             k.von = QStringLiteral("01.03. 2024");
             k.bis = QStringLiteral("31.03. 2024 12:30");
         },
            "AND {ts '2024-03-31 12:30:00'})"},
        {[](Kriterien& k) {
             // The outer blanks are trimmed and each apostrophe is doubled, so the whole input
             // stays one literal.
             k.aufnahmeNummer = QStringLiteral(" A'1' OR '1'='1 ");
             k.gleich = true;
         },
            "EXISTS (SELECT * FROM SegmentRechnungsdaten S WHERE S.Nachricht = Nachricht.Nummer AND "
            "S.KHInternesKennzeichen = 'A''1'' OR ''1''=''1')"},
        {[](Kriterien& k) { k.sammelbeleg = QStringLiteral("71"); },
            "EXISTS (SELECT * FROM SegmentÜberweisungsdaten S WHERE S.Nachricht = Nachricht.Nummer AND "
            "S.Sammelbelegnummer LIKE '%71%'"},
        {[](Kriterien& k) { k.krankenhaus = 7; },
            "EXISTS (SELECT * FROM NachrichtenBindung NB WHERE NB.ObjektTyp = 23 AND NB.NachrichtenNr = "
            "Nachricht.Nummer AND NB.ObjektNr = 7)"},
        {[](Kriterien& k) {
             k.kassengruppe = 3;
             k.kassengruppeIK = QStringLiteral("1091'00014");
         },
            "(EXISTS (SELECT * FROM NachrichtenBindung NB WHERE NB.ObjektTyp = 26 AND NB.NachrichtenNr = "
            "Nachricht.Nummer AND NB.ObjektNr = 3) OR EXISTS (SELECT * FROM SegmentFunktion S WHERE S.Nachricht = "
            "Nachricht.Nummer AND S.AbsenderIK = '1091''00014')) AND "},
        {[](Kriterien& k) { k.vorsystemTeil = QStringLiteral("Vorsystem = 2"); }, "<> 'V' AND Vorsystem = 2"},
    };
    for (const auto& f : fälle) {
        Kriterien k;
        k.varianten = {41};
        f.setzen(k);
        const QString b = Suchbedingung(k);
        EXPECT_TRUE(b.contains(QString::fromUtf8(f.teil))) << b.toStdString();
        // Whichever part is added, the joining must not leave an "AND" directly behind "WHERE".
        EXPECT_TRUE(b.startsWith(QStringLiteral("WHERE ")) && !b.contains(QStringLiteral("WHERE AND")));
    }
    // A period with a missing or impossible date adds nothing.
    for (const auto& [von, bis] : {std::pair {"", "31.03. 2024"}, std::pair {"31.02. 2024", "31.03. 2024"}}) {
        // The valid "bis" must not turn into a half-open period: one bad date drops both.
        Kriterien k;
        k.von = QString::fromUtf8(von);
        k.bis = QString::fromUtf8(bis);
        EXPECT_FALSE(Suchbedingung(k).contains(QStringLiteral("Eingelesen"))) << von;
    }
}

TEST(SamuSuche, Betragsbereiche)
{
    // With a comma present the point separates thousands; in "100.5" it is the decimal point. Both
    // results are exact in binary, so comparing for equality is sound.
    EXPECT_EQ(BetragLesen(QStringLiteral("1.234,50")), 1234.5);
    EXPECT_EQ(BetragLesen(QStringLiteral("100.5")), 100.5);
    EXPECT_EQ(BetragLesen(QStringLiteral(" 100 ")), 100.0);
    EXPECT_FALSE(BetragLesen(QStringLiteral("zehn")));
    const struct
    {
        // An empty text is an open bound: "100" with "" takes 5000 but not 99.99.
        const char *von, *bis;
        double betrag;
        bool drin;
    } fälle[] = {
        {"100", "200", 100, true},
        {"100", "200", 200, true},
        {"100", "200", 200.01, false},
        {"100", "", 99.99, false},
        {"100", "", 5000, true},
        // "bis" alone is an upper bound.
        {"", "100", 100, true},
        {"", "100", 150, false},
        {"", "100,00", 12, true},
    };
    for (const auto& f : fälle) {
        const auto b = BereichLesen(QString::fromUtf8(f.von), QString::fromUtf8(f.bis));
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->aktiv());
        EXPECT_EQ(b->enthält(f.betrag), f.drin) << f.von << ".." << f.bis << " " << f.betrag;
    }
    // Two empty boxes give a range that filters nothing, not a missing result, which is kept for
    // input that is no number.
    EXPECT_FALSE(BereichLesen(QString(), QString())->aktiv());
    QString falsch;
    // One valid bound does not save the range; `falsch` gets the text of the box at fault.
    EXPECT_FALSE(BereichLesen(QStringLiteral("100"), QStringLiteral("viel"), &falsch));
    EXPECT_EQ(falsch, QStringLiteral("viel"));
}

} // namespace
