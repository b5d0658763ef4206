// SPDX-License-Identifier: GPL-3.0-or-later
// AES-CBC with the AES-NI instructions. Encryption is one chain and runs block by block;
// decryption keeps eight blocks in flight, since every block depends only on ciphertext.
#include "crypto/src/aes.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace krypto
{

namespace
{

__attribute__((target("aes,sse4.1"))) inline __m128i loadKey(const u32* words)
{
    // The round keys are big-endian words; the instructions want the key bytes in order.
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
    const __m128i swap = _mm_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
    return _mm_shuffle_epi8(w, swap);
}

} // namespace

__attribute__((target("aes,sse4.1"))) void aesCbcEncryptHw(
    const AesKey& key, const u8* iv, const u8* in, u8* out, std::size_t n)
{
    __m128i rk[15];
    for (int r = 0; r <= key.rounds; ++r)
        rk[r] = loadKey(key.enc + 4 * r);
    __m128i chain = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iv));
    for (std::size_t off = 0; off < n; off += 16) {
        __m128i b = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + off)), chain);
        b = _mm_xor_si128(b, rk[0]);
        for (int r = 1; r < key.rounds; ++r)
            b = _mm_aesenc_si128(b, rk[r]);
        chain = _mm_aesenclast_si128(b, rk[key.rounds]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + off), chain);
    }
}

__attribute__((target("aes,sse4.1"))) void aesCbcDecryptHw(
    const AesKey& key, const u8* iv, const u8* in, u8* out, std::size_t n)
{
    // dec[] holds the equivalent inverse cipher's keys, which are what AESDEC expects.
    __m128i rk[15];
    for (int r = 0; r <= key.rounds; ++r)
        rk[r] = loadKey(key.dec + 4 * r);
    const int rounds = key.rounds;
    __m128i chain = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iv));
    std::size_t off = 0;
    constexpr int lanes = 8;
    for (; off + 16 * lanes <= n; off += 16 * lanes) {
        __m128i c[lanes], b[lanes];
        for (int i = 0; i < lanes; ++i) {
            c[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + off + 16 * i));
            b[i] = _mm_xor_si128(c[i], rk[0]);
        }
        for (int r = 1; r < rounds; ++r)
            for (int i = 0; i < lanes; ++i)
                b[i] = _mm_aesdec_si128(b[i], rk[r]);
        for (int i = 0; i < lanes; ++i)
            b[i] = _mm_aesdeclast_si128(b[i], rk[rounds]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + off), _mm_xor_si128(b[0], chain));
        for (int i = 1; i < lanes; ++i)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + off + 16 * i), _mm_xor_si128(b[i], c[i - 1]));
        chain = c[lanes - 1];
    }
    for (; off < n; off += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + off));
        __m128i b = _mm_xor_si128(c, rk[0]);
        for (int r = 1; r < rounds; ++r)
            b = _mm_aesdec_si128(b, rk[r]);
        b = _mm_aesdeclast_si128(b, rk[rounds]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + off), _mm_xor_si128(b, chain));
        chain = c;
    }
}

} // namespace krypto
#endif
