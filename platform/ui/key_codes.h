// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <Qt>

class QKeyEvent;

namespace platform::ui
{

/// The platform's key codes (the virtual-key numbers the programs compare `KeyCode` with).
namespace KeyCode
{
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19, Escape = 27, Space = 32,
              PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45,
              Delete = 46, Key0 = 48, KeyA = 65, Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110,
              Divide = 111, F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120,
              F10 = 121, F11 = 122, F12 = 123;
/// The German keyboard's keys beside the letters.
constexpr int UUmlaut = 186, Plus = 187, Comma = 188, Minus = 189, Period = 190, Hash = 191, OUmlaut = 192,
              SharpS = 219, Circumflex = 220, Acute = 221, AUmlaut = 222, Less = 226;
} // namespace KeyCode

/// The `Shift` argument of key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
namespace ShiftMask
{
constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

/// The key code of a key event (0 for keys the platform has no code for).
TESSARO_UI_EXPORT int keyCodeOf(const QKeyEvent* event);
/// The Shift argument for the modifiers.
TESSARO_UI_EXPORT int shiftOf(Qt::KeyboardModifiers modifiers);
/// The `KeyAscii` of a key event: the character in the Windows-1252 code page, 13 for Enter,
/// 8 for Backspace, 27 for Escape, 9 for Tab, 0 when the key gives no character.
TESSARO_UI_EXPORT int keyAsciiOf(const QKeyEvent* event);
/// The Qt key of a platform key code (for synthetic keystrokes); Qt::Key_unknown when none.
TESSARO_UI_EXPORT Qt::Key qtKeyOf(int keyCode);

} // namespace platform::ui
