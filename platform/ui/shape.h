// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QWidget>

namespace platform::ui
{

/// Shape: `Shape` 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded
/// square; `FillStyle` 0 solid, 1 transparent (the default); `FillColor`, `BorderColor`,
/// `BorderWidth` (pixels), `BorderStyle` 0 none, 1 solid; `BackStyle` 1 paints `BackColor`.
class TESSARO_UI_EXPORT Shape : public ControlBase<QWidget>
{
    Q_OBJECT
    Q_PROPERTY(int Shape READ shape WRITE setShape)
    Q_PROPERTY(int FillStyle READ FillStyle WRITE setFillStyle)
    Q_PROPERTY(int FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(int BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)

public:
    explicit Shape(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Shape)

    int shape() const { return m_shape; }
    // Takes any number; one without a figure of its own is painted as a rectangle.
    void setShape(int shape);
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);
    OleColor FillColor() const { return m_fillColor; }
    // Shows only in a solid or hatched fill, not with `FillStyle` 1.
    void setFillColor(OleColor color);
    OleColor BorderColor() const { return m_borderColor; }
    void setBorderColor(OleColor color);
    int BorderWidth() const { return m_borderWidth; }
    // A negative width is stored as 0, which paints no border.
    void setBorderWidth(int width);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int BackStyle() const { return m_backStyle; }
    // Has no effect while `FillStyle` is 0, because the solid fill is chosen first.
    void setBackStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_shape = 0;
    // Together with m_backStyle 0 this leaves the inside unpainted, so a new shape is only an
    // outline.
    int m_fillStyle = 1;
    OleColor m_fillColor = 0;
    // Kept as an OleColor and converted by toQColor at each paint, so a system colour can be
    // stored here as well as a plain one.
    OleColor m_borderColor = SystemColor::WindowText;
    int m_borderWidth = 1;
    // Any value but 0 draws the border, provided the width is above 0.
    int m_borderStyle = 1;
    int m_backStyle = 0;
};

} // namespace platform::ui
