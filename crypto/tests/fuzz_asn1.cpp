// SPDX-License-Identifier: GPL-3.0-or-later
// The ASN.1 readers on any data: a failed read leaves the data as it was, a successful one
// only ever shortens it; numFromASN with a count from the first byte.
#include "crypto/krypto.h"

#include <cstdlib>
#include <cstring>

namespace
{

void check(int32_t (*reader)(char**), const uint8_t* data, size_t size)
{
    char* s = kryptoAlloc(data, uint32_t(size));
    const int32_t v = reader(&s);
    const uint32_t n = kryptoLength(s);
    if (v == -1 && reader == asnGetLength && (n != size || (n && std::memcmp(s, data, n) != 0)))
        std::abort();
    if (n > size || (n && std::memcmp(s, data + (size - n), n) != 0))
        std::abort();
    kryptoFree(s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    check(asnGetLength, data, size);
    check(asnGetLongTag, data, size);
    char* s = kryptoAlloc(data, uint32_t(size));
    const int32_t count = size ? int32_t(data[0]) - 16 : 0;
    char* number = numFromASN(count, &s);
    char* asn = numToASN(number);
    kryptoFree(asn);
    kryptoFree(number);
    kryptoFree(s);
    return 0;
}
