// SPDX-License-Identifier: GPL-3.0-or-later
// Division of two numbers cut from the input: a = q * b + r and r < b whenever b is not zero.
#include "crypto/krypto.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    const size_t cut = data[0] % size;
    char* a = kryptoAlloc(data + 1, uint32_t(cut));
    char* b = kryptoAlloc(data + 1 + cut, uint32_t(size - 1 - cut));
    char* r = nullptr;
    char* q = numDiv(a, b, &r);
    char* qb = numMul(q, b);
    char* back = numAdd(qb, r);
    const bool zero = numEq(b, nullptr);
    if (!numEq(back, a) || (!zero && numGrEq(r, b)))
        std::abort();
    kryptoFree(back);
    kryptoFree(qb);
    kryptoFree(q);
    kryptoFree(r);
    kryptoFree(b);
    kryptoFree(a);
    return 0;
}
