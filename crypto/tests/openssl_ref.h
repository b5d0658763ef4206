// SPDX-License-Identifier: GPL-3.0-or-later
// OpenSSL as the reference for the comparison tests (legacy provider for DES and RC2).
#pragma once

#include "crypto/tests/krypto_test_util.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

namespace krypto_test
{

// Loads the default and legacy providers once (unloaded at exit, so leak checks stay quiet);
// false when the legacy one is not installed.
inline bool legacyProviderLoaded()
{
    struct Providers
    {
        OSSL_PROVIDER* base = OSSL_PROVIDER_load(nullptr, "default");
        OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        ~Providers()
        {
            if (legacy)
                OSSL_PROVIDER_unload(legacy);
            if (base)
                OSSL_PROVIDER_unload(base);
        }
    };
    static const Providers providers;
    return providers.legacy != nullptr;
}

// CBC without padding; rc2Bits > 0 sets RC2's effective key bits.
inline Bytes opensslCbc(
    const char* cipherName, const Bytes& key, const Bytes& iv, const Bytes& data, bool encrypt, int rc2Bits = 0)
{
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, cipherName, nullptr);
    if (!cipher)
        return {};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, cipher, nullptr, nullptr, nullptr, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_key_length(ctx, int(key.size()));
    if (rc2Bits > 0)
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_SET_RC2_KEY_BITS, rc2Bits, nullptr);
    EVP_CipherInit_ex(ctx, nullptr, nullptr, key.data(), iv.data(), encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    Bytes out(data.size() + 32);
    int n = 0, m = 0;
    EVP_CipherUpdate(ctx, out.data(), &n, data.data(), int(data.size()));
    EVP_CipherFinal_ex(ctx, out.data() + n, &m);
    out.resize(std::size_t(n + m));
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
    return out;
}

inline Bytes opensslDigest(const char* name, const Bytes& data)
{
    EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
    if (!md)
        return {};
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int n = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &n, md, nullptr);
    out.resize(n);
    EVP_MD_free(md);
    return out;
}

} // namespace krypto_test
