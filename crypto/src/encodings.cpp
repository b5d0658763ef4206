// SPDX-License-Identifier: GPL-3.0-or-later
// Hexadecimal, Base64 and byte reversal. The decoders do not check their alphabet: a character
// outside it gives a meaningless but well-formed result, as callers of the library expect.
#include "crypto/krypto.h"
#include "crypto/src/bytes.h"

#include <algorithm>

using namespace krypto;

namespace
{

constexpr char hexDigits[] = "0123456789ABCDEF";
constexpr char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct Base64Values
{
    u8 v[256] {};
    constexpr Base64Values()
    {
        for (int i = 0; i < 64; ++i)
            v[u8(base64Alphabet[i])] = u8(i);
    }
};
constexpr Base64Values base64Values;

// A character above '9' counts as its code modulo 16 plus 9, which maps A-F and a-f to 10-15.
inline u8 hexHalf(u8 c)
{
    return c <= '9' ? u8((c - '0') & 0x0F) : u8(((c & 0x0F) + 9) & 0x0F);
}

} // namespace

char* StringToHex(const char* data)
{
    const u32 n = byteLength(data);
    char* out = allocBytes(std::size_t(n) * 2);
    const u8* in = bytesOf(data);
    for (u32 i = 0; i < n; ++i) {
        out[2 * i] = hexDigits[in[i] >> 4];
        out[2 * i + 1] = hexDigits[in[i] & 0x0F];
    }
    return out;
}

char* HexToString(const char* text)
{
    const u32 n = byteLength(text) / 2;
    char* out = allocBytes(n);
    const u8* in = bytesOf(text);
    for (u32 i = 0; i < n; ++i)
        out[i] = char(hexHalf(in[2 * i]) << 4 | hexHalf(in[2 * i + 1]));
    return out;
}

char* HexNum(int32_t value, int32_t digits)
{
    // Only the low 16 bits of the count count; a negative count gives the empty text.
    const int count = int16_t(u16(u32(digits)));
    if (count <= 0)
        return nullptr;
    char* out = allocBytes(std::size_t(count));
    u32 v = u32(value);
    for (int i = count - 1; i >= 0; --i) {
        out[i] = hexDigits[v & 0x0F];
        v >>= 4;
    }
    return out;
}

char* reverseString(const char* data)
{
    const u32 n = byteLength(data);
    char* out = allocBytes(n);
    if (out)
        std::reverse_copy(data, data + n, out);
    return out;
}

char* toBase64(const char* data)
{
    const u32 n = byteLength(data);
    const std::size_t groups = (std::size_t(n) + 2) / 3;
    char* out = allocBytes(groups * 4);
    const u8* in = bytesOf(data);
    std::size_t o = 0;
    u32 i = 0;
    for (; i + 3 <= n; i += 3) {
        const u32 v = u32(in[i]) << 16 | u32(in[i + 1]) << 8 | in[i + 2];
        out[o++] = base64Alphabet[v >> 18];
        out[o++] = base64Alphabet[(v >> 12) & 63];
        out[o++] = base64Alphabet[(v >> 6) & 63];
        out[o++] = base64Alphabet[v & 63];
    }
    if (i < n) {
        const bool two = n - i == 2;
        const u32 v = u32(in[i]) << 16 | (two ? u32(in[i + 1]) << 8 : 0);
        out[o++] = base64Alphabet[v >> 18];
        out[o++] = base64Alphabet[(v >> 12) & 63];
        out[o++] = two ? base64Alphabet[(v >> 6) & 63] : '=';
        out[o++] = '=';
    }
    return out;
}

char* fromBase64(const char* text)
{
    const u32 n = byteLength(text);
    const u32 groups = n / 4;
    if (groups == 0)
        return nullptr;
    const u8* in = bytesOf(text);
    // The length is taken from the last two characters of the whole text, as callers of the
    // library expect, even when a fifth or later character follows the last group: one byte
    // less for a "=" at the end, and one more for a "=" before it.
    std::size_t length = std::size_t(groups) * 3;
    if (in[n - 1] == '=')
        --length;
    if (in[n - 2] == '=')
        --length;
    char* out = allocBytes(length);
    std::size_t o = 0;
    for (u32 g = 0; g < groups && o < length; ++g) {
        const u8* q = in + 4 * g;
        const u32 v = u32(base64Values.v[q[0]]) << 18 | u32(base64Values.v[q[1]]) << 12 | u32(base64Values.v[q[2]]) << 6
            | base64Values.v[q[3]];
        const u8 bytes[3] = {u8(v >> 16), u8(v >> 8), u8(v)};
        for (int k = 0; k < 3 && o < length; ++k)
            out[o++] = char(bytes[k]);
    }
    return out;
}
