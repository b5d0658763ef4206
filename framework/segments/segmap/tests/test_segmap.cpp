// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/segments/segmap/segmap.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

#include <gtest/gtest.h>

using framework::segments::SegMap;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Builds a two-element segment: the variant name in element 0 and the value in element 1. That
// value is what form() prints, so tests give each segment its own letter and can read its place
// from the text.
Variant seg(const char* variante, const char* wert = "x")
{
    return Variant(SafeArray::of({Variant(variante), Variant(wert)}));
}

// Puts Null in front of the members, so they start at element 1 and the array counts as a group.
// The result can itself be a member, which is how laden() nests. An empty list gives a group with
// element 0 alone.
Variant gruppe(std::initializer_list<Variant> mitglieder)
{
    std::vector<Variant> v {Variant::null()};
    v.insert(v.end(), mitglieder);
    return Variant(SafeArray::of(v));
}

/// The nesting as text: segments by their value, groups in brackets.
QString form(const Variant& v)
{
    // Throughout this helper index 0 is skipped because it holds the group's marker; an array
    // whose upper bound is 0 therefore gives an empty text.
    const SafeArray& a = v.asArray();
    QStringList teile;
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const SafeArray& m = a.at(i).asArray();
        // Null in element 0 tells a nested group from a segment, whose element 0 is its variant.
        // The recursion adds brackets for nested groups but not for the array passed in, so a
        // group read on its own prints as "B C", not "[B C]".
        teile << (m.at(0).isNull() ? QLatin1Char('[') + form(a.at(i)) + QLatin1Char(']')
                                   : platform::automation::toText(m.at(1)));
    }
    return teile.join(QLatin1Char(' '));
}

/// A, a group of B and C, D (variants: A and D "AAA", B and C "BBB").
void laden(SegMap& m)
{
    // The resulting keys are 000001 for A, 000002 for the group, 000002.000001 and 000002.000002
    // for B and C, and 000003 for D. The tests below use these keys literally, so changing this
    // nesting breaks their expectations.
    m.setSegmente(gruppe({seg("AAA", "A"), gruppe({seg("BBB", "B"), seg("BBB", "C")}), seg("AAA", "D")}));
}

/// All keys that hold a segment, in key order.
QStringList segmentSchlüssel(const SegMap& m)
{
    QStringList out;
    // The walk ends at the empty key, which MoveNext gives behind the last segment and MoveFirst
    // gives on an empty map. It descends into groups and does not stop at a group's own key.
    for (QString k = m.MoveFirst(); !k.isEmpty(); k = m.MoveNext(k))
        out << k;
    return out;
}

} // namespace

TEST(SegMap, KeyOrderPutsMembersBeforeInsertionsAndNestsThemAtThePlaceOfTheirBase)
{
    struct Fall
    {
        const char* kleiner;
        const char* größer;
    };
    // The pairs cover a group against its member, a member against an insertion behind the group,
    // and insertions against the next number. For 000002+000000+000001 and 000002+000001 the
    // second piece decides: 000000 is below 000001, so the longer key comes first.
    const Fall fälle[] = {
        {"000002", "000002.000001"},
        {"000002.000002", "000002+000001"}, // members before what was inserted behind the group
        {"000002+000000+000001", "000002+000001"},
        {"000002+000001", "000003"},
        {"000000+000001", "000001"},
        {"", "000001"},
        {"000001.000009", "000001.000010"},
    };
    for (const auto& f : fälle) {
        const QString a = QString::fromUtf8(f.kleiner), b = QString::fromUtf8(f.größer);
        EXPECT_TRUE(SegMap::keyLess(a, b)) << f.kleiner << " < " << f.größer;
        // The reverse must be false as well: the key containers rely on a strict order, and a
        // comparison that is true both ways would corrupt their lookups.
        EXPECT_FALSE(SegMap::keyLess(b, a)) << f.größer << " > " << f.kleiner;
    }
    // A code-point order would put "+" (0x2B) before "." (0x2E) and nest insertions wrongly.
    EXPECT_LT(QStringLiteral("000002+000001").compare(QStringLiteral("000002.000001")), 0);
}

TEST(SegMap, LoadingGivesPositionKeysAndSegmenteGivesTheSameNestingBack)
{
    SegMap m;
    laden(m);
    // 000002 is missing from the list because it is a group, while its two members appear between
    // the top-level neighbours.
    EXPECT_EQ(segmentSchlüssel(m), (QStringList {"000001", "000002.000001", "000002.000002", "000003"}));
    EXPECT_TRUE(m.IsSG(QStringLiteral("000002")));
    // The empty key counts as a group since it stands for the top level; that matches MoveUp
    // returning it for a top-level key.
    EXPECT_TRUE(m.IsSG(QString()));
    EXPECT_FALSE(m.IsSG(QStringLiteral("000001")));
    EXPECT_EQ(m.MoveUp(QStringLiteral("000001")), QString());
    EXPECT_EQ(m.MoveUp(QStringLiteral("000002.000002")), QStringLiteral("000002"));
    EXPECT_EQ(form(m.Segmente()), QStringLiteral("A [B C] D"));
    EXPECT_EQ(form(m.Segment(QStringLiteral("000002"))), QStringLiteral("B C"));
    EXPECT_TRUE(m.Segment(QStringLiteral("000009")).isNull());
}

TEST(SegMap, InsertionsGetKeysBetweenTheirNeighboursAndLandWhereTheTableSays)
{
    struct Fall
    {
        const char* name;
        // Performs the insertion and returns the key the map gave, so one loop can check both the
        // key and the resulting order.
        std::function<QString(SegMap&)> einfügen;
        const char* schlüssel;
        const char* folge;
    };
    // A free next number is taken, as in 000004 behind 000003. A taken one makes the key an
    // extension of the left neighbour: before 000002.000002 means behind 000002.000001, hence
    // 000002.000001+000001. With no left neighbour and the first number at 1, the base is 000000.
    const Fall fälle[] = {
        {"after, next number taken",
            [](SegMap& m) { return m.AddSegmentAfter("000001", seg("NEU", "N")); },
            "000001+000001",
            "A N [B C] D"},
        {"after the last",
            [](SegMap& m) { return m.AddSegmentAfter("000003", seg("NEU", "N")); },
            "000004",
            "A [B C] D N"},
        {"after a group",
            [](SegMap& m) { return m.AddSegmentAfter("000002", seg("NEU", "N")); },
            "000002+000001",
            "A [B C] N D"},
        {"after a member",
            [](SegMap& m) { return m.AddSegmentAfter("000002.000001", seg("NEU", "N")); },
            "000002.000001+000001",
            "A [B N C] D"},
        {"first", [](SegMap& m) { return m.AddSegmentFirst(seg("NEU", "N")); }, "000000+000001", "N A [B C] D"},
        {"before a member",
            [](SegMap& m) { return m.AddSegmentBefore("000002.000002", seg("NEU", "N")); },
            "000002.000001+000001",
            "A [B N C] D"},
        {"before a group's first",
            [](SegMap& m) { return m.AddSegmentBefore("000002.000001", seg("NEU", "N")); },
            "000002.000000+000001",
            "A [N B C] D"},
        {"last (into the last group's place)",
            [](SegMap& m) { return m.AddSegmentLast(seg("NEU", "N")); },
            "000004",
            "A [B C] D N"},
        {"group last",
            [](SegMap& m) { return m.AddSegmentSGLast("000002", seg("NEU", "N")); },
            "000002.000003",
            "A [B C N] D"},
        {"group first",
            [](SegMap& m) { return m.AddSegmentSGFirst("000002", seg("NEU", "N")); },
            "000002.000000+000001",
            "A [N B C] D"},
        {"a whole group after",
            [](SegMap& m) {
                // The new group takes a single key, as a segment would, and its members go below
                // that key. The nesting text shows them as one bracket between A and the old
                // group.
                return m.AddSegmentAfter("000001", gruppe({seg("NEU", "N"), seg("NEU", "O")}));
            },
            "000001+000001",
            "A [N O] [B C] D"},
    };
    for (const auto& f : fälle) {
        // Each case needs a freshly loaded map, because an earlier insertion would occupy a number
        // and change the key the next case expects.
        SegMap m;
        laden(m);
        EXPECT_EQ(f.einfügen(m), QString::fromUtf8(f.schlüssel)) << f.name;
        EXPECT_EQ(form(m.Segmente()), QString::fromUtf8(f.folge)) << f.name;
    }
}

TEST(SegMap, ASecondInsertionBehindTheSameKeyLandsBeforeTheFirst)
{
    SegMap m;
    laden(m);
    EXPECT_EQ(m.AddSegmentAfter("000001", seg("NEU", "N1")), QStringLiteral("000001+000001"));
    // 000001+000001 already belongs to N1, and the new segment must sort between 000001 and it.
    // Going down to 000001+000000 and adding +000001 gives such a key without renaming N1.
    EXPECT_EQ(m.AddSegmentAfter("000001", seg("NEU", "N2")), QStringLiteral("000001+000000+000001"));
    EXPECT_EQ(form(m.Segmente()), QStringLiteral("A N2 N1 [B C] D"));
    // Behind an insertion whose next number is free: it takes that number.
    EXPECT_EQ(m.AddSegmentAfter("000001+000001", seg("NEU", "N3")), QStringLiteral("000001+000002"));
    // N3 ends up behind N1 because 000001+000002 is above 000001+000001 yet still below 000002,
    // the key of the group.
    EXPECT_EQ(form(m.Segmente()), QStringLiteral("A N2 N1 N3 [B C] D"));
    EXPECT_EQ(m.MoveDownFirst(QString()), QStringLiteral("000001"));
    // Inserted segments are siblings of the segment they extend: "+" does not open a level,
    // whereas "." does. So the next sibling of 000001 is N2.
    EXPECT_EQ(m.MoveNextSG(QStringLiteral("000001")), QStringLiteral("000001+000000+000001"));
}

TEST(SegMap, EmptyMapsAndTheEdgesOfTheMoves)
{
    SegMap m;
    EXPECT_EQ(m.MoveFirst(), QString());
    EXPECT_EQ(m.AddSegmentLast(seg("AAA", "A")), QStringLiteral("000001"));
    EXPECT_EQ(m.MoveFirst(), QStringLiteral("000001"));
    EXPECT_EQ(m.MoveLast(), QStringLiteral("000001"));
    // Numbering starts at 000001, so a segment in front of it has to extend 000000, a number that
    // no member itself holds.
    EXPECT_EQ(m.AddSegmentFirst(seg("AAA", "Z")), QStringLiteral("000000+000001"));
    EXPECT_EQ(m.MoveDownFirst(QString()), QStringLiteral("000000+000001"));

    SegMap g;
    // This map starts with a group, so the first segment lies one level down and the moves have to
    // enter and leave a group at the edge.
    g.setSegmente(gruppe({gruppe({seg("BBB", "B")}), seg("AAA", "D")}));
    EXPECT_EQ(g.MoveFirst(), QStringLiteral("000001.000001"));
    EXPECT_EQ(g.MovePrev(g.MoveFirst()), QString());
    EXPECT_EQ(g.MoveNext(g.MoveLast()), QString());
    EXPECT_EQ(g.MoveNext(QStringLiteral("000001.000001")), QStringLiteral("000002"));
    // The starting key need not exist. A move goes by key order, so 000009 has 000002 as its
    // predecessor and nothing behind it.
    EXPECT_EQ(g.MovePrev(QStringLiteral("000009")), QStringLiteral("000002"));
    EXPECT_EQ(g.MoveNext(QStringLiteral("000009")), QString());
    EXPECT_EQ(g.MovePrevSG(QStringLiteral("000001")), QString());
    EXPECT_EQ(g.MovePrevSG(QStringLiteral("000007")), QStringLiteral("000002"));
    // Given a member's key, the search stays within that member's own group rather than going to
    // the top level.
    EXPECT_EQ(g.MoveFirstSG(QStringLiteral("000001.000001")), QStringLiteral("000001.000001"));

    SegMap leer;
    // The group at 000001 has no members, so there is no last member to count from and the first
    // addition gets number 000001.
    leer.setSegmente(gruppe({gruppe({})}));
    EXPECT_EQ(leer.AddSegmentSGLast("000001", seg("AAA", "A")), QStringLiteral("000001.000001"));
    EXPECT_EQ(form(leer.Segmente()), QStringLiteral("[A]"));
}

TEST(SegMap, FindFollowsTheVariantInKeyOrder)
{
    SegMap m;
    laden(m);
    // N gets 000002+000001 and shares its variant with A and D, so the searches must pass the BBB
    // members and find an inserted key between two plain ones.
    m.AddSegmentAfter("000002", seg("AAA", "N"));
    EXPECT_EQ(m.SegmentCount("AAA"), 3);
    EXPECT_EQ(m.SegmentCount("XXX"), 0);
    EXPECT_EQ(m.FindFirst("AAA"), QStringLiteral("000001"));
    EXPECT_EQ(m.FindNext("000001"), QStringLiteral("000002+000001"));
    EXPECT_EQ(m.FindNext("000002+000001"), QStringLiteral("000003"));
    EXPECT_EQ(m.FindNext("000003"), QString());
    EXPECT_EQ(m.FindNext("000001", "BBB"), QStringLiteral("000002.000001"));
    EXPECT_EQ(m.FindPrev("000009", "BBB"), QStringLiteral("000002.000002"));
    // The starting key is not a candidate itself: 000002.000001 is a BBB segment, yet the search
    // backwards from it finds nothing.
    EXPECT_EQ(m.FindPrev("000002.000001", "BBB"), QString());
    EXPECT_EQ(m.FindLast("AAA"), QStringLiteral("000003"));
    EXPECT_EQ(m.FindNext("000001", "XXX"), QString());
}

TEST(SegMap, FindBySegmentTypeAndNumberedVariants)
{
    SegMap m;
    // Replaces the structure tables so that the test fixes the meaning of the numbers: 7 reads as
    // BBB and other numbers as AAA.
    m.setVariantenNamen([](const Variant& n) {
        return platform::automation::toLong(n) == 7 ? QStringLiteral("BBB") : QStringLiteral("AAA");
    });
    // The returned arrays leave element 0 Empty because the variants count from element 1. One
    // type mixes a number with a name, so both forms must lead to the same kind of lookup.
    m.setTypVarianten([](const Variant& typ) {
        if (platform::automation::toText(typ) == QStringLiteral("§301.FAB"))
            return Variant(SafeArray::of({Variant(), Variant(7), Variant("CCC")}));
        return Variant(SafeArray::of({Variant(), Variant("DDD")}));
    });
    // Elements 0 hold 1, "CCC" and 7, the last inside a group. Loading turns the numbers into
    // names, which is why reading field 0 below gives BBB rather than 7.
    m.setSegmente(gruppe({Variant(SafeArray::of({Variant(1), Variant("A")})),
        seg("CCC", "C"),
        gruppe({Variant(SafeArray::of({Variant(7), Variant("B")}))})}));
    EXPECT_EQ(m.SegmentTypVariante("000001"), QStringLiteral("AAA"));
    EXPECT_EQ(m.Feld("000003.000001", 0), QStringLiteral("BBB"));
    const Variant typen(SafeArray::of({Variant("§301.ETL"), Variant("§301.FAB")}));
    // Key order decides, not list order: 7 (BBB) is listed before CCC, but CCC sits at 000002 and
    // BBB at 000003.000001. DDD has no segment and adds nothing.
    EXPECT_EQ(m.FindFirstST(typen), QStringLiteral("000002"));
    EXPECT_EQ(m.FindLastST(typen), QStringLiteral("000003.000001"));
    EXPECT_EQ(m.FindFirstST(Variant(SafeArray::of({Variant("§301.ETL")}))), QString());
    EXPECT_EQ(m.FindFirstOf(Variant(SafeArray::of({Variant(), Variant(7), Variant("AAA")}))), QStringLiteral("000001"));
}

TEST(SegMap, FieldsReadAndExtendAndElementZeroMovesTheVariant)
{
    SegMap m;
    laden(m);
    EXPECT_EQ(m.Feld("000001", 1), QStringLiteral("A"));
    EXPECT_EQ(m.Feld("000001", 5), QString());
    EXPECT_EQ(m.Feld("000001", -1), QString());
    // The segment ends at element 1, so writing element 4 has to create 2 and 3 as Empty on the
    // way.
    m.setFeld("000001", 4, QStringLiteral("neu"));
    EXPECT_EQ(m.Segment("000001").asArray().upperBound(), 4);
    EXPECT_TRUE(m.Segment("000001").asArray().at(3).isEmpty());
    EXPECT_EQ(m.Feld("000001", 4), QStringLiteral("neu"));

    // Element 0 is also what the variant index is built on, so this write must move the key
    // between two sets. AAA drops from two keys to one, and BBB grows from two to three.
    m.setFeld("000001", 0, QStringLiteral("BBB"));
    EXPECT_EQ(m.SegmentCount("AAA"), 1);
    EXPECT_EQ(m.SegmentCount("BBB"), 3);
    EXPECT_EQ(m.FindFirst("BBB"), QStringLiteral("000001"));
    m.setSegmentTypVariante("000003", QStringLiteral("CCC"));
    EXPECT_EQ(m.SegmentCount("AAA"), 0);
    EXPECT_EQ(m.FindFirst("AAA"), QString());
    m.setSegmentTypVariante("000002", QStringLiteral("CCC")); // a group: nothing
    // Still one: the call on the group did not enter 000002 in the variant's set, so the count is
    // that of 000003 alone.
    EXPECT_EQ(m.SegmentCount("CCC"), 1);

    // A group has no fields, so reading one raises, unlike an element number outside an existing
    // segment, which gives an empty text. Writing to an absent key raises too and does not create
    // a segment.
    EXPECT_THROW(m.Feld("000002", 1), AutomationError);
    EXPECT_THROW(m.setFeld("000009", 1, QStringLiteral("x")), AutomationError);
}

TEST(SegMap, RemovingAGroupRemovesItsMembersEverywhere)
{
    SegMap m;
    laden(m);
    // Removing the group's key must also take B and C out of the key map and out of the BBB set;
    // otherwise searches would return keys that hold nothing.
    m.RemoveSegment("000002");
    EXPECT_EQ(m.SegmentCount("BBB"), 0);
    EXPECT_TRUE(m.Segment("000002").isNull());
    EXPECT_TRUE(m.Segment("000002.000001").isNull());
    EXPECT_EQ(form(m.Segmente()), QStringLiteral("A D"));
    // The remaining keys are not renumbered, so the next sibling of 000001 is 000003 across the
    // gap.
    EXPECT_EQ(m.MoveNextSG("000001"), QStringLiteral("000003"));
    m.RemoveSegment("000001");
    m.RemoveSegment("000009"); // nothing there
    EXPECT_EQ(m.SegmentCount("AAA"), 1);
    EXPECT_EQ(m.MoveDownFirst(QString()), QStringLiteral("000003"));
    // Before the first member, whose number is above 1: the number below.
    EXPECT_EQ(m.AddSegmentFirst(seg("AAA", "N")), QStringLiteral("000002"));
    EXPECT_EQ(form(m.Segmente()), QStringLiteral("N D"));
}

TEST(SegMap, FaultsAreRaisedAndLeaveTheMapAsItWas)
{
    SegMap m;
    laden(m);
    try {
        m.AddSegmentSGLast("000001", seg("NEU"));
        // Without this line a call that raises nothing would pass, since the checks stand in the
        // catch block.
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(e.description(), QStringLiteral("SegMap.AddSegmentSGLast nur auf SegmentGruppen erlaubt"));
    }
    // An absent key raises the same way as a key that holds a segment: the target has to be an
    // existing group.
    try {
        m.AddSegmentSGFirst("000009", seg("NEU"));
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("SegMap.AddSegmentSGFirst nur auf SegmentGruppen erlaubt"));
    }
    // Keys are checked for their form: "0001" has four digits instead of six, and "abcdef" has the
    // length but no digits.
    EXPECT_THROW(m.AddSegmentAfter("0001", seg("NEU")), AutomationError);
    EXPECT_THROW(m.AddSegmentBefore("abcdef", seg("NEU")), AutomationError);
    // A member that is neither segment nor group.
    EXPECT_THROW(m.setSegmente(gruppe({seg("AAA", "Z"), Variant()})), AutomationError);
    // Checked after all the failures together. The rejected array began with a valid AAA segment,
    // so a load that stored members before finding the bad one would show here or in the count.
    EXPECT_EQ(form(m.Segmente()), QStringLiteral("A [B C] D"));
    EXPECT_EQ(m.SegmentCount("AAA"), 2);
}

TEST(SegMap, LateBoundMembersReachTheSameMap)
{
    auto m = SegMap::create();
    laden(*m);
    // The reference shares the object with m and is not a copy, so a write by name changes the map
    // that laden() filled.
    platform::automation::ObjectRef o = m;
    using platform::automation::getProperty;
    // The new value is passed apart from the arguments, which are the key and then the element
    // number.
    platform::automation::letProperty(o, QStringLiteral("Feld"), Variant("Z"), {Variant("000001"), Variant(1)});
    EXPECT_EQ(platform::automation::toText(getProperty(o, QStringLiteral("Feld"), {Variant("000001"), Variant(1)})),
        QStringLiteral("Z"));
    EXPECT_EQ(form(getProperty(o, QStringLiteral("Segmente"))), QStringLiteral("Z [B C] D"));
}
