// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/information301/information_301.h"

#include <gtest/gtest.h>

namespace
{

TEST(Information301, TypnameDerVersion)
{
    struct Fall
    {
        const char* wort;
        int version;
        const char* name;
    };
    for (const Fall& f : {Fall {"KAIN", 11, "KAIN11"},
             Fall {"KAIN", 12, "KAIN13"},
             Fall {"KAIN", 13, "KAIN13"},
             Fall {"INKA", 16, "INKA16"},
             Fall {"INKA", 2, "INKA02"}})
        EXPECT_EQ(information301::Typname(QString::fromUtf8(f.wort), f.version), QString::fromUtf8(f.name))
            << f.version;
}

TEST(Information301, PostleitzahlInDeutschlandFünfstellig)
{
    EXPECT_EQ(information301::Postleitzahl(QStringLiteral("1234"), QStringLiteral("D")), QStringLiteral("01234"));
    EXPECT_EQ(information301::Postleitzahl(QStringLiteral(" 1234 "), QStringLiteral("D")), QStringLiteral("01234"));
    EXPECT_EQ(information301::Postleitzahl(QStringLiteral("1234"), QStringLiteral("A")), QStringLiteral("1234"));
    EXPECT_EQ(information301::Postleitzahl(QString(), QStringLiteral("D")), QString());
    EXPECT_EQ(information301::Postleitzahl(QStringLiteral("123456"), QStringLiteral("D")), QStringLiteral("123456"));
}

TEST(Information301, PflichtfelderInIhrerReihenfolge)
{
    QStringList namen;
    for (const auto& p : information301::Pflichtfelder())
        namen << p.bezeichnung;
    EXPECT_EQ(namen,
        QStringList({"Laufende Nummer", "Empfänger", "Verarbeitungskennzeichen", "AufnahmeNr.", "Name", "Vorname"}));
}

} // namespace
