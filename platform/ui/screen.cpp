// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform::ui
{

namespace
{

// Converts between twips and pixels, reads and sets widget geometry in twips, and manages one
// program-wide mouse pointer. The conversions rest on a whole number of twips per pixel, asked
// afresh from the primary screen on each call, so a changed resolution takes effect at once. The
// pointer code is kept in a file-wide variable that must stay in step with Qt's stack of override
// cursors.
int twipsPerPixel(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    // Rounded to a whole number: 96 dpi gives 15, 120 gives 12, and 100 gives 14 instead of 14.4.
    return dpi > 0 ? int(std::lround(1440.0 / dpi)) : 15;
}

// Any value but Default means that setMousePointer has one override cursor on Qt's stack.
int g_mousePointer = Screen::Default;

} // namespace

int Screen::TwipsPerPixelX()
{
    return twipsPerPixel(true);
}

int Screen::TwipsPerPixelY()
{
    return twipsPerPixel(false);
}

int Screen::Width()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the fallbacks combine to 1024 * 15 = 15360 twips, and 768 * 15 = 11520 for
    // the height.
    return pixelsToTwipsX(screen ? screen->geometry().width() : 1024);
}

int Screen::Height()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return pixelsToTwipsY(screen ? screen->geometry().height() : 768);
}

int Screen::MousePointer()
{
    return g_mousePointer;
}

void Screen::setMousePointer(int code)
{
    if (code == g_mousePointer)
        return;
    // Qt stacks override cursors, so the earlier one is taken off before the next is pushed; a
    // single restore then suffices to return to Default.
    if (g_mousePointer != Default)
        QApplication::restoreOverrideCursor();
    g_mousePointer = code;
    switch (code) {
    case Default:
        return;
    case Hourglass:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        break;
    case Cross:
        QApplication::setOverrideCursor(Qt::CrossCursor);
        break;
    case IBeam:
        QApplication::setOverrideCursor(Qt::IBeamCursor);
        break;
    case SizeAll:
        QApplication::setOverrideCursor(Qt::SizeAllCursor);
        break;
    default:
        // Arrow and unknown codes end up here; the code is stored as given, and the next change
        // still takes this cursor off.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        break;
    }
}

HourglassGuard::HourglassGuard()
    : m_previous(Screen::MousePointer())
{
    Screen::setMousePointer(Screen::Hourglass);
}

HourglassGuard::~HourglassGuard()
{
    // Guards may nest: an inner one remembers Hourglass and changes nothing, and the outermost
    // brings back the earlier pointer.
    Screen::setMousePointer(m_previous);
}

int twipsToPixelsX(int twips)
{
    // Rounds to the nearest pixel, so twips need not survive a round trip: at 15 per pixel, 100
    // twips become 7 pixels, which read back as 105.
    return int(std::lround(double(twips) / Screen::TwipsPerPixelX()));
}

int twipsToPixelsY(int twips)
{
    return int(std::lround(double(twips) / Screen::TwipsPerPixelY()));
}

int pixelsToTwipsX(int pixels)
{
    return pixels * Screen::TwipsPerPixelX();
}

int pixelsToTwipsY(int pixels)
{
    return pixels * Screen::TwipsPerPixelY();
}

int Left(const QWidget* control)
{
    return pixelsToTwipsX(control->x());
}

int Top(const QWidget* control)
{
    return pixelsToTwipsY(control->y());
}

int Width(const QWidget* control)
{
    return pixelsToTwipsX(control->width());
}

int Height(const QWidget* control)
{
    return pixelsToTwipsY(control->height());
}

void setLeft(QWidget* control, int twips)
{
    control->move(twipsToPixelsX(twips), control->y());
}

void setTop(QWidget* control, int twips)
{
    control->move(control->x(), twipsToPixelsY(twips));
}

void setWidth(QWidget* control, int twips)
{
    // A negative width becomes 0 here, unlike in Move, where it keeps the current size.
    control->resize(std::max(0, twipsToPixelsX(twips)), control->height());
}

void setHeight(QWidget* control, int twips)
{
    control->resize(control->width(), std::max(0, twipsToPixelsY(twips)));
}

void Move(QWidget* control, int left, int top, int width, int height)
{
    // The sign is tested on the twips before rounding, so even -1, which would round to 0 pixels
    // at 15 per pixel, keeps the size.
    const int w = width < 0 ? control->width() : twipsToPixelsX(width);
    const int h = height < 0 ? control->height() : twipsToPixelsY(height);
    control->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), w, h);
}

} // namespace platform::ui
