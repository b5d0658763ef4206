// SPDX-License-Identifier: GPL-3.0-or-later
// collective_transfer_view: the booking files and their protocol, byte for byte.
#include "dialogs/hospital/collective_transfer_view/buchung.h"

#include <gtest/gtest.h>

namespace
{

using namespace samuliste;

Überweisung beispiel()
{
    Überweisung u;
    u.nummer = 4711;
    u.rechnungsnummern = {QStringLiteral("RE-0002231"), QStringLiteral("RE-0002231"), QStringLiteral("RE-0002241")};
    u.rechnungsdaten = {QStringLiteral("20230310"), QStringLiteral("20230311"), QStringLiteral("20240105")};
    u.rechnungsbeträge = {QStringLiteral("100,00"), QStringLiteral("30,00"), QStringLiteral("50,5")};
    u.rechnungsarten = {QStringLiteral("01"), QStringLiteral("04"), QStringLiteral("01")};
    u.betrag = QStringLiteral("120,50");
    u.sammelbeleg = QStringLiteral("0007100003");
    return u;
}

TEST(SamuBuchung, QuartaleUndRechnungen)
{
    const auto d = BuchungsdateiErstellen(beispiel(), false);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->name, QStringLiteral("E-000_0000004711.csv"));
    // Quarter lines in text order, then the invoices; the credit note's sign stands by its digits.
    EXPECT_EQ(d->inhalt,
        QStringLiteral("RE-0002;            130;           0,00;;          20231;1/2023\r\n"
                       "RE-0002;           50,5;           0,00;;          20241;1/2024\r\n"
                       "RE-0002;           0,00;         100,00;;     RE-0002231;1/2023\r\n"
                       "RE-0002;          -30,00;           0,00;;     RE-0002231;1/2023\r\n"
                       "RE-0002;           0,00;          50,50;;     RE-0002241;1/2024\r\n"));
    // With "Gutschriften mit negativem Betrag" the credit note lowers its quarter.
    const auto n = BuchungsdateiErstellen(beispiel(), true);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->inhalt.startsWith(QStringLiteral("RE-0002;             70;"))) << n->inhalt.toStdString();
    EXPECT_EQ(n->inhalt.mid(n->inhalt.indexOf(QStringLiteral("\r\n")) + 2),
        d->inhalt.mid(d->inhalt.indexOf(QStringLiteral("\r\n")) + 2));
}

TEST(SamuBuchung, GrenzFälle)
{
    EXPECT_EQ(QuartalText(QStringLiteral("RE-0002231")), QStringLiteral("1/2023"));
    EXPECT_EQ(QuartalText(QStringLiteral("R1")), QStringLiteral("/20"));
    EXPECT_EQ(R(4, QStringLiteral("123456")), QStringLiteral("3456"));
    EXPECT_EQ(BetragOhneNull(50), QStringLiteral(",50"));
    EXPECT_EQ(BetragMitNull(50), QStringLiteral("0,50"));
    EXPECT_EQ(BetragMitNull(-123456), QStringLiteral("-1234,56"));
    // A transfer without invoice dates gives no file.
    Überweisung u = beispiel();
    u.rechnungsdaten = {QString(), QString(), QString()};
    EXPECT_FALSE(BuchungsdateiErstellen(u, false));
    // Names lose what a file system refuses and never leave their folder.
    u = beispiel();
    u.rechnungsnummern[0] = QStringLiteral("R/#:\\../x;=1");
    const auto d = BuchungsdateiErstellen(u, false);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->name.contains(QLatin1Char('/')) || d->name.contains(QLatin1Char('\\'))
        || d->name.contains(QLatin1Char(':')) || d->name.contains(QLatin1Char('#')))
        << d->name.toStdString();
    EXPECT_TRUE(d->name.endsWith(QStringLiteral("_0000004711.csv")));
    // A ";" of an invoice number stays in its cell; a leading "=" is no formula.
    EXPECT_TRUE(d->inhalt.contains(QStringLiteral("\"   R/#:\\../x;=1\""))) << d->inhalt.toStdString();
    EXPECT_EQ(ProtokollName(QStringLiteral("01.03. 2024 10:00"), QStringLiteral("31/03")),
        QStringLiteral("01.03. 2024 10_00 - 3103.prt"));
}

TEST(SamuBuchung, Protokoll)
{
    const auto a = BuchungsdateiErstellen(beispiel(), false);
    Überweisung zweite = beispiel();
    zweite.nummer = 12;
    zweite.betrag = QStringLiteral("0,5");
    zweite.sammelbeleg = QStringLiteral("SB2");
    const auto b = BuchungsdateiErstellen(zweite, false);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(ProtokollZeilen({*a, *b}),
        (QStringList {QStringLiteral("Dateiname                          Soll             Haben"),
            QStringLiteral("E-000_0000004711.csv             120,50              0,00 0007100003"),
            QStringLiteral("E-000_0000000012.csv               0,50              0,00 SB2"),
            QStringLiteral("                                 121,00              0,00")}));
    // Nothing written: the header and a total of "0,00".
    EXPECT_EQ(ProtokollZeilen({}),
        (QStringList {QStringLiteral("Dateiname                          Soll             Haben"),
            QStringLiteral("               0,00              0,00")}));
}

} // namespace
