// SPDX-License-Identifier: GPL-3.0-or-later
// Any text gives a normalised number; a text of digits reads back as itself without leading zeros.
#include "crypto/krypto.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    char* text = kryptoAlloc(data, uint32_t(size));
    char* number = numFromString(text);
    const uint32_t n = kryptoLength(number);
    if (n % 2 != 0 || (n && number[n - 1] == 0 && number[n - 2] == 0))
        std::abort();
    char* back = numToString(number);
    bool digitsOnly = true;
    size_t first = 0;
    for (size_t i = 0; i < size; ++i)
        digitsOnly = digitsOnly && data[i] >= '0' && data[i] <= '9';
    while (first < size && data[first] == '0')
        ++first;
    if (digitsOnly
        && (kryptoLength(back) != size - first || (size > first && std::memcmp(back, data + first, size - first) != 0)))
        std::abort();
    kryptoFree(back);
    kryptoFree(number);
    kryptoFree(text);
    return 0;
}
