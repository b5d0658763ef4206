// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QGroupBox>

namespace platform::ui
{

/// Frame: a container with `Caption`; `BorderStyle` 0 shows neither border nor caption.
/// Disabling a frame disables what it holds, as on the platform.
class TESSARO_UI_EXPORT Frame : public ControlBase<QGroupBox>
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)

public:
    explicit Frame(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Frame)

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

Q_SIGNALS:
    void Click();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Sets the borderless style sheet once the frame has a layout, stands in one or holds a
    /// group box.
    void randlosGestalten();

    QString m_caption;
    int m_borderStyle = 1;
    bool m_randlosGestaltet = false;
};

} // namespace platform::ui
