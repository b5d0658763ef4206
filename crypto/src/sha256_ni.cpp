// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/src/digest.h"

#if defined(__x86_64__) || defined(__i386__)
#include "crypto/src/sha256_ni.h"

namespace krypto
{

namespace
{

// Supplies the real instructions to sha256BlocksNi. The functions carry the same target as their
// caller, without which they could not be inlined into it.
struct HardwareOps
{
    __attribute__((target("sha,sse4.1"), always_inline)) static inline __m128i msg1(__m128i a, __m128i b)
    {
        return _mm_sha256msg1_epu32(a, b);
    }
    __attribute__((target("sha,sse4.1"), always_inline)) static inline __m128i msg2(__m128i a, __m128i b)
    {
        return _mm_sha256msg2_epu32(a, b);
    }
    __attribute__((target("sha,sse4.1"), always_inline)) static inline __m128i rnds2(
        __m128i cdgh, __m128i abef, __m128i wk)
    {
        return _mm_sha256rnds2_epu32(cdgh, abef, wk);
    }
};

} // namespace

// Executes SHA instructions without testing for them, so the caller must have checked
// sha256HardwareAvailable; a CPU without them would raise an illegal-instruction fault.
__attribute__((target("sha,sse4.1"))) void sha256CompressHw(u32 (&s)[8], const u8* p, std::size_t blocks)
{
    sha256BlocksNi<HardwareOps>(s, p, blocks);
}

} // namespace krypto
#endif
