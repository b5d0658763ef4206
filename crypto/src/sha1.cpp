// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-1 (FIPS 180-4).
#include "crypto/krypto.h"
#include "crypto/src/digest.h"

namespace krypto
{

void Sha1Engine::init(State& s)
{
    s[0] = 0x67452301;
    s[1] = 0xefcdab89;
    s[2] = 0x98badcfe;
    s[3] = 0x10325476;
    s[4] = 0xc3d2e1f0;
}

void Sha1Engine::compress(State& s, const u8* p, std::size_t blocks)
{
    // Each block starts from the state the previous one left, so blocks must come in message
    // order.
    for (; blocks--; p += 64) {
        u32 w[80];
        for (int i = 0; i < 16; ++i)
            w[i] = load32be(p + 4 * i);
        // The schedule is expanded in full before the rounds: w[16] is w[13] ^ w[8] ^ w[2] ^ w[0],
        // rotated by one.
        for (int i = 16; i < 80; ++i)
            w[i] = rotl32(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        u32 a = s[0], b = s[1], c = s[2], d = s[3], e = s[4];
        for (int i = 0; i < 80; ++i) {
            u32 f, k;
            if (i < 20) {
                f = d ^ (b & (c ^ d));
                k = 0x5a827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ed9eba1;
            } else if (i < 60) {
                // Majority: a result bit is 1 when at least two of b, c and d have it set.
                f = (b & c) | (d & (b | c));
                k = 0x8f1bbcdc;
            } else {
                f = b ^ c ^ d;
                k = 0xca62c1d6;
            }
            // Computed before the shift below, which overwrites e first and would lose the inputs.
            const u32 t = rotl32(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotl32(b, 30);
            b = a;
            a = t;
        }
        s[0] += a;
        s[1] += b;
        s[2] += c;
        s[3] += d;
        s[4] += e;
    }
}

void Sha1Engine::output(const State& s, u8* out)
{
    // Five big-endian words make the 20 bytes that sha1 asks digestOf for.
    for (int i = 0; i < 5; ++i)
        store32be(out + 4 * i, s[i]);
}

} // namespace krypto

char* sha1(const char* data)
{
    return krypto::digestOf<krypto::Sha1, 20>(data);
}
