// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/key_codes.h"

#include "platform/automation/byte_text.h"

#include <QKeyEvent>

namespace platform::ui
{

namespace
{

// Translates between Qt's key events and the platform's virtual-key numbers, Shift masks and
// KeyAscii values. keyCodeOf tries computed ranges first (keypad, letters, digits, function keys),
// then the shifted digits, then the Keys table; qtKeyOf undoes ranges and reads the same table
// backwards. Both take the first matching row, so where several Qt keys share a code, the order of
// the rows decides what qtKeyOf returns: code 9 gives Key_Tab, not Key_Backtab. The functions keep
// no state between calls.
struct KeyPair
{
    Qt::Key qt;
    int code;
};

// clang-format off
constexpr KeyPair Keys[] = {
    {Qt::Key_Backspace, KeyCode::Back}, {Qt::Key_Tab, KeyCode::Tab}, {Qt::Key_Backtab, KeyCode::Tab},
    {Qt::Key_Return, KeyCode::Return}, {Qt::Key_Enter, KeyCode::Return}, {Qt::Key_Shift, KeyCode::Shift},
    {Qt::Key_Control, KeyCode::Control}, {Qt::Key_Alt, KeyCode::Menu}, {Qt::Key_Pause, KeyCode::Pause},
    {Qt::Key_Escape, KeyCode::Escape}, {Qt::Key_Space, KeyCode::Space}, {Qt::Key_PageUp, KeyCode::PageUp},
    {Qt::Key_PageDown, KeyCode::PageDown}, {Qt::Key_End, KeyCode::End}, {Qt::Key_Home, KeyCode::Home},
    {Qt::Key_Left, KeyCode::Left}, {Qt::Key_Up, KeyCode::Up}, {Qt::Key_Right, KeyCode::Right},
    {Qt::Key_Down, KeyCode::Down}, {Qt::Key_Insert, KeyCode::Insert}, {Qt::Key_Delete, KeyCode::Delete},
    {Qt::Key_Udiaeresis, KeyCode::UUmlaut}, {Qt::Key_Plus, KeyCode::Plus}, {Qt::Key_Asterisk, KeyCode::Plus},
    {Qt::Key_Comma, KeyCode::Comma}, {Qt::Key_Semicolon, KeyCode::Comma}, {Qt::Key_Minus, KeyCode::Minus},
    {Qt::Key_Underscore, KeyCode::Minus}, {Qt::Key_Period, KeyCode::Period}, {Qt::Key_Colon, KeyCode::Period},
    {Qt::Key_NumberSign, KeyCode::Hash}, {Qt::Key_Apostrophe, KeyCode::Hash},
    {Qt::Key_Odiaeresis, KeyCode::OUmlaut}, {Qt::Key_ssharp, KeyCode::SharpS}, {Qt::Key_Question, KeyCode::SharpS},
    {Qt::Key_AsciiCircum, KeyCode::Circumflex}, {Qt::Key_degree, KeyCode::Circumflex},
    {Qt::Key_acute, KeyCode::Acute}, {Qt::Key_Adiaeresis, KeyCode::AUmlaut}, {Qt::Key_Less, KeyCode::Less},
    {Qt::Key_Greater, KeyCode::Less}, {Qt::Key_Bar, KeyCode::Less},
};
// clang-format on

} // namespace

int keyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // The keypad comes first because its keys share Qt key values with the main block: 5 gives 101
    // here and 53 in the digit row.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return KeyCode::Numpad0 + (key - Qt::Key_0);
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk:
            return KeyCode::Multiply;
        case Qt::Key_Plus:
            return KeyCode::Add;
        case Qt::Key_Minus:
            return KeyCode::Subtract;
        case Qt::Key_Slash:
            return KeyCode::Divide;
        case Qt::Key_Comma:
        case Qt::Key_Period:
            return KeyCode::Decimal;
        // Other keypad keys, such as Enter or the arrows, go on to the general lookups below and
        // get the same codes as their main-block twins.
        default:
            break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return KeyCode::KeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return KeyCode::Key0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return KeyCode::F1 + (key - Qt::Key_F1);
    // Shifted digits on the German keyboard arrive as their symbols; they keep the digit's code.
    static constexpr struct
    {
        int qt;
        int digit;
    } Shifted[] = {{Qt::Key_Exclam, 1},
        {Qt::Key_QuoteDbl, 2},
        {Qt::Key_section, 3},
        {Qt::Key_Dollar, 4},
        {Qt::Key_Percent, 5},
        {Qt::Key_Ampersand, 6},
        {Qt::Key_Slash, 7},
        {Qt::Key_ParenLeft, 8},
        {Qt::Key_ParenRight, 9},
        {Qt::Key_Equal, 0}};
    // A slash that gets here has no keypad modifier (the keypad's has returned Divide), so it
    // counts as Shift+7 and gives 48 + 7 = 55.
    for (const auto& s : Shifted)
        if (key == s.qt)
            return KeyCode::Key0 + s.digit;
    for (const KeyPair& pair : Keys)
        if (pair.qt == key)
            return pair.code;
    return 0;
}

int shiftOf(Qt::KeyboardModifiers modifiers)
{
    // The masks are single bits and combine: Shift with Alt gives 1 | 4 = 5.
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ShiftMask::Shift;
    if (modifiers & Qt::ControlModifier)
        shift |= ShiftMask::Ctrl;
    if (modifiers & Qt::AltModifier)
        shift |= ShiftMask::Alt;
    return shift;
}

int keyAsciiOf(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    const QString text = event->text();
    // Keys without text give 0, and so do characters that take two UTF-16 units.
    if (text.size() != 1)
        return 0;
    const QChar c = text.at(0);
    // Must come before the next test, which would turn control characters into 0: Ctrl+C arrives
    // as character 3 and is kept.
    if (event->modifiers() & Qt::ControlModifier && c.unicode() < 32)
        return c.unicode();
    if (c.unicode() < 32 || c.unicode() == 127)
        return 0;
    bool ok = false;
    const QByteArray bytes = platform::automation::textToBytes(text, &ok);
    // The cast keeps bytes from 128 up positive where char is signed: 0xE4 gives 228, not -28.
    return ok && bytes.size() == 1 ? quint8(bytes.at(0)) : 0;
}

Qt::Key qtKeyOf(int keyCode)
{
    if (keyCode >= KeyCode::KeyA && keyCode < KeyCode::KeyA + 26)
        return Qt::Key(Qt::Key_A + (keyCode - KeyCode::KeyA));
    if (keyCode >= KeyCode::Key0 && keyCode < KeyCode::Key0 + 10)
        return Qt::Key(Qt::Key_0 + (keyCode - KeyCode::Key0));
    if (keyCode >= KeyCode::F1 && keyCode <= KeyCode::F12)
        return Qt::Key(Qt::Key_F1 + (keyCode - KeyCode::F1));
    // The keypad codes from 96 to 111 are in neither the ranges nor the table and end as
    // Key_unknown.
    for (const KeyPair& pair : Keys)
        if (pair.code == keyCode)
            return pair.qt;
    return Qt::Key_unknown;
}

} // namespace platform::ui
