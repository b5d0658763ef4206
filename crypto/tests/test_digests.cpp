// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/src/digest.h"
#include "crypto/src/sha256_ni.h"
#include "crypto/tests/openssl_ref.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

using namespace krypto_test;

namespace
{

using Digest = char* (*)(const char*);

// The inner temporary keeps the message alive until the digest is computed and the outer one frees
// the result. The message is passed with its length, so it may hold any bytes.
std::string digestHex(Digest f, const std::string& message)
{
    return toHex(Owned(f(Owned(message).get())).bytes());
}

} // namespace

// The digest is lower-case hex, as toHex writes it; the message is the raw text, not hex.
struct DigestVector
{
    Digest f;
    std::string message;
    const char* digest;
};

void PrintTo(const DigestVector& v, std::ostream* os)
{
    *os << std::string(v.digest).substr(0, 8);
}

class DigestVectors : public ::testing::TestWithParam<DigestVector>
{
};

TEST_P(DigestVectors, GivePublishedDigest)
{
    EXPECT_EQ(digestHex(GetParam().f, GetParam().message), GetParam().digest);
}

// 56 bytes, the shortest message whose padding no longer fits in one 64-byte block: 56 + 1 marker
// byte + 8 length bytes make 65. SHA-256 and SHA-1 therefore need a second block.
const std::string fips448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// The same edge for the 128-byte blocks of SHA-384 and SHA-512: 112 + 1 + 16 length bytes make
// 129, one more than a block holds.
const std::string fips896
    = "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrs"
      "mnopqrstnopqrstu";

// RFC 1319 A.5, RFC 1321 A.5, FIPS 180-4 examples.
INSTANTIATE_TEST_SUITE_P(Published,
    DigestVectors,
    ::testing::Values(DigestVector {md2, "", "8350e5a3e24c153df2275c9f80692773"},
        DigestVector {md2, "abc", "da853b0d3f88d99b30283a69e6ded6bb"},
        DigestVector {md2, "message digest", "ab4f496bfb2a530b219ff33031fe06b0"},
        DigestVector {md2,
            "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "d5976f79d83d3a0dc9806c3c66f3efd8"},
        DigestVector {md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        DigestVector {md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        DigestVector {md5,
            "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a"},
        DigestVector {sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        DigestVector {sha1, fips448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        DigestVector {sha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestVector {sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        DigestVector {sha256, fips448, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        DigestVector {
            sha256, std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        DigestVector {sha384,
            "abc",
            "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        DigestVector {sha384,
            fips896,
            "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039"},
        DigestVector {sha512,
            "abc",
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd"
            "454d4423643ce80e2a9ac94fa54ca49f"},
        DigestVector {sha512,
            fips896,
            "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433a"
            "c7d329eeb6dd26545e96e55b874be909"}));

TEST(Digests, HexOfEmptySha256IsUpperCase)
{
    // A null pointer stands for the empty message. The result goes through the library's own
    // StringToHex, which writes capitals, unlike the toHex helper.
    const Owned digest(sha256(nullptr));
    EXPECT_EQ(
        Owned(StringToHex(digest.get())).text(), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST(Digests, MatchOpenSslAtPaddingBoundariesAndRandomLengths)
{
    struct Ref
    {
        Digest f;
        const char* name;
    };
    const Ref refs[] = {{md5, "MD5"}, {sha1, "SHA1"}, {sha256, "SHA256"}, {sha384, "SHA384"}, {sha512, "SHA512"}};
    // Lengths on both sides of each padding edge: 55 still fits in a 64-byte block and 56 does
    // not, 111 still fits in a 128-byte block and 112 does not. Full blocks and their neighbours
    // follow the same idea.
    std::vector<std::size_t> lengths = {0, 1, 55, 56, 63, 64, 65, 111, 112, 127, 128, 129, 1000};
    std::mt19937 rng(9);
    for (int i = 0; i < 40; ++i)
        lengths.push_back(rng() % 5000);
    for (std::size_t n : lengths) {
        const Bytes data = randomBytes(rng, n);
        for (const Ref& r : refs)
            ASSERT_EQ(Owned(r.f(Owned(data).get())).bytes(), opensslDigest(r.name, data)) << r.name << " " << n;
    }
}

TEST(Digests, IncrementalFormMatchesWholeMessage)
{
    std::mt19937 rng(10);
    const Bytes data = randomBytes(rng, 3000);
    krypto::Sha256 h;
    for (std::size_t off = 0; off < data.size();) {
        // Pieces of 0 to 199 bytes, cut to what is left, so updates start and end inside blocks,
        // span several of them, or are empty. An empty piece leaves the offset alone and the loop
        // draws again.
        const std::size_t take = std::min<std::size_t>(rng() % 200, data.size() - off);
        h.update(data.data() + off, take);
        off += take;
    }
    Bytes out(32);
    h.final(out.data());
    EXPECT_EQ(out, Owned(sha256(Owned(data).get())).bytes());
}

namespace
{

// A software model of the three SHA-256 instructions, after their definitions in Intel's
// instruction set reference, to run the SHA-extension code on a CPU without them.
struct ModelOps
{
    // Lane 0 is the lowest 32 bits. The aligned store requires the array to be aligned to 16
    // bytes.
    static uint32_t w(__m128i v, int i)
    {
        alignas(16) uint32_t a[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(a), v);
        return a[i];
    }
    // Takes the highest lane first, the order of _mm_set_epi32, so the argument lists below read
    // from lane 3 down to lane 0.
    static __m128i make(uint32_t w3, uint32_t w2, uint32_t w1, uint32_t w0)
    {
        return _mm_set_epi32(int(w3), int(w2), int(w1), int(w0));
    }
    // The count must be from 1 to 31; with 0 the left shift would be by 32, which is undefined for
    // a 32-bit value.
    static uint32_t ror(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
    static uint32_t s0(uint32_t x) { return ror(x, 7) ^ ror(x, 18) ^ (x >> 3); }
    static uint32_t s1(uint32_t x) { return ror(x, 17) ^ ror(x, 19) ^ (x >> 10); }
    // First part of the message schedule: each word plus s0 of the word after it. With W0 to W3 in
    // a, lane 3 needs W4, which is why lane 0 of b is read.
    static __m128i msg1(__m128i a, __m128i b)
    {
        return make(w(a, 3) + s0(w(b, 0)), w(a, 2) + s0(w(a, 3)), w(a, 1) + s0(w(a, 2)), w(a, 0) + s0(w(a, 1)));
    }
    static __m128i msg2(__m128i a, __m128i b)
    {
        // The order matters: the two upper words depend on the two lower ones just computed, as
        // W18 needs s1 of W16 and W19 needs s1 of W17.
        const uint32_t w16 = w(a, 0) + s1(w(b, 2)), w17 = w(a, 1) + s1(w(b, 3));
        const uint32_t w18 = w(a, 2) + s1(w16), w19 = w(a, 3) + s1(w17);
        return make(w19, w18, w17, w16);
    }
    // Runs two rounds and returns only the new a, b, e and f. The new c, d, g and h are the old a,
    // b, e and f, so the caller already has them in the abef register. Only lanes 0 and 1 of wk
    // are used, each a message word with its round constant added.
    static __m128i rnds2(__m128i cdgh, __m128i abef, __m128i wk)
    {
        uint32_t a = w(abef, 3), b = w(abef, 2), e = w(abef, 1), f = w(abef, 0);
        uint32_t c = w(cdgh, 3), d = w(cdgh, 2), g = w(cdgh, 1), h = w(cdgh, 0);
        for (int i = 0; i < 2; ++i) {
            const uint32_t ch = (e & f) ^ (~e & g), maj = (a & b) ^ (a & c) ^ (b & c);
            const uint32_t t1 = h + (ror(e, 6) ^ ror(e, 11) ^ ror(e, 25)) + ch + w(wk, i);
            const uint32_t t2 = (ror(a, 2) ^ ror(a, 13) ^ ror(a, 22)) + maj;
            // The variables move down one place from the end upwards, so each is read before it is
            // overwritten; e must take the old d before d changes.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        return make(a, b, e, f);
    }
};

// The attribute allows SSE4.1 code in this function even if the build does not enable it
// everywhere. The CPU needs SSE4.1 but not the SHA extensions, because ModelOps replaces those
// instructions.
__attribute__((target("sse4.1"))) void modelCompress(uint32_t (&s)[8], const unsigned char* p, std::size_t blocks)
{
    krypto::sha256BlocksNi<ModelOps>(s, p, blocks);
}

// Whether the kernel lists the SHA extensions for this CPU (read apart from the library's own
// detection, so that a detection fault cannot hide the hardware path).
bool cpuListsShaExtensions()
{
    // Only the first line starting with "flags" is examined. If the file cannot be opened the loop
    // does not run and the answer is false.
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.rfind("flags", 0) == 0)
            return (line + ' ').find(" sha_ni ") != std::string::npos;
    return false;
}

using Compress = void (*)(uint32_t (&)[8], const unsigned char*, std::size_t);

// SHA-256 with the library's framing over one compression path.
template <Compress F> struct EngineWith : krypto::Sha256Engine
{
    // Hides a function of this name in the base, so BlockHash, given this engine, compresses
    // through F.
    static void compress(State& s, const unsigned char* p, std::size_t blocks) { F(s, p, blocks); }
};

// Sends the message through BlockHash in one update, so buffering and padding are the same for
// each F and a differing digest points to the compression function.
template <Compress F> Bytes digestWith(const std::string& message)
{
    krypto::BlockHash<EngineWith<F>> h;
    h.update(reinterpret_cast<const unsigned char*>(message.data()), message.size());
    Bytes out(32);
    h.final(out.data());
    return out;
}

struct CompressPath
{
    const char* name;
    Bytes (*digest)(const std::string&);
    // True for a path that runs real SHA instructions; it may be called only after
    // sha256HardwareAvailable() has said yes, or the CPU would raise an illegal instruction.
    bool hardware;
};

const CompressPath compressPaths[] = {{"portable", digestWith<krypto::sha256CompressPortable>, false},
    {"instruction model", digestWith<modelCompress>, false},
    {"SHA extensions", digestWith<krypto::sha256CompressHw>, true}};

} // namespace

TEST(Digests, LibraryFindsTheShaExtensionsWhereTheCpuHasThem)
{
    // Equality checks both mistakes: missing extensions that are there, and claiming extensions
    // that are not.
    EXPECT_EQ(krypto::sha256HardwareAvailable(), cpuListsShaExtensions());
}

TEST(Digests, EveryCompressionPathGivesThePublishedSha256)
{
    const std::pair<std::string, const char*> vectors[]
        = {{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
            {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
            {fips448, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
            {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}};
    for (const CompressPath& path : compressPaths) {
        // Passes over just this path, so the others are still tested. The assertion turns the
        // omission into a failure if the kernel does list the extensions.
        if (path.hardware && !krypto::sha256HardwareAvailable()) {
            ASSERT_FALSE(cpuListsShaExtensions());
            continue;
        }
        for (const auto& [message, digest] : vectors)
            EXPECT_EQ(toHex(path.digest(message)), digest) << path.name << ", " << message.size() << " bytes";
    }
}

TEST(Digests, ShaExtensionPathMatchesPortablePath)
{
    std::mt19937 rng(11);
    // Nine whole blocks, 576 bytes, given to the compression functions in one call without
    // padding, so carrying the state from block to block is tested too.
    const Bytes data = randomBytes(rng, 64 * 9);
    // The initial state of SHA-256. The compression functions update it in place, so both copies
    // must be taken before the first call.
    uint32_t portable[8]
        = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    uint32_t model[8], hardware[8];
    std::copy(portable, portable + 8, model);
    std::copy(portable, portable + 8, hardware);
    krypto::sha256CompressPortable(portable, data.data(), 9);
    modelCompress(model, data.data(), 9);
    EXPECT_TRUE(std::equal(portable, portable + 8, model));
    if (!krypto::sha256HardwareAvailable()) {
        // Only a CPU without the extensions may leave the hardware path untried.
        ASSERT_FALSE(cpuListsShaExtensions());
        GTEST_SKIP() << "no SHA extensions on this CPU; checked against the instruction model only";
    }
    krypto::sha256CompressHw(hardware, data.data(), 9);
    EXPECT_TRUE(std::equal(portable, portable + 8, hardware));
}
