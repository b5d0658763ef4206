// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/label.h"

#include "platform/ui/key_codes.h"

#include <QMouseEvent>

namespace platform::ui
{

QString captionDisplayText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                shown += QLatin1Char('&'), ++i;
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

Label::Label(QWidget* parent)
    : ControlBase<QLabel>(parent)
{
    setMouseTracking(true);
    setAlignment(0);
}

void Label::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(captionDisplayText(caption));
    if (m_autoSize)
        adjustSize();
}

void Label::setAlignment(int alignment)
{
    m_alignment = alignment;
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    QLabel::setAlignment(h | Qt::AlignTop);
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        adjustSize();
}

void Label::setBackStyle(int style)
{
    m_backStyle = style;
    setAutoFillBackground(style == 1 && property("tessaroBackColor").isValid());
    setAttribute(Qt::WA_TranslucentBackground, style == 0);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    Q_EMIT DblClick();
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    Q_EMIT MouseMove(
        int(event->buttons() & 7), shiftOf(event->modifiers()), pixelsToTwipsX(p.x()), pixelsToTwipsY(p.y()));
}

} // namespace platform::ui
