// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/byte_text.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace platform::automation;

TEST(ByteText, EveryByteValueSurvivesTheRoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = bytesToText(all);
    ASSERT_EQ(text.size(), 256);
    bool ok = false;
    EXPECT_EQ(textToBytes(text, &ok), all);
    EXPECT_TRUE(ok);
    // Distinct bytes give distinct characters.
    QSet<QChar> seen(text.begin(), text.end());
    EXPECT_EQ(seen.size(), 256);
}

TEST(ByteText, WindowsCodePageCharactersAndUnassignedBytes)
{
    EXPECT_EQ(bytesToText(QByteArray("\x80\xE4\x9F", 3)), QStringLiteral("€äŸ"));
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(bytesToText(QByteArray(1, char(b))).at(0).unicode(), b);
    bool ok = true;
    EXPECT_EQ(textToBytes(QStringLiteral("a\u0080\u4E2D"), &ok), QByteArray("a??"));
    EXPECT_FALSE(ok);
}
