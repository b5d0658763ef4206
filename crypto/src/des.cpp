// SPDX-License-Identifier: GPL-3.0-or-later
// DES (FIPS 46-3) and triple DES (EDE, three keys) in CBC mode. The standard's bit tables are
// turned at compile time into byte-indexed tables for the initial and final permutations and
// eight S-box tables with the permutation P folded in.
#include "crypto/krypto.h"
#include "crypto/src/bytes.h"

#include <array>

using namespace krypto;

namespace
{

// clang-format off
constexpr u8 IP[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr u8 P[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10,
    2, 8, 24, 14, 32, 27, 3, 9, 19, 13, 30, 6, 22, 11, 4, 25};
// The first 28 entries fill C and the last 28 fill D. Bits 8, 16 and so on up to 64, the lowest
// bit of each key byte, are not listed, so parity bits do not affect the subkeys.
constexpr u8 PC1[56] = {
    57, 49, 41, 33, 25, 17, 9, 1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12, 4};
constexpr u8 PC2[48] = {
    14, 17, 11, 24, 1, 5, 3, 28, 15, 6, 21, 10, 23, 19, 12, 4, 26, 8, 16, 7, 27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// The shifts add up to 28, so C and D are back at their starting position after the last round.
constexpr u8 SHIFTS[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr u8 S[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7}, {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0}, {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10}, {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15}, {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8}, {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7}, {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15}, {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4}, {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9}, {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14}, {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11}, {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6}, {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1}, {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2}, {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7}, {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8}, {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};
// clang-format on

constexpr bool sboxRowsArePermutations()
{
    for (const auto& box : S)
        for (const auto& row : box) {
            // One bit per value seen. Sixteen entries can set all sixteen bits only if none
            // repeats, so a duplicated entry stops the build; two swapped entries would still
            // pass.
            unsigned seen = 0;
            for (u8 v : row)
                seen |= 1u << v;
            if (seen != 0xFFFF)
                return false;
        }
    return true;
}
static_assert(sboxRowsArePermutations());

// Output bit i (1 = most significant of outBits) is input bit table[i-1] (1 = most significant of inBits).
constexpr u64 permute(u64 in, const u8* table, int inBits, int outBits)
{
    u64 out = 0;
    for (int i = 0; i < outBits; ++i)
        out = out << 1 | ((in >> (inBits - table[i])) & 1);
    return out;
}

// permute only moves bits, so the permutation of a whole word is the XOR of the permutations of
// its separate bytes. That lets ip and fp hold one 256-entry table per byte position, and sp one
// 64-entry table per S-box.
struct Tables
{
    u64 ip[8][256] {};
    u64 fp[8][256] {};
    u32 sp[8][64] {};
    constexpr Tables()
    {
        u8 fpTable[64] {};
        // Inverts IP: IP[0] is 58, so fpTable[57] becomes 1 and input bit 1 goes back to position
        // 58.
        for (int i = 0; i < 64; ++i)
            fpTable[IP[i] - 1] = u8(i + 1);
        for (int j = 0; j < 8; ++j)
            for (int v = 0; v < 256; ++v) {
                const u64 x = u64(v) << (56 - 8 * j);
                ip[j][v] = permute(x, IP, 64, 64);
                fp[j][v] = permute(x, fpTable, 64, 64);
            }
        for (int i = 0; i < 8; ++i)
            for (int v = 0; v < 64; ++v) {
                // The outer two bits of the six choose the row and the middle four the column. For
                // v = 45 (101101) the row is 3 and the column 6, so box 0 gives 1; placed in the
                // top nibble and sent through P, it makes sp[0][45] equal to 2.
                const int row = (v >> 4 & 2) | (v & 1);
                const int col = (v >> 1) & 15;
                const u64 placed = u64(S[i][row][col]) << (28 - 4 * i);
                sp[i][v] = u32(permute(placed, P, 32, 32));
            }
    }
};
constexpr Tables T;

inline u64 byTable(const u64 (&table)[8][256], u64 x)
{
    u64 r = 0;
    // Byte 0 is the most significant, matching the shift used when the tables were filled.
    for (int j = 0; j < 8; ++j)
        r ^= table[j][(x >> (56 - 8 * j)) & 0xFF];
    return r;
}

// 16 subkeys, each as eight 6-bit groups.
struct Schedule
{
    u8 k[16][8];
};

// Reads 8 key bytes. Decryption runs the same rounds with the subkeys in reverse order, so only
// the storage slot differs.
void makeSchedule(Schedule& s, const u8* key, bool decrypt)
{
    const u64 cd = permute(load64be(key), PC1, 64, 56);
    // C and D are 28-bit halves held in 32-bit words; the mask after each rotation drops the bits
    // that were shifted above bit 27.
    u32 c = u32(cd >> 28) & 0x0FFFFFFF, d = u32(cd) & 0x0FFFFFFF;
    for (int r = 0; r < 16; ++r) {
        for (int n = 0; n < SHIFTS[r]; ++n) {
            c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
            d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
        }
        const u64 sub = permute(u64(c) << 28 | d, PC2, 56, 48);
        u8* out = s.k[decrypt ? 15 - r : r];
        // Cuts the 48 bits into six-bit groups from the top, group i belonging to S-box i.
        for (int i = 0; i < 8; ++i)
            out[i] = u8((sub >> (42 - 6 * i)) & 0x3F);
    }
}

inline u32 feistel(u32 r, const u8* k)
{
    u32 f = 0;
    // The rotation replaces the expansion step: neighbouring groups overlap by two bits and wrap
    // around the word. For i = 0, rotating by 5 leaves bits 32, 1, 2, 3, 4, 5 in the low six; for
    // i = 7 the count 33 acts as 1 and gives bits 28 to 32 and 1.
    for (int i = 0; i < 8; ++i)
        f ^= T.sp[i][(rotl32(r, 4 * i + 5) & 0x3F) ^ k[i]];
    return f;
}

// The sixteen rounds between the permutations; returns R16 L16.
inline u64 rounds(u64 x, const Schedule& s)
{
    u32 l = u32(x >> 32), r = u32(x);
    for (int i = 0; i < 16; ++i) {
        const u32 t = r;
        r = l ^ feistel(r, s.k[i]);
        l = t;
    }
    // The halves leave swapped, which is what the final permutation expects and also what the next
    // stage takes as its input.
    return u64(r) << 32 | l;
}

// One block through up to three keys: DES is one stage, triple DES E(K3) D(K2) E(K1) or its reverse.
struct Stages
{
    // Stages run in index order, and entries from count upwards are left unset.
    Schedule s[3];
    int count;
};

inline u64 cryptBlock(const Stages& st, u64 block)
{
    u64 x = byTable(T.ip, block);
    // FP then IP between two stages cancel out, so the stages run back to back.
    for (int i = 0; i < st.count; ++i)
        x = rounds(x, st.s[i]);
    return byTable(T.fp, x);
}

// CBC without padding: a length that is not a multiple of 8 gives null, and so does empty data,
// because allocBytes(0) returns null. The caller owns the new string; data is left unchanged.
char* cbc(const Stages& st, const unsigned char* ivec, const char* data, bool encrypt)
{
    const u32 n = byteLength(data);
    if (n % 8 != 0)
        return nullptr;
    char* out = allocBytes(n);
    const u8* in = bytesOf(data);
    auto* o = reinterpret_cast<u8*>(out);
    u64 chain = load64be(ivec);
    for (u32 off = 0; off < n; off += 8) {
        const u64 block = load64be(in + off);
        if (encrypt) {
            chain = cryptBlock(st, block ^ chain);
            store64be(o + off, chain);
        } else {
            store64be(o + off, cryptBlock(st, block) ^ chain);
            // The next block is XORed with this ciphertext block, not with the plaintext just
            // produced.
            chain = block;
        }
    }
    return out;
}

char* des(const unsigned char* key, const unsigned char* ivec, const char* data, bool encrypt)
{
    if (!key || !ivec)
        return nullptr;
    Stages st;
    st.count = 1;
    makeSchedule(st.s[0], key, !encrypt);
    char* out = cbc(st, ivec, data, encrypt);
    // The subkeys are key material, so they are cleared on the failure path of cbc too.
    wipe(&st, sizeof st);
    return out;
}

// Reads 24 key bytes, K1 first. With three equal keys the first two stages cancel and the result
// is that of single DES.
char* des3(const unsigned char* key, const unsigned char* ivec, const char* data, bool encrypt)
{
    if (!key || !ivec)
        return nullptr;
    Stages st;
    st.count = 3;
    if (encrypt) {
        makeSchedule(st.s[0], key, false);
        makeSchedule(st.s[1], key + 8, true);
        makeSchedule(st.s[2], key + 16, false);
    } else {
        // Undoing the encryption takes the keys from last to first, each with its direction
        // reversed.
        makeSchedule(st.s[0], key + 16, true);
        makeSchedule(st.s[1], key + 8, false);
        makeSchedule(st.s[2], key, true);
    }
    char* out = cbc(st, ivec, data, encrypt);
    wipe(&st, sizeof st);
    return out;
}

} // namespace

char* desEncrypt(const unsigned char* desKey, const unsigned char* ivec, const char* data)
{
    return des(desKey, ivec, data, true);
}

char* desDecrypt(const unsigned char* desKey, const unsigned char* ivec, const char* data)
{
    return des(desKey, ivec, data, false);
}

char* des3Encrypt(const unsigned char* des3Key, const unsigned char* ivec, const char* data)
{
    return des3(des3Key, ivec, data, true);
}

char* des3Decrypt(const unsigned char* des3Key, const unsigned char* ivec, const char* data)
{
    return des3(des3Key, ivec, data, false);
}

// Sets odd parity in place and returns the byte count, 0 for a null string.
int32_t desParity(char** key)
{
    const u32 n = byteLength(*key);
    auto* k = reinterpret_cast<u8*>(*key);
    for (u32 i = 0; i < n; ++i) {
        const u8 high = k[i] & 0xFE;
        // The low bit is recomputed from the upper seven, whatever it was: 0x00 becomes 0x01, 0x03
        // becomes 0x02 and 0x07 stays.
        k[i] = u8(high | ((__builtin_popcount(high) & 1) ? 0 : 1));
    }
    return int32_t(n);
}
