// SPDX-License-Identifier: GPL-3.0-or-later
// Any text decodes to the length the text announces, and encoding valid output round-trips.
#include "crypto/krypto.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char* text = kryptoAlloc(data, uint32_t(size));
    char* bytes = fromBase64(text);
    std::size_t expected = 3 * (size / 4);
    // One byte less for a "=" at the end and one more for a "=" before it, each on its own.
    if (size >= 4 && data[size - 1] == '=')
        --expected;
    if (size >= 4 && data[size - 2] == '=')
        --expected;
    if (kryptoLength(bytes) != expected)
        std::abort();
    char* again = toBase64(bytes);
    char* back = fromBase64(again);
    if (kryptoLength(back) != kryptoLength(bytes) || (bytes && std::memcmp(back, bytes, kryptoLength(bytes)) != 0))
        std::abort();
    kryptoFree(back);
    kryptoFree(again);
    kryptoFree(bytes);
    kryptoFree(text);
    return 0;
}
