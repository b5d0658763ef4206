// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/frame.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>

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
    if (style != 0 && m_randlosGestaltet) {
        m_randlosGestaltet = false;
        setStyleSheet(QString());
    }
    setCaption(m_caption);
    if (style == 0 && isVisible())
        randlosGestalten();
}

void Frame::randlosGestalten()
{
    if (m_randlosGestaltet || m_borderStyle != 0)
        return;
    // The style sheet lays out the frame without margins and takes the border off every group box
    // inside it. A frame without a layout, outside one and without group boxes inside shows
    // nothing of it, and Qt's style sheet style would only make its controls' polish and paint
    // slower: it is set once the frame has one of them.
    const bool nötig = layout() || (parentWidget() && parentWidget()->layout()) || findChild<QGroupBox*>();
    if (!nötig)
        return;
    m_randlosGestaltet = true;
    setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
}

bool Frame::event(QEvent* event)
{
    // Polish comes before the frame's controls are polished, ChildPolished after a control and
    // what it holds were, before they show. A frame polished later deeper inside a borderless
    // one tells it before its own polish.
    if (event->type() == QEvent::Polish) {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* rahmen = qobject_cast<Frame*>(w))
                rahmen->randlosGestalten();
        randlosGestalten();
    } else if (event->type() == QEvent::ChildPolished) {
        randlosGestalten();
    }
    return ControlBase<QGroupBox>::event(event);
}

void Frame::paintEvent(QPaintEvent* event)
{
    // Without a border the frame draws nothing of its own: neither line nor caption.
    if (m_borderStyle == 0)
        return;
    ControlBase<QGroupBox>::paintEvent(event);
}

void Frame::mouseReleaseEvent(QMouseEvent* event)
{
    QGroupBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT Click();
}

} // namespace platform::ui
