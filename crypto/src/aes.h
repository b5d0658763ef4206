// SPDX-License-Identifier: GPL-3.0-or-later
// AES (FIPS 197) in CBC mode: a table-driven portable path and one with the CPU's AES
// instructions, chosen at run time.
#pragma once

#include "crypto/src/bytes.h"

namespace krypto
{

struct AesKey
{
    int rounds = 0;
    u32 enc[60] {}; // round keys as big-endian words, FIPS 197's w[]
    u32 dec[60] {}; // round keys of the equivalent inverse cipher
};

enum class AesPath { Auto, Portable };

// False for a key that is not 16, 24 or 32 bytes long.
bool aesExpandKey(AesKey& key, const u8* bytes, std::size_t length);
// n is a multiple of 16; in and out may be the same buffer.
void aesCbcEncrypt(const AesKey& key, const u8* iv, const u8* in, u8* out, std::size_t n, AesPath path = AesPath::Auto);
void aesCbcDecrypt(const AesKey& key, const u8* iv, const u8* in, u8* out, std::size_t n, AesPath path = AesPath::Auto);
// Whether the Auto path uses the CPU's AES instructions on this machine.
bool aesHardwareAvailable();

} // namespace krypto
