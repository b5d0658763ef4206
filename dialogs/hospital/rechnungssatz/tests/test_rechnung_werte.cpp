// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/rechnungssatz/rechnung_werte.h"

#include <gtest/gtest.h>

using namespace rechnung;

// The table pairs each version with its stored code and checks both directions, so a new version
// needs one row here instead of two tests.
TEST(RechnungWerte, VersionUndVariante)
{
    const struct
    {
        int version;
        bool privat;
        const char* kennung;
    } fälle[] = {{1, false, "RECH"},
        {2, false, "RECH02"},
        {5, false, "RECH05"},
        {16, false, "RECH16"},
        {1, true, "PREC"},
        {2, true, "PREC05"},
        {5, true, "PREC05"},
        {6, true, "PREC06"},
        {16, true, "PREC16"}};
    for (const auto& f : fälle) {
        EXPECT_EQ(VariantenKennung(f.version, f.privat), QString::fromUtf8(f.kennung)) << f.version;
        // The way back is skipped for private versions 2 to 4 because they share one code: version
        // 2 gives "PREC05", which reads back as 5, not 2.
        if (!(f.privat && f.version >= 2 && f.version <= 4)) {
            EXPECT_EQ(VersionDerKennung(QString::fromUtf8(f.kennung)), f.version) << f.kennung;
        }
    }
    EXPECT_EQ(VersionDerKennung(QStringLiteral("PREC05")), 5);
}

TEST(RechnungWerte, DeutscheBeträge)
{
    // The patterns set a minimum of integer digits, so 1234.5 in "#.00" keeps all four and gets no
    // thousands point. The row with 0.004 pins the rounding down to "0,00", without a sign or a
    // third decimal.
    const struct
    {
        double wert;
        const char* muster;
        const char* text;
    } fälle[] = {{0.5, "#.00", ",50"},
        {0.5, "0.00", "0,50"},
        {1234.5, "#.00", "1234,50"},
        {5, "#########00.00", "05,00"},
        {-5, "#########00.00", "-05,00"},
        {-160, "######0.00", "-160,00"},
        {9.5, "####0.00", "9,50"},
        {0.004, "0.00", "0,00"}};
    for (const auto& f : fälle)
        EXPECT_EQ(BetragText(f.wert, QString::fromUtf8(f.muster)), QString::fromUtf8(f.text)) << f.wert << f.muster;
    EXPECT_EQ(BetragUmformen(QStringLiteral("1234,5"), QStringLiteral("#.00")), QStringLiteral("1234,50"));
    EXPECT_EQ(BetragUmformen(QString(), QStringLiteral("#.00")), QString());
    EXPECT_EQ(BetragUmformen(QStringLiteral("abc"), QStringLiteral("#.00")), QStringLiteral("abc"));
    // The star needs a filled optional, so these inputs must stay numeric. With a comma present
    // the point only groups digits; in "12.5" it is the decimal mark.
    EXPECT_EQ(*BetragWert(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_EQ(*BetragWert(QStringLiteral("12.5")), 12.5);
    // One trailing letter voids the whole text; the leading 12 is not returned on its own.
    EXPECT_FALSE(BetragWert(QStringLiteral("12a")));
}

TEST(RechnungWerte, Betragsfilter)
{
    // The letter and the second comma drop out, leaving 12,34.
    EXPECT_EQ(Gueltig(QStringLiteral("12a,3,4")), QStringLiteral("12,34"));
    // The third decimal is cut, not rounded, so the result is not 12,35.
    EXPECT_EQ(Gueltig(QStringLiteral("12,345")), QStringLiteral("12,34"));
    EXPECT_EQ(Gueltig(QStringLiteral("1.234,5")), QStringLiteral("1.234,5"));
}

TEST(RechnungWerte, Entgeltvorzeichen)
{
    // This catalogue holds a single key in a single table, so the signs of the other codes must
    // come out right with no entry found. The pair 13000001 and 13000002 shows the lookup turning
    // -1 into 1.
    auto katalog = [](const QString& tabelle, const QString& schlüssel) {
        return tabelle == QLatin1String("3011_ENTGELTART_SDV") && schlüssel == QLatin1String("13000001");
    };
    const struct
    {
        const char* code;
        int vorzeichen;
    } fälle[] = {{"70010001", 1},
        {"72000001", -1},
        {"47200002", -1},
        {"13000002", -1},
        {"13000001", 1},
        {"AD100002", -1},
        {"BD100002", -1},
        {"A3000001", -1},
        {"AA900001", -1},
        {"AA00ZZZZ", 1},
        {"AF200001", -1},
        {"AF100001", 1},
        {"C7000000", -1},
        {"XYZ00001", 1}};
    for (const auto& f : fälle)
        EXPECT_EQ(EntgeltVorzeichen(QString::fromUtf8(f.code), katalog), f.vorzeichen) << f.code;
}

TEST(RechnungWerte, Par8Entgelt)
{
    // The lines give 2 × 1000,00 - 1 × 100,00 = 1900,00, equal to the invoice amount; 0.5 per cent
    // of that is 9.5.
    const Par8Rechnung rechnung {QStringLiteral("A1"),
        QStringLiteral("R1"),
        QStringLiteral("02"),
        QStringLiteral("1900,00"),
        {{QStringLiteral("70010001"), QStringLiteral("1000,00"), QStringLiteral("2")},
            {QStringLiteral("72000001"), QStringLiteral("100,00"), QStringLiteral("1")}}};
    Par8Ergebnis e = Par8Berechnen({rechnung}, {}, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(e.basis, 1900);
    EXPECT_DOUBLE_EQ(e.gebühr, 9.5);
    // A payment of 1500,00 replaces the base.
    e = Par8Berechnen(
        {rechnung}, {{QStringLiteral("A1"), QStringLiteral("R1"), QStringLiteral("1500,00")}}, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(e.gebühr, 7.5);
    EXPECT_DOUBLE_EQ(e.basis, 1500);
    // Stops the test before the index below could reach into an empty list.
    ASSERT_EQ(e.einträge.size(), 1);
    EXPECT_EQ(e.einträge[0].vermerk, QStringLiteral("400,00")) << "the base minus the payment";
    // A credit of a number not seen before is negative; after the invoice it cancels it.
    Par8Rechnung gutschrift = rechnung;
    // Only the kind changes: the amounts stay positive, so the minus in the fee comes from "04"
    // alone.
    gutschrift.rechnungsArt = QStringLiteral("04");
    e = Par8Berechnen({gutschrift}, {}, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(e.gebühr, -9.5);
    EXPECT_EQ(e.einträge.value(0).vermerk, QStringLiteral("04 Gutschrift"));
    // The order matters: the invoice is read first, so the credit finds its number R1 and 1900 -
    // 1900 leaves 0.
    e = Par8Berechnen({rechnung, gutschrift}, {}, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(e.gebühr, 0);
    EXPECT_DOUBLE_EQ(e.basis, 0);
    // An invoice with its own §8 line counts in the base, not in the fee.
    Par8Rechnung mitZeile = rechnung;
    // The invoice amount stays at 1900,00 although the line is added, and the base must not grow
    // by the 9,50.
    mitZeile.entgelte.append({QStringLiteral("47200002"), QStringLiteral("9,50"), QStringLiteral("1")});
    e = Par8Berechnen({mitZeile}, {}, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(e.basis, 1900);
    EXPECT_DOUBLE_EQ(e.gebühr, 0);
    // No invoice: both zero.
    e = Par8Berechnen({}, {}, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(e.gebühr, 0);
}
