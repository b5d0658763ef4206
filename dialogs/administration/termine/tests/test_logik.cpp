// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/termine/termine_logik.h"

#include <gtest/gtest.h>

namespace
{

// Checks the pure text and number functions of TermineLogik by literal input and expected output.
// The tests share no state and need neither a form nor a server session, so each can run alone and
// in whatever order.
TEST(TermineLogik, MandantenNummern)
{
    // No value stands for all clients, in either case and with or without the leading ">". An
    // empty text is something else: it gives an empty string.
    EXPECT_EQ(TermineLogik::MandantenNummern(QStringLiteral(">ALL")), std::nullopt);
    EXPECT_EQ(TermineLogik::MandantenNummern(QStringLiteral("all")), std::nullopt);
    EXPECT_EQ(TermineLogik::MandantenNummern(QStringLiteral(">12>15")), QStringLiteral("12, 15"));
    // Only the client numbers enter the condition, read as the server reads them.
    EXPECT_EQ(TermineLogik::MandantenNummern(QStringLiteral(">1) OR (1=1")), QStringLiteral("1"));
    EXPECT_EQ(TermineLogik::MandantenNummern(QStringLiteral("1,2")), QStringLiteral("1, 2"));
    EXPECT_EQ(TermineLogik::MandantenNummern(QString()), QString());
}

TEST(TermineLogik, MandantenBedingung)
{
    // An empty list must still give valid SQL: IN (NULL) matches no row.
    EXPECT_EQ(TermineLogik::MandantenBedingung({}), QStringLiteral("IN (NULL)"));
    EXPECT_EQ(TermineLogik::MandantenBedingung({QStringLiteral("260100013"), QStringLiteral("O'B")}),
        QStringLiteral("IN ('260100013', 'O''B')"));
}

TEST(TermineLogik, ZeilenUndSchlüssel)
{
    EXPECT_EQ(TermineLogik::AnzahlZeile(7, QStringLiteral("SERVICE")), QStringLiteral("    7 -> SERVICE"));
    // The count takes exactly five places: 7 is padded with four blanks, 123456 loses its first
    // digit.
    EXPECT_EQ(TermineLogik::AnzahlZeile(123456, QStringLiteral("X")), QStringLiteral("23456 -> X"));
    EXPECT_EQ(TermineLogik::DavSchlüssel(QStringLiteral("109900019; Nord")), QStringLiteral("109900019"));
    // With nothing before the semicolon there is no key to cut out, so the whole text comes back.
    EXPECT_EQ(TermineLogik::DavSchlüssel(QStringLiteral("; Nord")), QStringLiteral("; Nord"));
    EXPECT_LT(TermineLogik::StatusRang(QStringLiteral("S")), TermineLogik::StatusRang(QStringLiteral("A")));
    EXPECT_LT(TermineLogik::StatusRang(QStringLiteral("A")), TermineLogik::StatusRang(QStringLiteral("B")));
    EXPECT_LT(TermineLogik::StatusRang(QStringLiteral("B")), TermineLogik::StatusRang(QStringLiteral("W")));
}

TEST(TermineLogik, StartSeite)
{
    EXPECT_EQ(TermineLogik::StartSeite(QStringLiteral("-P:-Tab:1 ")), 1);
    // An unreadable page number gives page 0, while a switch in other letter case counts as not
    // given.
    EXPECT_EQ(TermineLogik::StartSeite(QStringLiteral("-P:-Tab:x")), 0);
    EXPECT_EQ(TermineLogik::StartSeite(QStringLiteral("-P:-TAB:1")), std::nullopt);
}

TEST(TermineLogik, ParameterFest)
{
    EXPECT_TRUE(TermineLogik::ParameterFest(QStringLiteral("DAV.SENDEN.109900019")));
    EXPECT_TRUE(TermineLogik::ParameterFest(QStringLiteral("KP.ABGRENZEN3014.PROD")));
    EXPECT_FALSE(TermineLogik::ParameterFest(QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN")));
}

TEST(TermineLogik, ZeitregelText)
{
    EXPECT_EQ(TermineLogik::ZeitregelText(QStringLiteral("FR@0005")), QStringLiteral("Stunde = 5"));
    EXPECT_EQ(TermineLogik::ZeitregelText(QStringLiteral("immer")), QStringLiteral("immer"));
}

} // namespace
