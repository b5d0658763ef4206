// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the cancellation and recalculation: rounding, invoice numbers and the changes to
// one invoice in a segment map.
#include "dialogs/overviews/dispatch_log/storno_regeln.h"
#include "framework/segments/segmap/segmap.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

using namespace versand::storno;
using framework::segments::SegMap;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Pins the arithmetic and the segment edits behind a credit note and a final invoice against
// literal results. The first cases call the conversion functions alone. The later ones let laden()
// fill a fresh SegMap with one invoice, call a function that rewrites that map in place, and read
// single fields back with feld(). Amounts are integers in ten-thousandths, so 257,52 is 2575200.
// Field numbers count from 0 but occurrences of a segment from 1, and an inserted fee line moves
// the occurrences behind it by one.
TEST(StornoRegeln, KaufmaennischeRundungNachDemDezimaltext)
{
    // 1.005 is held in binary slightly below its decimal value, so rounding the double itself
    // would give 1,00; going by the decimal digits gives 1,01. A half rounds away from zero for
    // negative amounts too, and -0.004 ends as 0,00 without a minus sign.
    const struct
    {
        double wert;
        const char* text;
    } fälle[] = {{12.345, "12,35"},
        {12.344, "12,34"},
        {12.3, "12,30"},
        {1.005, "1,01"},
        {-12.345, "-12,35"},
        {0.005, "0,01"},
        {-0.004, "0,00"},
        {165.95267, "165,95"},
        {100, "100,00"}};
    for (const auto& f : fälle)
        EXPECT_EQ(BetragText(KaufmännischeRundung(f.wert)), QString::fromUtf8(f.text)) << f.wert;
}

TEST(StornoRegeln, BetraegeUndPunktwerteAlsText)
{
    // With a comma present the dot only groups thousands: 1.234,56 gives 1234,56 × 10000 =
    // 12345600. In 45.78, which has no comma, the dot is the decimal mark.
    EXPECT_EQ(WährungAusText(QStringLiteral("1.234,56")), 12345600);
    EXPECT_EQ(WährungAusText(QStringLiteral("45,78")), 457800);
    EXPECT_EQ(WährungAusText(QStringLiteral("45.78")), 457800);
    // Unreadable text yields 0 here, the same as a real zero; DezimalAusText tells the two apart
    // through gültig.
    EXPECT_EQ(WährungAusText(QStringLiteral("x")), 0);
    EXPECT_FALSE(DezimalAusText(QStringLiteral("1,2,3")).gültig);
    EXPECT_EQ(PunktwertText(QStringLiteral("9.5")), QStringLiteral("9,500000"));
    EXPECT_EQ(PunktwertText(QStringLiteral("11,2206")), QStringLiteral("11,220600"));
    EXPECT_TRUE(EntgeltGültig(QStringLiteral("0003110a")));
    EXPECT_FALSE(EntgeltGültig(QStringLiteral("0003110")));
    EXPECT_FALSE(EntgeltGültig(QStringLiteral("0003110ä")));
    // The empty text passes, so NurZiffern alone does not prove that a digit is there.
    EXPECT_TRUE(NurZiffern(QString()));
    EXPECT_FALSE(NurZiffern(QStringLiteral("1x")));
    EXPECT_EQ(ZeitStempel(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))), QStringLiteral("20260304050607"));
}

TEST(StornoRegeln, RechnungsnummerNachModus)
{
    // Mode 0 keeps the old number and sets the affix before or after it. Mode 1 replaces positions
    // von to bis, counted from 1, and leaves the affix out: A123 with 2 to 3 and XY gives AXY3.
    // Mode 2 does both: 1234 becomes Q234, then Q234N.
    const struct
    {
        int modus;
        bool präfix;
        int von, bis;
        const char* teil;
        const char* alt;
        const char* neu;
    } fälle[] = {{0, true, 1, 1, "", "AO-1", "NAO-1"},
        {0, false, 1, 1, "", "AO-1", "AO-1N"},
        {1, true, 2, 3, "XY", "A123", "AXY3"},
        {2, true, 3, 4, "ZZ", "AB12", "NABZZ"},
        {2, false, 1, 1, "Q", "1234", "Q234N"}};
    for (const auto& f : fälle) {
        Rechnungsnummer r;
        r.modus = f.modus;
        r.präfix = f.präfix;
        r.affix = QStringLiteral("N");
        r.von = f.von;
        r.bis = f.bis;
        r.teil = QString::fromUtf8(f.teil);
        EXPECT_EQ(RechnungsNummerÄndern(r, QString::fromUtf8(f.alt)), QString::fromUtf8(f.neu)) << f.alt << f.modus;
    }
}

namespace
{

// A value's place in the list is its field number, so the numbers passed to feld() can be counted
// off in laden().
Variant seg(std::initializer_list<const char*> werte)
{
    std::vector<Variant> v;
    for (const char* w : werte)
        v.emplace_back(QString::fromUtf8(w));
    return Variant(SafeArray::of(std::move(v)));
}

/// An invoice: function, invoice and three fee lines, the last the deduction "09200000".
void laden(SegMap& m)
{
    // Only the part after the last dot names the type; without a dot lastIndexOf gives -1, and
    // mid(0) keeps the whole text. ENA must lead to ENA12, since the fee segments carry that in
    // field 0.
    m.setTypVarianten([](const Variant& typ) {
        const QString t = platform::automation::toText(typ);
        const QString tag = t.mid(t.lastIndexOf(QLatin1Char('.')) + 1);
        return Variant(
            SafeArray::of({Variant(), Variant(tag == QLatin1String("ENA") ? QStringLiteral("ENA12") : tag)}));
    });
    // The sums fit together: 165,96 × 1 + 45,78 × 2 = 257,52, the amount in REC. The 2,31 of the
    // deduction line is not part of that sum.
    m.setSegmente(Variant(SafeArray::of({Variant::null(),
        seg({"FKT", "FKT", "10", "07", "260100013", "101000015"}),
        seg({"REC", "REC", "AO-1", "20260101", "02", "20260101", "257,52"}),
        seg({"ENA12", "ENA", "00031102", "", "20260101", "1479", "", "", "11,2206", "165,96", "1"}),
        seg({"ENA12", "ENA", "00031501", "", "20260101", "408", "", "", "11,2206", "45,78", "2"}),
        seg({"ENA12", "ENA", "09200000", "", "20260101", "", "", "", "", "2,31", "1"})})));
}

// Steps with FindNext from the first hit to the occurrence wanted; callers ask only for
// occurrences that exist.
QString feld(SegMap& m, const char* tag, int nr, int welches = 1)
{
    QString k = m.FindFirstST(Variant(SafeArray::of({Variant(SegmentTyp(tag))})));
    for (int i = 1; i < welches; ++i)
        k = m.FindNext(k);
    return m.Feld(k, nr);
}

} // namespace

TEST(StornoRegeln, GutschriftTraegtRechnungsart04)
{
    SegMap m;
    laden(m);
    // The running number needs its own call here, whereas SchlussrechnungBilden takes it as an
    // argument and writes the one after it.
    LaufendeNummerSetzen(m, {8, false});
    const auto betrag = GutschriftBilden(m);
    ASSERT_TRUE(betrag);
    EXPECT_EQ(*betrag, 2575200);
    EXPECT_EQ(feld(m, "REC", 4), QStringLiteral("04"));
    EXPECT_EQ(feld(m, "FKT", 3), QStringLiteral("08"));
    // Running number 99 goes on as "00".
    LaufendeNummerSetzen(m, {100, false});
    EXPECT_EQ(feld(m, "FKT", 3), QStringLiteral("00"));
}

TEST(StornoRegeln, SchlussrechnungMitNeuemPunktwertZuordnungUndAbzug)
{
    SegMap m;
    laden(m);
    // In entgeltNeu an empty place leaves the line's own value standing, so the 408 points still
    // enter the calculation below.
    Änderungen ä;
    // Only a new point value for the line of 408 points, count 2.
    ä.entgeltNeu.insert(QStringLiteral("00031501"), {QStringLiteral("00031501"), {}, {}, QStringLiteral("12,000000")});
    // A fee of 10,00 added once after the first line.
    ä.zuordnung.insert(QStringLiteral("00031102"),
        {QStringLiteral("00040001"),
            {},
            {},
            QStringLiteral("10,00"),
            QStringLiteral("1"),
            QStringLiteral("NE"),
            QStringLiteral("00031102")});
    Rechnungsnummer r;
    r.affix = QStringLiteral("N");
    // The total follows as 257,52 + 16,36 - 0,41 = 273,47, and the deduction line as 2,31 + 0,41 =
    // 2,72.
    const auto betrag = SchlussrechnungBilden(m, ä, {8, false}, QStringLiteral("AMBO12"), r);
    ASSERT_TRUE(betrag);
    // 408 × 12 / 100 = 48,96 per unit: the difference (48,96 - 45,78) × 2 = 6,36, plus 10,00 added:
    // D = 16,36; 2.5 % of it, 0,41, is taken off the amount and added to the deduction line.
    EXPECT_EQ(feld(m, "ENA", 9, 3), QStringLiteral("48,96"));
    EXPECT_EQ(feld(m, "ENA", 8, 3), QStringLiteral("12,000000"));
    EXPECT_EQ(feld(m, "ENA", 2, 2), QStringLiteral("00040001"));
    EXPECT_EQ(feld(m, "ENA", 9, 2), QStringLiteral("10,00"));
    EXPECT_EQ(feld(m, "ENA", 4, 2), QStringLiteral("20260101"));
    EXPECT_EQ(feld(m, "ENA", 9, 4), QStringLiteral("2,72"));
    EXPECT_EQ(feld(m, "REC", 6), QStringLiteral("273,47"));
    EXPECT_EQ(*betrag, 2734700);
    EXPECT_EQ(feld(m, "REC", 2), QStringLiteral("NAO-1"));
    EXPECT_EQ(feld(m, "FKT", 3), QStringLiteral("09"));
    // The run itself turned the mark NE into KK inside ä. Before ä serves a new run the marks must
    // be set back, or the one-time fee still counts as used.
    EXPECT_EQ(ä.zuordnung.value(QStringLiteral("00031102")).value(5), QStringLiteral("KK"));
    EinmalMarkenZurücksetzen(ä);
    EXPECT_EQ(ä.zuordnung.value(QStringLiteral("00031102")).value(5), QStringLiteral("NE"));
    EXPECT_TRUE(Berührt(m, ä));
    EXPECT_FALSE(Berührt(m, Änderungen {}));
}

TEST(StornoRegeln, NullEinsMarkeUndNeuerBetrag)
{
    SegMap m;
    laden(m);
    Änderungen ä;
    // An amount given directly is taken as it is: the points stay 1479 although they no longer
    // yield 170,00. D is 170,00 - 165,96, and 257,52 + 4,04 - 0,10 = 261,46.
    ä.entgeltNeu.insert(QStringLiteral("00031102"), {QStringLiteral("00031102"), {}, QStringLiteral("170,00"), {}});
    const auto betrag = SchlussrechnungBilden(m, ä, {0, true}, QStringLiteral("AMBO11"), Rechnungsnummer {});
    EXPECT_EQ(feld(m, "FKT", 3), QStringLiteral("01"));
    EXPECT_EQ(feld(m, "ENA", 9), QStringLiteral("170,00"));
    EXPECT_EQ(feld(m, "ENA", 5), QStringLiteral("1479"));
    // D = 4,04; the deduction 0,10.
    ASSERT_TRUE(betrag);
    EXPECT_EQ(BetragText(*betrag), QStringLiteral("261,46"));
}

namespace
{

// A fee table of the comparison file is the dump of the map's one-array form: its default,
// then key and fields of each fee in key order.
TEST(StornoRegeln, VergleichsTabelleAlsEinArrayInSchluesselfolge)
{
    // The keys are entered in falling order on purpose of the check: QMap sorts them, so 00031102
    // must come first. One default plus two pairs of key and fields make five entries, hence 0 To
    // 4.
    const QMap<QString, QStringList> tabelle {
        {QStringLiteral("00031501"), {QStringLiteral("00031501"), QStringLiteral("120"), QString(), QString()}},
        {QStringLiteral("00031102"), {QStringLiteral("00031102"), QString(), QStringLiteral("10,00"), QString()}}};
    const QString t = versand::storno::VergleichsTabelle(tabelle);
    EXPECT_TRUE(t.startsWith(
        QStringLiteral("Array(0 To 4)\r\n(0) Array(0 To 0)\r\n  (0) \"\"\r\n(1) \"00031102\"\r\n(2) Array(0 To 4)")))
        << t.toStdString();
    const qsizetype erster = t.indexOf(QStringLiteral("\"00031102\"")),
                    zweiter = t.indexOf(QStringLiteral("\"00031501\""));
    // indexOf gives -1 for a missing key, and the order check after it would then pass for any
    // second hit.
    ASSERT_GT(erster, 0) << t.toStdString();
    EXPECT_GT(zweiter, erster) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("\"120\""))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("\"10,00\""))) << t.toStdString();
    EXPECT_EQ(versand::storno::VergleichsTabelle({}).left(13), QStringLiteral("Array(0 To 0)"));
}

} // namespace
