// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table: inheritance along the fallback chain, compacting writes and the array form.
#include "dialogs/administration/kommunikation/kommunikation.h"
#include "platform/automation/automation_error.h"

#include <gtest/gtest.h>

using K = Kommunikation::Schlüssel;
using platform::automation::Variant;

namespace
{

Kommunikation tabelle()
{
    return Kommunikation([](const QString& name) { return name == QStringLiteral("§302 SGB V") ? 2 : 0; });
}

} // namespace

TEST(Kommunikation, LeereTabelleLegtDieZeileDesSchluesselsAn)
{
    Kommunikation k = tabelle();
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("A"), QStringLiteral("B"), Variant(5), false}), QString());
    EXPECT_EQ(k.asVariant().asArray().upperBound(), 1);
    EXPECT_TRUE(k.asVariant().asArray().at(0).isNull());
}

TEST(Kommunikation, ErbtVomAllgemeinerenSchluessel)
{
    Kommunikation k = tabelle();
    const K alle {QStringLiteral("*"), QStringLiteral("*"), Variant(0), false};
    k.setKommunikationsweg(alle, QStringLiteral("-"));
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), false}), QStringLiteral("-"));
    // Test keys fall back to production; the production key never sees a test row.
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), true}), QStringLiteral("-"));
    k.setKommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), true}, QStringLiteral("FTP"));
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), true}), QStringLiteral("FTP"));
    EXPECT_EQ(k.Kommunikationsweg({QStringLiteral("R"), QStringLiteral("D"), Variant(7), false}), QStringLiteral("-"));

    // The data centre is widened before the acceptance office.
    Kommunikation w = tabelle();
    w.setKommunikationsweg({QStringLiteral("*"), QStringLiteral("X"), Variant(0), false}, QStringLiteral("FTP"));
    w.setKommunikationsweg({QStringLiteral("Y"), QStringLiteral("*"), Variant(0), false}, QStringLiteral("FILE"));
    EXPECT_EQ(
        w.Kommunikationsweg({QStringLiteral("Y"), QStringLiteral("X"), Variant(5), false}), QStringLiteral("FTP"));
    // A procedure given by name selects the row of its number.
    w.setKommunikationsweg({QStringLiteral("Y"), QStringLiteral("X"), Variant(QStringLiteral("§302 SGB V")), false},
        QStringLiteral("SFTP"));
    EXPECT_EQ(
        w.Kommunikationsweg({QStringLiteral("Y"), QStringLiteral("X"), Variant(2), false}), QStringLiteral("SFTP"));
    EXPECT_THROW(w.Kommunikationsweg({QStringLiteral("Y"), QStringLiteral("X"), Variant(QStringLiteral("2")), false}),
        platform::automation::AutomationError);
}

TEST(Kommunikation, VerdichtendesSchreibenUndStandardtest)
{
    Kommunikation k = tabelle();
    const K alle {QStringLiteral("*"), QStringLiteral("*"), Variant(0), false};
    const K eins {QStringLiteral("R"), QStringLiteral("D"), Variant(3), false};
    k.setKommunikationsweg(alle, QStringLiteral("FTP"));
    k.setKommunikationsweg(eins, QStringLiteral("FTP"));
    EXPECT_TRUE(k.KommunikationswegIsDefault(eins));
    k.setKommunikationsweg(eins, QStringLiteral("SFTP"));
    EXPECT_FALSE(k.KommunikationswegIsDefault(eins));
    k.setTransferNummer(alle, 5);
    k.setTransferNummer(eins, 5);
    EXPECT_TRUE(k.TransfernummerIsDefault(eins));
    EXPECT_EQ(k.TransferNummer(eins), 5);
    k.setAktivesAbholen(alle, 1);
    EXPECT_EQ(k.AktivesAbholen(eins), 1);
    k.setAktivesAbholen(eins, 2);
    EXPECT_EQ(k.AktivesAbholen(eins), 2);
    k.setAktivesAbholen(eins, 5);
    EXPECT_EQ(k.AktivesAbholen(eins), 1);
    // ELDA parameters are stored in the FTP family.
    k.setParameter(QStringLiteral("ELDAHost"), eins, Variant(QStringLiteral("elda.example")));
    EXPECT_EQ(k.Parameter(QStringLiteral("FTPHost"), eins), QStringLiteral("elda.example"));
    k.setParameter(QStringLiteral("FTAMLoginName"), alle, Variant(QStringLiteral("login")));
    EXPECT_EQ(
        k.Parameter(QStringLiteral("FTAMLoginName"), {QStringLiteral("R"), QStringLiteral("D"), Variant(3), true}),
        QStringLiteral("login"));
    // The fetch number is never inherited.
    k.setParameter(QStringLiteral("ExtraAbholNummer"), alle, Variant(7));
    EXPECT_EQ(k.Parameter(QStringLiteral("ExtraAbholNummer"), eins), QStringLiteral("0"));
    EXPECT_FALSE(k.ParameterIsDefault(QStringLiteral("ExtraAbholNummer"), eins));
    EXPECT_THROW(k.Parameter(QStringLiteral("FTPUnbekannt"), eins), platform::automation::AutomationError);

    // The array form round trip.
    Kommunikation kopie = tabelle();
    kopie.setAsVariant(k.asVariant());
    EXPECT_EQ(kopie.Kommunikationsweg(eins), QStringLiteral("SFTP"));
    EXPECT_EQ(kopie.Parameter(QStringLiteral("FTPHost"), eins), QStringLiteral("elda.example"));
    EXPECT_THROW(kopie.setAsVariant(Variant::null()), platform::automation::AutomationError);
}

TEST(Kommunikation, VerschluesselungNachKanalUndDatenart)
{
    const struct
    {
        const char* weg;
        bool test;
        bool muss;
    } fälle[]
        = {{"FTP", false, true}, {"FILE", false, false}, {"FTP", true, false}, {"-", false, true}, {"", false, true}};
    for (const auto& f : fälle) {
        Kommunikation k = tabelle();
        const K s {QStringLiteral("R"), QStringLiteral("D"), Variant(1), f.test};
        if (*f.weg)
            k.setKommunikationsweg(s, QString::fromUtf8(f.weg));
        EXPECT_EQ(k.MussVerschlüsseln(s), f.muss) << f.weg << f.test;
    }
}
