// SPDX-License-Identifier: GPL-3.0-or-later
// The export window's rules without the form.
#include "dialogs/administration/object_export/export_regeln.h"

#include <gtest/gtest.h>

using namespace objektexport;

// Each row names a type and the three options expected for it, and f.typ in the message tells
// which row failed. The lower-case "krankenhaus" is deliberate input: it has to get the same
// values as the Benutzer row.
TEST(ExportRegeln, StandardOptionenNachTyp)
{
    const struct
    {
        const char* typ;
        bool sammel, proKennung, struktur;
    } fälle[] = {{"Benutzer", false, true, true},
        {"krankenhaus", false, true, true},
        {"SchluesselVerzeichnis", false, true, false},
        {"Service", true, false, true},
        {"Zeichencode", true, false, false}};
    for (const auto& f : fälle) {
        const Optionen o = StandardOptionen(QString::fromUtf8(f.typ));
        EXPECT_EQ(o.sammelDatei, f.sammel) << f.typ;
        EXPECT_EQ(o.proKennung, f.proKennung) << f.typ;
        EXPECT_EQ(o.struktur, f.struktur) << f.typ;
    }
}

TEST(ExportRegeln, StandardVorgabeDerStrukturTypenNenntDasVerfahrenDesOrdners)
{
    const QString datei = QStringLiteral("D:\\Import\\Verfahren\\301 Abs 1 SGB V\\Struktur\\");
    // The folder is called "301 Abs 1 SGB V", but this lookup answers 7 just for the name with "§"
    // in front. The conditions with 7 below therefore hold only if the rule adds the sign before
    // it asks for the number.
    auto nummer = [](const QString& name) { return name == QStringLiteral("§301 Abs 1 SGB V") ? 7 : 0; };
    EXPECT_EQ(StandardVorgabe(QStringLiteral("Dauerauftrag"), datei, nummer), QStringLiteral("TYP = 'DA'"));
    EXPECT_EQ(StandardVorgabe(QStringLiteral("SegmentTyp"), datei, nummer), QStringLiteral("GesetzesVorlage = 7"));
    EXPECT_EQ(StandardVorgabe(QStringLiteral("SegmentTypVariante"), datei, nummer),
        QStringLiteral("EXISTS (SELECT * FROM SegmentTyp WHERE GesetzesVorlage = 7 AND SegmentTyp.Nummer = "
                       "SegmentTypVariante.SegmentTyp)"));
    // No condition comes back when the path holds no procedure folder, nor for a type like
    // Benutzer, even if the path does hold one.
    EXPECT_TRUE(StandardVorgabe(QStringLiteral("SegmentTyp"), QStringLiteral("D:\\Export\\"), nummer).isEmpty());
    EXPECT_TRUE(StandardVorgabe(QStringLiteral("Benutzer"), datei, nummer).isEmpty());
}

TEST(ExportRegeln, DateiNamenNachDenOptionen)
{
    const QString stempel = QStringLiteral("17.12.2026 08 05 01");
    // One DateiName goes through all four calls, so each call starts from what the previous one
    // left in it. The order of the expectations matters.
    DateiName z {{}, QStringLiteral("D:\\Export\\"), {}};
    EXPECT_EQ(ExportDateiName(z, QStringLiteral("Benutzer"), {false, true, true}, stempel),
        QStringLiteral("D:\\Export\\Benutzer\\"));
    // The next type replaces the folder of the previous one.
    EXPECT_EQ(
        ExportDateiName(z, QStringLiteral("DAV"), {false, true, true}, stempel), QStringLiteral("D:\\Export\\DAV\\"));
    // A collective file lies directly in D:\Export\, so the DAV folder of the call before must be
    // gone again.
    EXPECT_EQ(ExportDateiName(z, QStringLiteral("Zeichencode"), {true, false, false}, stempel),
        QStringLiteral("D:\\Export\\Zeichencode.kon"));
    // With no option set the time stamp becomes part of the name, which keeps exports of different
    // seconds apart.
    EXPECT_EQ(ExportDateiName(z, QStringLiteral("Service"), {false, false, false}, stempel),
        QStringLiteral("D:\\Export\\Service Export 17.12.2026 08 05 01.exp"));
}

TEST(ExportRegeln, DateiNameAusEintragBleibtEinNameImOrdner)
{
    // The text from the ";" on is dropped and "/" turns into "#", so the entry cannot name a
    // subfolder.
    EXPECT_EQ(DateiNameAusEintrag(QStringLiteral("A/B; Bezeichnung")), QStringLiteral("A#B.kon"));
    EXPECT_EQ(DateiNameAusEintrag(QStringLiteral("ADMIN")), QStringLiteral("ADMIN.kon"));
    // The dots may stay: without a separator "..#..#etc.kon" is a plain name and does not lead out
    // of the folder.
    EXPECT_EQ(DateiNameAusEintrag(QStringLiteral("..\\..\\etc; x")), QStringLiteral("..#..#etc.kon"));
    EXPECT_EQ(DateiNameAusEintrag(QStringLiteral("C:x")), QStringLiteral("C#x.kon"));
}

TEST(ExportRegeln, SuchArgumenteTrennenDieSortierung)
{
    EXPECT_EQ(SuchArgumente(QString()), QStringList());
    EXPECT_EQ(SuchArgumente(QStringLiteral("Nummer > 3")), QStringList {QStringLiteral("Nummer > 3")});
    // A sorting without a condition keeps an empty first element, so that the sorting is the
    // second argument in either case.
    EXPECT_EQ(SuchArgumente(QStringLiteral("ORDER BY Kennung")), (QStringList {QString(), QStringLiteral("Kennung")}));
    EXPECT_EQ(SuchArgumente(QStringLiteral("Nummer > 3 order by Kennung")),
        (QStringList {QStringLiteral("Nummer > 3"), QStringLiteral("Kennung")}));
}
