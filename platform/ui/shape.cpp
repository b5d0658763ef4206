// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/shape.h"

#include <QPainter>

namespace platform::ui
{

// Paints one geometric figure with an optional fill and border. The setters only store a value and
// request a repaint, so several changes in a row can share one paint; paintEvent gives the numbers
// their meaning.
Shape::Shape(QWidget* parent)
    : ControlBase<QWidget>(parent)
{
    // Clicks reach whatever lies beneath, so a shape drawn around controls does not block them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(int shape)
{
    m_shape = shape;
    update();
}

void Shape::setFillStyle(int style)
{
    m_fillStyle = style;
    update();
}

void Shape::setFillColor(OleColor color)
{
    m_fillColor = color;
    update();
}

void Shape::setBorderColor(OleColor color)
{
    m_borderColor = color;
    update();
}

void Shape::setBorderWidth(int width)
{
    m_borderWidth = std::max(0, width);
    update();
}

void Shape::setBorderStyle(int style)
{
    m_borderStyle = style;
    update();
}

void Shape::setBackStyle(int style)
{
    m_backStyle = style;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so half its width must stay inside the widget: with a
    // border of 4, a widget 40 wide draws from 2 to 37.5.
    QRectF r = QRectF(rect()).adjusted(
        m_borderWidth / 2.0, m_borderWidth / 2.0, -m_borderWidth / 2.0 - 0.5, -m_borderWidth / 2.0 - 0.5);
    // The odd shapes use the largest square that fits, centred in the widget.
    if (m_shape == 1 || m_shape == 3 || m_shape == 5) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QBrush brush = Qt::NoBrush;
    if (m_fillStyle == 0)
        brush = QBrush(toQColor(m_fillColor));
    else if (m_backStyle == 1)
        brush = QBrush(toQColor(BackColor()));
    else if (m_fillStyle >= 2) {
        static constexpr Qt::BrushStyle Hatches[] = {
            Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // Style 2 takes the first hatch and 7 the last; higher numbers stay at the last.
        brush = QBrush(toQColor(m_fillColor), Hatches[std::min(m_fillStyle - 2, 5)]);
    }
    painter.setBrush(brush);
    // Width 0 needs NoPen, as Qt draws a pen of width 0 one pixel wide.
    painter.setPen(
        m_borderStyle == 0 || m_borderWidth == 0 ? QPen(Qt::NoPen) : QPen(toQColor(m_borderColor), m_borderWidth));
    switch (m_shape) {
    case 2:
    case 3:
        painter.drawEllipse(r);
        break;
    case 4:
    case 5: {
        const qreal radius = std::min(r.width(), r.height()) / 6;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    default:
        painter.drawRect(r);
        break;
    }
}

} // namespace platform::ui
