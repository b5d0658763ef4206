// SPDX-License-Identifier: GPL-3.0-or-later
// The counted byte strings: count in front, data, two zero bytes behind (as the automation
// strings of the programs' platform are laid out).
#include "crypto/src/bytes.h"

#include "crypto/krypto.h"

#include <cstdlib>

namespace krypto
{

char* allocBytes(std::size_t n)
{
    if (n == 0)
        return nullptr;
    if (n > 0xFFFFFFF0u)
        std::abort();
    auto* block = static_cast<char*>(std::malloc(n + 6));
    if (!block)
        std::abort();
    const u32 count = u32(n);
    std::memcpy(block, &count, 4);
    block[4 + n] = 0;
    block[5 + n] = 0;
    return block + 4;
}

char* copyBytes(const void* data, std::size_t n)
{
    char* s = allocBytes(n);
    if (s)
        std::memcpy(s, data, n);
    return s;
}

void freeBytes(char* s)
{
    if (s)
        std::free(s - 4);
}

void replaceBytes(char** ref, const void* data, std::size_t n)
{
    char* fresh = copyBytes(data, n);
    freeBytes(*ref);
    *ref = fresh;
}

void wipe(void* p, std::size_t n)
{
    volatile auto* v = static_cast<volatile unsigned char*>(p);
    while (n--)
        *v++ = 0;
}

} // namespace krypto

char* kryptoAlloc(const void* data, uint32_t length)
{
    char* s = krypto::allocBytes(length);
    if (s && data)
        std::memcpy(s, data, length);
    else if (s)
        std::memset(s, 0, length);
    return s;
}

uint32_t kryptoLength(const char* bytes)
{
    return krypto::byteLength(bytes);
}

void kryptoFree(char* bytes)
{
    krypto::freeBytes(bytes);
}
