// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/objekt_transfer/transfer_datei.h"

#include <gtest/gtest.h>

namespace T = objekttransfer;

namespace
{

TEST(TransferDatei, ZeilenArtenUndWerte)
{
    EXPECT_EQ(T::Art(QStringLiteral("[NachrichtenTyp]")), T::ZeilenArt::Objektkopf);
    EXPECT_EQ(T::ObjektTyp(QStringLiteral("[NachrichtenTyp]")), QStringLiteral("NachrichtenTyp"));
    EXPECT_EQ(T::Art(QStringLiteral("<Segmente>")), T::ZeilenArt::Unterblock);
    EXPECT_EQ(T::Art(QStringLiteral("(#GRUPPE#)")), T::ZeilenArt::Steuerzeile);
    EXPECT_EQ(T::Art(QStringLiteral("Bezeichnung=a=b")), T::ZeilenArt::Attribut);
    EXPECT_EQ(T::AttributWert(QStringLiteral("Bezeichnung=a=b")), QStringLiteral("a=b"));
    EXPECT_TRUE(T::IstGruppe(QStringLiteral("(#GRUPPE#) Rest")));
    EXPECT_TRUE(T::IstOptionNonf(QStringLiteral("(#option nonf)")));
}

TEST(TransferDatei, Revisionen)
{
    const struct
    {
        const char* zeile;
        bool ist;
        const char* revision;
    } fälle[] = {{"( $REV: 1234 $ )", true, "1234"},
        {"( $Rev: 0 $ )", true, "0"},
        {"( $URL: X $ )", false, ""},
        {"( $REV: $ )", false, ""},
        {"[Benutzer]", false, ""}};
    for (const auto& f : fälle) {
        QString rev;
        EXPECT_EQ(T::RevisionLesen(QString::fromUtf8(f.zeile), rev), f.ist) << f.zeile;
        if (f.ist) {
            EXPECT_EQ(rev, QString::fromUtf8(f.revision)) << f.zeile;
        }
    }
}

TEST(TransferDatei, EinbindungenWerdenAufgeloest)
{
    const struct
    {
        const char* zeile;
        const char* datei;
        const char* pfad;
    } fälle[] = {
        {"(#INCLUDE Daten\\X.kon)", "D:\\Import\\Struktur.kon", "D:\\Import\\Daten\\X.kon"},
        {"(#include C:\\Daten\\X.kon)", "D:\\Import\\Struktur.kon", "C:\\Daten\\X.kon"},
        {"(#IMPORT \\Server\\A.exp)", "D:\\Import\\Struktur.kon", "\\Server\\A.exp"},
        {"(#INCLUDE #GV:Wort# Daten\\Y.kon)", "D:\\Import\\S.kon", "D:\\Import\\Daten\\Y.kon"},
        {"(#INCLUDE #GV:Wort Daten\\Y.kon)", "D:\\Import\\S.kon", ""},
        {"(#INCLUDE )", "D:\\Import\\S.kon", ""},
        {"(#INCLUDE Daten/Z.kon)", "/srv/import/S.kon", "/srv/import/Daten/Z.kon"},
    };
    for (const auto& f : fälle) {
        QString ziel;
        ASSERT_TRUE(T::EinbindungLesen(QString::fromUtf8(f.zeile), ziel)) << f.zeile;
        EXPECT_EQ(T::ZielAuflösen(ziel, QString::fromUtf8(f.datei)), QString::fromUtf8(f.pfad)) << f.zeile;
    }
    EXPECT_FALSE(T::ZielUnzulässig(QStringLiteral("D:\\Import\\..\\Geheim\\X.kon")).isEmpty());
    EXPECT_FALSE(T::ZielUnzulässig(QStringLiteral("/srv/import/../../etc/passwd")).isEmpty());
    EXPECT_TRUE(T::ZielUnzulässig(QStringLiteral("D:\\Import\\Daten..\\X.kon")).isEmpty());
}

TEST(TransferDatei, IdentifikationBisZumUnterblock)
{
    const QStringList felder {QStringLiteral("Kennung"), QStringLiteral("GesetzesVorlage")};
    EXPECT_EQ(T::IdentWerte({QStringLiteral("[X]"),
                                QStringLiteral("kennung=ABC"),
                                QStringLiteral("<Segmente>"),
                                QStringLiteral("GesetzesVorlage=3")},
                  felder),
        (QStringList {QStringLiteral("ABC"), QString()}));
    EXPECT_EQ(T::IdentWerte({QStringLiteral("[X]"),
                                QStringLiteral("kennung=ABC"),
                                QStringLiteral("<Segmente.ADDIFNEW>"),
                                QStringLiteral("GesetzesVorlage=3")},
                  felder),
        (QStringList {QStringLiteral("ABC"), QStringLiteral("3")}));
}

TEST(TransferDatei, AnzeigeNameUndPlatzhalter)
{
    EXPECT_EQ(T::AnzeigeName(QStringLiteral("D:\\KTS\\ImportDaten\\Verfahren\\ImportDaten\\X.kon")),
        QStringLiteral("Verfahren\\ImportDaten\\X.kon"));
    EXPECT_EQ(T::AnzeigeName(QStringLiteral("D:\\Import\\Struktur.kon")), QStringLiteral("Struktur.kon"));
    const struct
    {
        const char* bereich;
        const char* typ;
        const char* text;
    } fälle[] = {{"KG", "KH", "von der KrankenhausGesellschaft"},
        {"KK", "KH", "von der Krankenkasse"},
        {"KH", "KL", "von der Rehaklinik"},
        {"KH", "KH", "vom Krankenhaus"}};
    for (const auto& f : fälle) {
        QString pfad = QStringLiteral("$kts-server$\\Import\\$NUTZERBEREICH$.kon");
        T::PfadPlatzhalterErsetzen(
            pfad, QStringLiteral("C:\\KTS\\"), QString::fromUtf8(f.bereich), QString::fromUtf8(f.typ));
        EXPECT_EQ(pfad, QStringLiteral("C:\\KTS\\Import\\") + QString::fromUtf8(f.text) + QStringLiteral(".kon"));
    }
}

TEST(TransferDatei, Revisionsregeln)
{
    const struct
    {
        const char* revision;
        const char* gespeichert;
        const char* status;
        bool nurNeuere;
        bool importiert;
        const char* hinweis;
    } fälle[] = {
        {"1234", "1234", "", false, true, ""},
        {"1234", "1234", "", true, true, ""},
        {"1200", "1234", "", false, false, ""},
        {"1200",
            "1234",
            "",
            true,
            true,
            "Import nicht ausgeführt, weil die Revision der Datei kleiner ist als in der Datenbank!"},
        {"1300", "1234", "", true, false, ""},
        {"1234", "1234", "X", true, false, ""},
        {"1234", "1234", "E", false, false, ""},
        {"", "0", "", true, false, "Leere Revision wird nicht gespeichert!"},
        {"0", "0", "", true, false, "Revision 0 wird nicht gespeichert!"},
        {"abc", "0", "", true, false, "Nicht nummerische Revision wird nicht gespeichert!"},
    };
    for (const auto& f : fälle) {
        QString hinweis;
        EXPECT_EQ(T::RevisionBereitsImportiert(QString::fromUtf8(f.revision),
                      QString::fromUtf8(f.gespeichert),
                      QString::fromUtf8(f.status),
                      f.nurNeuere,
                      &hinweis),
            f.importiert)
            << f.revision << " " << f.gespeichert << " " << f.status;
        EXPECT_EQ(hinweis, QString::fromUtf8(f.hinweis)) << f.revision;
    }
}

} // namespace
