// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <gtest/gtest.h>

using namespace platform::automation;

namespace
{

// Fixes the identity of Variant's subtypes: the number and type name of each kind listed, and the
// differences between values that look alike. A table drives the first part. The tests after it
// cover the empty kinds, access without conversion and the independence of copies. The class here
// is an object without behaviour that lends its type name to one row.
class Kunde : public Object
{
public:
    QString typeName() const override { return QStringLiteral("Kunde"); }
    void invoke(const QString&, InvokeKind, Args&) override { }
};

struct SubtypeCase
{
    Variant value;
    quint16 varType;
    const char* typeName;
};

// Names the row in test output by its type name; googletest finds the function because it shares
// the namespace of SubtypeCase.
void PrintTo(const SubtypeCase& c, std::ostream* os)
{
    *os << c.typeName;
}

class VariantSubtype : public ::testing::TestWithParam<SubtypeCase>
{
};

TEST_P(VariantSubtype, KeepsPlatformNumberAndTypeName)
{
    const SubtypeCase& c = GetParam();
    EXPECT_EQ(c.value.varType(), c.varType);
    EXPECT_EQ(c.value.typeName(), QString::fromUtf8(c.typeName));
}

// An array's number is 8192 plus that of its elements: 8192 + 12 = 8204 for Variant, 8192 + 8 =
// 8200 for String. Number 9 covers both Nothing and a live object, and the name tells them apart.
INSTANTIATE_TEST_SUITE_P(AlleTypen,
    VariantSubtype,
    ::testing::Values(SubtypeCase {Variant(), 0, "Empty"},
        SubtypeCase {Variant::null(), 1, "Null"},
        SubtypeCase {Variant(qint16(7)), 2, "Integer"},
        SubtypeCase {Variant(7), 3, "Long"},
        SubtypeCase {Variant(1.5f), 4, "Single"},
        SubtypeCase {Variant(1.5), 5, "Double"},
        SubtypeCase {Variant::currencyRaw(12345), 6, "Currency"},
        SubtypeCase {Variant::date(45000.5), 7, "Date"},
        SubtypeCase {Variant("Text"), 8, "String"},
        SubtypeCase {Variant::nothing(), 9, "Nothing"},
        SubtypeCase {Variant(ObjectRef(std::make_shared<Kunde>())), 9, "Kunde"},
        SubtypeCase {Variant::missing(), 10, "Error"},
        SubtypeCase {Variant(true), 11, "Boolean"},
        SubtypeCase {Variant::unknown(nullptr), 13, "Nothing"},
        SubtypeCase {Variant::byte(200), 17, "Byte"},
        SubtypeCase {Variant::longLong(1LL << 40), 20, "LongLong"},
        SubtypeCase {Variant(SafeArray::of({1, 2})), 8204, "Variant()"},
        SubtypeCase {Variant(SafeArray(1, 3, VarType::String)), 8200, "String()"}));

TEST(Variant, MissingEmptyAndNothingAreDistinct)
{
    const Variant missing = Variant::missing();
    EXPECT_TRUE(missing.isMissing());
    EXPECT_TRUE(missing.isError());
    // A missing argument is an Error value with the number 448, so it passes isError() too; other
    // errors, such as 5, are not missing.
    EXPECT_EQ(missing.asErrorNumber(), 448);
    EXPECT_FALSE(missing.isEmpty());
    EXPECT_FALSE(Variant::error(5).isMissing());
    EXPECT_FALSE(Variant().isMissing());
    EXPECT_TRUE(Variant::nothing().isNothing());
    EXPECT_FALSE(Variant().isNothing());
    EXPECT_NE(Variant(), Variant::null());
    EXPECT_NE(Variant(), Variant::nothing());
}

TEST(Variant, BooleanTrueIsMinusOneAndAccessorsAreExact)
{
    EXPECT_TRUE(Variant(true).asBoolean());
    EXPECT_NE(Variant(true), Variant(-1)); // same number, other subtype
    // An accessor does not convert: asking a Long for its text throws instead of giving "5".
    try {
        (void)Variant(5).asString();
        FAIL() << "a Long is not a String";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.description(), QStringLiteral("Typen unverträglich"));
    }
}

TEST(Variant, CopiesOfArraysDoNotShareChanges)
{
    Variant a(SafeArray::of({1, 2, 3}));
    Variant b = a;
    // Index 1 is the second element. Writing through array() must change b alone, or a would read
    // "zwei" below.
    b.array()(1) = Variant("zwei");
    EXPECT_EQ(a.asArray().at(1), Variant(2));
    EXPECT_EQ(b.asArray().at(1), Variant("zwei"));
}

} // namespace
