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

TEST(ByteText, CodePageByteAtEveryPlaceOfALongText)
{
    // Long runs of plain bytes are decoded in one go; a code-page byte anywhere among them, in
    // a run or in the short rest after the last run, is still its own character.
    for (int länge : {1, 7, 8, 9, 15, 16, 17, 40}) {
        for (int stelle = 0; stelle < länge; ++stelle) {
            QByteArray bytes(länge, 'a');
            bytes[stelle] = char(0x80);
            if (stelle + 1 < länge)
                bytes[stelle + 1] = char(0xE4);
            const QString text = bytesToText(bytes);
            ASSERT_EQ(text.size(), länge);
            for (int i = 0; i < länge; ++i) {
                const char16_t erwartet = i == stelle ? u'€' : i == stelle + 1 ? u'ä' : u'a';
                EXPECT_EQ(text.at(i).unicode(), erwartet) << "Länge " << länge << ", Stelle " << stelle << ", " << i;
            }
        }
    }
    // The second of two code-page bytes after the first.
    EXPECT_EQ(bytesToText(QByteArray("abcdefghij\x80xyz\x9F", 15)), QStringLiteral("abcdefghij€xyzŸ"));
    EXPECT_TRUE(bytesToText(QByteArray()).isEmpty());
}
