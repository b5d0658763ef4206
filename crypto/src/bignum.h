// SPDX-License-Identifier: GPL-3.0-or-later
// Unsigned big integers with 64-bit limbs for the library's number functions. The 16-bit word
// form of the byte strings is only the interface; all arithmetic runs on whole machine words.
#pragma once

#include "crypto/src/bytes.h"

#include <vector>

namespace krypto
{

using Limbs = std::vector<u64>; // least significant first, no zero limb at the top

void trim(Limbs& a);
int compare(const Limbs& a, const Limbs& b);
Limbs add(const Limbs& a, const Limbs& b);
Limbs subtract(const Limbs& a, const Limbs& b); // a >= b
Limbs multiply(const Limbs& a, const Limbs& b);
// Quotient and remainder; b must not be zero. Either output may be null.
void divide(const Limbs& a, const Limbs& b, Limbs* quotient, Limbs* remainder);
Limbs mulMod(const Limbs& a, const Limbs& b, const Limbs& m);
// base^exponent mod m for m > 1 (Montgomery for odd m).
Limbs expMod(const Limbs& base, const Limbs& exponent, const Limbs& m);
bool isProbablePrime(const Limbs& n);
Limbs nextWheelPrime(Limbs n, std::size_t words);

Limbs limbsFromWords(const char* number);
char* wordsFromLimbs(const Limbs& a);

} // namespace krypto
