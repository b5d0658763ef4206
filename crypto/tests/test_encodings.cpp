// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/tests/krypto_test_util.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

using namespace krypto_test;

// Checks the Base64, hex, byte-reversal and ASN.1 length and tag helpers against fixed byte
// strings, and Base64 also against OpenSSL on random data. Strings returned by the library go into
// an Owned, whose text(), bytes() and isNull() the checks read. The ASN.1 functions get ref()
// instead and change the held data in place, so one holder passes from the adding call to the
// reading call and the order of the checks matters.
TEST(Base64, EncodesGroupsAndPadding)
{
    EXPECT_EQ(Owned(toBase64(Owned(std::string("abc")).get())).text(), "YWJj");
    EXPECT_EQ(Owned(toBase64(Owned(std::string("a")).get())).text(), "YQ==");
    EXPECT_EQ(Owned(toBase64(Owned(std::string("ab")).get())).text(), "YWI=");
    EXPECT_TRUE(Owned(toBase64(nullptr)).isNull());
}

TEST(Base64, DecodesAndIgnoresCharactersAfterTheLastGroup)
{
    EXPECT_EQ(Owned(fromBase64(Owned(std::string("YWJj")).get())).text(), "abc");
    // The fifth character starts a group of four that is never completed, so it is dropped; three
    // characters alone form no group and give null.
    EXPECT_EQ(Owned(fromBase64(Owned(std::string("YWJjZ")).get())).text(), "abc");
    EXPECT_EQ(Owned(fromBase64(Owned(std::string("YQ==")).get())).text(), "a");
    EXPECT_EQ(Owned(fromBase64(Owned(std::string("YWI=")).get())).text(), "ab");
    EXPECT_TRUE(Owned(fromBase64(Owned(std::string("YWJ")).get())).isNull());
    // A line break counts as the value 0: the text decodes to well-formed, wrong bytes.
    EXPECT_EQ(Owned(fromBase64(Owned(std::string("YW\nj")).get())).bytes().size(), 3u);
    // The two padding checks are separate: a "=" before a last character that is none still
    // shortens the output by one byte.
    EXPECT_EQ(Owned(fromBase64(Owned(std::string("YW=j")).get())).bytes().size(), 2u);
}

TEST(Base64, MatchesOpenSslOnRandomInput)
{
    std::mt19937 rng(1);
    for (int round = 0; round < 200; ++round) {
        const Bytes data = randomBytes(rng, rng() % 300);
        // EVP_EncodeBlock writes four characters for each started group of three bytes and then a
        // zero byte: 4 input bytes need 4 * 2 + 1 = 9. Its return value leaves the zero byte out,
        // so the resize below cuts it off.
        std::string expected(4 * ((data.size() + 2) / 3) + 1, '\0');
        const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()), data.data(), int(data.size()));
        expected.resize(std::size_t(n));
        const Owned encoded(toBase64(Owned(data).get()));
        ASSERT_EQ(encoded.text(), expected);
        EXPECT_EQ(Owned(fromBase64(encoded.get())).bytes(), data);
    }
}

TEST(Hex, ConvertsBothWays)
{
    EXPECT_EQ(Owned(StringToHex(Owned(Bytes {0x00, 0xAB}).get())).text(), "00AB");
    EXPECT_EQ(Owned(HexToString(Owned(std::string("00ab")).get())).bytes(), (Bytes {0x00, 0xAB}));
    EXPECT_EQ(Owned(HexToString(Owned(std::string("00AB")).get())).bytes(), (Bytes {0x00, 0xAB}));
    // The odd last digit has no partner and is dropped.
    EXPECT_EQ(Owned(HexToString(Owned(std::string("00ABC")).get())).bytes(), (Bytes {0x00, 0xAB}));
    EXPECT_TRUE(Owned(StringToHex(nullptr)).isNull());
    std::mt19937 rng(2);
    const Bytes data = randomBytes(rng, 257);
    EXPECT_EQ(Owned(HexToString(Owned(StringToHex(Owned(data).get())).get())).bytes(), data);
}

struct HexNumCase
{
    int32_t value;
    // Zero and negative counts give empty text. 0x10002 acts like its low 16 bits, so two digits
    // come out.
    int32_t digits;
    const char* text;
};

// GoogleTest finds this overload through the argument's namespace and names a failing case with
// it, such as "255_4".
void PrintTo(const HexNumCase& c, std::ostream* os)
{
    *os << c.value << "_" << c.digits;
}

class HexNumTest : public ::testing::TestWithParam<HexNumCase>
{
};

TEST_P(HexNumTest, GivesExactlyTheDigits)
{
    EXPECT_EQ(Owned(HexNum(GetParam().value, GetParam().digits)).text(), GetParam().text);
}

// Too few digits keep the low end: 0x12345 in four digits loses its leading 1. The value -1
// appears as its 32-bit pattern, filled up with zeros and not with F.
INSTANTIATE_TEST_SUITE_P(Cases,
    HexNumTest,
    ::testing::Values(HexNumCase {255, 4, "00FF"},
        HexNumCase {0x12345, 4, "2345"},
        HexNumCase {-1, 10, "00FFFFFFFF"},
        HexNumCase {7, 0, ""},
        HexNumCase {7, -3, ""},
        HexNumCase {0xAB, 0x10002, "AB"}));

TEST(ReverseString, ReversesBytes)
{
    EXPECT_EQ(Owned(reverseString(Owned(Bytes {1, 2, 3}).get())).bytes(), (Bytes {3, 2, 1}));
    EXPECT_TRUE(Owned(reverseString(nullptr)).isNull());
}

struct LengthCase
{
    std::size_t size;
    // Up to 127 the length is its own single byte. Above that, the first byte is 0x80 plus the
    // number of length bytes, highest first: 300 is 0x012C and gives 82 01 2C.
    Bytes head;
};

void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.size;
}

class AsnLengthTest : public ::testing::TestWithParam<LengthCase>
{
};

TEST_P(AsnLengthTest, AddsAndReadsBack)
{
    const Bytes body(GetParam().size, 0x5A);
    Owned data(body);
    asnAddLength(data.ref());
    Bytes expected = GetParam().head;
    expected.insert(expected.end(), body.begin(), body.end());
    ASSERT_EQ(data.bytes(), expected);
    // Reading also strips the length bytes, so only the body remains in the holder.
    EXPECT_EQ(asnGetLength(data.ref()), int32_t(GetParam().size));
    EXPECT_EQ(data.bytes(), body);
}

INSTANTIATE_TEST_SUITE_P(Cases,
    AsnLengthTest,
    ::testing::Values(LengthCase {0, {0x00}},
        LengthCase {127, {0x7F}},
        LengthCase {200, {0x81, 0xC8}},
        LengthCase {300, {0x82, 0x01, 0x2C}},
        LengthCase {70000, {0x83, 0x01, 0x11, 0x70}},
        LengthCase {16777216, {0x84, 0x01, 0x00, 0x00, 0x00}}));

TEST(AsnLength, RefusesBadFrontsAndKeepsTheData)
{
    // In turn: no length bytes announced, two announced but one present, five announced, and 127
    // announced.
    for (const Bytes& bad : {Bytes {0x80, 1, 2}, Bytes {0x82, 0x01}, Bytes {0x85, 1, 2, 3, 4, 5}, Bytes {0xFF}}) {
        Owned data(bad);
        EXPECT_EQ(asnGetLength(data.ref()), -1);
        EXPECT_EQ(data.bytes(), bad);
    }
    Owned empty;
    EXPECT_EQ(asnGetLength(empty.ref()), -1);
    // Four length bytes are accepted although the value no longer fits a positive int32_t:
    // 0x80000000 comes back as INT32_MIN, and with no body behind it the holder ends up null.
    Owned big(Bytes {0x84, 0x80, 0x00, 0x00, 0x00});
    EXPECT_EQ(asnGetLength(big.ref()), INT32_MIN);
    EXPECT_TRUE(big.isNull());
    // This length would read as -1, the same as a refusal; the unchanged data shows that it was
    // refused.
    const Bytes all = {0x84, 0xFF, 0xFF, 0xFF, 0xFF};
    Owned ambiguous(all);
    EXPECT_EQ(asnGetLength(ambiguous.ref()), -1);
    EXPECT_EQ(ambiguous.bytes(), all);
}

TEST(AsnLongTag, AddsAndReadsBack)
{
    struct Case
    {
        int32_t value;
        Bytes form;
    };
    // Seven bits go into each byte, highest first, and every byte but the last has 0x80 set: 840 =
    // 6 * 128 + 72 gives 86 48. The value -1 is written as 32 unsigned bits in five bytes.
    for (const Case& c : {Case {840, {0x86, 0x48}},
             Case {0, {0x00}},
             Case {127, {0x7F}},
             Case {128, {0x81, 0x00}},
             Case {-1, {0x8F, 0xFF, 0xFF, 0xFF, 0x7F}}}) {
        Owned data(Bytes {0xAA});
        const Owned joined(asnAddLongTag(c.value, data.ref()));
        Bytes expected = c.form;
        expected.push_back(0xAA);
        EXPECT_EQ(data.bytes(), expected);
        EXPECT_EQ(joined.bytes(), expected);
        EXPECT_NE(joined.get(), data.get());
        // For the case -1 the result equals the error value, so only the shortened data proves the
        // read succeeded.
        EXPECT_EQ(asnGetLongTag(data.ref()), c.value);
        EXPECT_EQ(data.bytes(), Bytes {0xAA});
    }
}

TEST(AsnLongTag, RefusesEmptyAndUnfinishedTags)
{
    Owned empty;
    EXPECT_EQ(asnGetLongTag(empty.ref()), -1);
    Owned unfinished(Bytes {0x86, 0x81});
    EXPECT_EQ(asnGetLongTag(unfinished.ref()), -1);
    EXPECT_EQ(unfinished.bytes(), (Bytes {0x86, 0x81}));
}
