// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QLabel>
#include <QPixmap>

namespace platform::ui
{

/// Image: `Picture` shown at its size or, with `Stretch`, scaled to the control.
/// Events Click, DblClick and MouseMove (coordinates in twips).
class TESSARO_UI_EXPORT Image : public ControlBase<QLabel>
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)

public:
    explicit Image(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Image)

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    bool Stretch() const { return hasScaledContents(); }
    void setStretch(bool on) { setScaledContents(on); }
    /// The platform's `LoadPicture`: the picture in the file, a null picture for an empty name;
    /// error 53 when the file cannot be read.
    static QPixmap LoadPicture(const QString& path);

Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseMove(int button, int shift, int x, int y);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace platform::ui
