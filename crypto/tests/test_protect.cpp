// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/tests/krypto_test_util.h"

#include <gtest/gtest.h>

using namespace krypto_test;

// Checks that a value encrypted under a text key comes back unchanged, and that an empty key, a
// wrong key or altered data is refused. kryptoProtect and kryptoUnprotect report a status and put
// the result into the holder passed by ref(), while CryptData and DecryptData return the result
// directly. The ciphertext is treated as plain bytes; Base64 carries it as text.
TEST(Protect, RoundTripsEveryByteAndSurvivesBase64)
{
    // Contains the zero byte too, so the length has to be carried along and not found by a
    // terminator.
    std::string all;
    for (int c = 0; c < 256; ++c)
        all.push_back(char(c));
    const Owned key(std::string("Schlüssel"));
    for (const std::string& value : {std::string(), std::string("Kennwort"), all}) {
        Owned cipher;
        ASSERT_EQ(kryptoProtect(Owned(value).get(), key.get(), cipher.ref()), KRYPTO_PROTECT_OK);
        const Owned text(toBase64(cipher.get()));
        const Owned back(fromBase64(text.get()));
        Owned plain;
        ASSERT_EQ(kryptoUnprotect(back.get(), key.get(), plain.ref()), KRYPTO_PROTECT_OK);
        EXPECT_EQ(plain.text(), value);
    }
}

TEST(Protect, UsesAFreshSaltAndIvEachTime)
{
    const Owned key(std::string("k")), value(std::string("gleich"));
    // Value and key are the same in both calls, so a difference can come only from what each call
    // adds itself.
    const Owned a(CryptData(value.get(), key.get())), b(CryptData(value.get(), key.get()));
    EXPECT_NE(a.bytes(), b.bytes());
    EXPECT_EQ(Owned(DecryptData(a.get(), key.get())).text(), "gleich");
}

TEST(Protect, RefusesAnEmptyKey)
{
    Owned out;
    EXPECT_EQ(kryptoProtect(Owned(std::string("x")).get(), nullptr, out.ref()), KRYPTO_PROTECT_EMPTY_KEY);
    EXPECT_TRUE(out.isNull());
    EXPECT_EQ(kryptoUnprotect(Owned(std::string("x")).get(), nullptr, out.ref()), KRYPTO_PROTECT_EMPTY_KEY);
    // CryptData has no status to report, so null is its sign of refusal.
    EXPECT_TRUE(Owned(CryptData(Owned(std::string("x")).get(), nullptr)).isNull());
}

TEST(Protect, DetectsWrongKeyAndDamage)
{
    const Owned key(std::string("richtig"));
    Owned cipher;
    ASSERT_EQ(kryptoProtect(Owned(std::string("geheimer Wert")).get(), key.get(), cipher.ref()), KRYPTO_PROTECT_OK);
    Owned out;
    // A wrong key and damaged data share one status; callers cannot tell them apart.
    EXPECT_EQ(kryptoUnprotect(cipher.get(), Owned(std::string("falsch")).get(), out.ref()), KRYPTO_PROTECT_DAMAGED);
    const Bytes good = cipher.bytes();
    // The positions run from the first byte to the last, and a single flipped bit at each must be
    // noticed without any plaintext being handed out.
    for (std::size_t i : {std::size_t(0), std::size_t(5), std::size_t(20), std::size_t(40), good.size() - 1}) {
        Bytes bad = good;
        bad[i] ^= 0x01;
        EXPECT_EQ(kryptoUnprotect(Owned(bad).get(), key.get(), out.ref()), KRYPTO_PROTECT_DAMAGED) << i;
        EXPECT_TRUE(out.isNull());
    }
    const Bytes cut(good.begin(), good.end() - 16);
    EXPECT_EQ(kryptoUnprotect(Owned(cut).get(), key.get(), out.ref()), KRYPTO_PROTECT_DAMAGED);
    EXPECT_EQ(kryptoUnprotect(nullptr, key.get(), out.ref()), KRYPTO_PROTECT_DAMAGED);
}
