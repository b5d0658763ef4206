// SPDX-License-Identifier: GPL-3.0-or-later
// AES key expansion and the portable cipher: four 256-word tables per direction that do
// SubBytes, ShiftRows and MixColumns in one step, all computed at compile time from GF(2^8).
#include "crypto/src/aes.h"

#include "crypto/krypto.h"

namespace krypto
{

// Both are defined in aes_ni.cpp for x86 only, so the calls below stand inside the same processor
// condition. They execute AES and SSE4.1 instructions, which is why aesHardwareAvailable is asked
// first.
void aesCbcEncryptHw(const AesKey& key, const u8* iv, const u8* in, u8* out, std::size_t n);
void aesCbcDecryptHw(const AesKey& key, const u8* iv, const u8* in, u8* out, std::size_t n);

namespace
{

// Multiplies by x in GF(2^8): a bit shifted out at the top is folded back in by XOR with 0x1B, so
// 0x80 becomes 0x1B.
constexpr u8 xtime(u8 a)
{
    return u8((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
}
// Shift-and-add product in which adding is XOR: gmul(0x80, 3) is 0x80 ^ 0x1B = 0x9B.
constexpr u8 gmul(u8 a, u8 b)
{
    u8 r = 0;
    while (b) {
        if (b & 1)
            r ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return r;
}
constexpr u8 rotl8(u8 x, int n)
{
    return u8((x << n) | (x >> (8 - n)));
}

struct Tables
{
    u8 sbox[256] {};
    u8 inv[256] {};
    u32 te[4][256] {};
    u32 td[4][256] {};
    constexpr Tables()
    {
        for (int x = 0; x < 256; ++x) {
            // Multiplicative inverse as x^254, then the affine map.
            u8 b = 1;
            u8 p = u8(x);
            // Square and multiply over the bits of 254. Since x^255 is 1 for every non-zero x,
            // x^254 is its inverse; 0 stays 0, so sbox[0] is the bare constant 0x63.
            for (int e = 254; e; e >>= 1) {
                if (e & 1)
                    b = gmul(b, p);
                p = gmul(p, p);
            }
            const u8 s = u8(b ^ rotl8(b, 1) ^ rotl8(b, 2) ^ rotl8(b, 3) ^ rotl8(b, 4) ^ 0x63);
            sbox[x] = s;
            inv[s] = u8(x);
        }
        // A second pass is needed because inv is filled in the order of the S-box values and is
        // complete only after the first loop.
        for (int x = 0; x < 256; ++x) {
            const u8 s = sbox[x];
            // One table word is the MixColumns column (2s, s, s, 3s), high byte first. For x = 0,
            // s is 0x63 and the word is 0xC66363A5; te[1] holds it rotated right by one byte,
            // 0xA5C66363.
            const u32 e = u32(gmul(s, 2)) << 24 | u32(s) << 16 | u32(s) << 8 | gmul(s, 3);
            const u8 i = inv[x];
            const u32 d = u32(gmul(i, 14)) << 24 | u32(gmul(i, 9)) << 16 | u32(gmul(i, 13)) << 8 | gmul(i, 11);
            for (int k = 0; k < 4; ++k) {
                te[k][x] = k ? (e >> (8 * k)) | (e << (32 - 8 * k)) : e;
                td[k][x] = k ? (d >> (8 * k)) | (d << (32 - 8 * k)) : d;
            }
        }
    }
};
constexpr Tables T;

inline u32 subWord(u32 w)
{
    return u32(T.sbox[w >> 24]) << 24 | u32(T.sbox[(w >> 16) & 0xFF]) << 16 | u32(T.sbox[(w >> 8) & 0xFF]) << 8
        | T.sbox[w & 0xFF];
}

// The td tables undo the S-box before they mix, so each byte goes through sbox first; the two
// cancel and only the inverse column mix is left.
inline u32 invMixColumn(u32 w)
{
    return T.td[0][T.sbox[w >> 24]] ^ T.td[1][T.sbox[(w >> 16) & 0xFF]] ^ T.td[2][T.sbox[(w >> 8) & 0xFF]]
        ^ T.td[3][T.sbox[w & 0xFF]];
}

void encryptBlock(const AesKey& key, const u8* in, u8* out)
{
    const u32* rk = key.enc;
    u32 s0 = load32be(in) ^ rk[0], s1 = load32be(in + 4) ^ rk[1];
    u32 s2 = load32be(in + 8) ^ rk[2], s3 = load32be(in + 12) ^ rk[3];
    for (int r = 1; r < key.rounds; ++r) {
        rk += 4;
        // Each new column takes its four bytes from four different old columns, s0, s1, s2, s3 for
        // t0, which is ShiftRows. The t values keep the old columns intact until t3 has been
        // computed.
        const u32 t0 = T.te[0][s0 >> 24] ^ T.te[1][(s1 >> 16) & 0xFF] ^ T.te[2][(s2 >> 8) & 0xFF] ^ T.te[3][s3 & 0xFF];
        const u32 t1 = T.te[0][s1 >> 24] ^ T.te[1][(s2 >> 16) & 0xFF] ^ T.te[2][(s3 >> 8) & 0xFF] ^ T.te[3][s0 & 0xFF];
        const u32 t2 = T.te[0][s2 >> 24] ^ T.te[1][(s3 >> 16) & 0xFF] ^ T.te[2][(s0 >> 8) & 0xFF] ^ T.te[3][s1 & 0xFF];
        const u32 t3 = T.te[0][s3 >> 24] ^ T.te[1][(s0 >> 16) & 0xFF] ^ T.te[2][(s1 >> 8) & 0xFF] ^ T.te[3][s2 & 0xFF];
        s0 = t0 ^ rk[0];
        s1 = t1 ^ rk[1];
        s2 = t2 ^ rk[2];
        s3 = t3 ^ rk[3];
    }
    rk += 4;
    // The final round has no MixColumns, so it uses the plain S-box and not the te tables.
    auto last = [](u32 a, u32 b, u32 c, u32 d) {
        return u32(T.sbox[a >> 24]) << 24 | u32(T.sbox[(b >> 16) & 0xFF]) << 16 | u32(T.sbox[(c >> 8) & 0xFF]) << 8
            | T.sbox[d & 0xFF];
    };
    store32be(out, last(s0, s1, s2, s3) ^ rk[0]);
    store32be(out + 4, last(s1, s2, s3, s0) ^ rk[1]);
    store32be(out + 8, last(s2, s3, s0, s1) ^ rk[2]);
    store32be(out + 12, last(s3, s0, s1, s2) ^ rk[3]);
}

void decryptBlock(const AesKey& key, const u8* in, u8* out)
{
    const u32* rk = key.dec;
    u32 s0 = load32be(in) ^ rk[0], s1 = load32be(in + 4) ^ rk[1];
    u32 s2 = load32be(in + 8) ^ rk[2], s3 = load32be(in + 12) ^ rk[3];
    for (int r = 1; r < key.rounds; ++r) {
        rk += 4;
        // The columns are taken in the opposite direction, s0, s3, s2, s1, which undoes ShiftRows.
        const u32 t0 = T.td[0][s0 >> 24] ^ T.td[1][(s3 >> 16) & 0xFF] ^ T.td[2][(s2 >> 8) & 0xFF] ^ T.td[3][s1 & 0xFF];
        const u32 t1 = T.td[0][s1 >> 24] ^ T.td[1][(s0 >> 16) & 0xFF] ^ T.td[2][(s3 >> 8) & 0xFF] ^ T.td[3][s2 & 0xFF];
        const u32 t2 = T.td[0][s2 >> 24] ^ T.td[1][(s1 >> 16) & 0xFF] ^ T.td[2][(s0 >> 8) & 0xFF] ^ T.td[3][s3 & 0xFF];
        const u32 t3 = T.td[0][s3 >> 24] ^ T.td[1][(s2 >> 16) & 0xFF] ^ T.td[2][(s1 >> 8) & 0xFF] ^ T.td[3][s0 & 0xFF];
        s0 = t0 ^ rk[0];
        s1 = t1 ^ rk[1];
        s2 = t2 ^ rk[2];
        s3 = t3 ^ rk[3];
    }
    rk += 4;
    auto last = [](u32 a, u32 b, u32 c, u32 d) {
        return u32(T.inv[a >> 24]) << 24 | u32(T.inv[(b >> 16) & 0xFF]) << 16 | u32(T.inv[(c >> 8) & 0xFF]) << 8
            | T.inv[d & 0xFF];
    };
    store32be(out, last(s0, s3, s2, s1) ^ rk[0]);
    store32be(out + 4, last(s1, s0, s3, s2) ^ rk[1]);
    store32be(out + 8, last(s2, s1, s0, s3) ^ rk[2]);
    store32be(out + 12, last(s3, s2, s1, s0) ^ rk[3]);
}

} // namespace

bool aesExpandKey(AesKey& key, const u8* bytes, std::size_t length)
{
    if (length != 16 && length != 24 && length != 32)
        return false;
    // Key words and rounds go together: 4, 6 or 8 words give 10, 12 or 14 rounds and 44, 52 or 60
    // schedule words, the last filling enc and dec exactly.
    const int nk = int(length / 4);
    key.rounds = nk + 6;
    const int words = 4 * (key.rounds + 1);
    for (int i = 0; i < nk; ++i)
        key.enc[i] = load32be(bytes + 4 * i);
    u32 rcon = 0x01;
    for (int i = nk; i < words; ++i) {
        u32 temp = key.enc[i - 1];
        if (i % nk == 0) {
            temp = subWord(rotl32(temp, 8)) ^ (rcon << 24);
            // Doubling in GF(2^8) keeps the constant within one byte: after 0x80 comes 0x1B, not
            // 0x100.
            rcon = xtime(u8(rcon));
        } else if (nk > 6 && i % nk == 4) {
            // Only 32-byte keys get this extra substitution, halfway through each group of eight
            // words.
            temp = subWord(temp);
        }
        key.enc[i] = key.enc[i - nk] ^ temp;
    }
    // Decryption uses the round keys in reverse order. decryptBlock mixes the columns before it
    // adds a round key, so the inner keys must be mixed the same way; the first and the last are
    // added without mixing and stay as they are.
    for (int r = 0; r <= key.rounds; ++r) {
        for (int c = 0; c < 4; ++c) {
            const u32 w = key.enc[4 * (key.rounds - r) + c];
            key.dec[4 * r + c] = (r == 0 || r == key.rounds) ? w : invMixColumn(w);
        }
    }
    return true;
}

bool aesHardwareAvailable()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
#else
    return false;
#endif
}

void aesCbcEncrypt(const AesKey& key, const u8* iv, const u8* in, u8* out, std::size_t n, AesPath path)
{
#if defined(__x86_64__) || defined(__i386__)
    if (path == AesPath::Auto && aesHardwareAvailable())
        return aesCbcEncryptHw(key, iv, in, out, n);
#endif
    u8 chain[16];
    std::memcpy(chain, iv, 16);
    for (std::size_t off = 0; off < n; off += 16) {
        u8 block[16];
        for (int i = 0; i < 16; ++i)
            block[i] = in[off + i] ^ chain[i];
        encryptBlock(key, block, chain);
        std::memcpy(out + off, chain, 16);
    }
}

void aesCbcDecrypt(const AesKey& key, const u8* iv, const u8* in, u8* out, std::size_t n, AesPath path)
{
#if defined(__x86_64__) || defined(__i386__)
    if (path == AesPath::Auto && aesHardwareAvailable())
        return aesCbcDecryptHw(key, iv, in, out, n);
#endif
    u8 chain[16];
    std::memcpy(chain, iv, 16);
    for (std::size_t off = 0; off < n; off += 16) {
        u8 cipher[16], plain[16];
        // The ciphertext is copied because, with in == out, the store below overwrites it while
        // the next block still needs it as its chain value.
        std::memcpy(cipher, in + off, 16);
        decryptBlock(key, cipher, plain);
        for (int i = 0; i < 16; ++i)
            out[off + i] = plain[i] ^ chain[i];
        std::memcpy(chain, cipher, 16);
    }
}

} // namespace krypto

using namespace krypto;

namespace
{

char* aesCbc(const char* key, const unsigned char* ivec, const char* data, bool encrypt)
{
    AesKey k;
    if (!aesExpandKey(k, bytesOf(key), byteLength(key)) || !ivec)
        return nullptr;
    const u32 n = byteLength(data);
    if (n % 16 != 0)
        return nullptr;
    char* out = allocBytes(n);
    // Zero bytes pass the block check above, and then there is nothing to cipher.
    if (n) {
        auto* o = reinterpret_cast<u8*>(out);
        if (encrypt)
            aesCbcEncrypt(k, ivec, bytesOf(data), o, n);
        else
            aesCbcDecrypt(k, ivec, bytesOf(data), o, n);
    }
    wipe(&k, sizeof k);
    return out;
}

} // namespace

char* aesEncrypt(const char* key, const unsigned char* ivec, const char* data)
{
    return aesCbc(key, ivec, data, true);
}

char* aesDecrypt(const char* key, const unsigned char* ivec, const char* data)
{
    return aesCbc(key, ivec, data, false);
}
