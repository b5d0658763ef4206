// SPDX-License-Identifier: GPL-3.0-or-later
// MD2 (RFC 1319) and MD5 (RFC 1321).
#include "crypto/krypto.h"
#include "crypto/src/digest.h"

using namespace krypto;

namespace
{

// clang-format off
constexpr u8 MD2_S[256] = {
    41, 46, 67, 201, 162, 216, 124, 1, 61, 54, 84, 161, 236, 240, 6, 19,
    98, 167, 5, 243, 192, 199, 115, 140, 152, 147, 43, 217, 188, 76, 130, 202,
    30, 155, 87, 60, 253, 212, 224, 22, 103, 66, 111, 24, 138, 23, 229, 18,
    190, 78, 196, 214, 218, 158, 222, 73, 160, 251, 245, 142, 187, 47, 238, 122,
    169, 104, 121, 145, 21, 178, 7, 63, 148, 194, 16, 137, 11, 34, 95, 33,
    128, 127, 93, 154, 90, 144, 50, 39, 53, 62, 204, 231, 191, 247, 151, 3,
    255, 25, 48, 179, 72, 165, 181, 209, 215, 94, 146, 42, 172, 86, 170, 198,
    79, 184, 56, 210, 150, 164, 125, 182, 118, 252, 107, 226, 156, 116, 4, 241,
    69, 157, 112, 89, 100, 113, 135, 32, 134, 91, 207, 101, 230, 45, 168, 2,
    27, 96, 37, 173, 174, 176, 185, 246, 28, 70, 97, 105, 52, 64, 126, 15,
    85, 71, 163, 35, 221, 81, 175, 58, 195, 92, 249, 206, 186, 197, 234, 38,
    44, 83, 13, 110, 133, 40, 132, 9, 211, 223, 205, 244, 65, 129, 77, 82,
    106, 220, 55, 200, 108, 193, 171, 250, 36, 225, 123, 8, 12, 189, 177, 74,
    120, 136, 149, 139, 227, 99, 232, 109, 233, 203, 213, 254, 59, 0, 29, 57,
    242, 239, 183, 14, 102, 88, 208, 228, 166, 119, 114, 248, 235, 117, 75, 10,
    49, 68, 80, 180, 143, 237, 31, 26, 219, 153, 141, 51, 159, 17, 131, 20};

// Entry i belongs to step i of Md5Engine::compress, so the order matters as much as the values.
constexpr u32 MD5_T[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// clang-format on

void md2Block(u8 (&x)[48], u8 (&checksum)[16], u8& last, const u8* block)
{
    // x holds three 16-byte parts: the running state, the block, and the XOR of the two. The
    // checksum is chained through last, which carries its latest byte from one position to the
    // next and from one block to the next.
    for (int j = 0; j < 16; ++j) {
        x[16 + j] = block[j];
        x[32 + j] = u8(x[16 + j] ^ x[j]);
        // The reference implementation's form: C[j] ^= S[M[j] ^ L].
        checksum[j] ^= MD2_S[block[j] ^ last];
        last = checksum[j];
    }
    // t links every byte to the one before it and passes from each round into the next, so the
    // bytes must be processed strictly in order. Adding j makes the rounds differ, and the sum
    // wraps at 256.
    u8 t = 0;
    for (int j = 0; j < 18; ++j) {
        for (int k = 0; k < 48; ++k)
            t = x[k] ^= MD2_S[t];
        t = u8(t + j);
    }
}

} // namespace

namespace krypto
{

void Md5Engine::init(State& s)
{
    s[0] = 0x67452301;
    s[1] = 0xefcdab89;
    s[2] = 0x98badcfe;
    s[3] = 0x10325476;
}

void Md5Engine::compress(State& s, const u8* p, std::size_t blocks)
{
    // The row is the round, i / 16, and the column is i % 4: step 18 rotates by R[1][2], which is
    // 14.
    static constexpr int R[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    for (; blocks--; p += 64) {
        u32 m[16];
        for (int i = 0; i < 16; ++i)
            m[i] = load32le(p + 4 * i);
        u32 a = s[0], b = s[1], c = s[2], d = s[3];
        for (int i = 0; i < 64; ++i) {
            u32 f;
            int g;
            // Each round of 16 steps has its own mixing function and its own order of message
            // words. Step 17 falls in case 1 and reads word (5 * 17 + 1) & 15 = 6.
            switch (i >> 4) {
            case 0:
                // Selects bit by bit: c where b is 1, d where b is 0.
                f = d ^ (b & (c ^ d));
                g = i;
                break;
            case 1:
                // The same selection with d as the selector: b where d is 1, c where it is 0.
                f = c ^ (d & (b ^ c));
                g = (5 * i + 1) & 15;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) & 15;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) & 15;
                break;
            }
            // The four roles shift by one place each step. The old d is kept in t because d is
            // overwritten first, while a must keep its old value until the new b has been computed
            // from it.
            const u32 t = d;
            d = c;
            c = b;
            b = b + rotl32(a + f + MD5_T[i] + m[g], R[i >> 4][i & 3]);
            a = t;
        }
        // Adding the result to the previous state chains the blocks together; the sums wrap at 32
        // bits.
        s[0] += a;
        s[1] += b;
        s[2] += c;
        s[3] += d;
    }
}

void Md5Engine::output(const State& s, u8* out)
{
    // MD5 stores its words low byte first, matching the way compress loads them.
    for (int i = 0; i < 4; ++i)
        store32le(out + 4 * i, s[i]);
}

} // namespace krypto

char* md2(const char* data)
{
    const u32 n = byteLength(data);
    const u8* in = bytesOf(data);
    // x, checksum and last start at zero and must be carried through every md2Block call of one
    // message.
    u8 x[48] = {}, checksum[16] = {}, last = 0;
    u32 off = 0;
    for (; off + 16 <= n; off += 16)
        md2Block(x, checksum, last, in + off);
    // Padding: i bytes of value i (1 to 16), then the checksum as one more block.
    u8 block[16];
    // rest is 0 to 15, so at least one padding byte is added. A 20-byte message leaves 4 bytes and
    // gets 12 bytes of value 12; a 16-byte or empty one gets a whole block of value 16.
    const u32 rest = n - off;
    if (rest)
        std::memcpy(block, in + off, rest);
    std::memset(block + rest, int(16 - rest), 16 - rest);
    md2Block(x, checksum, last, block);
    // The checksum is copied because md2Block goes on changing it while it reads the block.
    u8 sum[16];
    std::memcpy(sum, checksum, 16);
    md2Block(x, checksum, last, sum);
    // Only the first of the three parts of x is the digest.
    return copyBytes(x, 16);
}

char* md5(const char* data)
{
    return digestOf<Md5, 16>(data);
}
