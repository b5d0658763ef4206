// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/tests/krypto_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <openssl/bn.h>
#include <vector>

using namespace krypto_test;

namespace
{

// Checks the library's unsigned big numbers, which are little-endian strings of 16-bit words with
// null standing for zero. Worked cases go through dec() and str(), which convert from and to
// decimal text; random cases go through toBn() and fromBn(), so that OpenSSL computes the expected
// result. Most comparisons are byte by byte and therefore rely on one spelling per value, without
// zero words at the top. Random inputs come from fixed seeds and repeat from run to run.
Owned dec(const std::string& digits)
{
    return Owned(numFromString(Owned(digits).get()));
}
std::string str(const char* number)
{
    return Owned(numToString(number)).text();
}
// Takes over a number just returned by the library. The temporary Owned lives until the whole
// expression ends, so the text is read before the number is released.
std::string taken(char* owned)
{
    return str(Owned(owned).get());
}

// The library's little-endian 16-bit word form and OpenSSL's numbers.
BIGNUM* toBn(const char* number)
{
    // BN_bin2bn expects the highest byte first, hence the reversal; a length of 0 gives the number
    // zero. The caller has to free the result with BN_free.
    Bytes b = Owned(reverseString(number)).bytes();
    return BN_bin2bn(b.data(), int(b.size()), nullptr);
}

Owned fromBn(const BIGNUM* bn)
{
    Bytes b(std::size_t(BN_num_bytes(bn)));
    BN_bn2bin(bn, b.data());
    Owned big(b);
    Bytes le = Owned(reverseString(big.get())).bytes();
    // BN_bn2bin writes as few bytes as possible, so an odd count needs a zero byte to complete the
    // top word: 65536 is 01 00 00, reversed 00 00 01, and becomes 00 00 01 00. Zero has no bytes
    // at all and turns into a null number.
    if (le.size() % 2)
        le.push_back(0);
    return le.empty() ? Owned() : Owned(le);
}

Owned randomNumber(std::mt19937& rng, std::size_t maxWords)
{
    Bytes b = randomBytes(rng, 2 * (1 + rng() % maxWords));
    // Whole zero words at the top are removed, because the same value would otherwise have several
    // spellings and the byte comparisons would fail. A single zero byte stays: 5 is 05 00. If
    // nothing is left, the number is null.
    while (b.size() >= 2 && b[b.size() - 1] == 0 && b[b.size() - 2] == 0)
        b.resize(b.size() - 2);
    return b.empty() ? Owned() : Owned(b);
}

} // namespace

TEST(Numbers, ConvertFromAndToMachineIntegers)
{
    EXPECT_EQ(Owned(numFromLong(65536)).bytes(), (Bytes {0x00, 0x00, 0x01, 0x00}));
    EXPECT_EQ(Owned(numFromLong(65535)).bytes(), (Bytes {0xFF, 0xFF}));
    EXPECT_TRUE(Owned(numFromLong(0)).isNull());
    EXPECT_TRUE(Owned(numFromLong(-5)).isNull());
    EXPECT_EQ(Owned(numFromInteger(300)).bytes(), (Bytes {0x2C, 0x01}));
    EXPECT_TRUE(Owned(numFromInteger(-1)).isNull());
    EXPECT_TRUE(Owned(numFromInteger(0x18000)).isNull()); // low 16 bits: -32768
    // Only the low 16 bits count, read as a signed value: 0x10005 becomes 5.
    EXPECT_EQ(Owned(numFromInteger(0x10005)).bytes(), (Bytes {0x05, 0x00}));
}

TEST(Numbers, ConvertFromAndToDecimalText)
{
    EXPECT_EQ(dec("65536").bytes(), (Bytes {0x00, 0x00, 0x01, 0x00}));
    EXPECT_EQ(str(Owned(numFromLong(65536)).get()), "65536");
    EXPECT_TRUE(dec("0").isNull());
    EXPECT_TRUE(dec("").isNull());
    EXPECT_EQ(str(nullptr), "");
    EXPECT_EQ(str(dec("000123").get()), "123");
    const std::string big = "179769313486231590772930519078902473361797697894230657273430081157732675805500963132708477"
                            "3224075360211201138798713933576587897688144166224928474306394741243777678934248654852763"
                            "022196012460941194530829520850057688381506823424628814739131105408272371633505106845862982"
                            "39947245938479716304835356329624224137216";
    EXPECT_EQ(str(dec(big).get()), big);
    // The long run of zeros matters for a conversion that works in blocks of digits: inner blocks
    // have to be written with all their zeros.
    EXPECT_EQ(str(dec("10000000000000000000").get()), "10000000000000000000");
}

TEST(Numbers, ConvertFromAndToDerContents)
{
    const Owned n128(numFromLong(128));
    // DER contents are signed and start with the highest byte, so 128 needs the zero byte in
    // front; 80 alone would mean a negative number.
    EXPECT_EQ(Owned(numToASN(n128.get())).bytes(), (Bytes {0x00, 0x80}));
    // The two bytes read are taken off the front, and 05 stays for the next read.
    Owned data(Bytes {0x00, 0x80, 0x05});
    EXPECT_EQ(Owned(numFromASN(2, data.ref())).bytes(), n128.bytes());
    EXPECT_EQ(data.bytes(), Bytes {0x05});
    EXPECT_TRUE(Owned(numToASN(nullptr)).isNull());
    const Owned n(numFromLong(0x1234));
    EXPECT_EQ(Owned(reverseString(Owned(numToASN(n.get())).get())).bytes(), n.bytes());
    Owned rest(Bytes {0x01, 0x02});
    // A count larger than the data takes what there is: 01 02 is 1 * 256 + 2 = 258. A count of
    // zero, below, takes nothing.
    EXPECT_EQ(taken(numFromASN(9, rest.ref())), "258");
    EXPECT_TRUE(rest.isNull());
    Owned empty;
    EXPECT_TRUE(Owned(numFromASN(3, empty.ref())).isNull());
    Owned kept(Bytes {0x07});
    EXPECT_TRUE(Owned(numFromASN(0, kept.ref())).isNull());
    EXPECT_EQ(kept.bytes(), Bytes {0x07});
}

TEST(Numbers, SubtractionStopsAtZero)
{
    EXPECT_TRUE(Owned(numSub(dec("5").get(), dec("7").get())).isNull());
    EXPECT_TRUE(Owned(numSub(dec("7").get(), dec("7").get())).isNull());
    // The borrow runs through the low word into the high one, which becomes zero and has to
    // disappear from the result.
    EXPECT_EQ(taken(numSub(dec("65536").get(), dec("1").get())), "65535");
}

TEST(Numbers, DivisionEdgeCases)
{
    // This is 2^128 + 51 and so needs a ninth word holding just 1.
    const Owned big = dec("340282366920938463463374607431768211507");
    Owned r(kryptoAlloc("xx", 2)); // the old remainder is freed and replaced
    EXPECT_EQ(taken(numDiv(big.get(), big.get(), r.ref())), "1");
    EXPECT_TRUE(r.isNull());
    // 4294967301 is 2^32 + 5, hence quotient 1 and remainder 5. The same r serves all divisions,
    // each one replacing the remainder before it.
    const Owned two32 = dec("4294967296");
    EXPECT_EQ(taken(numDiv(dec("4294967301").get(), two32.get(), r.ref())), "1");
    EXPECT_EQ(str(r.get()), "5");
    EXPECT_TRUE(Owned(numDiv(dec("5").get(), two32.get(), r.ref())).isNull());
    EXPECT_EQ(str(r.get()), "5");
    // Division by zero: quotient zero, the dividend as remainder.
    EXPECT_TRUE(Owned(numDiv(dec("77").get(), nullptr, r.ref())).isNull());
    EXPECT_EQ(str(r.get()), "77");
}

TEST(Numbers, ModularArithmetic)
{
    const Owned m = dec("497");
    EXPECT_EQ(taken(numExpMod(dec("4").get(), dec("13").get(), m.get())), "445");
    // The modulus is passed as a plain pointer and must come back unchanged.
    EXPECT_EQ(m.bytes(), dec("497").bytes());
    EXPECT_EQ(taken(numExpMod(dec("4").get(), nullptr, m.get())), "1");
    EXPECT_EQ(taken(numExpMod(dec("4").get(), nullptr, dec("1").get())), "1"); // whatever the modulus
    // The base is larger than the modulus, which is even: 1000 leaves 8, and 8^3 = 512 leaves 16.
    EXPECT_EQ(taken(numExpMod(dec("1000").get(), dec("3").get(), dec("496").get())), "16");
    // 3 * 5 = 15 = 2 * 7 + 1, and below 2 * 4 = 8 = 7 + 1.
    EXPECT_EQ(taken(numInvMod(dec("3").get(), dec("7").get())), "5");
    EXPECT_EQ(taken(numInvMod(dec("2").get(), dec("7").get())), "4");
    EXPECT_EQ(taken(numInvMod(dec("1").get(), dec("1000001").get())), "1");
    // Zero has no inverse; the call then answers the modulus itself and not null.
    EXPECT_EQ(taken(numInvMod(nullptr, dec("7").get())), "7");
    // The product is about 1.2 * 10^17 and fits into 64 bits, so plain integer arithmetic can
    // supply the expected value.
    EXPECT_EQ(taken(numMulMod(dec("123456789").get(), dec("987654321").get(), dec("1000007").get())),
        std::to_string(123456789ull * 987654321ull % 1000007ull));
    EXPECT_TRUE(Owned(numExpMod(dec("4").get(), dec("13").get(), nullptr)).isNull());
    EXPECT_TRUE(Owned(numMulMod(dec("4").get(), dec("13").get(), nullptr)).isNull());
}

TEST(Numbers, Comparison)
{
    EXPECT_EQ(numEq(dec("65536").get(), Owned(numFromLong(65536)).get()), 1);
    EXPECT_EQ(numEq(dec("1").get(), nullptr), 0);
    EXPECT_EQ(numEq(nullptr, nullptr), 1);
    EXPECT_EQ(numGrEq(dec("5").get(), dec("5").get()), 1);
    // The low words alone would decide wrongly here: 5 is greater than 0, but 65536 has a second
    // word.
    EXPECT_EQ(numGrEq(dec("5").get(), dec("65536").get()), 0);
    EXPECT_EQ(numGrEq(dec("65536").get(), dec("5").get()), 1);
}

struct PrimeCase
{
    // Decimal text, so that a case can be larger than 64 bits.
    const char* n;
    int32_t prime;
};

void PrintTo(const PrimeCase& c, std::ostream* os)
{
    *os << c.n;
}

class IsPrime : public ::testing::TestWithParam<PrimeCase>
{
};

TEST_P(IsPrime, Answers)
{
    EXPECT_EQ(numIsPrime(dec(GetParam().n).get()), GetParam().prime);
}

// 65521 is prime but lies below the limit, so the expected answer is 0. The product of 65537 and
// 65539 has no factor below 65537, so trying small divisors alone would not expose it. The longest
// value is the prime 2^127 - 1.
INSTANTIATE_TEST_SUITE_P(Cases,
    IsPrime,
    ::testing::Values(PrimeCase {"0", 0},
        PrimeCase {"1", 0},
        PrimeCase {"2", 0}, // below 65,536 nothing passes
        PrimeCase {"65521", 0},
        PrimeCase {"65537", 1},
        PrimeCase {"4295229443", 0}, // 65537 * 65539
        PrimeCase {"2147483647", 1},
        PrimeCase {"170141183460469231731687303715884105727", 1},
        PrimeCase {"561", 0}));

TEST(Numbers, PrimeSearchFromTwoWords)
{
    std::mt19937 rng(12);
    for (int i = 0; i < 5; ++i) {
        Owned start(randomBytes(rng, 4));
        const Owned prime(numGenPrime(start.ref()));
        const Bytes p = prime.bytes();
        // Has to stop the test on failure, since p[3] is read next.
        ASSERT_EQ(p.size(), 4u);
        // The number is little-endian, so p[3] is the top byte; its two highest bits are set. The
        // check on p[0] means that the prime leaves 3 when divided by 4.
        EXPECT_GE(p[3], 0xC0);
        EXPECT_EQ(p[0] & 3, 3);
        EXPECT_EQ(numIsPrime(prime.get()), 1);
        // The search also writes the prime it found back into the start value.
        EXPECT_EQ(start.bytes(), p);
    }
    Owned empty;
    EXPECT_TRUE(Owned(numGenPrime(empty.ref())).isNull());
}

/// The search answers the first candidate of the wheel, from the largest entry not above the
/// start's residue on, that passes the library's own test: none is skipped.
TEST(Numbers, PrimeSearchAnswersTheFirstPassingWheelCandidate)
{
    // 60060 is 4 * 3 * 5 * 7 * 11 * 13. The primes 3, 7 and 11 divide it and would fail the gcd
    // filter, so they are put in by hand. The next residue accepted is 19, which keeps the list
    // sorted for upper_bound.
    std::vector<uint64_t> rad {3, 7, 11};
    for (uint64_t r = 0; r < 60060; ++r)
        if (r % 4 == 3 && std::gcd(r, uint64_t(60060)) == 1)
            rad.push_back(r);
    // 2 * 4 * 6 * 10 * 12 = 5760 residues pass the filter, plus the three entries put in by hand.
    ASSERT_EQ(rad.size(), 5763u);
    ASSERT_EQ(rad.back(), 60059u);
    std::mt19937 rng(21);
    for (int i = 0; i < 20; ++i) {
        const uint32_t zufall = static_cast<uint32_t>(rng());
        Bytes start {uint8_t(zufall), uint8_t(zufall >> 8), uint8_t(zufall >> 16), uint8_t(zufall >> 24)};
        Owned zahl(start);
        const std::string gefunden = taken(numGenPrime(zahl.ref()));

        // Repeats the preparation of the start value: two low bits set for a remainder of 3 modulo
        // 4, two high bits set for full size.
        const uint64_t n = zufall | 3u | 0xC0000000u;
        uint64_t block = n - n % 60060;
        // The index cannot fall below 0: n leaves 3 modulo 4 and 60060 is divisible by 4, so the
        // residue is at least 3, the first entry. For a start of 0, n is 3221225475 with residue
        // 27495, a multiple of 5; the search therefore begins at 27491, slightly below n.
        std::size_t k = std::upper_bound(rad.begin(), rad.end(), n % 60060) - rad.begin() - 1;
        while (numIsPrime(dec(std::to_string(block + rad[k])).get()) == 0)
            if (++k == rad.size()) {
                // Past the last residue the wheel starts again with 3 in the next block of 60060.
                k = 0;
                block += 60060;
            }
        EXPECT_EQ(gefunden, std::to_string(block + rad[k])) << "start " << zufall;
    }
}

TEST(Numbers, PrimeSearchFromALargeStartGivesAPrimeOfThatSize)
{
    BN_CTX* ctx = BN_CTX_new();
    std::mt19937 rng(13);
    Owned start(randomBytes(rng, 64));
    const Owned prime(numGenPrime(start.ref()));
    BIGNUM* p = toBn(prime.get());
    // OpenSSL gives a second opinion here, independent of the library's own prime test.
    EXPECT_EQ(BN_check_prime(p, ctx, nullptr), 1);
    EXPECT_EQ(BN_num_bits(p), 512);
    EXPECT_EQ(BN_mod_word(p, 4), 3u);
    EXPECT_EQ(start.bytes(), prime.bytes());
    BN_free(p);
    BN_CTX_free(ctx);
}

TEST(Numbers, ArithmeticMatchesOpenSslOnRandomInput)
{
    std::mt19937 rng(14);
    BN_CTX* ctx = BN_CTX_new();
    for (int round = 0; round < 300; ++round) {
        // The first operand may have twice as many words as the second, but either one can be the
        // larger or be zero.
        const Owned a = randomNumber(rng, 80), b = randomNumber(rng, 40);
        BIGNUM *x = toBn(a.get()), *y = toBn(b.get()), *r = BN_new(), *q = BN_new();
        BN_add(r, x, y);
        ASSERT_EQ(Owned(numAdd(a.get(), b.get())).bytes(), fromBn(r).bytes());
        BN_mul(r, x, y, ctx);
        ASSERT_EQ(Owned(numMul(a.get(), b.get())).bytes(), fromBn(r).bytes());
        // numSub stops at zero, whereas BN_sub would give a negative number, so just the cases
        // with x above y are compared.
        if (BN_cmp(x, y) > 0) {
            BN_sub(r, x, y);
            ASSERT_EQ(Owned(numSub(a.get(), b.get())).bytes(), fromBn(r).bytes());
        }
        if (!BN_is_zero(y)) {
            BN_div(q, r, x, y, ctx);
            Owned rem;
            ASSERT_EQ(Owned(numDiv(a.get(), b.get(), rem.ref())).bytes(), fromBn(q).bytes());
            ASSERT_EQ(rem.bytes(), fromBn(r).bytes());
            const Owned c = randomNumber(rng, 40);
            BIGNUM* z = toBn(c.get());
            BN_mod_mul(r, x, z, y, ctx);
            ASSERT_EQ(Owned(numMulMod(a.get(), c.get(), b.get())).bytes(), fromBn(r).bytes());
            // For a zero exponent the library answers 1 whatever the modulus, although modulo 1
            // the remainder would be 0. Modulus 1 and exponent 0 are therefore left out of this
            // comparison.
            if (!BN_is_one(y) && !BN_is_zero(z)) {
                BN_mod_exp(r, x, z, y, ctx);
                ASSERT_EQ(Owned(numExpMod(a.get(), c.get(), b.get())).bytes(), fromBn(r).bytes()) << round;
            }
            BN_free(z);
        }
        char* decimal = BN_bn2dec(x);
        // The library writes zero as empty text, OpenSSL as "0".
        ASSERT_EQ(str(a.get()), BN_is_zero(x) ? "" : decimal);
        OPENSSL_free(decimal);
        BN_free(x);
        BN_free(y);
        BN_free(r);
        BN_free(q);
    }
    BN_CTX_free(ctx);
}

TEST(Numbers, InverseMatchesOpenSslForCoprimeArguments)
{
    std::mt19937 rng(15);
    BN_CTX* ctx = BN_CTX_new();
    int checked = 0;
    for (int round = 0; round < 200 && checked < 50; ++round) {
        const Owned a = randomNumber(rng, 20), m = randomNumber(rng, 20);
        BIGNUM *x = toBn(a.get()), *y = toBn(m.get()), *r = BN_new();
        // BN_mod_inverse returns null for arguments with a common factor, and such rounds are
        // passed over. On success it returns r itself, so there is no further number to free.
        if (!BN_is_zero(y) && !BN_is_one(y) && !BN_is_zero(x) && BN_mod_inverse(r, x, y, ctx)) {
            EXPECT_EQ(Owned(numInvMod(a.get(), m.get())).bytes(), fromBn(r).bytes());
            ++checked;
        }
        BN_free(x);
        BN_free(y);
        BN_free(r);
    }
    // Keeps the test from passing when hardly any pair was coprime.
    EXPECT_GT(checked, 10);
    BN_CTX_free(ctx);
}
