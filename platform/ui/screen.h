// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

class QWidget;

namespace platform::ui
{

/// The platform's `Screen` object: twips per pixel and the program-wide mouse pointer.
/// A twip is 1/1440 inch; at 96 dpi one pixel is 15 twips.
namespace Screen
{
TESSARO_UI_EXPORT int TwipsPerPixelX();
TESSARO_UI_EXPORT int TwipsPerPixelY();
/// Width and height of the primary screen in twips.
TESSARO_UI_EXPORT int Width();
TESSARO_UI_EXPORT int Height();

/// Mouse pointer codes of the platform.
enum MousePointerCode : int { Default = 0, Arrow = 1, Cross = 2, IBeam = 3, Hourglass = 11, SizeAll = 15 };
/// The pointer the whole program shows; 11 shows the hourglass over every window.
TESSARO_UI_EXPORT int MousePointer();
TESSARO_UI_EXPORT void setMousePointer(int code);
} // namespace Screen

/// Shows the hourglass for its lifetime and restores the previous pointer afterwards.
class TESSARO_UI_EXPORT HourglassGuard
{
public:
    HourglassGuard();
    ~HourglassGuard();
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;

private:
    int m_previous;
};

/// Twips ↔ pixels (rounded to whole pixels and to whole twips).
TESSARO_UI_EXPORT int twipsToPixelsX(int twips);
TESSARO_UI_EXPORT int twipsToPixelsY(int twips);
TESSARO_UI_EXPORT int pixelsToTwipsX(int pixels);
TESSARO_UI_EXPORT int pixelsToTwipsY(int pixels);

/// Geometry of any control in twips, relative to its container, as the programs compute it.
TESSARO_UI_EXPORT int Left(const QWidget* control);
TESSARO_UI_EXPORT int Top(const QWidget* control);
TESSARO_UI_EXPORT int Width(const QWidget* control);
TESSARO_UI_EXPORT int Height(const QWidget* control);
TESSARO_UI_EXPORT void setLeft(QWidget* control, int twips);
TESSARO_UI_EXPORT void setTop(QWidget* control, int twips);
TESSARO_UI_EXPORT void setWidth(QWidget* control, int twips);
TESSARO_UI_EXPORT void setHeight(QWidget* control, int twips);
/// The platform's `Move left, top, width, height`; a negative width or height keeps the current one.
TESSARO_UI_EXPORT void Move(QWidget* control, int left, int top, int width = -1, int height = -1);

} // namespace platform::ui
