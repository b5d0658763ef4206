// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/segments/db_functions.h"
#include "framework/segments/tests/segment_test_util.h"

#include <gtest/gtest.h>

#include <functional>

using platform::automation::SafeArray;
using platform::automation::Variant;
using segmenttest::segment;

namespace
{

// Runs the named builder functions and compares each whole result with a written-out list of
// texts. A Fall pairs one builder call with the texts it must give; the parameterised test makes
// the call and has segment() turn the list into the array to compare with. The plain tests after
// the table cover what a single list cannot show: arguments without effect, the type of the
// elements, the independence of two results, and building by key.
struct Fall
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores. It is a label, not the key: the case "NAD7_03" builds
    // the segment whose key is "7NAD03".
    const char* name;
    // Held as a function so that the builder runs inside the test body, where a failure is
    // reported under the name of its case, and not while the table is being set up.
    std::function<SafeArray()> build;
    // The elements in ascending order: the key in 0, the tag in 1, then the placed arguments. For
    // KSA1 called with a, b, c, d the list ends a, c, d, b, because the second argument goes into
    // element 5.
    QStringList expected;
};

// GoogleTest finds this overload through the namespace of Fall and prints the case by its name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Fall& c, std::ostream* os)
{
    *os << c.name;
}

// The cases run as suite "Faelle/SegmentBuilder". The plain tests below form a separate suite
// "SegmentBuilder", so the two do not mix fixture classes although they share the name.
class SegmentBuilder : public testing::TestWithParam<Fall>
{
};

TEST_P(SegmentBuilder, LiefertDasSegment)
{
    const SafeArray result = GetParam().build();
    // Checked on its own so that a wrong lower bound is reported as such and not only as two
    // unequal arrays.
    EXPECT_EQ(result.lowerBound(), 0);
    EXPECT_EQ(Variant(result), segment(GetParam().expected));
}

// Marks an element that exists but received no argument, and keeps the long rows of the table
// readable. The case INVLeer also passes it as an argument.
const QString e;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, SegmentBuilder, testing::Values(
    // Arguments in another order than their elements.
    Fall {"KSA1", [] { return DBFunctions::SegmentKSA1("a", "b", "c", "d"); },
          {"KSA1", "KSA", "a", "c", "d", "b"}},
    Fall {"NAD7_03", [] { return DBFunctions::Segment7NAD03("x1", "x2", "x3", "x4", "x5", "x6", "x7"); },
          {"7NAD03", "NAD", "x1", "x2", "x3", "x4", "x6", "x7", "x5"}},
    Fall {"LDTGE1", [] { return DBFunctions::SegmentLDTGE1("A", "B", "C", "D", "E", "F"); },
          {"LDTGE1", "GEB", "A", "F", "B", "D", "C", "E"}},
    Fall {"AUF08", [] { return DBFunctions::SegmentAUF08("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"); },
          {"AUF08", "AUF", "1", "2", "3", "4", "5", "6", "8", "7", "9", "10", "11"}},
    Fall {"NAD", [] { return DBFunctions::SegmentNAD("1", "2", "3", "4", "5", "6", "7", "8", "9"); },
          {"NAD", "NAD", "1", "2", "9", "3", "4", "5", "6", "7", "8", e, e, e}},
    Fall {"IBZ1_09", [] { return DBFunctions::Segment1IBZ09("x1", "x2", "x3"); },
          {"1IBZ09", "IBZ", "x1", "x3", "x2"}},
    Fall {"MWS6_16", [] { return DBFunctions::Segment6MWS16("x1", "x2", "x3"); },
          {"6MWS16", "MWS", "x3", "x2", "x1"}},
    // Gaps between and before the filled elements; tags that are not letters of the key.
    Fall {"GIZU4", [] { return DBFunctions::Segment4GIZU("x", "y"); },
          {"4GIZU", "GIS", "x", e, "y"}},
    Fall {"IM4_15", [] { return DBFunctions::Segment4IM15("a", "b"); },
          {"4IM15", "IMD", e, e, e, e, "a", "b"}},
    Fall {"REC6_2", [] { return DBFunctions::Segment6REC2("x1", "x2"); },
          {"6REC2", "REC", e, "x1", "x2", e, e, e}},
    Fall {"rxAUF_RV", [] { return DBFunctions::SegmentrxAUF_RV("x1", "x2", "x3"); },
          {"rxAUF_RV", "AUF", e, "x1", "x2", e, "x3", e, e, e}},
    Fall {"FCBD4", [] { return DBFunctions::Segment4FCBD("x"); }, {"4FCBD", "FCA", "x"}},
    Fall {"uT311", [] { return DBFunctions::SegmentuT311("a", "b"); }, {"uT311", "TE3", "a", "b"}},
    Fall {"LDTMEN", [] { return DBFunctions::SegmentLDTMEN("a", "b"); }, {"LDTMEN", "PRM", e, "a", "b", e}},
    Fall {"rxVER_APW", [] { return DBFunctions::SegmentrxVER_APW("A", "B"); },
          {"rxVER_APW", "VER", e, e, e, e, "B", e, e, e, e, e, "A", e, e, e, e, e, e, e, e}},
    Fall {"LDTSAK", [] { return DBFunctions::SegmentLDTSAK("a", "b"); },
          {"LDTSAK", "UNH", e, "a", "b", e, e, e, e, e, e, e, e}},
    Fall {"uAUF02", [] { return DBFunctions::SegmentuAUF02("1", "2", "3", "4", "5", "6", "7"); },
          {"uAUF02", "AUF", e, e, e, e, "1", e, e, e, e, e, e, "3", e, e, e, "5", e, e, e, e, "7", "2", "4", "6"}},
    Fall {"EDKIDTFHL", [] { return DBFunctions::SegmentEDKIDTFHL("1", "2", "3", "4", "5", "6", "7", "8", "9"); },
          {"EDKIDTFHL", "IDT", "1", "2", "3", e, "4", e, e, e, e, "7", "8", "9", "5", "6"}},
    // A private-insurer layout keeps element 3 empty where its statutory sister fills it.
    Fall {"PNV9", [] { return DBFunctions::Segment9PNV("1", "2", "3", "4", "5", "6", "7"); },
          {"9PNV", "PNV", "1", e, e, "2", "3", e, "4", e, "5", "6", "7", e, e, e, e, e}},
    // Arguments taken and stored nowhere.
    Fall {"FHL4", [] { return DBFunctions::Segment4FHL("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"); },
          {"4FHL", "FHL", "1", e, e, "4", e, "6", "7", "8", "9", e, "10", e}},
    Fall {"uUNB", [] { return DBFunctions::SegmentuUNB("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"); },
          {"uUNB", "UNB", "1", "2", "3", "4", "5", "6", "7", "8", "9", e, e, e, "11", e, e}},
    // Texts pass unchanged: empty, blanks, case.
    Fall {"INVLeer", [] { return DBFunctions::SegmentINV(e, e, e, e, e, e, e, e); },
          {"INV", "INV", e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e}},
    Fall {"TXT6Blanks", [] { return DBFunctions::Segment6TXT("  Text mit Blanks  "); },
          {"6TXT", "TXT", "  Text mit Blanks  "}},
    Fall {"TXTUmlaute", [] { return DBFunctions::SegmentTXT("Größe ÄÖÜ ß"); }, {"TXT", "TXT", "Größe ÄÖÜ ß"}},
    Fall {"FHLDateistatistik", [] { return DBFunctions::SegmentFHL("UNB", "001", "01", "Für IK 260000000", "10047", e, e, e, e, e); },
          {"FHL", "FHL", "UNB", "001", "01", "Für IK 260000000", "10047", e, e, e, e, e, e, e}}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });
// clang-format on

// Whatever is passed for an argument that is stored nowhere leaves no trace in the segment.
TEST(SegmentBuilder, UnbenutzteArgumenteAendernNichts)
{
    // 4FHL stores arguments 1, 4 and 6 to 10, so only 2, 3 and 5 differ between the two calls.
    // Changing a stored one here would make the segments differ.
    EXPECT_EQ(Variant(DBFunctions::Segment4FHL("1", "2", "3", "4", "5", "6", "7", "8", "9", "10")),
        Variant(DBFunctions::Segment4FHL("1", "x", "y", "4", "z", "6", "7", "8", "9", "10")));
    // Only the tenth argument differs; the eleventh is stored, in element 14, and has to stay the
    // same in both calls.
    EXPECT_EQ(Variant(DBFunctions::SegmentuUNB("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11")),
        Variant(DBFunctions::SegmentuUNB("1", "2", "3", "4", "5", "6", "7", "8", "9", "anders", "11")));
}

// No element is left Empty: every element, filled or not, is a text.
TEST(SegmentBuilder, JedesElementIstText)
{
    // Seven arguments, the key and the tag fill at most 9 of the 44 elements, so at least 35 show
    // what a builder puts where no argument goes.
    const SafeArray s = DBFunctions::SegmentFAB("1", "2", "3", "4", "5", "6", "7");
    // Stops the test on another size, so that the loop does not read past the end.
    ASSERT_EQ(s.upperBound(), 43);
    for (qint32 i = 0; i <= 43; ++i)
        EXPECT_TRUE(s.at(i).isString()) << i;
}

// Writes to one result and to the source text, then looks for traces in a second result, in a
// Variant made earlier and in a segment built afterwards.
TEST(SegmentBuilder, ZweiErgebnisseTeilenNichts)
{
    QString text = QStringLiteral("a");
    SafeArray first = DBFunctions::SegmentKSA1(text, "b", "c", "d");
    const SafeArray second = DBFunctions::SegmentKSA1(text, "b", "c", "d");
    // Made before the writes below, so it has to keep the old texts while the array it came from
    // changes.
    Variant inList(first);

    first(2) = QStringLiteral("geändert");
    first(3) = QStringLiteral("auch");
    // Changed after both calls: element 2 of the second result must still read "a", which shows
    // that the builder keeps its own value of the text.
    text.append(u'!');

    EXPECT_EQ(Variant(second), segment({"KSA1", "KSA", "a", "c", "d", "b"}));
    EXPECT_EQ(inList, segment({"KSA1", "KSA", "a", "c", "d", "b"}));
    // A segment built after the writes shows that they reached nothing that later calls start
    // from.
    EXPECT_EQ(Variant(DBFunctions::SegmentKSA1("a", "b", "c", "d")), segment({"KSA1", "KSA", "a", "c", "d", "b"}));
}

// Building by key gives what the named builder gives.
TEST(SegmentBuilder, SegmentBauenRuftDenBenanntenBuilder)
{
    // The list is in argument order, not element order: "b" is second here and still ends up in
    // element 5.
    EXPECT_EQ(Variant(DBFunctions::SegmentBauen("KSA1", {"a", "b", "c", "d"})),
        Variant(DBFunctions::SegmentKSA1("a", "b", "c", "d")));
    // The list needs a text for each argument, including the three that 4FHL stores nowhere, hence
    // ten texts.
    EXPECT_EQ(Variant(DBFunctions::SegmentBauen("4FHL", segmenttest::numbered("v", 10))),
        Variant(DBFunctions::Segment4FHL("v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10")));
}

} // namespace
