// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/send_keys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace
{

// One key press and what it has to give. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct KeyCase
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // UTF-8, as the umlauts in the table need it.
    const char* text;
    int code;
    // A sum of bits: 1 for Shift, 4 for Alt, and 6 for Ctrl and Alt together, so Ctrl counts 2.
    // The keypad modifier adds nothing.
    int shift;
};

class KeyCodes : public ::testing::TestWithParam<KeyCase>
{
};

} // namespace

TEST_P(KeyCodes, QtTasteGibtDenCodeDerPlattform)
{
    const KeyCase& c = GetParam();
    // The code follows the key, not the character: "!" with Shift gives 49, the code of the digit
    // 1, and a 5 on the keypad gives 101.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
    EXPECT_EQ(keyCodeOf(&event), c.code);
    EXPECT_EQ(shiftOf(event.modifiers()), c.shift);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tasten, KeyCodes, ::testing::Values(
    KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, "", 112, 0},
    KeyCase{"F12", Qt::Key_F12, Qt::NoModifier, "", 123, 0},
    KeyCase{"UmschaltF3", Qt::Key_F3, Qt::ShiftModifier, "", 114, 1},
    KeyCase{"AltA", Qt::Key_A, Qt::AltModifier, "a", 65, 4},
    KeyCase{"StrgAltS", Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, "", 83, 6},
    KeyCase{"AltUe", Qt::Key_Udiaeresis, Qt::AltModifier, "ü", 186, 4},
    KeyCase{"AltOe", Qt::Key_Odiaeresis, Qt::AltModifier, "ö", 192, 4},
    KeyCase{"AltAe", Qt::Key_Adiaeresis, Qt::AltModifier, "ä", 222, 4},
    KeyCase{"Sz", Qt::Key_ssharp, Qt::NoModifier, "ß", 219, 0},
    KeyCase{"Unten", Qt::Key_Down, Qt::NoModifier, "", 40, 0},
    KeyCase{"Eingabe", Qt::Key_Return, Qt::NoModifier, "\r", 13, 0},
    KeyCase{"Ziffernblock5", Qt::Key_5, Qt::KeypadModifier, "5", 101, 0},
    KeyCase{"Ausrufezeichen", Qt::Key_Exclam, Qt::ShiftModifier, "!", 49, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(KeyAscii, ZeichenImWindowsZeichensatz)
{
    const QKeyEvent ue(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier, QStringLiteral("ü"));
    // 128 is the euro sign's place in Windows-1252; Latin-1 has no such character, so a Latin-1
    // conversion would fail here.
    const QKeyEvent euro(QEvent::KeyPress, Qt::Key_E, Qt::AltModifier, QStringLiteral("€"));
    const QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(keyAsciiOf(&ue), 252);
    EXPECT_EQ(keyAsciiOf(&euro), 128);
    // A key without text has no character and gives 0.
    EXPECT_EQ(keyAsciiOf(&f1), 0);
}

TEST(SendKeys, SchreibweiseDerPlattform)
{
    const QList<KeyStroke> keys = parseSendKeys(QStringLiteral("%{DOWN}a{TAB 2}~+(bc){{}"));
    // Alt+Down, a, two tabs, Return, two shifted letters and a brace: 1 + 1 + 2 + 1 + 2 + 1 = 8.
    // The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(keys.size(), 8);
    EXPECT_EQ(keys[0].key, Qt::Key_Down);
    EXPECT_EQ(keys[0].modifiers, Qt::AltModifier);
    EXPECT_EQ(keys[1].text, QStringLiteral("a"));
    // The % holds for the one key after it and does not carry over to the a.
    EXPECT_EQ(keys[1].modifiers, Qt::NoModifier);
    EXPECT_EQ(keys[2].key, Qt::Key_Tab);
    EXPECT_EQ(keys[3].key, Qt::Key_Tab);
    EXPECT_EQ(keys[4].key, Qt::Key_Return);
    // Shift from the group also turns the letter's text into a capital.
    EXPECT_EQ(keys[5].text, QStringLiteral("B"));
    EXPECT_EQ(keys[6].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(keys[7].text, QStringLiteral("{"));
}

TEST(SendKeys, FehlerhafteSchreibweiseGibtFehler5)
{
    // In turn: a brace not closed, an unknown key name, a group not closed, and a closing
    // parenthesis without an opening one.
    for (const char* bad : {"{DOWN", "{NIX}", "(ab", "a)"}) {
        try {
            parseSendKeys(QString::fromUtf8(bad));
            // Reached only when nothing was thrown; the text names the input that was wrongly
            // accepted.
            ADD_FAILURE() << bad;
        } catch (const platform::automation::AutomationError& e) {
            EXPECT_EQ(e.number(), 5) << bad;
        }
    }
}
