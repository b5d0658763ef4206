// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the library tests: owned byte strings, hex in and out, random inputs.
#pragma once

#include "crypto/krypto.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace krypto_test
{

using Bytes = std::vector<unsigned char>;

// A byte string of the library, freed on scope exit.
class Owned
{
public:
    Owned() = default;
    // Takes over a pointer returned by the library without copying it, so nothing else may free
    // it.
    explicit Owned(char* s)
        : s_(s)
    { }
    explicit Owned(const Bytes& b)
        : s_(kryptoAlloc(b.data(), uint32_t(b.size())))
    { }
    explicit Owned(const std::string& b)
        : s_(kryptoAlloc(b.data(), uint32_t(b.size())))
    { }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { kryptoFree(s_); }
    char* get() const { return s_; }
    // For calls that change the string through a char**: the destructor later frees whatever
    // pointer is stored here after the call.
    char** ref() { return &s_; }
    bool isNull() const { return s_ == nullptr; }
    Bytes bytes() const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(s_);
        return Bytes(p, p + kryptoLength(s_));
    }
    // The length comes from the library, not from a terminator, so zero bytes inside the string
    // are kept.
    std::string text() const { return std::string(s_ ? s_ : "", kryptoLength(s_)); }

private:
    char* s_ = nullptr;
};

// Spaces are dropped before pairing, so they may stand anywhere. A last digit without a partner is
// ignored: "ab c" gives the single byte 0xab.
inline Bytes fromHex(const std::string& hex)
{
    Bytes out;
    std::string digits;
    for (char c : hex)
        if (c != ' ')
            digits.push_back(c);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<unsigned char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string toHex(const Bytes& b)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (unsigned char c : b) {
        s.push_back(digits[c >> 4]);
        s.push_back(digits[c & 15]);
    }
    return s;
}

// Draws once from the generator per byte and keeps the low eight bits, so a fixed seed repeats the
// same data only if the calls keep their order and sizes.
inline Bytes randomBytes(std::mt19937& rng, std::size_t n)
{
    Bytes b(n);
    for (auto& c : b)
        c = static_cast<unsigned char>(rng());
    return b;
}

} // namespace krypto_test
