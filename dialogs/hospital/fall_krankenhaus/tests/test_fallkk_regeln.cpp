// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer-case rules without the form: the grid's texts, the IK test and the IK positions of
// a message's head segment.
#include "dialogs/hospital/fall_krankenhaus/fall_kk_regeln.h"

#include <gtest/gtest.h>

namespace
{

using namespace fallkh;

TEST(FallKKRegeln, FallnummerUndFunktionImGrid)
{
    // The insurer's own case number wins over all the other fields. Without it the file reference
    // is formed, "A123" followed by "2" from "B12" and "45" from "M345".
    EXPECT_EQ(FallNrKKAnzeige("KK7", "A1", "B12", "M345"), QStringLiteral("KK7"));
    EXPECT_EQ(FallNrKKAnzeige("", "A123", "B12", "M345"), QStringLiteral("Az.: A123245"));
    // The file reference needs all its parts: without the "B12" field nothing is shown, not even
    // the remaining pieces.
    EXPECT_EQ(FallNrKKAnzeige("", "A123", "", "M345"), QString());
    EXPECT_EQ(FunktionAnzeige("RV", "2", "x"), QStringLiteral("Beauftragte Stelle (RV)"));
    EXPECT_EQ(FunktionAnzeige("KV", "1", "x"), QStringLiteral("Kostenträger (KV)"));
    // The third argument is the fallback for functions without a text of their own, here "PV".
    EXPECT_EQ(FunktionAnzeige("PV", "2", "Krankenkasse"), QStringLiteral("Krankenkasse"));
    EXPECT_EQ(KostenträgerTypText("BS"), QStringLiteral("Beauftragte Stelle"));
    EXPECT_EQ(KostenträgerTypText("KK"), QStringLiteral("Krankenkasse"));
    EXPECT_EQ(KostenträgerTypText("XY"), QStringLiteral("XY"));
}

TEST(FallKKRegeln, IKHatNeunZiffern)
{
    EXPECT_TRUE(IstIK("260100013"));
    // Too short, too long, a letter, a leading blank in nine characters, and empty. The last text
    // begins with a full-width 2, which Unicode counts as a digit, so a test by character class
    // would let it through.
    for (const char* falsch : {"26010001", "2601000134", "26010001X", " 26010001", "", "２60100013"})
        EXPECT_FALSE(IstIK(QString::fromUtf8(falsch))) << falsch;
}

TEST(FallKKRegeln, IKPositionenJeVerfahrenUndTyp)
{
    // The positions name the places of the hospital's and the insurer's IK in the head segment.
    // They swap with the sender: "FEHL" goes both ways, so from the hospital it gives 4 and 5,
    // from the insurer 5 and 4.
    const struct
    {
        const char* verfahren;
        const char* typ;
        const char* herkunft;
        int kh, kk; // 0: no change
    } fälle[] = {{"§301 Abs 1 SGB V", "AUFN", "KH", 4, 5},
        {"§301 Abs 1 SGB V", "KOUB", "KK", 5, 4},
        {"PKV 301", "PZAH", "KK", 5, 4},
        {"§301 Abs 1 SGB V", "FEHL", "KH", 4, 5},
        {"§301 Abs 1 SGB V", "FEHL", "KK", 5, 4},
        {"§301 Abs 4 SGB V XML", "AUF_", "KH", 7, 5},
        {"§302 SGB V", "SLLA", "KH", 0, 0}};
    for (const auto& f : fälle) {
        // Names the row in a failure message, which would otherwise show only the numbers.
        SCOPED_TRACE(std::string(f.verfahren) + " " + f.typ + " " + f.herkunft);
        const auto p = IKPositionenDerNachricht(
            QString::fromUtf8(f.verfahren), QString::fromUtf8(f.typ), QString::fromUtf8(f.herkunft));
        // A row with 0 expects no value at all, so the positions are compared only when there are
        // some.
        ASSERT_EQ(p.has_value(), f.kh != 0);
        if (p) {
            EXPECT_EQ(p->krankenhaus, f.kh);
            EXPECT_EQ(p->kasse, f.kk);
        }
    }
}

} // namespace
