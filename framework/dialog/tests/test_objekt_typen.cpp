// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_typen.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace
{

using namespace framework::dialog;
using namespace framework::dialog::ObjektTypen;
using platform::automation::Variant;

struct NameFall
{
    qint32 nummer;
    const char* name;
};

class ObjektTypNamen : public ::testing::TestWithParam<NameFall>
{
};

TEST_P(ObjektTypNamen, NummerGibtNamen)
{
    EXPECT_EQ(ObjektTypName(GetParam().nummer), QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Katalog,
    ObjektTypNamen,
    ::testing::Values(NameFall {1, "Auftrag"},
        NameFall {27, "Nachricht"},
        NameFall {43, "ProzeßModul"},
        NameFall {111, "NummernkreisTyp"},
        NameFall {112, "<undefiniert>"},
        NameFall {117, "<undefiniert>"},
        NameFall {118, "Konfiguration"},
        NameFall {174, "<undefiniert>"},
        NameFall {193, "NachrichtenZusatzASV"},
        NameFall {194, "NachrichtenZusatz115f"},
        NameFall {195, "NachrichtenZusatzQS"},
        NameFall {0, "<undefiniert>"},
        NameFall {196, "<undefiniert>"}));

TEST(ObjektTypen, KatalogHat188Nummern)
{
    int n = 0;
    for (qint32 i = -5; i < 300; ++i)
        n += ObjektTypName(i) != QLatin1String("<undefiniert>");
    EXPECT_EQ(n, 188);
}

TEST(ObjektTypen, NameGibtNummerOhneGroßKlein)
{
    EXPECT_EQ(ObjektTypNummer(QStringLiteral("nachricht")), 27);
    EXPECT_EQ(ObjektTypNummer(QStringLiteral("SkontoTabelle")), 174);
    EXPECT_EQ(ObjektTypNummer(QStringLiteral("NachrichtenZusatzDICM")), 193);
    EXPECT_EQ(ObjektTypNummer(QStringLiteral("BenutzerVorsystemZuordnung")), 194);
    EXPECT_EQ(ObjektTypNummer(QStringLiteral("schlüsselverzeichnis")), 156);
    EXPECT_EQ(ObjektTypNummer(QStringLiteral("Gibtsnicht")), -1);
    // Every name leads back to its number.
    for (qint32 i = 1; i < 200; ++i) {
        if (ObjektTypName(i) != QLatin1String("<undefiniert>")) {
            EXPECT_EQ(ObjektTypNummer(ObjektTypName(i)), i) << i;
        }
    }
}

QStringList texte(const Variant& v)
{
    QStringList out;
    const auto& a = v.asArray();
    EXPECT_EQ(a.lowerBound(), 0);
    EXPECT_TRUE(a.at(0).isNull());
    for (qint32 i = 1; i <= a.upperBound(); ++i)
        out << (a.at(i).isArray() ? QStringLiteral("[") + a.at(i).asArray().at(0).asString() + QLatin1Char(',')
                    + QString::number(a.at(i).asArray().at(1).asLong()) + QLatin1Char(',')
                    + a.at(i).asArray().at(2).asString() + QStringLiteral("]")
                                  : a.at(i).asString());
    return out;
}

TEST(ObjektTypen, Schlüsselstrukturen)
{
    EXPECT_EQ(texte(ObjektTypSchlüssel(3)), QStringList {"Kennung"});
    EXPECT_EQ(texte(ObjektTypSchlüssel(175)), QStringList {"Kennung"});
    EXPECT_EQ(texte(ObjektTypSchlüssel(152)), QStringList {"IK"});
    EXPECT_EQ(texte(ObjektTypSchlüssel(33)), (QStringList {"[GesetzesVorlage,18,Nummer]", "Kennung"}));
    EXPECT_EQ(texte(ObjektTypSchlüssel(9)),
        (QStringList {"IKAbsender",
            "IKEmpfänger",
            "[VersandEinheitsTypNr,92,Nummer]",
            "Test",
            "[Vorsystem,171,Nummer]",
            "DateiArt"}));
    EXPECT_EQ(texte(ObjektTypSchlüssel(135)), QStringList {"MortL1GrpCode"});
    EXPECT_EQ(texte(ObjektTypSchlüssel(186)),
        (QStringList {"[ObjektTyp,40,Nummer]", "ObjektNr", "[GesetzesVorlage,18,Nummer]", "LaufendeNummer"}));
    EXPECT_EQ(texte(ObjektTypSchlüssel(27)), QStringList {});
    EXPECT_EQ(texte(ObjektTypSchlüssel(999)), QStringList {});
}

TEST(ObjektTypen, SchlüsselfelderOhneVerweise)
{
    EXPECT_EQ(texte(ObjektTypSchlüsselfelder(9)),
        (QStringList {"IKAbsender", "IKEmpfänger", "VersandEinheitsTypNr", "Test", "Vorsystem", "DateiArt"}));
    EXPECT_EQ(texte(ObjektTypSchlüsselfelder(184)),
        (QStringList {"IK", "GV", "Typ", "Ausprägung1", "Ausprägung2", "Richtung", "Vorsystem", "AusprägungStand"}));
}

TEST(ObjektTypen, Nummernkreise)
{
    EXPECT_EQ(NummernkreisTypNummer(QStringLiteral("FallKH")), 5);
    EXPECT_EQ(NummernkreisTypNummer(QStringLiteral("fallkh")), -1);
    EXPECT_EQ(NummernkreisTypName(20), QStringLiteral("freier Nummernkreis"));
    EXPECT_EQ(NummernkreisTypKürzel(20), QString());
    EXPECT_EQ(NummernkreisTypName(122), QStringLiteral("Passwort"));
    EXPECT_EQ(NummernkreisTypKürzel(79), QStringLiteral("ICD10MORTL1GRP"));
    EXPECT_EQ(NummernkreisTypKürzel(11), QStringLiteral("N"));
    int n = 0;
    for (qint32 i = 0; i < 200; ++i)
        n += NummernkreisTypName(i) != QLatin1String("freier Nummernkreis");
    EXPECT_EQ(n, 116);
}

class ProzessModule : public ::testing::Test
{
protected:
    void TearDown() override { kalVORITesDialog::ZustandZurücksetzen(); }
    void einrichtung(const char* typ)
    {
        auto k = std::make_shared<SpeicherKonfig>();
        k->setzen(QStringLiteral("EinrichtungsTyp"), Variant(typ));
        kalVORITesDialog::ClntKonfig = k;
    }
};

TEST_F(ProzessModule, ModulNameHängtAmEinrichtungsTyp)
{
    einrichtung("KH");
    EXPECT_EQ(ProzessModulName(1), QStringLiteral("Kommunikation Krankenhaus"));
    einrichtung("KL");
    EXPECT_EQ(ProzessModulName(1), QStringLiteral("Kommunikation Rehaklinik"));
    EXPECT_EQ(ProzessModulName(9), QStringLiteral("OLE Automationsmanager"));
    EXPECT_EQ(ProzessModulName(4), QStringLiteral("<undefiniert>"));
}

TEST_F(ProzessModule, ModulNummer)
{
    EXPECT_EQ(ProzessModulNummer(QStringLiteral("Kommunikation Krankenhaus")), 1);
    EXPECT_EQ(ProzessModulNummer(QStringLiteral("Kommunikation Rehaklinik")), 1);
    EXPECT_EQ(ProzessModulNummer(QStringLiteral("FTAM")), 6);
    EXPECT_EQ(ProzessModulNummer(QStringLiteral("ftam")), -1);
    EXPECT_EQ(ProzessModulNummer(QStringLiteral("<undefiniert>")), -1);
}

TEST_F(ProzessModule, Programme)
{
    EXPECT_EQ(ProzessProgrammName(4), QStringLiteral("kalVORI Datenfernübertragung.exe"));
    EXPECT_EQ(ProzessProgrammName(5), QString());
    EXPECT_EQ(ProzessProgrammNummer(QStringLiteral("KALVORI TERMINPLAN.EXE")), 2);
    EXPECT_EQ(ProzessProgrammNummer(QStringLiteral("kalVORI KOMMUNIKATION REHAKLINIK.EXE")), 1);
    EXPECT_EQ(ProzessProgrammNummer(QStringLiteral("x.exe")), -1);
}

} // namespace
