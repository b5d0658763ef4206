// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/src/aes.h"
#include "crypto/tests/openssl_ref.h"

#include <gtest/gtest.h>

using namespace krypto_test;

namespace
{

// With a zero IV the first CBC block equals the plain block cipher's output, which lets one-block
// published vectors run through the CBC functions.
const Bytes zeroIv(16, 0);

using Cipher = char* (*)(const unsigned char*, const unsigned char*, const char*);

// For the DES functions, which get the key as a bare pointer without a length: the caller must
// supply as many key bytes as the chosen function reads, 8 or 24. The temporary holding the data
// lives until the whole expression ends, so it is still valid while f runs.
Bytes run(Cipher f, const Bytes& key, const Bytes& iv, const Bytes& data)
{
    return Owned(f(key.data(), iv.data(), Owned(data).get())).bytes();
}

// Here the key is a library string, so its length travels with it and selects the AES variant. A
// null result and an empty one both come back as empty Bytes; tests that must tell them apart call
// the library directly.
Bytes aes(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& data)
{
    const Owned k(key), d(data);
    return Owned((encrypt ? aesEncrypt : aesDecrypt)(k.get(), iv.data(), d.get())).bytes();
}

// The version goes to the library unchanged. It is not simply a bit count: below 256 it is a table
// position, from 256 on it is the number of effective key bits (see versionFor).
Bytes rc2(bool encrypt, int32_t version, const Bytes& key, const Bytes& iv, const Bytes& data)
{
    const Owned k(key), d(data);
    return Owned((encrypt ? rc2Encrypt : rc2Decrypt)(version, k.get(), iv.data(), d.get())).bytes();
}

} // namespace

// All fields are hex. The cipher text must be in lower case without spaces, because it is compared
// as text with the output of toHex.
struct AesVector
{
    const char* key;
    const char* iv;
    const char* plain;
    const char* cipher;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter.
// The first eight hex digits are enough to tell the vectors apart.
void PrintTo(const AesVector& v, std::ostream* os)
{
    *os << std::string(v.cipher).substr(0, 8);
}

class AesVectors : public ::testing::TestWithParam<AesVector>
{
};

// Deciphering starts from the published cipher text, not from the result of the line before, so an
// error made alike in both directions cannot cancel out.
TEST_P(AesVectors, EnciphersAndDeciphers)
{
    const AesVector& v = GetParam();
    const Bytes key = fromHex(v.key), iv = fromHex(v.iv), plain = fromHex(v.plain);
    EXPECT_EQ(toHex(aes(true, key, iv, plain)), v.cipher);
    EXPECT_EQ(aes(false, key, iv, fromHex(v.cipher)), plain);
}

// FIPS-197 appendix C (one block, zero IV) and SP 800-38A F.2 (CBC).
INSTANTIATE_TEST_SUITE_P(Published,
    AesVectors,
    ::testing::Values(AesVector {"000102030405060708090a0b0c0d0e0f",
                          "00000000000000000000000000000000",
                          "00112233445566778899aabbccddeeff",
                          "69c4e0d86a7b0430d8cdb78070b4c55a"},
        AesVector {"000102030405060708090a0b0c0d0e0f1011121314151617",
            "00000000000000000000000000000000",
            "00112233445566778899aabbccddeeff",
            "dda97ca4864cdfe06eaf70a0ec0d7191"},
        AesVector {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
            "00000000000000000000000000000000",
            "00112233445566778899aabbccddeeff",
            "8ea2b7ca516745bfeafc49904b496089"},
        AesVector {"2b7e151628aed2a6abf7158809cf4f3c",
            "000102030405060708090a0b0c0d0e0f",
            "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
            "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
            "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        AesVector {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
            "000102030405060708090a0b0c0d0e0f",
            "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"}));

// Each call breaks one rule and keeps the others: a 20-byte key lies between the valid 16 and 24,
// an empty key has no size at all, and 15 bytes of data are one short of a block.
TEST(Aes, RefusesBadKeyLengthsAndPartialBlocks)
{
    EXPECT_TRUE(aes(true, Bytes(20, 1), zeroIv, Bytes(16, 0)).empty());
    EXPECT_TRUE(aes(false, Bytes(0), zeroIv, Bytes(16, 0)).empty());
    EXPECT_TRUE(aes(true, Bytes(16, 1), zeroIv, Bytes(15, 0)).empty());
    const Owned key(Bytes(16, 1));
    // These two check the raw pointer, since the aes helper would turn an empty string and a null
    // into the same empty result.
    EXPECT_EQ(aesEncrypt(key.get(), zeroIv.data(), nullptr), nullptr);
    EXPECT_EQ(aesEncrypt(key.get(), nullptr, Owned(Bytes(16, 0)).get()), nullptr);
}

TEST(Aes, LeavesItsArgumentsUnchanged)
{
    // Four equal plain blocks and a 32-byte key. Copies are kept in plain vectors so that a write
    // through the library's pointers would show up in the comparisons below.
    const Bytes plain(64, 0x42), keyBytes(32, 0x17);
    const Owned key(keyBytes), data(plain);
    const Bytes iv = zeroIv;
    const Owned c(aesEncrypt(key.get(), iv.data(), data.get()));
    EXPECT_EQ(data.bytes(), plain);
    EXPECT_EQ(key.bytes(), keyBytes);
    EXPECT_EQ(iv, zeroIv);
    EXPECT_EQ(Owned(aesDecrypt(key.get(), iv.data(), c.get())).bytes(), plain);
    // The cipher text is exactly as long as the plain text: no padding block is added, so callers
    // must bring whole blocks.
    EXPECT_EQ(c.bytes().size(), plain.size());
}

TEST(Aes, PortableAndHardwarePathsAgree)
{
    if (!krypto::aesHardwareAvailable())
        GTEST_SKIP() << "no AES instructions on this CPU";
    std::mt19937 rng(3);
    for (std::size_t keyLength : {16u, 24u, 32u}) {
        const Bytes key = randomBytes(rng, keyLength), iv = randomBytes(rng, 16);
        // Between 1 and 40 blocks, that is 16 to 640 bytes, so both single blocks and long runs
        // can occur.
        const Bytes data = randomBytes(rng, 16 * (1 + rng() % 40));
        krypto::AesKey k;
        // One expanded key serves both paths and both directions, so its layout has to suit the
        // portable code and the AES instructions alike.
        ASSERT_TRUE(krypto::aesExpandKey(k, key.data(), key.size()));
        Bytes hw(data.size()), sw(data.size());
        krypto::aesCbcEncrypt(k, iv.data(), data.data(), hw.data(), data.size());
        krypto::aesCbcEncrypt(k, iv.data(), data.data(), sw.data(), data.size(), krypto::AesPath::Portable);
        ASSERT_EQ(hw, sw);
        // Deciphers in place, with the same buffer as input and output. CBC needs the previous
        // cipher block after its place has been overwritten, so this fails if a path does not save
        // that block first.
        krypto::aesCbcDecrypt(k, iv.data(), hw.data(), hw.data(), data.size());
        krypto::aesCbcDecrypt(k, iv.data(), sw.data(), sw.data(), data.size(), krypto::AesPath::Portable);
        EXPECT_EQ(hw, data);
        EXPECT_EQ(sw, data);
    }
}

TEST(Aes, MatchesOpenSslOnRandomInput)
{
    std::mt19937 rng(4);
    const char* names[] = {"AES-128-CBC", "AES-192-CBC", "AES-256-CBC"};
    // The kind cycles through 0, 1 and 2, giving keys of 16, 24 and 32 bytes with twenty rounds
    // each.
    for (int round = 0; round < 60; ++round) {
        const int kind = round % 3;
        const Bytes key = randomBytes(rng, 16 + 8 * std::size_t(kind)), iv = randomBytes(rng, 16);
        // From 0 to 69 blocks. Zero blocks is a valid draw, and both sides must then give an empty
        // result.
        const Bytes data = randomBytes(rng, 16 * (rng() % 70));
        const Bytes expected = opensslCbc(names[kind], key, iv, data, true);
        ASSERT_EQ(aes(true, key, iv, data), expected);
        EXPECT_EQ(aes(false, key, iv, expected), data);
    }
}

// The key is 16 hex digits for single DES or 48 for triple DES; its length alone decides which
// functions the test calls.
struct DesVector
{
    const char* key;
    const char* plain;
    const char* cipher;
};

void PrintTo(const DesVector& v, std::ostream* os)
{
    *os << v.cipher;
}

class DesVectors : public ::testing::TestWithParam<DesVector>
{
};

TEST_P(DesVectors, EnciphersOneBlock)
{
    const Bytes key = fromHex(GetParam().key), plain = fromHex(GetParam().plain);
    const Bytes iv(8, 0);
    // Eight key bytes select single DES, any other length triple DES, so a vector with a mistyped
    // key length would make des3Encrypt read past the key.
    const Cipher enc = key.size() == 8 ? desEncrypt : des3Encrypt;
    const Cipher dec = key.size() == 8 ? desDecrypt : des3Decrypt;
    EXPECT_EQ(toHex(run(enc, key, iv, plain)), GetParam().cipher);
    EXPECT_EQ(run(dec, key, iv, fromHex(GetParam().cipher)), plain);
}

// SP 800-20 (variable plaintext and key tables), the classic worked example, SP 800-67.
INSTANTIATE_TEST_SUITE_P(Published,
    DesVectors,
    ::testing::Values(DesVector {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
        DesVector {"0101010101010101", "0000000000000001", "166b40b44aba4bd6"},
        DesVector {"8001010101010101", "0000000000000000", "95a8d72813daa94d"},
        DesVector {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
        DesVector {"0123456789abcdef23456789abcdef01456789abcdef0123", "5468652071756663", "a826fd8ce53b855f"}));

// DES uses only the upper seven bits of each key byte; the lowest is for parity. Flipping it in
// every byte, such as 0x13 to 0x12, must leave the cipher text the same.
TEST(Des, IgnoresParityBitsAndSetsThem)
{
    const Bytes data(16, 0x33), iv(8, 0x01);
    Bytes key = fromHex("133457799bbcdff1"), flipped = key;
    for (auto& b : flipped)
        b ^= 1;
    EXPECT_EQ(run(desEncrypt, key, iv, data), run(desEncrypt, flipped, iv, data));
    Owned zeros(Bytes(8, 0));
    // The result is the number of bytes in the string, not the number changed: below, 4 is
    // expected although only two bytes differ afterwards.
    EXPECT_EQ(desParity(zeros.ref()), 8);
    EXPECT_EQ(zeros.bytes(), Bytes(8, 0x01));
    Owned mixed(Bytes {0xFF, 0xFE, 0x03, 0x80});
    EXPECT_EQ(desParity(mixed.ref()), 4);
    // Odd parity through the lowest bit: 0xFF has eight ones and becomes 0xFE with seven, 0x03 has
    // two and becomes 0x02 with one, while 0xFE and 0x80 already have an odd count and stay.
    EXPECT_EQ(mixed.bytes(), (Bytes {0xFE, 0xFE, 0x02, 0x80}));
    Owned empty;
    EXPECT_EQ(desParity(empty.ref()), 0);
}

// Triple DES enciphers, deciphers and enciphers again. With three equal keys the first two steps
// cancel, leaving a single encipherment.
TEST(Des, TripleWithOneKeyIsSingleDes)
{
    std::mt19937 rng(5);
    const Bytes key = randomBytes(rng, 8), iv = randomBytes(rng, 8), data = randomBytes(rng, 64);
    Bytes triple = key;
    triple.insert(triple.end(), key.begin(), key.end());
    triple.insert(triple.end(), key.begin(), key.end());
    EXPECT_EQ(run(des3Encrypt, triple, iv, data), run(desEncrypt, key, iv, data));
    // Twelve bytes are one and a half blocks and must be refused; data of no bytes gives an empty
    // result as well.
    EXPECT_TRUE(run(desEncrypt, key, iv, Bytes(12, 0)).empty());
    EXPECT_TRUE(run(des3Encrypt, triple, iv, Bytes()).empty());
    EXPECT_EQ(desEncrypt(nullptr, iv.data(), Owned(data).get()), nullptr);
}

TEST(Des, MatchesOpenSslOnRandomInput)
{
    if (!legacyProviderLoaded())
        GTEST_SKIP() << "OpenSSL's legacy provider is not installed";
    std::mt19937 rng(6);
    for (int round = 0; round < 40; ++round) {
        // The random keys mostly have wrong parity. That does no harm, since neither side lets the
        // parity bits affect the result.
        const Bytes key = randomBytes(rng, 8), key3 = randomBytes(rng, 24), iv = randomBytes(rng, 8);
        const Bytes data = randomBytes(rng, 8 * (rng() % 50));
        const Bytes single = opensslCbc("DES-CBC", key, iv, data, true);
        // An assertion that ends the test at the first mismatch, while the seed fixes the
        // sequence, so the failing round comes up again on each run.
        ASSERT_EQ(run(desEncrypt, key, iv, data), single);
        EXPECT_EQ(run(desDecrypt, key, iv, single), data);
        const Bytes triple = opensslCbc("DES-EDE3-CBC", key3, iv, data, true);
        ASSERT_EQ(run(des3Encrypt, key3, iv, data), triple);
        EXPECT_EQ(run(des3Decrypt, key3, iv, triple), data);
    }
}

namespace
{

// The first argument whose entry in RFC 2268's translation table (section 6) gives the bits.
int32_t versionFor(int bits)
{
    // The table holds bytes and can only express 0 to 255, so larger values are passed on as the
    // bit count itself.
    if (bits >= 256)
        return bits;
    static const Bytes table = fromHex("bd56eaf2a2f1ac2ab093d19c1b33fdd0"
                                       "3004b6dc7ddf324bf7cb459b31bb215a"
                                       "419fe1d94a4d9edaa0682cc3275f8036"
                                       "3eeefb951afecea834a913f0a63fd80c"
                                       "7824af2352c16717f56690e7e807b860"
                                       "48e61e53f392a4728c08156e860084fa"
                                       "f47f8a4219f6dbcd148d5012ba3c064e"
                                       "ecb33511a1888e2b9499b77174d3e4bf"
                                       "3ade960ebc0aed77fc376b03798962c6"
                                       "d7c0d27c6a8b22a35b055d0275d561e3"
                                       "188f5551ad1f0b5e85e5c25763ca3d6c"
                                       "b4c5cc70b291590d4720c84f58e001e2"
                                       "1638c46f3b0f6546be7e2d7b82f940b5"
                                       "1d73f8eb26c787972554b128aa989da5"
                                       "646d7ad4108144ef49d6ae2edd765c2f"
                                       "a71cc909699a83cf2939b9e94cff43ab");
    // Searches backwards from entry to position: for 160 bits the answer is 40, because entry 40
    // is 160. A value that is in no entry gives -1.
    for (int32_t n = 0; n < 256; ++n)
        if (table[std::size_t(n)] == bits)
            return n;
    return -1;
}

} // namespace

// The effective bits are separate from the key's length: the vectors below use 64 bits with keys
// of 1, 7, 8 and 16 bytes.
struct Rc2Vector
{
    int bits;
    const char* key;
    const char* plain;
    const char* cipher;
};

void PrintTo(const Rc2Vector& v, std::ostream* os)
{
    *os << v.cipher;
}

class Rc2Vectors : public ::testing::TestWithParam<Rc2Vector>
{
};

TEST_P(Rc2Vectors, EnciphersOneBlock)
{
    const Rc2Vector& v = GetParam();
    const int32_t version = versionFor(v.bits);
    // Stops here if the table has no entry for the bits; otherwise -1 would reach the cipher and
    // the failure would look like a wrong cipher text.
    ASSERT_GE(version, 0);
    const Bytes key = fromHex(v.key), iv(8, 0);
    EXPECT_EQ(toHex(rc2(true, version, key, iv, fromHex(v.plain))), v.cipher);
    EXPECT_EQ(rc2(false, version, key, iv, fromHex(v.cipher)), fromHex(v.plain));
}

// RFC 2268 section 5.
INSTANTIATE_TEST_SUITE_P(Published,
    Rc2Vectors,
    ::testing::Values(Rc2Vector {63, "0000000000000000", "0000000000000000", "ebb773f993278eff"},
        Rc2Vector {64, "ffffffffffffffff", "ffffffffffffffff", "278b27e42e2f0d49"},
        Rc2Vector {64, "3000000000000000", "1000000000000001", "30649edf9be7d2c2"},
        Rc2Vector {64, "88", "0000000000000000", "61a8a244adacccf0"},
        Rc2Vector {64, "88bca90e90875a", "0000000000000000", "6ccf4308974c267f"},
        Rc2Vector {64, "88bca90e90875a7f0f79c384627bafb2", "0000000000000000", "1a807d272bbe5db1"},
        Rc2Vector {128, "88bca90e90875a7f0f79c384627bafb2", "0000000000000000", "2269552ab0f85ca6"},
        Rc2Vector {129,
            "88bca90e90875a7f0f79c384627bafb216f80a6f85920584c42fceb0be255daf1e",
            "0000000000000000",
            "5b78d3a43dfff1f1"}));

TEST(Rc2, TakesTheTableEntryAsEffectiveBits)
{
    if (!legacyProviderLoaded())
        GTEST_SKIP() << "OpenSSL's legacy provider is not installed";
    // Entry 40 is 160 (0xA0): the first argument 40 means 160 effective key bits.
    std::mt19937 rng(7);
    const Bytes key = randomBytes(rng, 16), iv = randomBytes(rng, 8), data = randomBytes(rng, 32);
    // The two checks tell the directions of the table apart: passing 40 itself means 160 bits,
    // while 40 effective bits need the position that versionFor finds. Swapping entry and position
    // in the library would break both.
    EXPECT_EQ(rc2(true, 40, key, iv, data), opensslCbc("RC2-CBC", key, iv, data, true, 160));
    EXPECT_EQ(rc2(true, versionFor(40), key, iv, data), opensslCbc("RC2-CBC", key, iv, data, true, 40));
}

TEST(Rc2, RefusesArgumentsWithoutAKeySchedule)
{
    const Bytes key(8, 1), iv(8, 0), data(8, 0);
    EXPECT_TRUE(rc2(true, versionFor(0), key, iv, data).empty()); // entry 0: no effective bits
    // One above the largest accepted bit count, 1024, and one line on a negative value.
    EXPECT_TRUE(rc2(true, 1025, key, iv, data).empty());
    EXPECT_TRUE(rc2(true, -1, key, iv, data).empty());
    // The first argument 300 is valid, so the refusals here come from the other arguments: no key,
    // a key of 129 bytes when 128 is the limit, and data one byte short of a block.
    EXPECT_TRUE(rc2(true, 300, Bytes(), iv, data).empty());
    EXPECT_TRUE(rc2(true, 300, Bytes(129, 1), iv, data).empty());
    EXPECT_TRUE(rc2(true, 300, key, iv, Bytes(7, 0)).empty());
    // The upper limits themselves, 1024 bits and 128 key bytes, must still work. This also shows
    // that the refusals above are not caused by the helper.
    EXPECT_FALSE(rc2(true, 1024, Bytes(128, 1), iv, data).empty());
}

TEST(Rc2, MatchesOpenSslOnRandomInput)
{
    if (!legacyProviderLoaded())
        GTEST_SKIP() << "OpenSSL's legacy provider is not installed";
    std::mt19937 rng(8);
    for (int round = 0; round < 40; ++round) {
        // Key lengths run from 1 to 128 bytes, the whole accepted range.
        const Bytes key = randomBytes(rng, 1 + rng() % 128), iv = randomBytes(rng, 8);
        const Bytes data = randomBytes(rng, 8 * (rng() % 40));
        // Gives 256 to 1024, where the first argument is the bit count itself. The same number can
        // therefore go to both libraries without the table.
        const int bits = 256 + int(rng() % 769);
        const Bytes expected = opensslCbc("RC2-CBC", key, iv, data, true, bits);
        ASSERT_EQ(rc2(true, bits, key, iv, data), expected) << "key bytes " << key.size() << ", bits " << bits;
        EXPECT_EQ(rc2(false, bits, key, iv, expected), data);
    }
}
