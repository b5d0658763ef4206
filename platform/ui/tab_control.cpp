// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/tab_control.h"

#include "platform/ui/control_error.h"
#include "platform/ui/events.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace platform::ui
{

namespace
{

/// A tab bar whose tabs give up part of their side margins when all of them would not fit the
/// control's width: the bar then shows every tab whole instead of scrolling the first or the
/// last out of sight. Each tab keeps at least a few pixels on either side of its text; where
/// even that does not fit, the bar scrolls as before.
class EngeReiterleiste final : public QTabBar
{
public:
    using QTabBar::QTabBar;

    /// The side margins of every tab together, or -1 for the style's own.
    int rand() const { return m_rand; }

protected:
    void tabLayoutChange() override
    {
        QTabBar::tabLayoutChange();
        neuBemessen();
    }

private:
    void neuBemessen();

    int m_rand = -1;
    bool m_bemisst = false;
};

/// The style of the crowded tab bars: the desktop style, with the bar's narrower margins.
class EngerReiterStil final : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metrik == PM_TabBarTabHSpace)
            if (const auto* leiste = dynamic_cast<const EngeReiterleiste*>(widget); leiste && leiste->rand() >= 0)
                return leiste->rand();
        return QProxyStyle::pixelMetric(metrik, option, widget);
    }
};

QStyle* engerReiterStil()
{
    static QPointer<EngerReiterStil> stil;
    if (!stil) {
        stil = new EngerReiterStil;
        stil->setParent(qApp);
    }
    return stil;
}

void EngeReiterleiste::neuBemessen()
{
    const QWidget* reiter = parentWidget();
    const bool waagrecht = shape() == RoundedNorth || shape() == RoundedSouth || shape() == TriangularNorth
        || shape() == TriangularSouth;
    // A bar not shown yet is measured when it is shown (its layout is refreshed then): the
    // form's set-up adds its tabs one by one.
    if (m_bemisst || !reiter || !waagrecht || !isVisible())
        return;
    m_bemisst = true;
    const int vorher = m_rand;
    m_rand = -1;
    int summe = 0;
    int sichtbar = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i)) {
            summe += tabSizeHint(i).width();
            ++sichtbar;
        }
    // The frame of the control and the overlap of the chosen tab take a few pixels.
    const int frei = reiter->width() - 4;
    if (sichtbar > 0 && summe > frei) {
        const int üblich = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
        const int abzug = (summe - frei + sichtbar - 1) / sichtbar;
        constexpr int kleinsterRand = 12;
        if (üblich > kleinsterRand)
            m_rand = std::max(kleinsterRand, üblich - abzug);
    }
    if (m_rand >= 0 && style() != engerReiterStil())
        setStyle(engerReiterStil());
    else if (m_rand != vorher) {
        // The tabs are measured and drawn anew with the other margins.
        QEvent neu(QEvent::StyleChange);
        QCoreApplication::sendEvent(this, &neu);
    }
    m_bemisst = false;
}

} // namespace

TabControl::TabControl(QWidget* parent)
    : ControlBase<QTabWidget>(parent)
{
    setTabBar(new EngeReiterleiste(this));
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
