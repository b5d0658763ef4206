// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 (FIPS 180-4): the SHA extensions where the CPU has them, else an unrolled scalar
// path that keeps the message schedule in a 16-word ring.
#include "crypto/krypto.h"
#include "crypto/src/digest.h"

namespace krypto
{

namespace
{

// clang-format off
constexpr u32 K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
// clang-format on

inline u32 bigSigma0(u32 x)
{
    // The two big sigmas mix the working variables in the rounds; the two small ones serve only
    // the message schedule.
    return rotr32(x, 2) ^ rotr32(x, 13) ^ rotr32(x, 22);
}
inline u32 bigSigma1(u32 x)
{
    return rotr32(x, 6) ^ rotr32(x, 11) ^ rotr32(x, 25);
}
inline u32 smallSigma0(u32 x)
{
    // The last term is a shift, not a rotation, so its low bits drop out.
    return rotr32(x, 7) ^ rotr32(x, 18) ^ (x >> 3);
}
inline u32 smallSigma1(u32 x)
{
    return rotr32(x, 17) ^ rotr32(x, 19) ^ (x >> 10);
}

// Changes only d and h. Instead of moving eight variables along, the caller shifts the argument
// names by one place per round. w and K are taken from the surrounding scope.
#define SHA256_ROUND(a, b, c, d, e, f, g, h, i)                                                                        \
    do {                                                                                                               \
        const u32 t1 = h + bigSigma1(e) + (g ^ (e & (f ^ g))) + K[i] + w[(i)&15];                                      \
        d += t1;                                                                                                       \
        h = t1 + bigSigma0(a) + ((a & b) | (c & (a | b)));                                                             \
    } while (0)

// Forced inline so that the body is compiled anew with the instruction set of each caller, which
// is what makes compressBlocksBmi2 differ from the plain path.
__attribute__((always_inline)) inline void compressBlocks(u32 (&s)[8], const u8* p, std::size_t blocks)
{
    for (; blocks--; p += 64) {
        u32 w[16];
        for (int i = 0; i < 16; ++i)
            w[i] = load32be(p + 4 * i);
        u32 a = s[0], b = s[1], c = s[2], d = s[3], e = s[4], f = s[5], g = s[6], h = s[7];
        // Fully unrolled, so every index into w[] and K[] is a constant.
#pragma GCC unroll 8
        for (int i = 0; i < 64; i += 8) {
            // The first 16 rounds use the message words as loaded; from then on, eight new words
            // are made before each eight rounds.
            if (i >= 16) {
#pragma GCC unroll 8
                // Slot j & 15 still holds the word from 16 positions back, so += supplies that
                // term. For j = 16, w[0] gains terms from w[14], w[9] and w[1]. The order must be
                // ascending, since word 18 already needs word 16.
                for (int j = i; j < i + 8; ++j)
                    w[j & 15] += smallSigma1(w[(j - 2) & 15]) + w[(j - 7) & 15] + smallSigma0(w[(j - 15) & 15]);
            }
            SHA256_ROUND(a, b, c, d, e, f, g, h, i);
            SHA256_ROUND(h, a, b, c, d, e, f, g, i + 1);
            SHA256_ROUND(g, h, a, b, c, d, e, f, i + 2);
            SHA256_ROUND(f, g, h, a, b, c, d, e, i + 3);
            SHA256_ROUND(e, f, g, h, a, b, c, d, i + 4);
            SHA256_ROUND(d, e, f, g, h, a, b, c, i + 5);
            SHA256_ROUND(c, d, e, f, g, h, a, b, i + 6);
            // After eight rounds the names are back in their starting places, so the next pass can
            // begin with a again.
            SHA256_ROUND(b, c, d, e, f, g, h, a, i + 7);
        }
        // The state is read into a to h at the start and added to here, so s keeps the previous
        // value until the block is done.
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

#if defined(__x86_64__)
// The same rounds compiled for BMI2, whose three-operand rotate (RORX) and ANDN shorten them.
__attribute__((target("bmi2"))) void compressBlocksBmi2(u32 (&s)[8], const u8* p, std::size_t blocks)
{
    compressBlocks(s, p, blocks);
}
#endif

} // namespace

// Stays off the SHA extensions even where the CPU has them, so a test can compare it with the
// hardware path. BMI2 is still used when present.
void sha256CompressPortable(u32 (&s)[8], const u8* p, std::size_t blocks)
{
#if defined(__x86_64__)
    if (__builtin_cpu_supports("bmi2"))
        return compressBlocksBmi2(s, p, blocks);
#endif
    compressBlocks(s, p, blocks);
}

// Has to be true before sha256CompressHw is called, as that function is compiled for both features
// tested here.
bool sha256HardwareAvailable()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1");
#else
    return false;
#endif
}

void Sha256Engine::init(State& s)
{
    static constexpr u32 H[8]
        = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::memcpy(s, H, sizeof H);
}

namespace
{

using CompressFunction = void (*)(u32 (&)[8], const u8*, std::size_t);

// Tries the fastest path first: SHA extensions, then BMI2, then plain code. All three give the
// same state, so the choice affects speed only.
CompressFunction chooseCompress()
{
#if defined(__x86_64__) || defined(__i386__)
    // Needed because a digest may be taken while static objects are still being constructed,
    // before the CPU data is otherwise sure to be filled in.
    __builtin_cpu_init();
    if (sha256HardwareAvailable())
        return sha256CompressHw;
#endif
#if defined(__x86_64__)
    if (__builtin_cpu_supports("bmi2"))
        return compressBlocksBmi2;
#endif
    return compressBlocks;
}

} // namespace

void Sha256Engine::compress(State& s, const u8* p, std::size_t blocks)
{
    // Chosen on first use, not on each call: HMAC and PBKDF2 compress one or two blocks a call.
    static const CompressFunction chosen = chooseCompress();
    // The language makes the initialization of the static run once even when several threads
    // arrive together; later calls just go through the pointer.
    chosen(s, p, blocks);
}

void Sha256Engine::output(const State& s, u8* out)
{
    // Big-endian, like the loading of the message words.
    for (int i = 0; i < 8; ++i)
        store32be(out + 4 * i, s[i]);
}

} // namespace krypto

char* sha256(const char* data)
{
    return krypto::digestOf<krypto::Sha256, 32>(data);
}
