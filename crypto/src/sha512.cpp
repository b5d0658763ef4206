// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-512 and SHA-384 (FIPS 180-4), 64-bit words, rounds unrolled eight at a time.
#include "crypto/krypto.h"
#include "crypto/src/digest.h"

namespace krypto
{

namespace
{

// clang-format off
constexpr u64 K[80] = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
    0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
    0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
    0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
    0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
    0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
    0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
    0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
    0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
    0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817};
// clang-format on

inline u64 bigSigma0(u64 x)
{
    // Same structure as in SHA-256, but with rotation counts for 64-bit words; the counts of the
    // two algorithms cannot be exchanged.
    return rotr64(x, 28) ^ rotr64(x, 34) ^ rotr64(x, 39);
}
inline u64 bigSigma1(u64 x)
{
    return rotr64(x, 14) ^ rotr64(x, 18) ^ rotr64(x, 41);
}
inline u64 smallSigma0(u64 x)
{
    // The shift drops the low 7 bits, whereas the two rotations keep all 64.
    return rotr64(x, 1) ^ rotr64(x, 8) ^ (x >> 7);
}
inline u64 smallSigma1(u64 x)
{
    return rotr64(x, 19) ^ rotr64(x, 61) ^ (x >> 6);
}

// One round without moving variables: d takes the new e and h the new a, and the next call names
// the variables one place further on. The (e, f, g) term selects f where e is 1 and g where it is
// 0; the (a, b, c) term is their majority.
#define SHA512_ROUND(a, b, c, d, e, f, g, h, i)                                                                        \
    do {                                                                                                               \
        const u64 t1 = h + bigSigma1(e) + (g ^ (e & (f ^ g))) + K[i] + w[(i)&15];                                      \
        d += t1;                                                                                                       \
        h = t1 + bigSigma0(a) + ((a & b) | (c & (a | b)));                                                             \
    } while (0)

} // namespace

// The start values go in the order a to h, as compress reads them.
void Sha512Engine::init(State& s)
{
    static constexpr u64 H[8] = {0x6a09e667f3bcc908,
        0xbb67ae8584caa73b,
        0x3c6ef372fe94f82b,
        0xa54ff53a5f1d36f1,
        0x510e527fade682d1,
        0x9b05688c2b3e6c1f,
        0x1f83d9abfb41bd6b,
        0x5be0cd19137e2179};
    std::memcpy(s, H, sizeof H);
}

// SHA-384 runs the SHA-512 compression from different start values, so its digest is not simply a
// shortened SHA-512 digest of the same message.
void Sha384Engine::init(State& s)
{
    static constexpr u64 H[8] = {0xcbbb9d5dc1059ed8,
        0x629a292a367cd507,
        0x9159015a3070dd17,
        0x152fecd8f70e5939,
        0x67332667ffc00b31,
        0x8eb44a8768581511,
        0xdb0c2e0d64f98fa7,
        0x47b5481dbefa4fa4};
    std::memcpy(s, H, sizeof H);
}

// Serves SHA-384 as well, through inheritance. p must point to blocks * 128 readable bytes; zero
// blocks leave the state unchanged.
void Sha512Engine::compress(State& s, const u8* p, std::size_t blocks)
{
    for (; blocks--; p += 128) {
        // Sixteen words are enough, because each new schedule word depends on nothing older than
        // 16 positions.
        u64 w[16];
        for (int i = 0; i < 16; ++i)
            w[i] = load64be(p + 8 * i);
        u64 a = s[0], b = s[1], c = s[2], d = s[3], e = s[4], f = s[5], g = s[6], h = s[7];
        // Ten passes of eight rounds make the 80 rounds, and i stays a multiple of 8 so that a
        // schedule step always refills half of the ring.
        for (int i = 0; i < 80; i += 8) {
            if (i >= 16) {
                // Each word is added onto the one it replaces. For j = 79, w[15] gains terms from
                // w[13], w[8] and w[0]. Words made earlier in the same pass are used by later
                // ones, so the loop must run upwards.
                for (int j = i; j < i + 8; ++j)
                    w[j & 15] += smallSigma1(w[(j - 2) & 15]) + w[(j - 7) & 15] + smallSigma0(w[(j - 15) & 15]);
            }
            // From line to line the arguments rotate by one place while i + n picks the constant
            // and the ring slot. Swapping two lines would break both.
            SHA512_ROUND(a, b, c, d, e, f, g, h, i);
            SHA512_ROUND(h, a, b, c, d, e, f, g, i + 1);
            SHA512_ROUND(g, h, a, b, c, d, e, f, i + 2);
            SHA512_ROUND(f, g, h, a, b, c, d, e, i + 3);
            SHA512_ROUND(e, f, g, h, a, b, c, d, i + 4);
            SHA512_ROUND(d, e, f, g, h, a, b, c, i + 5);
            SHA512_ROUND(c, d, e, f, g, h, a, b, i + 6);
            SHA512_ROUND(b, c, d, e, f, g, h, a, i + 7);
        }
        // Adding the old state is what makes the block step hard to run backwards; the additions
        // wrap at 64 bits.
        s[0] += a;
        s[1] += b;
        s[2] += c;
        s[3] += d;
        s[4] += e;
        s[5] += f;
        s[6] += g;
        s[7] += h;
    }
}

void Sha512Engine::output(const State& s, u8* out)
{
    // All eight words go out high byte first, 64 bytes in total.
    for (int i = 0; i < 8; ++i)
        store64be(out + 8 * i, s[i]);
}

void Sha384Engine::output(const State& s, u8* out)
{
    // Only the first six words are written, 6 * 8 = 48 bytes, so a 48-byte buffer is enough
    // although the state has 64.
    for (int i = 0; i < 6; ++i)
        store64be(out + 8 * i, s[i]);
}

} // namespace krypto

char* sha384(const char* data)
{
    // The 48 must agree with the six words that Sha384Engine::output writes.
    return krypto::digestOf<krypto::Sha384, 48>(data);
}

char* sha512(const char* data)
{
    // The 64 matches the full state written by Sha512Engine::output.
    return krypto::digestOf<krypto::Sha512, 64>(data);
}
