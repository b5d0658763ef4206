// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/frame.h"

#include <QMouseEvent>

namespace platform::ui
{

Frame::Frame(QWidget* parent)
    : ControlBase<QGroupBox>(parent)
{ }

void Frame::setCaption(const QString& caption)
{
    m_caption = caption;
    setTitle(m_borderStyle == 0 ? QString() : caption);
}

void Frame::setBorderStyle(int style)
{
    m_borderStyle = style;
    setFlat(style == 0);
    setStyleSheet(style == 0 ? QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }") : QString());
    setCaption(m_caption);
}

void Frame::mouseReleaseEvent(QMouseEvent* event)
{
    QGroupBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT Click();
}

} // namespace platform::ui
