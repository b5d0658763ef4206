// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/tab_control.h"

#include "platform/ui/control_error.h"
#include "platform/ui/events.h"

#include <QEvent>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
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

bool TabControl::event(QEvent* event)
{
    // Qt lays a shown tab control out again on every layout request and repaints all of it with
    // the page shown, though a size hint that changed on any page asks for it so: a second
    // paint of the whole page after the first. Where the bar, the pages and the corner controls
    // keep their places, the request only goes on to the parent.
    if (event->type() == QEvent::LayoutRequest && isVisible() && !aufbauÄndertSich()) {
        updateGeometry();
        return QWidget::event(event);
    }
    return QTabWidget::event(event);
}

void TabControl::resizeEvent(QResizeEvent* event)
{
    QTabWidget::resizeEvent(event);
    // A hidden tab control gets its size as it is shown, before its pages are; Qt places bar and
    // pages only in the show event after, so the page shown would be laid out at a size of its
    // own first and at its place then. Placed here, it is laid out once.
    if (!isVisible())
        aufbauSetzen();
}

void TabControl::aufbauSetzen()
{
    auto* seiten = findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"), Qt::FindDirectChildrenOnly);
    if (!seiten)
        return;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const auto platz = [&](QStyle::SubElement teil) { return style()->subElementRect(teil, &option, this); };
    tabBar()->setGeometry(platz(QStyle::SE_TabWidgetTabBar));
    seiten->setGeometry(platz(QStyle::SE_TabWidgetTabContents));
    if (QWidget* w = cornerWidget(Qt::TopLeftCorner))
        w->setGeometry(platz(QStyle::SE_TabWidgetLeftCorner));
    if (QWidget* w = cornerWidget(Qt::TopRightCorner))
        w->setGeometry(platz(QStyle::SE_TabWidgetRightCorner));
}

bool TabControl::aufbauÄndertSich()
{
    auto* seiten = findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"), Qt::FindDirectChildrenOnly);
    if (!seiten)
        return true;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const auto platz = [&](QStyle::SubElement teil) { return style()->subElementRect(teil, &option, this); };
    const auto ecke = [&](Qt::Corner c, QStyle::SubElement teil) {
        const QWidget* w = cornerWidget(c);
        return w && w->geometry() != platz(teil);
    };
    return tabBar()->geometry() != platz(QStyle::SE_TabWidgetTabBar)
        || seiten->geometry() != platz(QStyle::SE_TabWidgetTabContents)
        || ecke(Qt::TopLeftCorner, QStyle::SE_TabWidgetLeftCorner)
        || ecke(Qt::TopRightCorner, QStyle::SE_TabWidgetRightCorner);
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
