// SPDX-License-Identifier: GPL-3.0-or-later
// Internal helpers over the counted byte strings of krypto.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace krypto
{

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

// Byte count of a string; 0 for the null pointer.
inline u32 byteLength(const char* s)
{
    if (!s)
        return 0;
    u32 n;
    std::memcpy(&n, s - 4, 4);
    return n;
}

inline const u8* bytesOf(const char* s)
{
    return reinterpret_cast<const u8*>(s);
}

// A new string of n bytes (uninitialised) or null for n == 0; aborts only when memory runs out.
char* allocBytes(std::size_t n);
char* copyBytes(const void* data, std::size_t n);
void freeBytes(char* s);
// Replaces *ref by a copy of data (the old string is freed after the copy is made).
void replaceBytes(char** ref, const void* data, std::size_t n);

inline u32 load32be(const u8* p)
{
    return u32(p[0]) << 24 | u32(p[1]) << 16 | u32(p[2]) << 8 | u32(p[3]);
}
inline void store32be(u8* p, u32 v)
{
    p[0] = u8(v >> 24);
    p[1] = u8(v >> 16);
    p[2] = u8(v >> 8);
    p[3] = u8(v);
}
inline u64 load64be(const u8* p)
{
    return u64(load32be(p)) << 32 | load32be(p + 4);
}
inline void store64be(u8* p, u64 v)
{
    store32be(p, u32(v >> 32));
    store32be(p + 4, u32(v));
}
inline u32 load32le(const u8* p)
{
    u32 v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void store32le(u8* p, u32 v)
{
    std::memcpy(p, &v, 4);
}

inline u32 rotl32(u32 x, int n)
{
    return (x << (n & 31)) | (x >> ((32 - n) & 31));
}
inline u32 rotr32(u32 x, int n)
{
    return (x >> (n & 31)) | (x << ((32 - n) & 31));
}
inline u64 rotr64(u64 x, int n)
{
    return (x >> (n & 63)) | (x << ((64 - n) & 63));
}

// Overwrites key material before it goes out of scope.
void wipe(void* p, std::size_t n);

} // namespace krypto
