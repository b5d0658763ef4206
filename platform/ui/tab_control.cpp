// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/tab_control.h"

#include "platform/ui/control_error.h"
#include "platform/ui/events.h"

#include <QTabBar>

namespace platform::ui
{

TabControl::TabControl(QWidget* parent)
    : ControlBase<QTabWidget>(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        const int previous = m_previous;
        m_previous = now;
        if (previous >= 0 && now >= 0 && previous != now)
            runEvent([this, previous] { Q_EMIT Click(previous); });
    });
    installKeyBridge(tabBar(), this, this);
}

void TabControl::checkTab(int tab) const
{
    if (tab < 0 || tab >= count())
        throw controlError(InvalidPropertyValue);
}

void TabControl::setTab(int tab)
{
    checkTab(tab);
    if (m_previous < 0)
        m_previous = currentIndex();
    setCurrentIndex(tab);
}

QString TabControl::TabCaption(int tab) const
{
    checkTab(tab);
    return tabText(tab);
}

void TabControl::setTabCaption(int tab, const QString& caption)
{
    checkTab(tab);
    setTabText(tab, caption);
}

bool TabControl::TabVisible(int tab) const
{
    checkTab(tab);
    return isTabVisible(tab);
}

void TabControl::setTabVisible(int tab, bool on)
{
    checkTab(tab);
    QTabWidget::setTabVisible(tab, on);
}

bool TabControl::TabEnabled(int tab) const
{
    checkTab(tab);
    return isTabEnabled(tab);
}

void TabControl::setTabEnabled(int tab, bool on)
{
    checkTab(tab);
    QTabWidget::setTabEnabled(tab, on);
}

} // namespace platform::ui
