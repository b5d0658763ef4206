// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/mapping.h"
#include "framework/base/text_compare.h"
#include "platform/automation/automation_error.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace framework::base;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{
// Checks the text order of compareText and the Mapping built on sorted keys. Mapping is exercised
// through lookups, numbered cursors, its array and text forms, copies and access by member name.
// Cursors are handles into one Mapping and have to follow its removals, which is where most of the
// order-dependent checks lie. The later tests look at the storage below: a balanced run against
// std::map, the cut-back of the node table and the reuse of its slots.
struct OrderCase
{
    const char* smaller;
    const char* greater;
};

class TextOrder : public testing::TestWithParam<OrderCase>
{
};

// Each pair is compared both ways, since an order that is not antisymmetric would break a sorted
// tree. The results must be exactly -1 and 1, not just negative and positive.
TEST_P(TextOrder, SortsLikeTheDesktop)
{
    const QString a = QString::fromUtf8(GetParam().smaller);
    const QString b = QString::fromUtf8(GetParam().greater);
    EXPECT_EQ(compareText(a, b), -1) << GetParam().smaller << " < " << GetParam().greater;
    EXPECT_EQ(compareText(b, a), 1);
}

// Accents decide only between otherwise equal texts: "ä" follows "a" but precedes "b", and "ä€"
// still sorts before "Z". The hyphen carries little weight: by its rank as a punctuation mark
// "co-op" would come before "coop", yet it comes after.
INSTANTIATE_TEST_SUITE_P(Faelle,
    TextOrder,
    testing::Values(OrderCase {".", "+"},
        OrderCase {"+", "0"},
        OrderCase {"9", "a"},
        OrderCase {"_", "a"},
        OrderCase {"ab", "abc"},
        OrderCase {"a", "ä"},
        OrderCase {"ä", "b"},
        OrderCase {"Ärger", "Bahn"},
        OrderCase {"strasse", "straße"},
        OrderCase {"coop", "co-op"},
        OrderCase {"SEG.1", "SEG+1"},
        OrderCase {"ä€", "Z"}));

TEST(TextOrder, IgnoresCase)
{
    EXPECT_EQ(compareText(u"abc", u"ABC"), 0);
    // Case is ignored, but ß and SS are not the same text; ß ranks after, as in the pair strasse
    // and straße. As keys they therefore stay apart.
    EXPECT_EQ(compareText(u"Größe", u"GRÖSSE"), 1);
}

TEST(Mapping, NewMappingAnswersNull)
{
    Mapping m;
    // With no default set, a missing key answers Null and does not raise.
    EXPECT_EQ(m.Count(), 0);
    EXPECT_TRUE(m.Item(QStringLiteral("x")).isNull());
    const qint32 c = m.OpenCursor();
    EXPECT_EQ(c, 1);
    // On an empty Mapping a new cursor stands at both ends at once, so a loop in either direction
    // ends immediately.
    EXPECT_TRUE(m.atEOF(c));
    EXPECT_TRUE(m.atBOF(c));
}

TEST(Mapping, DefaultAnswersWithoutInserting)
{
    Mapping m;
    m.setDefault(Variant(0));
    EXPECT_EQ(m.Item(QStringLiteral("fehlt")), Variant(0));
    // Reading a missing key hands out the default and leaves the key absent.
    EXPECT_FALSE(m.HasKey(QStringLiteral("fehlt")));
}

TEST(Mapping, TextKeysKeepTheirFirstSpelling)
{
    Mapping m;
    m.setItem(QStringLiteral("abc"), Variant(1));
    // Both spellings are one key while case is ignored. The second call replaces the value and
    // keeps the stored spelling "abc".
    m.setItem(QStringLiteral("ABC"), Variant(2));
    EXPECT_EQ(m.Count(), 1);
    const qint32 c = m.OpenCursor();
    EXPECT_EQ(m.Key(c), QStringLiteral("abc"));
    EXPECT_EQ(m.Value(c), Variant(2));
}

TEST(Mapping, CaseSensitiveOnlyWhileEmpty)
{
    Mapping m;
    m.setCaseSensitive(true);
    m.setItem(QStringLiteral("a"), Variant(1));
    m.setItem(QStringLiteral("A"), Variant(2));
    EXPECT_EQ(m.Count(), 2);
    const qint32 c = m.OpenCursor();
    // With case distinguished, "A" sorts before "a", so a new cursor starts there.
    EXPECT_EQ(m.Key(c), QStringLiteral("A"));
    // Setting the value it already has is allowed on a filled Mapping; an actual change raises,
    // because the stored keys are ordered and told apart by this rule.
    m.setCaseSensitive(true);
    try {
        m.setCaseSensitive(false);
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(e.description(), QStringLiteral("CaseSensitive darf nur in leeren Mappings geändert werden"));
    }
    // The refused change must leave the setting as it was.
    EXPECT_TRUE(m.CaseSensitive());
}

TEST(Mapping, CursorsFollowRemovals)
{
    Mapping m;
    for (const char* k : {"a", "b", "c"})
        m.setItem(QString::fromUtf8(k), Variant(QString::fromUtf8(k)));
    // A new cursor starts on the first key, so the moves below put the three cursors on a, b and
    // c.
    const qint32 onA = m.OpenCursor();
    const qint32 onB = m.OpenCursor();
    m.MoveNext(onB);
    const qint32 onC = m.OpenCursor();
    m.MoveLast(onC);
    m.Remove(QStringLiteral("b"));
    // A cursor whose key is removed goes on to the next greater key, while the others stay put.
    EXPECT_EQ(m.Key(onB), QStringLiteral("c"));
    EXPECT_EQ(m.Key(onA), QStringLiteral("a"));
    // Both onB and onC stand on c by now. There is no greater key, so both end at EOF.
    m.Remove(QStringLiteral("c"));
    EXPECT_TRUE(m.atEOF(onC));
    EXPECT_TRUE(m.atEOF(onB));
    // Removing a key that is not there does nothing and must not raise.
    m.Remove(QStringLiteral("fehlt"));
}

TEST(Mapping, MovesToKeysAndAroundTheEnds)
{
    Mapping m;
    for (const char* k : {"a", "b", "c"})
        m.setItem(QString::fromUtf8(k), Variant(1));
    const qint32 c = m.OpenCursor();
    // MoveKey takes the key itself or the next greater one: "bb" lands on c, and "d" runs past the
    // end.
    m.MoveKey(c, QStringLiteral("bb"));
    EXPECT_EQ(m.Key(c), QStringLiteral("c"));
    m.MoveKey(c, QStringLiteral("d"));
    EXPECT_TRUE(m.atEOF(c));
    // MoveToKey wants the exact key and does not settle for c as MoveKey did.
    m.MoveToKey(c, QStringLiteral("bb"));
    EXPECT_TRUE(m.atEOF(c));
    m.MoveFirst(c);
    // Stepping back from the first key reaches BOF, and one step forward from there returns to the
    // first key.
    m.MovePrevious(c);
    EXPECT_TRUE(m.atBOF(c));
    m.MoveNext(c);
    EXPECT_EQ(m.Key(c), QStringLiteral("a"));
    m.MovePrevious(c);
    // The cursor stands before the first key when everything is cleared. It stays usable, and the
    // next step forward finds nothing and ends at EOF.
    m.Clear();
    m.MoveNext(c);
    EXPECT_TRUE(m.atEOF(c));
    // Adds the key with a Null value and puts the cursor on it in one call.
    m.MoveNewKey(c, QStringLiteral("neu"));
    EXPECT_EQ(m.Key(c), QStringLiteral("neu"));
    EXPECT_TRUE(m.Value(c).isNull());
}

TEST(Mapping, CursorNumbersAreReused)
{
    Mapping m;
    EXPECT_EQ(m.OpenCursor(), 1);
    EXPECT_EQ(m.OpenCursor(), 2);
    EXPECT_EQ(m.OpenCursor(), 3);
    m.CloseCursor(2);
    // The freed number 2 is handed out before a new number 4 would be.
    EXPECT_EQ(m.OpenCursor(), 2);
    // Closing the highest number shortens the cursor table, here from 3 entries to 2.
    m.CloseCursor(3);
    EXPECT_EQ(m.cursorTableSize(), 2);
}

TEST(Mapping, ManyKeysInAndOut)
{
    Mapping m;
    for (int i = 1; i <= 1000; ++i)
        m.setItem(QString::number(i), Variant(i));
    EXPECT_EQ(m.Count(), 1000);
    const qint32 c = m.OpenCursor();
    EXPECT_EQ(m.Key(c), QStringLiteral("1"));
    m.MoveNext(c);
    // Keys are ordered as text, not as numbers, so "10" follows "1" directly.
    EXPECT_EQ(m.Key(c), QStringLiteral("10"));
    for (int i = 1; i <= 1000; ++i)
        m.Remove(QString::number(i));
    EXPECT_EQ(m.Count(), 0);
    // The cursor was pushed forward by the removals until no key was left.
    EXPECT_TRUE(m.atEOF(c));
}

TEST(Mapping, AsVariantRoundTrip)
{
    Mapping m;
    m.setDefault(Variant(QString()));
    m.setItem(QStringLiteral("x"), Variant(1));
    const Variant a = m.asVariant();
    ASSERT_TRUE(a.isArray());
    // The default sits at index 0, followed by a key and a value per entry, so one entry gives the
    // upper bound 2.
    EXPECT_EQ(a.asArray().upperBound(), 2);
    EXPECT_EQ(a.asArray().at(0), Variant(QString()));
    EXPECT_EQ(a.asArray().at(1), Variant(QStringLiteral("x")));
    EXPECT_EQ(a.asArray().at(2), Variant(1));
    Mapping other;
    other.setAsVariant(a);
    EXPECT_EQ(other.Item(QStringLiteral("x")), Variant(1));
    // The default travels with the array, not just the entries.
    EXPECT_EQ(other.Default(), Variant(QString()));
}

TEST(Mapping, VarStringAndNestedMappings)
{
    Mapping m;
    m.setItem(QStringLiteral("b"), Variant(QStringLiteral("x")));
    m.setItem(QStringLiteral("a"), Variant(1));
    // Entries come out in key order, not in the order of insertion. Texts are quoted and numbers
    // are not.
    EXPECT_EQ(m.VarString(), QStringLiteral("{\"a\"->1,\"b\"->\"x\"}"));
    auto inner = Mapping::create();
    inner->setItem(QStringLiteral("k"), Variant(true));
    m.setItem(QStringLiteral("c"), Variant(platform::automation::ObjectRef(inner)));
    // A nested Mapping is written out in place after its type name. The first closing brace is its
    // own, the second belongs to the outer Mapping.
    EXPECT_TRUE(m.VarString().endsWith(QStringLiteral("\"c\"-><Object Mapping>{\"k\"->True}}")));
    EXPECT_EQ(Mapping().VarString(), QStringLiteral("{}"));
    EXPECT_TRUE(m.VarStringMitCrLf().contains(QStringLiteral(",\r\n")));
}

TEST(Mapping, KopieComparesAsText)
{
    Mapping m;
    m.setCaseSensitive(true);
    m.setItem(QStringLiteral("a"), Variant(1));
    m.setItem(QStringLiteral("A"), Variant(2));
    const MappingRef copy = m.Kopie();
    // The copy does not take over the case rule, so "a" and "A" fall together into one entry. A
    // copy can therefore hold fewer entries than its source.
    EXPECT_FALSE(copy->CaseSensitive());
    EXPECT_EQ(copy->Count(), 1);
}

TEST(Mapping, LateBoundMembers)
{
    auto m = Mapping::create();
    const platform::automation::ObjectRef o = m;
    platform::automation::letProperty(o, QStringLiteral("Item"), Variant(5), {Variant(QStringLiteral("k"))});
    // Neither the member name nor the key depends on case here: "item" reaches Item, and "K" finds
    // "k".
    EXPECT_EQ(platform::automation::getProperty(o, QStringLiteral("item"), {Variant(QStringLiteral("K"))}), Variant(5));
    const Variant cursor = platform::automation::getProperty(o, QStringLiteral("OpenCursor"));
    // By name the member is called EOF, while C++ callers use atEOF.
    EXPECT_EQ(platform::automation::getProperty(o, QStringLiteral("EOF"), {cursor}), Variant(false));
    EXPECT_EQ(platform::automation::getProperty(o, QStringLiteral("Count")), Variant(1));
}

// The node table against a std::map with the same comparison: random inserts and removals of
// keys that differ in case too, the walk both ways, cursors on removed and kept keys, the tree's
// soundness and the shrink rule (never more than 100 free slots).
TEST(Mapping, NodeTableHoldsAgainstAStandardMap)
{
    struct TextLess
    {
        // Keys that compare equal count as one key for std::map, so it merges spellings such as
        // "k5" and "K5" just as the Mapping does.
        bool operator()(const QString& a, const QString& b) const { return framework::base::compareText(a, b) < 0; }
    };
    std::map<QString, int, TextLess> erwartet;
    Mapping m;
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced from
    // the round and step it prints.
    std::mt19937 zufall(4711);
    // Drawing from 1500 numbers makes repeats frequent, and a second draw picks the upper-case
    // spelling about half the time.
    const auto schlüssel = [&] {
        const int n = int(zufall() % 1500);
        QString k = QStringLiteral("k%1").arg(n);
        return zufall() % 2 ? k.toUpper() : k;
    };
    std::vector<qint32> cursors;
    for (int i = 0; i < 6; ++i)
        cursors.push_back(m.OpenCursor());
    for (int runde = 0; runde < 40; ++runde) {
        // Three rounds fill, then the fourth mostly removes, with about one insert in three steps.
        const bool füllen = runde % 4 != 3;
        for (int i = 0; i < 400; ++i) {
            const QString k = schlüssel();
            if (füllen || zufall() % 3 == 0) {
                m.setItem(k, Variant(i));
                // try_emplace leaves an existing key untouched and the assignment then replaces
                // its value, which matches how setItem keeps the first spelling.
                erwartet.try_emplace(k, i).first->second = i;
                continue;
            }
            // Each cursor must stand on its key afterwards, or on the next greater one when its
            // key is the one removed.
            std::vector<QString> vorher;
            for (qint32 c : cursors)
                vorher.push_back(m.atEOF(c) ? QString() : m.Key(c));
            m.Remove(k);
            const auto weg = erwartet.find(k);
            // The removed key and its successor are copied before the erase, since weg is no
            // longer valid afterwards. A null QString stands for "no such key" and, in the cursor
            // lists, for EOF.
            const QString entfernt = weg == erwartet.end() ? QString() : weg->first;
            const auto danach = weg == erwartet.end() ? erwartet.end() : std::next(weg);
            const QString nächster = danach == erwartet.end() ? QString() : danach->first;
            if (weg != erwartet.end())
                erwartet.erase(weg);
            for (size_t c = 0; c < cursors.size(); ++c) {
                const QString jetzt = m.atEOF(cursors[c]) ? QString() : m.Key(cursors[c]);
                // The null check keeps a cursor at EOF from counting as standing on a removed key
                // when k was not present at all.
                const bool aufEntferntem = !entfernt.isNull() && vorher[c] == entfernt;
                ASSERT_EQ(jetzt, aufEntferntem ? nächster : vorher[c]) << "Runde " << runde << ", " << i;
            }
            ASSERT_LE(m.nodeTableSize() - m.Count(), 100);
        }
        ASSERT_TRUE(m.baumGültig()) << "Runde " << runde;
        ASSERT_EQ(m.Count(), qint32(erwartet.size()));
        // The walk forward and backward gives the keys as first spelt, with their values.
        const qint32 c = m.OpenCursor();
        for (const auto& [k, v] : erwartet) {
            ASSERT_FALSE(m.atEOF(c));
            ASSERT_EQ(m.Key(c), k);
            ASSERT_EQ(m.Value(c), Variant(v));
            m.MoveNext(c);
        }
        EXPECT_TRUE(m.atEOF(c));
        // The cursor is at EOF after the forward walk, and a step back from there must land on the
        // last key.
        for (auto it = erwartet.rbegin(); it != erwartet.rend(); ++it) {
            m.MovePrevious(c);
            ASSERT_EQ(m.Key(c), it->first);
        }
        m.MovePrevious(c);
        EXPECT_TRUE(m.atBOF(c));
        // Closing the walking cursor frees its number, so the rounds do not pile up cursors.
        m.CloseCursor(c);
        // The cursors move on to other keys for the next round.
        for (qint32 k : cursors)
            m.MoveKey(k, schlüssel());
    }
    const MappingRef kopie = m.Kopie();
    EXPECT_TRUE(kopie->baumGültig());
    // Equal text forms mean the same keys, spellings and values in the same order.
    EXPECT_EQ(kopie->VarString(), m.VarString());
}

// Filled in ascending order and emptied again, the table is cut back on the way: never more
// than 100 free slots above the count, and few slots left at the end.
TEST(Mapping, TableIsCutBackWhileEmptied)
{
    Mapping m;
    for (int i = 1; i <= 1000; ++i)
        m.setItem(QString::number(i), Variant(i));
    // Filling takes one slot per entry, with no spare slots left over.
    EXPECT_EQ(m.nodeTableSize(), 1000);
    EXPECT_TRUE(m.baumGültig());
    for (int i = 1; i <= 1000; ++i) {
        m.Remove(QString::number(i));
        ASSERT_LE(m.nodeTableSize() - m.Count(), 100) << i;
        if (i % 97 == 0) {
            ASSERT_TRUE(m.baumGültig()) << i;
        }
    }
    EXPECT_EQ(m.Count(), 0);
    EXPECT_LE(m.nodeTableSize(), 100);
    // After being cut back the table must still grow again and keep a valid tree.
    m.setItem(QStringLiteral("wieder"), Variant(1));
    EXPECT_EQ(m.Item(QStringLiteral("wieder")), Variant(1));
    EXPECT_TRUE(m.baumGültig());
}

// The array form lists the entries in the order of their slots, which is not the key order; a
// released slot is taken again first.
TEST(Mapping, AsVariantFollowsTheSlots)
{
    Mapping m;
    for (const char* k : {"c", "a", "b"})
        m.setItem(QString::fromUtf8(k), Variant(QString::fromUtf8(k).toUpper()));
    // The entries took slots 1 to 3 as c, a, b. Removing a frees slot 2, and d moves in there.
    m.Remove(QStringLiteral("a"));
    m.setItem(QStringLiteral("d"), Variant(QStringLiteral("D")));
    const Variant feld = m.asVariant();
    const SafeArray& a = feld.asArray();
    ASSERT_EQ(a.upperBound(), 6);
    QStringList schlüssel;
    // Keys sit at the odd indexes 1, 3 and 5, each followed by its value, so index 4 holds the
    // value of d.
    for (qint32 i = 1; i <= 5; i += 2)
        schlüssel << a.at(i).asString();
    EXPECT_EQ(schlüssel, QStringList({QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("b")}));
    EXPECT_EQ(a.at(4), Variant(QStringLiteral("D")));
    // The text form goes by key order even though the slots are out of order.
    EXPECT_EQ(m.VarString(), QStringLiteral("{\"b\"->\"B\",\"c\"->\"C\",\"d\"->\"D\"}"));
}

} // namespace
