// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QObject>

#include <functional>

class QMouseEvent;

namespace platform::ui
{

/// Hands every mouse press and move on a widget to a routine before the widget sees it, for the
/// handlers that need the button and the position a control's own events do not give (the right
/// mouse button over a grid, the button that pressed a label). Owned by the widget.
class TESSARO_UI_EXPORT MausFilter final : public QObject
{
public:
    MausFilter(QObject* ziel, std::function<void(QMouseEvent*)> routine);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::function<void(QMouseEvent*)> m_routine;
};

} // namespace platform::ui
