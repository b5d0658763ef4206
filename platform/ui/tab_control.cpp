// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/tab_control.h"

#include "platform/ui/control_error.h"
#include "platform/ui/events.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <vector>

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
    QSize tabSizeHint(int index) const override;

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

/// What the size of a tab depends on: its caption and picture, the bar's font, style, margins
/// and shape, and the tab's place and state among the bar's tabs.
struct ReiterMaß
{
    QString text;
    QFont schrift;
    const QStyle* stil = nullptr;
    int dpi = 0;
    int rand = -1;
    qint64 bild = 0;
    QSize bildGröße;
    int form = 0;
    quint32 zustand = 0;

    bool operator==(const ReiterMaß& o) const
    {
        return text == o.text && stil == o.stil && dpi == o.dpi && rand == o.rand && bild == o.bild
            && bildGröße == o.bildGröße && form == o.form && zustand == o.zustand && schrift == o.schrift;
    }
};

size_t qHash(const ReiterMaß& m, size_t seed = 0)
{
    return qHashMulti(seed, m.text, quintptr(m.stil), m.dpi, m.rand, m.bild, m.form, m.zustand);
}

QSize EngeReiterleiste::tabSizeHint(int index) const
{
    // Each form builds its bars anew, and a bar measures its tabs again whenever it lays them
    // out (for each tab inserted, renamed or shown, and for each resize): the caption's shaping
    // is most of it. A tab's size is measured once per process for what it depends on. A tab
    // with a button beside it, a bar under the pointer or one being clicked or dragged is
    // measured as it is.
    if (index < 0 || index >= count() || tabButton(index, LeftSide) || tabButton(index, RightSide)
        || testAttribute(Qt::WA_UnderMouse) || QGuiApplication::mouseButtons() != Qt::NoButton)
        return QTabBar::tabSizeHint(index);
    int erster = -1;
    int letzter = -1;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i)) {
            if (erster < 0)
                erster = i;
            letzter = i;
        }
    const int aktuell = currentIndex();
    const auto* reiter = qobject_cast<const QTabWidget*>(parentWidget());
    const auto ecke = [reiter](Qt::Corner a, Qt::Corner b) {
        return reiter && (reiter->cornerWidget(a) || reiter->cornerWidget(b));
    };
    const quint32 zustand = quint32(index == aktuell) | quint32(isTabEnabled(index)) << 1 | quint32(isEnabled()) << 2
        | quint32(isActiveWindow()) << 3 | quint32(hasFocus()) << 4 | quint32(index == erster) << 5
        | quint32(index == letzter) << 6 | quint32(index - 1 == aktuell) << 7 | quint32(index + 1 == aktuell) << 8
        | quint32(reiter != nullptr) << 9 | quint32(ecke(Qt::TopLeftCorner, Qt::BottomLeftCorner)) << 10
        | quint32(ecke(Qt::TopRightCorner, Qt::BottomRightCorner)) << 11 | quint32(documentMode()) << 12
        | quint32(isRightToLeft()) << 13;
    const QIcon bild = tabIcon(index);
    ReiterMaß schlüssel {
        tabText(index), font(), style(), logicalDpiY(), m_rand, bild.cacheKey(), iconSize(), int(shape()), zustand};
    static QHash<ReiterMaß, QSize> gemessen;
    if (const auto gefunden = gemessen.constFind(schlüssel); gefunden != gemessen.constEnd())
        return *gefunden;
    const QSize größe = QTabBar::tabSizeHint(index);
    if (gemessen.size() >= 1000)
        gemessen.clear();
    gemessen.insert(std::move(schlüssel), größe);
    return größe;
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

/// One row of a tab control's tabs in rows: each of its tabs stands for a tab of the control
/// (`tabs`). Only the row of the tab shown draws a tab as the chosen one.
class ReiterZeile final : public QTabBar
{
public:
    using QTabBar::QTabBar;

    std::vector<int> tabs;
    bool aktiv = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (aktiv) {
            QTabBar::paintEvent(event);
            return;
        }
        QStylePainter maler(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            option.state &= ~QStyle::State_Selected;
            maler.drawControl(QStyle::CE_TabBarTab, option);
        }
    }
};

QStackedWidget* seitenVon(const QTabWidget* reiter)
{
    return reiter->findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"), Qt::FindDirectChildrenOnly);
}

/// The tabs of a tab control in rows of `TabsPerRow` (the control's property) once more of them
/// are visible: every tab in sight, the row of the tab shown next to the pages, which move down
/// below the rows. The control's own bar is hidden meanwhile and keeps the tabs themselves.
class Reiterzeilen final : public QObject
{
public:
    explicit Reiterzeilen(QTabWidget* reiter)
        : QObject(reiter)
        , m_reiter(reiter)
    {
        setObjectName(QStringLiteral("tessaro_reiterzeilen"));
        // A tab chosen in a row: after the click, which the row clicked is still at work on.
        connect(reiter, &QTabWidget::currentChanged, this, [this] {
            if (m_zeilen.empty())
                return;
            if (m_ausZeile)
                QTimer::singleShot(0, this, [this] { abgleichen(); });
            else
                abgleichen();
        });
    }

    static Reiterzeilen* von(const QTabWidget* reiter)
    {
        return reiter->findChild<Reiterzeilen*>(QStringLiteral("tessaro_reiterzeilen"), Qt::FindDirectChildrenOnly);
    }

    bool aktiv() const { return !m_zeilen.empty(); }

    /// Builds the rows anew when the tabs, their captions, states or the tab shown changed.
    void abgleichen()
    {
        if (!m_baut && stand() != m_stand)
            aufbauen();
    }

    void aufbauen();
    /// The rows' places and, below them, the pages'.
    void platzieren();
    /// The frame of the pages below the rows; the row next to them overlaps its top edge.
    void rahmenMalen();

private:
    int jeZeile() const { return std::max(0, m_reiter->property("TabsPerRow").toInt()); }
    std::vector<int> sichtbareTabs() const
    {
        std::vector<int> v;
        for (int i = 0; i < m_reiter->count(); ++i)
            if (m_reiter->isTabVisible(i))
                v.push_back(i);
        return v;
    }
    /// What the rows are built from: per tab its caption, visibility and state, the tab shown.
    QStringList stand() const
    {
        QStringList s {QString::number(jeZeile())};
        for (int i = 0; i < m_reiter->count(); ++i)
            s << m_reiter->tabText(i) + QLatin1Char(m_reiter->isTabVisible(i) ? 'v' : '-')
                    + QLatin1Char(m_reiter->isTabEnabled(i) ? 'e' : '-');
        s << QString::number(m_reiter->currentIndex());
        return s;
    }
    int höhe() const
    {
        int h = 0;
        for (const ReiterZeile* z : m_zeilen)
            h += z->sizeHint().height();
        return h;
    }
    ReiterZeile* neueZeile();
    void zeilenEntfernen(size_t bleiben);

    QTabWidget* m_reiter;
    std::vector<ReiterZeile*> m_zeilen;
    QStringList m_stand;
    bool m_baut = false;
    bool m_ausZeile = false;
};

ReiterZeile* Reiterzeilen::neueZeile()
{
    auto* z = new ReiterZeile(m_reiter);
    z->setExpanding(true);
    z->setUsesScrollButtons(false);
    z->setElideMode(Qt::ElideNone);
    z->setDrawBase(false);
    const auto wählen = [this, z](int i) {
        if (m_baut || i < 0 || i >= int(z->tabs.size()))
            return;
        m_ausZeile = true;
        m_reiter->setCurrentIndex(z->tabs[size_t(i)]);
        m_ausZeile = false;
    };
    connect(z, &QTabBar::tabBarClicked, this, wählen);
    connect(z, &QTabBar::currentChanged, this, wählen);
    if (auto* senke = dynamic_cast<KeySink*>(m_reiter))
        installKeyBridge(z, m_reiter, senke);
    return z;
}

void Reiterzeilen::zeilenEntfernen(size_t bleiben)
{
    while (m_zeilen.size() > bleiben) {
        m_zeilen.back()->hide();
        m_zeilen.back()->deleteLater();
        m_zeilen.pop_back();
    }
}

void Reiterzeilen::aufbauen()
{
    m_baut = true;
    m_stand = stand();
    const std::vector<int> sichtbar = sichtbareTabs();
    const int n = jeZeile();
    if (n <= 0 || int(sichtbar.size()) <= n) {
        const bool warAktiv = aktiv();
        zeilenEntfernen(0);
        if (warAktiv) {
            m_reiter->tabBar()->show();
            QEvent neu(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(m_reiter, &neu);
        }
        m_baut = false;
        return;
    }
    const int zeilen = (int(sichtbar.size()) + n - 1) / n;
    const auto stelle = std::find(sichtbar.begin(), sichtbar.end(), m_reiter->currentIndex());
    const int position = stelle == sichtbar.end() ? -1 : int(stelle - sichtbar.begin());
    const int aktiveZeile = position < 0 ? zeilen - 1 : position / n;
    // The row of the tab shown lies next to the pages, the others keep their order above it.
    std::vector<int> folge;
    for (int r = 0; r < zeilen; ++r)
        if (r != aktiveZeile)
            folge.push_back(r);
    folge.push_back(aktiveZeile);
    while (int(m_zeilen.size()) < zeilen)
        m_zeilen.push_back(neueZeile());
    zeilenEntfernen(size_t(zeilen));
    for (int k = 0; k < zeilen; ++k) {
        ReiterZeile* z = m_zeilen[size_t(k)];
        const int r = folge[size_t(k)];
        z->tabs.assign(sichtbar.begin() + r * n, sichtbar.begin() + std::min(int(sichtbar.size()), (r + 1) * n));
        while (z->count() > int(z->tabs.size()))
            z->removeTab(z->count() - 1);
        for (int j = 0; j < int(z->tabs.size()); ++j) {
            const int tab = z->tabs[size_t(j)];
            if (j < z->count())
                z->setTabText(j, m_reiter->tabText(tab));
            else
                z->addTab(m_reiter->tabText(tab));
            z->setTabEnabled(j, m_reiter->isTabEnabled(tab));
            z->setTabToolTip(j, m_reiter->tabToolTip(tab));
        }
        z->aktiv = r == aktiveZeile;
        if (z->aktiv && position >= 0)
            z->setCurrentIndex(position % n);
        z->show();
        z->update();
    }
    m_reiter->tabBar()->hide();
    platzieren();
    m_reiter->update();
    m_baut = false;
}

void Reiterzeilen::platzieren()
{
    QStackedWidget* seiten = seitenVon(m_reiter);
    if (m_zeilen.empty() || !seiten)
        return;
    int y = 0;
    for (ReiterZeile* z : m_zeilen) {
        const int h = z->sizeHint().height();
        z->setGeometry(0, y, m_reiter->width(), h);
        z->raise();
        y += h;
    }
    QStyleOptionTabWidgetFrame option;
    option.initFrom(m_reiter);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = QSize(m_reiter->width(), y);
    option.lineWidth = m_reiter->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_reiter);
    QRect inhalt = m_reiter->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, m_reiter);
    if (inhalt.top() < y)
        inhalt.setTop(y + std::max(0, inhalt.left()));
    seiten->setGeometry(inhalt);
}

void Reiterzeilen::rahmenMalen()
{
    QStylePainter maler(m_reiter);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(m_reiter);
    option.shape = QTabBar::RoundedNorth;
    option.lineWidth = m_reiter->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_reiter);
    const int überlappung = m_reiter->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, m_reiter);
    const int oben = höhe() - überlappung;
    option.rect = QRect(0, oben, m_reiter->width(), m_reiter->height() - oben);
    const ReiterZeile* unten = m_zeilen.back();
    option.tabBarRect = unten->geometry();
    if (unten->currentIndex() >= 0)
        option.selectedTabRect = unten->tabRect(unten->currentIndex()).translated(unten->pos());
    maler.drawPrimitive(QStyle::PE_FrameTabWidget, option);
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
    Reiterzeilen* zeilen = Reiterzeilen::von(this);
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "TabsPerRow") {
        if (!zeilen)
            zeilen = new Reiterzeilen(this);
        zeilen->aufbauen();
    }
    if (zeilen) {
        switch (event->type()) {
        case QEvent::Paint:
            zeilen->abgleichen();
            if (zeilen->aktiv()) {
                zeilen->rahmenMalen();
                return true;
            }
            break;
        case QEvent::Show:
        case QEvent::LayoutRequest: {
            zeilen->abgleichen();
            if (!zeilen->aktiv())
                break;
            // Qt places the pages below its own bar, which the rows stand in for.
            const bool ergebnis = QTabWidget::event(event);
            zeilen->platzieren();
            return ergebnis;
        }
        default:
            break;
        }
    }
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
    if (Reiterzeilen* zeilen = Reiterzeilen::von(this); zeilen && zeilen->aktiv()) {
        zeilen->platzieren();
        return;
    }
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
    // Qt lays the tab control out again for a new caption and repaints all of it with the page
    // shown, though only the bar changes (its tabs, and what it leaves free when it shrinks):
    // with the bar in one row, the rest stays as drawn and only the places the bar took and
    // takes are drawn anew.
    const Reiterzeilen* zeilen = Reiterzeilen::von(this);
    if (!isVisible() || !updatesEnabled() || (zeilen && zeilen->aktiv()) || tabText(tab) == caption) {
        setTabText(tab, caption);
        return;
    }
    const QRect vorher = tabBar()->geometry();
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setTabText(tab, caption);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(vorher.united(tabBar()->geometry()));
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
    if (Reiterzeilen* zeilen = Reiterzeilen::von(this))
        zeilen->abgleichen();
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
