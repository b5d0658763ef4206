// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QScrollBar>

namespace platform::ui
{

/// Scroll bar with the platform's range: `Min` is at the top (or left) end and `Max` at the
/// other, and Min may be above Max (a version bar from 16 at the top to 1 at the bottom steps
/// up with its upper arrow). `Orientation` 0 horizontal, 1 vertical. Change fires whenever
/// `Value` changes, by the user or by code (error 380 outside the range); Scroll while dragging.
class TESSARO_UI_EXPORT ScrollBar : public ControlBase<QScrollBar>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(int Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int SmallChange READ SmallChange WRITE setSmallChange)
    Q_PROPERTY(int LargeChange READ LargeChange WRITE setLargeChange)

public:
    explicit ScrollBar(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ScrollBar)

    int Orientation() const { return orientation() == Qt::Vertical ? 1 : 0; }
    void setOrientation(int o) { QScrollBar::setOrientation(o == 1 ? Qt::Vertical : Qt::Horizontal); }
    int Min() const { return m_min; }
    void setMin(int min);
    int Max() const { return m_max; }
    void setMax(int max);
    int Value() const;
    void setValue(int value);
    int SmallChange() const { return singleStep(); }
    void setSmallChange(int step) { setSingleStep(step); }
    int LargeChange() const { return pageStep(); }
    void setLargeChange(int step) { setPageStep(step); }

Q_SIGNALS:
    void Change();
    void Scroll();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }

private:
    void applyRange();
    int m_min = 0;
    int m_max = 32767;
    int m_value = 0;
};

} // namespace platform::ui
