// SPDX-License-Identifier: GPL-3.0-or-later
// The cipher of protected setting values. Layout of a protected value:
//   version 0x01 | salt (16) | IV (16) | AES-256-CBC ciphertext with PKCS#7 padding | HMAC-SHA-256 (32)
// The AES and HMAC keys come from PBKDF2-HMAC-SHA-256 over the key text and the salt; the tag
// covers everything before it and is checked before anything is deciphered.
#include "crypto/krypto.h"
#include "crypto/src/aes.h"
#include "crypto/src/digest.h"

#include <cerrno>
#include <sys/random.h>
#include <vector>

using namespace krypto;

namespace
{

// Written as the first byte by kryptoProtect and required there by kryptoUnprotect.
constexpr u8 formatVersion = 0x01;
constexpr std::size_t saltSize = 16, ivSize = 16, tagSize = 32;
// 33 bytes: the salt starts at offset 1, the IV at 17 and the ciphertext at 33.
constexpr std::size_t headerSize = 1 + saltSize + ivSize;
// The count is not stored in the protected value, so changing it makes existing values fail their
// tag check.
constexpr u32 iterations = 100000;

// Once constructed, an object has absorbed the key and can be copied to start further messages
// under the same key. pbkdf2 relies on this.
class HmacSha256
{
public:
    HmacSha256(const u8* key, std::size_t n)
    {
        // Keys longer than 64 bytes are replaced by their 32-byte digest; shorter ones are filled
        // up with the zeros set here.
        u8 block[64] = {};
        if (n > 64) {
            Sha256 h;
            h.update(key, n);
            h.final(block);
        } else {
            std::memcpy(block, key, n);
        }
        // Each pad is exactly one block, so both hashes compress it right away and a copy of the
        // object does not repeat that work.
        u8 pad[64];
        for (int i = 0; i < 64; ++i)
            pad[i] = block[i] ^ 0x36;
        inner_.update(pad, 64);
        for (int i = 0; i < 64; ++i)
            pad[i] = block[i] ^ 0x5c;
        outer_.update(pad, 64);
        wipe(block, sizeof block);
        wipe(pad, sizeof pad);
    }
    void update(const u8* p, std::size_t n) { inner_.update(p, n); }
    // Finishing wipes both hashes, so an object yields one tag only.
    void final(u8* out)
    {
        u8 digest[32];
        inner_.final(digest);
        outer_.update(digest, 32);
        outer_.final(out);
    }

private:
    Sha256 inner_, outer_;
};

void pbkdf2(const u8* password, std::size_t n, const u8* salt, u8 (&out)[64])
{
    // Two blocks of 32 bytes: the AES key, then the HMAC key. The keyed prefix is computed once.
    const HmacSha256 keyed(password, n);
    // Block numbers start at 1 and enter the hash as four big-endian bytes after the salt.
    for (u32 block = 1; block <= 2; ++block) {
        u8 counter[4];
        store32be(counter, block);
        HmacSha256 h = keyed;
        h.update(salt, saltSize);
        h.update(counter, 4);
        u8 u[32], t[32];
        h.final(u);
        std::memcpy(t, u, 32);
        // The first HMAC was computed above, so starting at 1 gives exactly iterations HMACs per
        // block. Each costs two compressions, one inner and one outer, or 400000 for the 64 bytes
        // of output.
        for (u32 i = 1; i < iterations; ++i) {
            HmacSha256 next = keyed;
            // u is both the input and the output of the pass; update has taken it in before final
            // overwrites it.
            next.update(u, 32);
            next.final(u);
            for (int k = 0; k < 32; ++k)
                t[k] ^= u[k];
        }
        std::memcpy(out + 32 * (block - 1), t, 32);
        wipe(u, sizeof u);
        wipe(t, sizeof t);
    }
}

bool randomBytes(u8* p, std::size_t n)
{
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until all n are there. Any other error gives up.
    while (n) {
        const ssize_t got = getrandom(p, n, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += got;
        n -= std::size_t(got);
    }
    return true;
}

bool tagMatches(const u8* a, const u8* b)
{
    // Differences are gathered over all 32 bytes without an early exit, so the running time does
    // not show where the first mismatch lies.
    u8 diff = 0;
    for (std::size_t i = 0; i < tagSize; ++i)
        diff |= a[i] ^ b[i];
    return diff == 0;
}

// Derives both keys from one key text and salt and wipes them when it goes out of scope, on the
// early returns too.
struct Keys
{
    AesKey aes;
    u8 mac[32];
    Keys(const char* key, const u8* salt)
    {
        u8 material[64];
        pbkdf2(bytesOf(key), byteLength(key), salt, material);
        aesExpandKey(aes, material, 32);
        std::memcpy(mac, material + 32, 32);
        wipe(material, sizeof material);
    }
    ~Keys() { wipe(this, sizeof *this); }
};

} // namespace

int32_t kryptoProtect(const char* value, const char* key, char** result)
{
    *result = nullptr;
    if (byteLength(key) == 0)
        return KRYPTO_PROTECT_EMPTY_KEY;
    const u32 n = byteLength(value);
    // Padding is always added, 1 to 16 bytes: a length of 20 gives 32, 16 also gives 32, and 0
    // gives 16.
    const std::size_t padded = (std::size_t(n) / 16 + 1) * 16;
    std::vector<u8> out(headerSize + padded + tagSize);
    out[0] = formatVersion;
    // Salt and IV lie side by side, so one call fills both. It must come before the keys are
    // derived, which read the salt from out.
    if (!randomBytes(out.data() + 1, saltSize + ivSize))
        return KRYPTO_PROTECT_NO_RANDOM;
    const Keys keys(key, out.data() + 1);
    u8* body = out.data() + headerSize;
    if (n)
        std::memcpy(body, bytesOf(value), n);
    // Every padding byte holds the padding length, 12 for a 20-byte value; kryptoUnprotect uses it
    // to find the end.
    std::memset(body + n, int(padded - n), padded - n);
    aesCbcEncrypt(keys.aes, out.data() + 1 + saltSize, body, body, padded);
    HmacSha256 mac(keys.mac, 32);
    // The tag is computed over the finished ciphertext, so encryption has to come first.
    mac.update(out.data(), headerSize + padded);
    mac.final(body + padded);
    *result = copyBytes(out.data(), out.size());
    return KRYPTO_PROTECT_OK;
}

int32_t kryptoUnprotect(const char* value, const char* key, char** result)
{
    *result = nullptr;
    if (byteLength(key) == 0)
        return KRYPTO_PROTECT_EMPTY_KEY;
    const u32 n = byteLength(value);
    const u8* in = bytesOf(value);
    // The length test comes first: it keeps the subtraction from wrapping and in[0] from being
    // read in a value that is too short. The smallest valid size is 33 + 16 + 32 = 81 bytes.
    if (n < headerSize + 16 + tagSize || (n - headerSize - tagSize) % 16 != 0 || in[0] != formatVersion)
        return KRYPTO_PROTECT_DAMAGED;
    const std::size_t bodySize = n - headerSize - tagSize;
    const Keys keys(key, in + 1);
    u8 tag[32];
    HmacSha256 mac(keys.mac, 32);
    mac.update(in, headerSize + bodySize);
    mac.final(tag);
    // A wrong key ends here as well, with the same status as a changed value.
    if (!tagMatches(tag, in + headerSize + bodySize))
        return KRYPTO_PROTECT_DAMAGED;
    std::vector<u8> plain(bodySize);
    aesCbcDecrypt(keys.aes, in + 1 + saltSize, in + headerSize, plain.data(), bodySize);
    // The range check keeps the loop inside the last block and bodySize - pad from going below
    // zero.
    const u8 pad = plain[bodySize - 1];
    bool padOk = pad >= 1 && pad <= 16;
    for (std::size_t i = 0; padOk && i < pad; ++i)
        padOk = plain[bodySize - 1 - i] == pad;
    if (!padOk) {
        wipe(plain.data(), plain.size());
        return KRYPTO_PROTECT_DAMAGED;
    }
    *result = copyBytes(plain.data(), bodySize - pad);
    wipe(plain.data(), plain.size());
    return KRYPTO_PROTECT_OK;
}

char* CryptData(const char* value, const char* key)
{
    // The status is dropped, so a failure shows only as the null left in out.
    char* out = nullptr;
    kryptoProtect(value, key, &out);
    return out;
}

char* DecryptData(const char* value, const char* key)
{
    // An empty key, a wrong key and a damaged value all give null here; kryptoUnprotect tells the
    // first apart by its status.
    char* out = nullptr;
    kryptoUnprotect(value, key, &out);
    return out;
}
