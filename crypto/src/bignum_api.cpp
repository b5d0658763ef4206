// SPDX-License-Identifier: GPL-3.0-or-later
// The exported number functions over byte strings of 16-bit words.
#include "crypto/krypto.h"
#include "crypto/src/bignum.h"

#include <algorithm>
#include <string>

using namespace krypto;

namespace
{

Limbs num(const char* s)
{
    return limbsFromWords(s);
}
char* result(const Limbs& a)
{
    return wordsFromLimbs(a);
}

void replaceNumber(char** ref, const Limbs& value)
{
    char* fresh = wordsFromLimbs(value);
    freeBytes(*ref);
    *ref = fresh;
}

} // namespace

char* numFromInteger(int32_t value)
{
    const int16_t v = int16_t(u16(u32(value)));
    return v > 0 ? result(Limbs {u64(v)}) : nullptr;
}

char* numFromLong(int32_t value)
{
    return value > 0 ? result(Limbs {u64(value)}) : nullptr;
}

char* numFromString(const char* text)
{
    // number = number * 10 + (code - code of "0") for each character, sixteen characters at a
    // time. A character other than a digit is not checked: it adds its code minus 48, taken
    // modulo 256, which is meaningless but well formed.
    const u32 n = byteLength(text);
    const u8* p = bytesOf(text);
    Limbs a;
    for (u32 i = 0; i < n;) {
        const u32 take = std::min<u32>(16, n - i);
        u64 chunk = 0, scale = 1;
        for (u32 k = 0; k < take; ++k, ++i) {
            chunk = chunk * 10 + u8(p[i] - '0');
            scale *= 10;
        }
        a = add(multiply(a, Limbs {scale}), chunk ? Limbs {chunk} : Limbs {});
    }
    return result(a);
}

char* numToString(const char* number)
{
    Limbs a = num(number);
    if (a.empty())
        return nullptr;
    std::string digits;
    const Limbs chunk {10000000000000000000ull};
    while (!a.empty()) {
        Limbs r;
        divide(a, chunk, &a, &r);
        u64 v = r.empty() ? 0 : r[0];
        for (int k = 0; k < 19; ++k) {
            digits.push_back(char('0' + v % 10));
            v /= 10;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::reverse(digits.begin(), digits.end());
    return copyBytes(digits.data(), digits.size());
}

char* numFromASN(int32_t count, char** data)
{
    const u32 n = byteLength(*data);
    if (n == 0 || count <= 0)
        return nullptr;
    const u32 take = std::min<u32>(u32(count), n);
    const u8* p = bytesOf(*data);
    Limbs a((take + 7) / 8, 0);
    for (u32 i = 0; i < take; ++i) {
        const u32 bitPos = 8 * (take - 1 - i);
        a[bitPos / 64] |= u64(p[i]) << (bitPos % 64);
    }
    trim(a);
    replaceBytes(data, p + take, n - take);
    return result(a);
}

char* numToASN(const char* number)
{
    const Limbs a = num(number);
    if (a.empty())
        return nullptr;
    std::string bytes;
    for (std::size_t i = 8 * a.size(); i-- > 0;) {
        const u8 b = u8(a[i / 8] >> (8 * (i % 8)));
        if (bytes.empty() && b == 0)
            continue;
        bytes.push_back(char(b));
    }
    if (u8(bytes[0]) >= 0x80)
        bytes.insert(bytes.begin(), '\0');
    return copyBytes(bytes.data(), bytes.size());
}

char* numAdd(const char* a, const char* b)
{
    return result(add(num(a), num(b)));
}

char* numSub(const char* a, const char* b)
{
    const Limbs x = num(a), y = num(b);
    return compare(x, y) > 0 ? result(subtract(x, y)) : nullptr;
}

char* numMul(const char* a, const char* b)
{
    return result(multiply(num(a), num(b)));
}

char* numDiv(const char* a, const char* b, char** remainder)
{
    const Limbs x = num(a), y = num(b);
    // Division by zero: quotient zero and the dividend as remainder, so a = q * b + r still holds.
    if (y.empty()) {
        replaceNumber(remainder, x);
        return nullptr;
    }
    Limbs q, r;
    divide(x, y, &q, &r);
    replaceNumber(remainder, r);
    return result(q);
}

int32_t numEq(const char* a, const char* b)
{
    return compare(num(a), num(b)) == 0 ? 1 : 0;
}

int32_t numGrEq(const char* a, const char* b)
{
    return compare(num(a), num(b)) >= 0 ? 1 : 0;
}

char* numMulMod(const char* a, const char* b, const char* modulus)
{
    const Limbs m = num(modulus);
    return m.empty() ? nullptr : result(mulMod(num(a), num(b), m));
}

char* numExpMod(const char* base, const char* exponent, const char* modulus)
{
    const Limbs e = num(exponent);
    // An exponent of zero gives 1 whatever the modulus, as callers of the library expect.
    if (e.empty())
        return result(Limbs {1});
    const Limbs m = num(modulus);
    return m.empty() ? nullptr : result(expMod(num(base), e, m));
}

char* numInvMod(const char* a, const char* modulus)
{
    // Extended Euclid on unsigned numbers with an alternating sign; no check that the inverse
    // exists (a = 0 gives m itself), as callers of the library expect.
    const Limbs m = num(modulus);
    if (m.empty())
        return nullptr;
    Limbs u = num(a), v = m, x0, x1 {1};
    bool negative = true;
    while (!u.empty()) {
        Limbs q, r;
        divide(v, u, &q, &r);
        v = std::move(u);
        u = std::move(r);
        Limbs next = add(x0, multiply(q, x1));
        x0 = std::move(x1);
        x1 = std::move(next);
        negative = !negative;
    }
    Limbs r;
    divide(x0, m, nullptr, &r);
    return result(negative ? subtract(m, r) : r);
}

int32_t numIsPrime(const char* number)
{
    return isProbablePrime(num(number)) ? 1 : 0;
}

char* numGenPrime(char** start)
{
    const u32 len = byteLength(*start);
    // An empty start number gives no size to search in: the result is zero and the start stays.
    if (len == 0)
        return nullptr;
    const Limbs prime = nextWheelPrime(num(*start), (std::size_t(len) + 1) / 2);
    char* out = wordsFromLimbs(prime);
    const u32 outLen = byteLength(out);
    if (outLen == len)
        std::memcpy(*start, out, len);
    else
        replaceBytes(start, out, outLen);
    return out;
}
