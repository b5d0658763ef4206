// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/binding/krypto.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace kb = crypto::binding;
using platform::automation::AutomationError;

TEST(KryptoBinding, LoadsTheLibraryBesideTheProgram)
{
    EXPECT_TRUE(QFileInfo::exists(kb::libraryPath())) << qPrintable(kb::libraryPath());
    // The suffix pins the first search place, the lib folder next to the program's own, and not
    // the fallback.
    EXPECT_TRUE(kb::libraryPath().endsWith(QStringLiteral("lib/libKrypto.so")));
}

TEST(KryptoBinding, ChainsTextResultsIntoTheNextCall)
{
    // The digest text carries raw bytes, one character each, so its 32 characters become 64 hex
    // digits.
    EXPECT_EQ(kb::StringToHex(kb::sha256(QString())),
        QStringLiteral("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
    EXPECT_EQ(kb::toBase64(QStringLiteral("abc")), QStringLiteral("YWJj"));
    EXPECT_EQ(kb::fromBase64(QStringLiteral("YWJj")), QStringLiteral("abc"));
    // A text of Windows-1252 characters is digested as those bytes: "€" is 0x80.
    EXPECT_EQ(kb::sha256(QStringLiteral("€")), platform::automation::bytesToText(kb::sha256(QByteArray("\x80", 1))));
    // One character per digest byte, hence 32 and not the 64 of a hex form.
    EXPECT_EQ(kb::sha256(QString()).size(), 32);
}

TEST(KryptoBinding, EveryByteValueSurvivesTheTextForm)
{
    // All 256 values are tried because a zero byte, or one that Windows-1252 leaves unassigned
    // such as 0x81, is the likeliest to get lost.
    QByteArray all;
    for (int c = 0; c < 256; ++c)
        all.append(char(c));
    const QString text = platform::automation::bytesToText(all);
    EXPECT_EQ(kb::HexToString(kb::StringToHex(text)), text);
    EXPECT_EQ(kb::reverseString(kb::reverseString(text)), text);
}

TEST(KryptoBinding, ProtectedValuesRoundTripAndFailClearly)
{
    // The umlaut sends the key, too, through the conversion from text to bytes.
    const QString key = QStringLiteral("Schlüssel");
    const QString stored = kb::toBase64(kb::CryptData(QStringLiteral("Kennwort äöü"), key));
    EXPECT_EQ(kb::DecryptData(kb::fromBase64(stored), key), QStringLiteral("Kennwort äöü"));
    // EXPECT_THROW cannot look at the number and the description, so the exception is caught by
    // hand, and a call that returns has to be reported as a failure.
    try {
        kb::DecryptData(kb::fromBase64(stored), QStringLiteral("falsch"));
        ADD_FAILURE() << "a wrong key must be an error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_TRUE(e.description().contains(QStringLiteral("falscher Schlüssel")));
    }
    EXPECT_THROW(kb::CryptData(QStringLiteral("x"), QString()), AutomationError);
}
