// SPDX-License-Identifier: GPL-3.0-or-later
// ASN.1 (DER) helpers: base-128 tag numbers and definite lengths at the front of a string.
#include "crypto/krypto.h"
#include "crypto/src/bytes.h"

#include <vector>

using namespace krypto;

int32_t asnGetLongTag(char** data)
{
    const u32 n = byteLength(*data);
    if (n == 0)
        return -1;
    const u8* in = bytesOf(*data);
    u32 value = 0;
    u32 i = 0;
    for (;;) {
        // A string that ends while the continuation bit is still set holds no complete tag
        // number: refuse it and leave the data as it is.
        if (i == n)
            return -1;
        const u8 b = in[i++];
        value = value * 128 + (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    replaceBytes(data, in + i, n - i);
    return int32_t(value);
}

char* asnAddLongTag(int32_t value, char** data)
{
    u8 groups[5];
    int count = 0;
    u32 v = u32(value);
    do {
        groups[count++] = u8(v & 0x7F);
        v >>= 7;
    } while (v);
    const u32 n = byteLength(*data);
    std::vector<u8> joined;
    joined.reserve(std::size_t(n) + 5);
    for (int i = count - 1; i >= 0; --i)
        joined.push_back(u8(groups[i] | (i ? 0x80 : 0)));
    joined.insert(joined.end(), bytesOf(*data), bytesOf(*data) + n);
    replaceBytes(data, joined.data(), joined.size());
    return copyBytes(joined.data(), joined.size());
}

int32_t asnGetLength(char** data)
{
    const u32 n = byteLength(*data);
    if (n == 0)
        return -1;
    const u8* in = bytesOf(*data);
    const u8 first = in[0];
    if (first < 0x80) {
        replaceBytes(data, in + 1, n - 1);
        return first;
    }
    const u32 extra = first - 0x80u;
    if (extra < 1 || extra > 4 || n - 1 < extra)
        return -1;
    u32 length = 0;
    for (u32 i = 1; i <= extra; ++i)
        length = length << 8 | in[i];
    // Lengths of 2^31 and more come back negative; 0xFFFFFFFF alone would read as the failure
    // value -1 with the data already shortened, so it is refused like any other bad length.
    if (length == 0xFFFFFFFFu)
        return -1;
    replaceBytes(data, in + 1 + extra, n - 1 - extra);
    return int32_t(length);
}

void asnAddLength(char** data)
{
    const u32 n = byteLength(*data);
    u8 head[5];
    int count;
    if (n < 0x80) {
        head[0] = u8(n);
        count = 1;
    } else {
        const int bytes = n < 0x100 ? 1 : n < 0x10000 ? 2 : n < 0x1000000 ? 3 : 4;
        head[0] = u8(0x80 + bytes);
        for (int i = 0; i < bytes; ++i)
            head[1 + i] = u8(n >> (8 * (bytes - 1 - i)));
        count = bytes + 1;
    }
    std::vector<u8> joined(head, head + count);
    joined.insert(joined.end(), bytesOf(*data), bytesOf(*data) + n);
    replaceBytes(data, joined.data(), joined.size());
}
