// SPDX-License-Identifier: GPL-3.0-or-later
// Big-integer arithmetic on 64-bit limbs: schoolbook multiplication, Knuth's division with
// normalised divisor, and Montgomery exponentiation with a sliding window for odd moduli.
#include "crypto/src/bignum.h"

#include <array>

namespace krypto
{

using u128 = unsigned __int128;

namespace
{

// The 6,542 primes below 65,536 and the wheel of residues below 60,060 used by the prime search.
struct SmallPrimes
{
    std::array<u16, 6542> p {};
    constexpr SmallPrimes()
    {
        std::array<bool, 65536> composite {};
        std::size_t count = 0;
        for (u32 i = 2; i < 65536; ++i) {
            if (composite[i])
                continue;
            p[count++] = u16(i);
            for (u32 j = i * i; j < 65536; j += i)
                composite[j] = true;
        }
    }
};

constexpr u32 wheelModulus = 60060;

// The residues of numbers that are 3 modulo 4 and not divisible by 3, 5, 7, 11 or 13. 60,060 is
// 4*3*5*7*11*13, which leaves 2*4*6*10*12 = 5,760 of them; 3, 7 and 11 are put in front by hand,
// hence 5,763. The entry 3 ensures that nextWheelPrime finds one that is not above its remainder.
struct Wheel
{
    std::array<u16, 5763> w {};
    std::size_t count = 0;
    constexpr Wheel()
    {
        w[count++] = 3;
        w[count++] = 7;
        w[count++] = 11;
        for (u32 x = 12; x < wheelModulus; ++x)
            if (x % 4 == 3 && x % 3 && x % 5 && x % 7 && x % 11 && x % 13)
                w[count++] = u16(x);
    }
};

constexpr Wheel wheel;
static_assert(wheel.count == 5763 && wheel.w[3] == 19 && wheel.w[5762] == 60059);

const SmallPrimes& smallPrimes()
{
    static constexpr SmallPrimes table;
    return table;
}

// Takes 32 bits at a time: r stays below d and so below 2^32, which lets r << 32 and the next half
// limb fit into 64 bits. d must not be 0.
u64 modSmall(const Limbs& a, u32 d)
{
    u64 r = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        r = ((r << 32) | (a[i] >> 32)) % d;
        r = ((r << 32) | (a[i] & 0xFFFFFFFFu)) % d;
    }
    return r;
}

// s is 0 to 63. With extra = 0 the bits pushed out of the top limb are dropped, so divide does
// that only for the divisor, whose top s bits are zero.
Limbs shiftLeft(const Limbs& a, int s, std::size_t extra)
{
    Limbs r(a.size() + extra, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        r[i] |= a[i] << s;
        if (s && i + 1 < r.size())
            r[i + 1] |= a[i] >> (64 - s);
    }
    return r;
}

// Montgomery arithmetic modulo an odd m of n limbs.
class Montgomery
{
public:
    explicit Montgomery(const Limbs& m)
        : m_(m)
        , n_(m.size())
    {
        // An odd m[0] is its own inverse modulo 8, so three bits are right at the start and each
        // step doubles that: 6, 12, 24, 48, 96. An even modulus has no such inverse.
        u64 inv = m[0]; // Newton's iteration for m[0]^-1 mod 2^64
        for (int i = 0; i < 6; ++i)
            inv *= 2 - m[0] * inv;
        // The negated inverse: a limb times minv_ tells which multiple of m clears that limb.
        minv_ = ~inv + 1;
        Limbs r2(2 * n_ + 1, 0);
        // With R = 2^(64n), this single limb makes r2 equal to R^2; its remainder modulo m is the
        // factor by which toMont brings a number into Montgomery form.
        r2[2 * n_] = 1;
        divide(r2, m_, nullptr, &r2_);
        r2_.resize(n_, 0);
        t_.resize(2 * n_ + 2);
    }

    std::size_t size() const { return n_; }

    // out = a * b / R mod m; a, b < m, n limbs each. out may alias a or b.
    void mul(u64* out, const u64* a, const u64* b)
    {
        const std::size_t n = n_;
        u64* t = t_.data();
        std::fill(t, t + n + 2, 0);
        const u64* m = m_.data();
        for (std::size_t i = 0; i < n; ++i) {
            u64 c = 0;
            const u64 bi = b[i];
            for (std::size_t j = 0; j < n; ++j) {
                const u128 s = u128(a[j]) * bi + t[j] + c;
                t[j] = u64(s);
                c = u64(s >> 64);
            }
            u128 s = u128(t[n]) + c;
            t[n] = u64(s);
            t[n + 1] = u64(s >> 64);
            // q is chosen so that t + q*m has a zero lowest limb. Storing limb j at j - 1 drops
            // that limb, which divides by 2^64; after n rounds the division by R is complete.
            const u64 q = t[0] * minv_;
            s = u128(q) * m[0] + t[0];
            c = u64(s >> 64);
            for (std::size_t j = 1; j < n; ++j) {
                s = u128(q) * m[j] + t[j] + c;
                t[j - 1] = u64(s);
                c = u64(s >> 64);
            }
            s = u128(t[n]) + c;
            t[n - 1] = u64(s);
            t[n] = t[n + 1] + u64(s >> 64);
        }
        finish(out, t);
    }

    // out = a^2 / R mod m: the square with its symmetric products once, then the reduction.
    void sqr(u64* out, const u64* a)
    {
        const std::size_t n = n_;
        u64* t = t_.data();
        std::fill(t, t + 2 * n + 2, 0);
        // Products of two different limbs, each pair once. The next loop doubles their sum, and
        // the squares a[i]*a[i] come last because they occur only once.
        for (std::size_t i = 0; i < n; ++i) {
            u64 c = 0;
            for (std::size_t j = i + 1; j < n; ++j) {
                const u128 s = u128(a[i]) * a[j] + t[i + j] + c;
                t[i + j] = u64(s);
                c = u64(s >> 64);
            }
            t[i + n] = c;
        }
        u64 top = 0;
        for (std::size_t k = 0; k < 2 * n; ++k) {
            const u64 v = t[k];
            t[k] = (v << 1) | top;
            top = v >> 63;
        }
        u64 c = 0;
        for (std::size_t i = 0; i < n; ++i) {
            u128 s = u128(a[i]) * a[i] + t[2 * i] + c;
            t[2 * i] = u64(s);
            s = u128(t[2 * i + 1]) + u64(s >> 64);
            t[2 * i + 1] = u64(s);
            c = u64(s >> 64);
        }
        reduce(out, t);
    }

    void toMont(u64* out, const Limbs& x) // x < m
    {
        std::vector<u64> v(n_, 0);
        std::copy(x.begin(), x.end(), v.begin());
        mul(out, v.data(), r2_.data());
    }

    // Multiplying by a plain 1 leaves just the division by R, which takes x out of Montgomery
    // form.
    Limbs fromMont(const u64* x)
    {
        std::vector<u64> one(n_, 0);
        one[0] = 1;
        Limbs r(n_);
        mul(r.data(), x, one.data());
        trim(r);
        return r;
    }

private:
    // Montgomery reduction of the 2n-limb t (with room for two more limbs).
    void reduce(u64* out, u64* t)
    {
        const std::size_t n = n_;
        const u64* m = m_.data();
        t[2 * n] = 0;
        t[2 * n + 1] = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const u64 q = t[i] * minv_;
            u64 c = 0;
            for (std::size_t j = 0; j < n; ++j) {
                const u128 s = u128(q) * m[j] + t[i + j] + c;
                t[i + j] = u64(s);
                c = u64(s >> 64);
            }
            // The carry can run past limb i + n, as far as the spare limbs cleared above, so it is
            // followed until it is used up.
            for (std::size_t k = i + n; c; ++k) {
                const u128 s = u128(t[k]) + c;
                t[k] = u64(s);
                c = u64(s >> 64);
            }
        }
        finish(out, t + n);
    }

    // out = t mod m for t < 2m given as n + 1 limbs.
    void finish(u64* out, const u64* t)
    {
        const std::size_t n = n_;
        const u64* m = m_.data();
        // A set top limb means that t is at least R and so above m. Otherwise the highest
        // differing limb decides, and equality counts as reached, so that m itself becomes 0.
        bool geq = t[n] != 0;
        if (!geq) {
            geq = true;
            for (std::size_t i = n; i-- > 0;) {
                if (t[i] != m[i]) {
                    geq = t[i] > m[i];
                    break;
                }
            }
        }
        if (geq) {
            u64 borrow = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const u64 x = t[i], y = m[i];
                const u64 d = x - y - borrow;
                borrow = (x < y) || (x - y < borrow);
                out[i] = d;
            }
        } else {
            std::copy(t, t + n, out);
        }
    }

    Limbs m_;
    std::size_t n_;
    u64 minv_;
    Limbs r2_;
    // Scratch space that mul and sqr overwrite on each call, so one object can serve only one
    // calculation at a time. sqr needs all 2n + 2 limbs, mul the first n + 2.
    std::vector<u64> t_;
};

std::size_t bitLength(const Limbs& a)
{
    if (a.empty())
        return 0;
    // Needs a trimmed number: __builtin_clzll is undefined for a top limb of 0.
    return 64 * a.size() - std::size_t(__builtin_clzll(a.back()));
}

inline bool bit(const Limbs& a, std::size_t i)
{
    return (a[i / 64] >> (i % 64)) & 1;
}

Limbs expModOdd(const Limbs& base, const Limbs& exponent, const Limbs& m)
{
    Montgomery mont(m);
    const std::size_t n = mont.size();
    Limbs b = base;
    if (compare(b, m) >= 0)
        divide(b, m, nullptr, &b);
    const std::size_t bits = bitLength(exponent);
    const int window = bits > 768 ? 6 : bits > 240 ? 5 : bits > 80 ? 4 : bits > 24 ? 3 : 1;
    // Odd powers b, b^3, ..., b^(2^window - 1) in Montgomery form.
    const std::size_t powers = std::size_t(1) << (window - 1);
    std::vector<u64> table(powers * n);
    mont.toMont(table.data(), b);
    std::vector<u64> acc(n), sq(n);
    mont.sqr(sq.data(), table.data());
    for (std::size_t i = 1; i < powers; ++i)
        mont.mul(table.data() + i * n, table.data() + (i - 1) * n, sq.data());
    bool started = false;
    std::size_t i = bits;
    while (i > 0) {
        if (!bit(exponent, i - 1)) {
            if (started)
                mont.sqr(acc.data(), acc.data());
            --i;
            continue;
        }
        // The longest window of at most `window` bits ending in a one bit.
        std::size_t len = std::min<std::size_t>(window, i);
        // Drops trailing zero bits so that value is odd and has a table entry: in a window of 3,
        // the bits 110 shrink to 11, value 3, entry 1. The loop stops at len 1 at the latest, as
        // bit i - 1 is set.
        while (!bit(exponent, i - len))
            --len;
        u32 value = 0;
        for (std::size_t k = 0; k < len; ++k)
            value = value << 1 | u32(bit(exponent, i - 1 - k));
        if (started) {
            for (std::size_t k = 0; k < len; ++k)
                mont.sqr(acc.data(), acc.data());
            mont.mul(acc.data(), acc.data(), table.data() + (value >> 1) * n);
        } else {
            // The first window is copied, which saves squaring a leading 1. A zero exponent would
            // never get here, so expMod answers that case before calling.
            std::copy(table.begin() + std::ptrdiff_t((value >> 1) * n),
                table.begin() + std::ptrdiff_t((value >> 1) * n + n),
                acc.begin());
            started = true;
        }
        i -= len;
    }
    return mont.fromMont(acc.data());
}

} // namespace

void trim(Limbs& a)
{
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

// Size decides first, which is right only when neither number has zero limbs at the top.
int compare(const Limbs& a, const Limbs& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Limbs add(const Limbs& a, const Limbs& b)
{
    const Limbs& big = a.size() >= b.size() ? a : b;
    const Limbs& small = a.size() >= b.size() ? b : a;
    Limbs r(big.size() + 1, 0);
    u64 c = 0;
    for (std::size_t i = 0; i < big.size(); ++i) {
        const u128 s = u128(big[i]) + (i < small.size() ? small[i] : 0) + c;
        r[i] = u64(s);
        c = u64(s >> 64);
    }
    r[big.size()] = c;
    trim(r);
    return r;
}

// a must not be less than b, since a borrow out of the top limb is dropped.
Limbs subtract(const Limbs& a, const Limbs& b)
{
    Limbs r(a.size());
    u64 borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const u64 x = a[i], y = i < b.size() ? b[i] : 0;
        r[i] = x - y - borrow;
        borrow = (x < y) || (x - y < borrow);
    }
    trim(r);
    return r;
}

Limbs multiply(const Limbs& a, const Limbs& b)
{
    if (a.empty() || b.empty())
        return {};
    Limbs r(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        u64 c = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // This cannot overflow: (2^64 - 1)^2 + 2*(2^64 - 1) is exactly 2^128 - 1.
            const u128 s = u128(a[i]) * b[j] + r[i + j] + c;
            r[i + j] = u64(s);
            c = u64(s >> 64);
        }
        r[i + b.size()] = c;
    }
    trim(r);
    return r;
}

// Both numbers must be trimmed and b must not be zero. Either result pointer may be null. Results
// are stored only after the last read of a, which lets expModOdd pass one object as both a and the
// remainder.
void divide(const Limbs& a, const Limbs& b, Limbs* quotient, Limbs* remainder)
{
    if (compare(a, b) < 0) {
        if (remainder)
            *remainder = a;
        if (quotient)
            quotient->clear();
        return;
    }
    if (b.size() == 1) {
        Limbs q(a.size());
        u64 r = 0;
        for (std::size_t i = a.size(); i-- > 0;) {
            const u128 cur = u128(r) << 64 | a[i];
            q[i] = u64(cur / b[0]);
            r = u64(cur % b[0]);
        }
        trim(q);
        if (quotient)
            *quotient = std::move(q);
        if (remainder)
            *remainder = r ? Limbs {r} : Limbs {};
        return;
    }
    // Shifting both numbers until the divisor's top bit is set leaves the quotient unchanged and
    // keeps each digit estimated below at most 2 too high.
    const int s = __builtin_clzll(b.back());
    const Limbs v = shiftLeft(b, s, 0);
    Limbs u = shiftLeft(a, s, 1);
    const std::size_t n = v.size(), m = u.size() - n;
    Limbs q(m, 0);
    for (std::size_t j = m; j-- > 0;) {
        const u128 num = u128(u[j + n]) << 64 | u[j + n - 1];
        u128 qhat = num / v[n - 1];
        u128 rhat = num % v[n - 1];
        // The divisor's second limb corrects the estimate to at most 1 too high. Once rhat reaches
        // 2^64 the comparison can no longer hold and rhat << 64 would lose bits, so the loop ends
        // there.
        while ((qhat >> 64) || u128(u64(qhat)) * v[n - 2] > ((rhat << 64) | u[j + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >> 64)
                break;
        }
        const u64 qd = u64(qhat);
        u64 carry = 0, borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const u128 p = u128(qd) * v[i] + carry;
            carry = u64(p >> 64);
            const u64 pl = u64(p), x = u[i + j];
            const u64 y = x - pl;
            const u64 z = y - borrow;
            borrow = u64(x < pl) + u64(y < borrow);
            u[i + j] = z;
        }
        const u64 x = u[j + n];
        const u64 y = x - carry;
        const bool negative = (x < carry) || (y < borrow);
        u[j + n] = y - borrow;
        q[j] = qd;
        // The digit was still 1 too high: take one off and add the divisor back. The carry out of
        // the top cancels the borrow of the subtraction.
        if (negative) {
            q[j] = qd - 1;
            u64 c = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const u128 sum = u128(u[i + j]) + v[i] + c;
                u[i + j] = u64(sum);
                c = u64(sum >> 64);
            }
            u[j + n] += c;
        }
    }
    if (quotient) {
        trim(q);
        *quotient = std::move(q);
    }
    if (remainder) {
        Limbs r(n);
        for (std::size_t i = 0; i < n; ++i)
            r[i] = (u[i] >> s) | (s && i + 1 < n ? u[i + 1] << (64 - s) : 0);
        trim(r);
        *remainder = std::move(r);
    }
}

Limbs mulMod(const Limbs& a, const Limbs& b, const Limbs& m)
{
    Limbs r;
    divide(multiply(a, b), m, nullptr, &r);
    return r;
}

Limbs expMod(const Limbs& base, const Limbs& exponent, const Limbs& m)
{
    if (exponent.empty())
        return {1};
    if (m.size() == 1 && m[0] == 1)
        return {};
    // Montgomery reduction needs the inverse of m modulo 2^64, which exists for odd m only. m must
    // not be zero, since its lowest limb is read here.
    if (m[0] & 1)
        return expModOdd(base, exponent, m);
    // An even modulus: square and multiply, one reduction after each step.
    Limbs b;
    divide(base, m, nullptr, &b);
    Limbs acc {1};
    for (std::size_t i = bitLength(exponent); i-- > 0;) {
        acc = mulMod(acc, acc, m);
        if (bit(exponent, i))
            acc = mulMod(acc, b, m);
    }
    return acc;
}

bool isProbablePrime(const Limbs& n)
{
    if (n.empty())
        return false;
    // Trial division by every prime below 65,536, two primes at a time: so every number below
    // 65,536 fails, the small primes themselves included, as callers of the library expect.
    const auto& primes = smallPrimes().p;
    for (std::size_t i = 0; i < primes.size(); i += 2) {
        const u32 p = primes[i];
        const u32 q = i + 1 < primes.size() ? primes[i + 1] : 1;
        // One pass over n serves both primes. The product fits into 32 bits even for the last
        // pair, 65,519 * 65,521 = 4,292,870,399.
        const u64 r = modSmall(n, p * q);
        if (r % p == 0 || (q != 1 && r % q == 0))
            return false;
    }
    // Fermat's congruence b^n = b (mod n) holds for every prime, so another result proves n
    // composite. The number 1 gets through the trial division but fails here, because expMod
    // returns zero for the modulus 1.
    for (u64 b : {2u, 3u, 5u}) {
        const Limbs r = expMod(Limbs {b}, n, n);
        if (!(r.size() == 1 && r[0] == b))
            return false;
    }
    return true;
}

Limbs nextWheelPrime(Limbs n, std::size_t words)
{
    n.resize((words + 3) / 4, 0);
    // Makes n 3 modulo 4. As 4 divides 60,060, the remainder r is then 3 modulo 4 too, and so not
    // below the first wheel entry.
    n[0] |= 3;
    const std::size_t top = words - 1;
    // Sets the two top bits of the highest 16-bit word, so the number fills all its words. With
    // words = 5, top is 4, the lowest word of limb 1.
    n[top / 4] |= u64(0xC000) << (16 * (top % 4));
    const u32 r = u32(modSmall(n, wheelModulus));
    std::size_t idx = 0;
    while (idx + 1 < wheel.count && wheel.w[idx + 1] <= r)
        ++idx;
    // Swaps the remainder for the nearest wheel residue not above it; from there each step leads
    // to the next residue.
    n = add(subtract(n, Limbs {r}), Limbs {wheel.w[idx]});
    while (!isProbablePrime(n)) {
        u32 step;
        if (++idx == wheel.count) {
            idx = 0;
            // Goes round into the next 60,060 numbers: from residue 60,059 to 3 the step is 1 + 3
            // = 4.
            step = wheelModulus - wheel.w[wheel.count - 1] + wheel.w[0];
        } else {
            step = u32(wheel.w[idx] - wheel.w[idx - 1]);
        }
        n = add(n, Limbs {step});
    }
    return n;
}

Limbs limbsFromWords(const char* number)
{
    const u32 len = byteLength(number);
    Limbs a((std::size_t(len) + 7) / 8, 0);
    const u8* p = bytesOf(number);
    for (u32 i = 0; i < len; ++i)
        a[i / 8] |= u64(p[i]) << (8 * (i % 8));
    trim(a);
    return a;
}

char* wordsFromLimbs(const Limbs& a)
{
    if (a.empty())
        return nullptr;
    std::size_t bytes = 8 * a.size();
    const u64 top = a.back();
    std::size_t topBytes = 8;
    while (topBytes > 0 && !(top >> (8 * (topBytes - 1))))
        --topBytes;
    // Rounds the used bytes of the top limb up to whole 16-bit words: the single limb 0x12345 uses
    // 3, so 4 bytes are written, 45 23 01 00.
    bytes = bytes - 8 + ((topBytes + 1) & ~std::size_t(1));
    char* out = allocBytes(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        out[i] = char(a[i / 8] >> (8 * (i % 8)));
    return out;
}

} // namespace krypto
