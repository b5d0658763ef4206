// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/segments/db_functions.h"
#include "framework/segments/tests/segment_test_util.h"
#include "platform/automation/automation_error.h"

#include <gtest/gtest.h>

#include <functional>

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
using segmenttest::numbered;

namespace
{

// Builds the three long segments by key from the texts f1 … f50 and has the completion routines
// add g1, g2 and so on, so that each text tells which call stored it and as which argument. The
// first tests use segments of full length and check both the new elements and those that must stay
// as built. The parameterised suite hands the same routines segments that are too short and checks
// how far the stores got before the error.
QStringList f(int n = 50)
{
    return numbered(QStringLiteral("f"), n);
}

SafeArray arARH()
{
    return DBFunctions::SegmentBauen(QStringLiteral("arARH"), f());
}

SafeArray qPNEUT()
{
    return DBFunctions::SegmentBauen(QStringLiteral("qPNEUT"), f());
}

SafeArray uBNS()
{
    return DBFunctions::SegmentBauen(QStringLiteral("uBNS"), f());
}

// Fixes the texts, so that routines with one, seven and nine arguments share the signature
// KurzesSegment::rest needs. The SafeArray parameter also selects that overload and not the one
// for a Variant.
void arARHRest(SafeArray& s)
{
    DBFunctions::SegmentarARHRest(s, "g1", "g2", "g3", "g4", "g5", "g6", "g7");
}

void qPNEUTRest(SafeArray& s)
{
    DBFunctions::SegmentqPNEUTRest(s, "g1");
}

void uBNSRest(SafeArray& s)
{
    DBFunctions::SegmentuBNSRest(s, "g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8", "g9");
}

TEST(SegmentRest, ARHHaeltFelder1Bis57)
{
    SafeArray s = arARH();
    // A copy from before the completion; the last check of this test shows that the stores into s
    // did not reach it.
    const SafeArray built = s;
    for (qint32 i = 52; i <= 58; ++i)
        EXPECT_EQ(built.at(i), Variant(QString())) << i;
    arARHRest(s);
    ASSERT_EQ(s.upperBound(), 58);
    // Element 2 holds f1 and element 51 holds f50; from 52 on the count starts again with g1, up
    // to g7 in 58.
    for (qint32 i = 2; i <= 51; ++i)
        EXPECT_EQ(s.at(i), Variant(QStringLiteral("f%1").arg(i - 1))) << i;
    for (qint32 i = 52; i <= 58; ++i)
        EXPECT_EQ(s.at(i), Variant(QStringLiteral("g%1").arg(i - 51))) << i;
    EXPECT_EQ(built.at(52), Variant(QString())) << "the builder's own copy changed";
}

TEST(SegmentRest, PNEUTFuelltNurElement56)
{
    SafeArray s = qPNEUT();
    const SafeArray built = s;
    qPNEUTRest(s);
    EXPECT_EQ(s.at(56), Variant(QStringLiteral("g1")));
    EXPECT_EQ(s.at(55), Variant(QStringLiteral("f50")));
    EXPECT_EQ(s.at(3), Variant(QStringLiteral("f1")));
    // The arguments of this layout are not in element order: the eighth comes before the first.
    EXPECT_EQ(s.at(2), Variant(QStringLiteral("f8")));
    // These four gaps explain the size: 50 texts, key, tag, four empty elements and the one left
    // for g1 make 57.
    for (qint32 i : {8, 10, 14, 37})
        EXPECT_EQ(s.at(i), Variant(QString())) << i;
    for (qint32 i = 0; i <= 55; ++i)
        EXPECT_EQ(s.at(i), built.at(i)) << i;
}

TEST(SegmentRest, BNSHaeltFelder1Bis59)
{
    SafeArray s = uBNS();
    uBNSRest(s);
    ASSERT_EQ(s.upperBound(), 60);
    // Field n lies in element n + 1, so index i - 2 fits element i: fields[49] is f50 in element
    // 51, fields[50] is g1 in element 52.
    const QStringList fields = f(50) + numbered(QStringLiteral("g"), 9);
    for (qint32 i = 2; i <= 60; ++i)
        EXPECT_EQ(s.at(i), Variant(fields[i - 2])) << i;
}

// The segment a dialog holds as a Variant is completed in place.
TEST(SegmentRest, VariantWirdAnOrtUndStelleVervollstaendigt)
{
    Variant v(uBNS());
    DBFunctions::SegmentuBNSRest(v, "g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8", "g9");
    // Read back from v itself, since the routine returns nothing.
    EXPECT_EQ(v.asArray().at(60), Variant(QStringLiteral("g9")));
    Variant kein(QStringLiteral("kein Segment"));
    try {
        DBFunctions::SegmentqPNEUTRest(kein, "g1");
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 13);
    }
}

struct KurzesSegment
{
    const char* name;
    std::function<void(SafeArray&)> rest;
    SafeArray segment;
    // The element the routine writes g1 to; everything below it has to stay unchanged.
    qint32 firstStore;
};

void PrintTo(const KurzesSegment& c, std::ostream* os)
{
    *os << c.name;
}

class SegmentRestZuKurz : public testing::TestWithParam<KurzesSegment>
{
};

// The stores that fit are made; the first that does not raises error 9 and ends the routine.
TEST_P(SegmentRestZuKurz, MeldetFehler9NachDenPassendenElementen)
{
    // The routine writes to a copy, because the parameter is const; the second copy keeps the
    // state to compare with.
    SafeArray s = GetParam().segment;
    const SafeArray before = s;
    try {
        GetParam().rest(s);
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(e.description(), QStringLiteral("Index außerhalb des gültigen Bereichs"));
    }
    // A store that does not fit must not lengthen the array either.
    ASSERT_EQ(s.upperBound(), before.upperBound());
    // For uBNS cut to 60 elements, 52 to 59 hold g1 to g8 and the store of g9 fails. An empty
    // array has upper bound -1, so the loop does not run.
    for (qint32 i = 0; i <= s.upperBound(); ++i) {
        if (i < GetParam().firstStore)
            EXPECT_EQ(s.at(i), before.at(i)) << i;
        else
            EXPECT_EQ(s.at(i), Variant(QStringLiteral("g%1").arg(i - GetParam().firstStore + 1))) << i;
    }
}

// Takes the array by value and returns the shortened copy; elements up to the new upper bound keep
// their texts.
SafeArray shortened(SafeArray s, qint32 upper)
{
    s.redimPreserve(upper);
    return s;
}

// The cases differ in how many stores fit: eight of nine, three of seven, and none for the KSA1
// segment, the shortened qPNEUT and the empty array.
INSTANTIATE_TEST_SUITE_P(Faelle,
    SegmentRestZuKurz,
    testing::Values(KurzesSegment {"BNSMit60Elementen", uBNSRest, shortened(uBNS(), 59), 52},
        KurzesSegment {"ARHMit55Elementen", arARHRest, shortened(arARH(), 54), 52},
        KurzesSegment {"ARHAufKSA1", arARHRest, DBFunctions::SegmentKSA1("a", "b", "c", "d"), 52},
        KurzesSegment {"PNEUTAufPNEUTOhneLetztes", qPNEUTRest, shortened(qPNEUT(), 55), 56},
        KurzesSegment {"BNSAufLeeremArray", uBNSRest, SafeArray(0, -1), 52}),
    [](const testing::TestParamInfo<KurzesSegment>& info) { return std::string(info.param.name); });

} // namespace
