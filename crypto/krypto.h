// SPDX-License-Identifier: GPL-3.0-or-later
// libKrypto: ciphers, digests, encodings and big-number arithmetic over counted byte strings.
//
// Byte strings: a 32-bit byte count stands directly in front of the data and the pointer points
// at the first data byte (two zero bytes follow the data). A null pointer is the empty string
// wherever a string is read; an empty result is returned as a null pointer. Every returned
// string is newly allocated with kryptoAlloc and belongs to the caller, who frees it with
// kryptoFree. Strings passed by value are read only. Strings passed by reference (char**) are
// freed and replaced by the library unless the function says it works in place.
//
// Numbers: byte strings of 16-bit words, least significant word first, each word low byte
// first, no zero word at the top; zero is the empty string.
//
// The library keeps no state and reads no settings; any number of threads may call it at once.
#pragma once

#include <stdint.h>

#if defined(__cplusplus)
#define KRYPTO_API extern "C" __attribute__((visibility("default")))
#else
#define KRYPTO_API __attribute__((visibility("default")))
#endif

// Byte strings
KRYPTO_API char* kryptoAlloc(const void* data, uint32_t length);
KRYPTO_API uint32_t kryptoLength(const char* bytes);
KRYPTO_API void kryptoFree(char* bytes);

// Block ciphers in CBC mode without padding. The data must be a whole number of blocks (16 bytes
// for AES, 8 for the others); otherwise, and for a bad key or a null key or IV pointer, the
// result is null. ivec points at one block, desKey at 8 and des3Key at 24 bytes.
KRYPTO_API char* aesEncrypt(const char* key, const unsigned char* ivec, const char* data);
KRYPTO_API char* aesDecrypt(const char* key, const unsigned char* ivec, const char* data);
KRYPTO_API char* desEncrypt(const unsigned char* desKey, const unsigned char* ivec, const char* data);
KRYPTO_API char* desDecrypt(const unsigned char* desKey, const unsigned char* ivec, const char* data);
KRYPTO_API char* des3Encrypt(const unsigned char* des3Key, const unsigned char* ivec, const char* data);
KRYPTO_API char* des3Decrypt(const unsigned char* des3Key, const unsigned char* ivec, const char* data);
// Sets the odd-parity bit of every key byte in place; returns the key's length.
KRYPTO_API int32_t desParity(char** key);
// version: below 256 an index into RFC 2268's translation table (the entry is the effective key
// bits), from 256 to 1024 the effective key bits themselves. Key 1 to 128 bytes.
KRYPTO_API char* rc2Encrypt(int32_t version, const char* key, const unsigned char* ivec, const char* data);
KRYPTO_API char* rc2Decrypt(int32_t version, const char* key, const unsigned char* ivec, const char* data);

// Message digests: the raw digest bytes.
KRYPTO_API char* md2(const char* data);
KRYPTO_API char* md5(const char* data);
KRYPTO_API char* sha1(const char* data);
KRYPTO_API char* sha256(const char* data);
KRYPTO_API char* sha384(const char* data);
KRYPTO_API char* sha512(const char* data);

// Encodings
KRYPTO_API char* toBase64(const char* data);
KRYPTO_API char* fromBase64(const char* text);
KRYPTO_API char* StringToHex(const char* data);
KRYPTO_API char* HexToString(const char* text);
KRYPTO_API char* HexNum(int32_t value, int32_t digits);
KRYPTO_API char* reverseString(const char* data);

// ASN.1 (DER) tag and length helpers on the front of a string passed by reference.
KRYPTO_API int32_t asnGetLongTag(char** data);
KRYPTO_API char* asnAddLongTag(int32_t value, char** data);
KRYPTO_API int32_t asnGetLength(char** data);
KRYPTO_API void asnAddLength(char** data);

// Big numbers
KRYPTO_API char* numFromInteger(int32_t value);
KRYPTO_API char* numFromLong(int32_t value);
KRYPTO_API char* numFromString(const char* text);
KRYPTO_API char* numToString(const char* number);
KRYPTO_API char* numFromASN(int32_t count, char** data);
KRYPTO_API char* numToASN(const char* number);
KRYPTO_API char* numAdd(const char* a, const char* b);
KRYPTO_API char* numSub(const char* a, const char* b);
KRYPTO_API char* numMul(const char* a, const char* b);
KRYPTO_API char* numDiv(const char* a, const char* b, char** remainder);
KRYPTO_API int32_t numEq(const char* a, const char* b);
KRYPTO_API int32_t numGrEq(const char* a, const char* b);
KRYPTO_API char* numMulMod(const char* a, const char* b, const char* modulus);
KRYPTO_API char* numExpMod(const char* base, const char* exponent, const char* modulus);
KRYPTO_API char* numInvMod(const char* a, const char* modulus);
KRYPTO_API int32_t numIsPrime(const char* number);
KRYPTO_API char* numGenPrime(char** start);

// Protected values: AES-256-CBC under a key derived from the key text with PBKDF2-HMAC-SHA-256,
// a random salt and IV per value, and an HMAC-SHA-256 tag over everything before it.
enum KryptoProtectStatus {
    KRYPTO_PROTECT_OK = 0,
    KRYPTO_PROTECT_EMPTY_KEY = 1, // the key text is empty: refused
    KRYPTO_PROTECT_DAMAGED = 2, // wrong key, or the value is damaged or no protected value
    KRYPTO_PROTECT_NO_RANDOM = 3 // the system's random source failed
};
KRYPTO_API int32_t kryptoProtect(const char* value, const char* key, char** result);
KRYPTO_API int32_t kryptoUnprotect(const char* value, const char* key, char** result);
// The pair the programs bind: null on any failure (see kryptoProtect/kryptoUnprotect for why).
KRYPTO_API char* CryptData(const char* value, const char* key);
KRYPTO_API char* DecryptData(const char* value, const char* key);
