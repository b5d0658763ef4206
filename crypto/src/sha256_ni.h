// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 with the SHA extensions, written over an Ops type that supplies the three SHA
// instructions, so that a test can run the same code with a software model of them on a CPU
// that lacks the extensions.
#pragma once

#include "crypto/src/bytes.h"

#include <immintrin.h>

namespace krypto
{

// Four big-endian message words.
__attribute__((target("sha,sse4.1"), always_inline)) inline __m128i sha256LoadNi(const u8* p, __m128i byteSwap)
{
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), byteSwap);
}

// Four rounds: the two halves of the message words plus constants go through one
// sha256rnds2 each.
template <class Ops>
__attribute__((target("sha,sse4.1"), always_inline)) inline void sha256QuadNi(
    __m128i& abef, __m128i& cdgh, __m128i w, const u32* k)
{
    const __m128i wk = _mm_add_epi32(w, _mm_load_si128(reinterpret_cast<const __m128i*>(k)));
    cdgh = Ops::rnds2(cdgh, abef, wk);
    abef = Ops::rnds2(abef, cdgh, _mm_shuffle_epi32(wk, 0x0E));
}

// The next four message words from the four before them (oldest first).
template <class Ops>
__attribute__((target("sha,sse4.1"), always_inline)) inline __m128i sha256ScheduleNi(
    __m128i w0, __m128i w1, __m128i w2, __m128i w3)
{
    return Ops::msg2(_mm_add_epi32(Ops::msg1(w0, w1), _mm_alignr_epi8(w3, w2, 4)), w3);
}

template <class Ops>
__attribute__((target("sha,sse4.1"))) inline void sha256BlocksNi(u32 (&state)[8], const u8* data, std::size_t blocks)
{
    // clang-format off
    alignas(16) static constexpr u32 K[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    // clang-format on
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    // The instructions keep the state as ABEF and CDGH.
    __m128i tmp = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0])), 0xB1); // CDAB
    __m128i cdgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4])), 0x1B); // EFGH
    __m128i abef = _mm_alignr_epi8(tmp, cdgh, 8); // ABEF
    cdgh = _mm_blend_epi16(cdgh, tmp, 0xF0); // CDGH
    for (; blocks--; data += 64) {
        const __m128i abefSaved = abef, cdghSaved = cdgh;
        // The message words stay in four registers, each group of four replacing the oldest.
        __m128i w0 = sha256LoadNi(data, byteSwap), w1 = sha256LoadNi(data + 16, byteSwap);
        __m128i w2 = sha256LoadNi(data + 32, byteSwap), w3 = sha256LoadNi(data + 48, byteSwap);
        sha256QuadNi<Ops>(abef, cdgh, w0, K);
        sha256QuadNi<Ops>(abef, cdgh, w1, K + 4);
        sha256QuadNi<Ops>(abef, cdgh, w2, K + 8);
        sha256QuadNi<Ops>(abef, cdgh, w3, K + 12);
#pragma GCC unroll 3
        for (int r = 16; r < 64; r += 16) {
            w0 = sha256ScheduleNi<Ops>(w0, w1, w2, w3);
            sha256QuadNi<Ops>(abef, cdgh, w0, K + r);
            w1 = sha256ScheduleNi<Ops>(w1, w2, w3, w0);
            sha256QuadNi<Ops>(abef, cdgh, w1, K + r + 4);
            w2 = sha256ScheduleNi<Ops>(w2, w3, w0, w1);
            sha256QuadNi<Ops>(abef, cdgh, w2, K + r + 8);
            w3 = sha256ScheduleNi<Ops>(w3, w0, w1, w2);
            sha256QuadNi<Ops>(abef, cdgh, w3, K + r + 12);
        }
        abef = _mm_add_epi32(abef, abefSaved);
        cdgh = _mm_add_epi32(cdgh, cdghSaved);
    }
    tmp = _mm_shuffle_epi32(abef, 0x1B); // FEBA
    cdgh = _mm_shuffle_epi32(cdgh, 0xB1); // DCHG
    abef = _mm_blend_epi16(tmp, cdgh, 0xF0); // DCBA
    cdgh = _mm_alignr_epi8(cdgh, tmp, 8); // HGFE
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), abef);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), cdgh);
}

} // namespace krypto
