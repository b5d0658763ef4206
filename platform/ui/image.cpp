// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/image.h"

#include "platform/automation/automation_error.h"
#include "platform/ui/events.h"
#include "platform/ui/key_codes.h"

#include <QMouseEvent>

namespace platform::ui
{

// Shows a picture on a label and turns Qt's mouse handlers into the control's events. Each handler
// lets QLabel work first and then emits its signal through runEvent.
Image::Image(QWidget* parent)
    : ControlBase<QLabel>(parent)
{
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    setPixmap(picture);
}

QPixmap Image::LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    QPixmap picture(path);
    if (picture.isNull())
        throw platform::automation::AutomationError::runtime(53);
    return picture;
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Reacts to the release, so a left double click gives Click, DblClick, Click: Qt sends a
    // release after each press.
    if (event->button() == Qt::LeftButton)
        runEvent([this] { Q_EMIT Click(); });
}

void Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    runEvent([this] { Q_EMIT DblClick(); });
}

void Image::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    // The mask keeps left (1), right (2) and middle (4) and drops extra buttons; left and right
    // together give 3.
    const int button = int(event->buttons() & 7);
    const int shift = shiftOf(event->modifiers());
    runEvent([&] { Q_EMIT MouseMove(button, shift, pixelsToTwipsX(p.x()), pixelsToTwipsY(p.y())); });
}

} // namespace platform::ui
