// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QColor>

class QWidget;

namespace platform::ui
{

/// Colours as the programs write them: a long with red in the lowest byte, then green, then blue
/// (&H00BBGGRR). Values with the high bit set (&H80000000 + n) name the system colour n and follow
/// the current palette.
using OleColor = qint32;

namespace SystemColor
{
constexpr OleColor ScrollBars = qint32(0x80000000);
constexpr OleColor Desktop = qint32(0x80000001);
constexpr OleColor ActiveTitleBar = qint32(0x80000002);
constexpr OleColor WindowBackground = qint32(0x80000005); ///< vbWindowBackground
constexpr OleColor WindowFrame = qint32(0x80000006);
constexpr OleColor MenuText = qint32(0x80000007);
constexpr OleColor WindowText = qint32(0x80000008);
constexpr OleColor Highlight = qint32(0x8000000D);
constexpr OleColor HighlightText = qint32(0x8000000E);
constexpr OleColor ButtonFace = qint32(0x8000000F); ///< vbButtonFace, the 3D face colour
constexpr OleColor ButtonShadow = qint32(0x80000010);
constexpr OleColor GrayText = qint32(0x80000011);
constexpr OleColor ButtonText = qint32(0x80000012);
constexpr OleColor InfoText = qint32(0x80000017);
constexpr OleColor InfoBackground = qint32(0x80000018);
} // namespace SystemColor

/// The platform's `RGB(r, g, b)`.
constexpr OleColor RGB(int red, int green, int blue)
{
    return OleColor((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

/// The colour a value stands for (system colours from the application palette).
TESSARO_UI_EXPORT QColor toQColor(OleColor value);
/// The long value of a plain colour (red in the lowest byte).
TESSARO_UI_EXPORT OleColor fromQColor(const QColor& color);

/// `BackColor` and `ForeColor` of any control: the value last written is read back unchanged
/// (a system colour stays &H8000000F), and the widget's palette shows it. A control whose colour
/// was never set answers its kind's default: &H80000005 for text boxes, lists, combos and grids,
/// &H8000000F for the others; the fore colour defaults to &H80000008 (window text).
TESSARO_UI_EXPORT OleColor BackColor(const QWidget* control);
TESSARO_UI_EXPORT void setBackColor(QWidget* control, OleColor value);
TESSARO_UI_EXPORT OleColor ForeColor(const QWidget* control);
TESSARO_UI_EXPORT void setForeColor(QWidget* control, OleColor value);

} // namespace platform::ui
