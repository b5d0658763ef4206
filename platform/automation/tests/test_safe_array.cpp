// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/automation/variant.h"

#include <gtest/gtest.h>

using namespace platform::automation;

namespace
{

// Pins down SafeArray's bounds, growth, element conversion and error numbers. The tests run index
// and conversion mistakes through one helper that turns a thrown AutomationError into its number,
// so a failure can be compared like a value. A bad index or a missing dimension must give 9, a
// text that is no number 13.
qint32 errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const AutomationError& e) {
        return e.number();
    }
    // 0 means that no AutomationError came; an exception of another type passes through and fails
    // the test.
    return 0;
}

TEST(SafeArray, NegativeLowerBoundsAndEmptyRanges)
{
    SafeArray a(-2, 1);
    EXPECT_EQ(a.lowerBound(), -2);
    EXPECT_EQ(a.upperBound(), 1);
    // Both bounds count: 1 - (-2) + 1 = 4.
    EXPECT_EQ(a.size(), 4);
    a(-2) = Variant("erstes");
    EXPECT_EQ(a.at(-2), Variant("erstes"));
    EXPECT_EQ(errorOf([&] { (void)a.at(2); }), 9);
    EXPECT_EQ(errorOf([&] { (void)a.at(-3); }), 9);

    // Lists from index 1 with the placeholder at 0: an empty list has the upper bound 0.
    SafeArray leer(0, 0);
    EXPECT_EQ(leer.upperBound(), 0);
    // An upper bound one below the lower gives a dimension without elements, unlike SafeArray(),
    // which has no dimension.
    SafeArray ohneElemente(0, -1);
    EXPECT_EQ(ohneElemente.size(), 0);
    EXPECT_EQ(SafeArray().dimensions(), 0);
    EXPECT_EQ(errorOf([] { (void)SafeArray().upperBound(); }), 9);
}

TEST(SafeArray, RedimPreserveOfTheLastDimensionKeepsEveryElement)
{
    SafeArray grid(1, 3, 0, 1);
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 1; ++j)
            grid(i, j) = Variant(i * 10 + j);
    // The last upper bound moves from 1 to 4: element (3, 1) must still hold 31.
    grid.redimPreserve(4);
    EXPECT_EQ(grid.upperBound(2), 4);
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 1; ++j)
            EXPECT_EQ(grid.at(i, j), Variant(i * 10 + j));
    EXPECT_TRUE(grid.at(3, 4).isEmpty());
    EXPECT_EQ(errorOf([&] { (void)grid.at(1); }), 9); // wrong number of indexes
}

TEST(SafeArray, TypedArraysConvertAndStartWithZeroValues)
{
    SafeArray texts(0, 1, VarType::String);
    EXPECT_EQ(texts.at(0), Variant(QString()));
    texts.set(1, Variant(42));
    EXPECT_EQ(texts.at(1), Variant("42"));
    // The place gained by growing gets the String zero value, not Empty.
    texts.redimPreserve(2);
    EXPECT_EQ(texts.at(2), Variant(QString()));

    SafeArray longs(0, 0, VarType::Long);
    longs.set(0, Variant("2.5"));
    EXPECT_EQ(longs.at(0), Variant(2)); // halves to even
    EXPECT_EQ(errorOf([&] { longs.set(0, Variant("abc")); }), 13);
}

TEST(SafeArray, AppendGrowsAtTheEnd)
{
    SafeArray a;
    a.append(Variant("a"));
    a.append(Variant::missing());
    EXPECT_EQ(a.lowerBound(), 0);
    EXPECT_EQ(a.upperBound(), 1);
    EXPECT_TRUE(a.at(1).isMissing());
}

} // namespace
