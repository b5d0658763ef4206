// SPDX-License-Identifier: GPL-3.0-or-later
// Any text gives half its length in bytes; hex of those bytes reads back to the same bytes.
#include "crypto/krypto.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char* text = kryptoAlloc(data, uint32_t(size));
    char* bytes = HexToString(text);
    if (kryptoLength(bytes) != size / 2)
        std::abort();
    char* hex = StringToHex(bytes);
    char* back = HexToString(hex);
    if (kryptoLength(back) != kryptoLength(bytes) || (bytes && std::memcmp(back, bytes, kryptoLength(bytes)) != 0))
        std::abort();
    kryptoFree(back);
    kryptoFree(hex);
    kryptoFree(bytes);
    kryptoFree(text);
    return 0;
}
