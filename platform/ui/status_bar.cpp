// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/status_bar.h"

#include "platform/ui/control_error.h"
#include "platform/ui/events.h"
#include "platform/ui/inhalt_rollen.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace platform::ui
{

// Draws a row of panels, or a single text in the bar's simple style, and reports clicks by panel.
// The bar owns its panels and keeps them in display order; a panel's setters store a value and ask
// the bar to repaint. No positions are stored: panelRect works them out from the current widths,
// for painting and hit testing alike, so the two agree. The bar also watches its parent's events
// to stay docked at an edge.
StatusBarPanel::StatusBarPanel(StatusBar* bar)
    : QObject(bar)
    , m_bar(bar)
{ }

int StatusBarPanel::Index() const
{
    // Taken from the bar's list, so it shifts as panels are inserted or removed before this one. A
    // removed panel answers 0 until it is deleted.
    return m_bar->indexOf(this);
}

void StatusBarPanel::setText(const QString& text)
{
    m_text = text;
    m_bar->update();
}

void StatusBarPanel::setWidth(int twips)
{
    m_width = std::max(0, twips);
    m_bar->update();
}

void StatusBarPanel::setStyle(int style)
{
    m_style = style;
    m_bar->update();
}

void StatusBarPanel::setAlignment(int alignment)
{
    m_alignment = alignment;
    m_bar->update();
}

void StatusBarPanel::setAutoSize(int mode)
{
    // Only mode 1 has an effect in the layout: such a panel takes a share of the bar's spare width
    // on top of its own.
    m_autoSize = mode;
    m_bar->update();
}

void StatusBarPanel::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_bar->update();
}

void StatusBarPanel::setVisible(bool on)
{
    // A hidden panel keeps its index but takes no room, not even a gap.
    m_visible = on;
    m_bar->update();
}

QString StatusBarPanel::shownText() const
{
    // Time and date are read at each paint; the stored text stays and shows again under another
    // style.
    switch (m_style) {
    case 5:
        return QTime::currentTime().toString(QStringLiteral("HH:mm"));
    case 6:
        return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    default:
        return m_text;
    }
}

StatusBar::StatusBar(QWidget* parent)
    : ControlBase<QWidget>(parent)
{
    setMinimumHeight(fontMetrics().height() + 6);
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] {
        for (StatusBarPanel* p : m_panels)
            if (p->Style() == 5 || p->Style() == 6) {
                // One update repaints the whole bar, so the first clock or date panel found is
                // enough.
                update();
                break;
            }
    });
    // The clock shows minutes only, so a new minute appears about 15 seconds late at most.
    clock->start(15000);
    setAlign(2);
}

void StatusBar::setPanels(const QStringList& entries)
{
    m_spec = entries;
    // Deleted at once, unlike in RemovePanel: pointers to the old panels must not be used after
    // this call.
    qDeleteAll(m_panels);
    m_panels.clear();
    for (const QString& entry : entries) {
        // Fields are text, width in twips, style, alignment and autosize. "Ready|1500||1" gives
        // width 1500, style 0, alignment 1 and autosize 0, for missing or empty numbers read as 0.
        const QStringList parts = entry.split(QLatin1Char('|'));
        StatusBarPanel* panel = AddPanel(0, {}, parts.value(0));
        // Without a width the panel keeps its default one; a 0 would make it vanish unless it is a
        // spring.
        if (parts.size() > 1 && !parts.at(1).isEmpty())
            panel->setWidth(parts.at(1).toInt());
        panel->setStyle(parts.value(2).toInt());
        panel->setAlignment(parts.value(3).toInt());
        panel->setAutoSize(parts.value(4).toInt());
    }
}

StatusBarPanel* StatusBar::Panels(int index) const
{
    if (index < 1 || index > PanelCount())
        throw controlError(CollectionIndexOutOfBounds);
    return m_panels.at(index - 1);
}

StatusBarPanel* StatusBar::Panels(const QString& key) const
{
    // An empty key matches nothing, as panels made by setPanels all have one. Of equal keys the
    // first panel wins.
    for (StatusBarPanel* p : m_panels)
        if (!key.isEmpty() && p->Key().compare(key, Qt::CaseInsensitive) == 0)
            return p;
    throw controlError(CollectionElementNotFound);
}

StatusBarPanel* StatusBar::AddPanel(int index, const QString& key, const QString& text)
{
    // Index 0 appends, others insert before that place: with three panels, 4 is still valid and
    // appends too.
    if (index < 0 || index > PanelCount() + 1)
        throw controlError(CollectionIndexOutOfBounds);
    auto* panel = new StatusBarPanel(this);
    panel->setKey(key);
    panel->setText(text);
    m_panels.insert(index == 0 ? PanelCount() : index - 1, panel);
    update();
    return panel;
}

void StatusBar::RemovePanel(int index)
{
    // Throws for a bad index before anything is changed.
    StatusBarPanel* panel = Panels(index);
    m_panels.removeAt(index - 1);
    // Deferred, so that a PanelClick handler can remove the very panel it was given.
    panel->deleteLater();
    update();
}

void StatusBar::setAlign(int align)
{
    m_align = align;
    if (parentWidget()) {
        // Qt keeps a filter installed twice only once, so repeated calls do no harm.
        parentWidget()->installEventFilter(this);
        followParent();
    }
}

void StatusBar::setStyle(int style)
{
    m_style = style;
    update();
}

void StatusBar::setSimpleText(const QString& text)
{
    m_simpleText = text;
    update();
}

int StatusBar::indexOf(const StatusBarPanel* panel) const
{
    return int(m_panels.indexOf(const_cast<StatusBarPanel*>(panel))) + 1;
}

QRect StatusBar::panelRect(int index) const
{
    int fixed = 0;
    int springs = 0;
    int sichtbar = 0;
    for (StatusBarPanel* p : m_panels) {
        if (!p->Visible())
            continue;
        if (p->AutoSize() == 1)
            ++springs;
        // A spring's own width counts too and is its minimum.
        fixed += twipsToPixelsX(p->Width());
        ++sichtbar;
    }
    // The 2-pixel gaps between panels take their share, so that springs end at the bar's edge.
    fixed += 2 * std::max(0, sichtbar - 1);
    // In a bar 400 wide, a panel of 100 and a spring of 50 with one gap make 152; the spare 248
    // widens the spring to 298, and 100 + 2 + 298 ends at 400.
    const int spare = springs > 0 ? std::max(0, width() - fixed) / springs : 0;
    int x = 0;
    for (int i = 0; i < PanelCount(); ++i) {
        StatusBarPanel* p = m_panels.at(i);
        if (!p->Visible())
            continue;
        const int w = twipsToPixelsX(p->Width()) + (p->AutoSize() == 1 ? spare : 0);
        if (i == index - 1)
            return QRect(x, 0, w, height());
        x += w + 2;
    }
    // Reached for a hidden panel or an unknown index; painting skips the empty rectangle and no
    // click falls into it.
    return {};
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_style == 1) {
        painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, m_simpleText);
        return;
    }
    for (int i = 1; i <= PanelCount(); ++i) {
        const QRect r = panelRect(i);
        if (r.isEmpty())
            continue;
        StatusBarPanel* p = m_panels.at(i - 1);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(r.adjusted(0, 1, -1, -2));
        QRect inner = r.adjusted(3, 2, -3, -2);
        if (!p->Picture().isNull()) {
            const QPixmap pic = p->Picture().scaledToHeight(std::min(16, inner.height()), Qt::SmoothTransformation);
            painter.drawPixmap(inner.left(), inner.top() + (inner.height() - pic.height()) / 2, pic);
            inner.setLeft(inner.left() + pic.width() + 3);
        }
        painter.setPen(palette().color(QPalette::WindowText));
        const Qt::Alignment h = p->Alignment() == 1 ? Qt::AlignHCenter
            : p->Alignment() == 2                   ? Qt::AlignRight
                                                    : Qt::AlignLeft;
        painter.drawText(inner, int(h | Qt::AlignVCenter), p->shownText());
    }
}

StatusBarPanel* StatusBar::panelAt(const QPoint& point) const
{
    for (int i = 1; i <= PanelCount(); ++i)
        if (panelRect(i).contains(point))
            return m_panels.at(i - 1);
    // The point is in a gap or beyond the last panel, and no click is raised.
    return nullptr;
}

void StatusBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (StatusBarPanel* p = panelAt(event->position().toPoint()))
        runEvent([this, p] { Q_EMIT PanelClick(p); });
}

void StatusBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a release after the double click as well, so PanelClick comes both before and after
    // PanelDblClick.
    if (StatusBarPanel* p = panelAt(event->position().toPoint()))
        runEvent([this, p] { Q_EMIT PanelDblClick(p); });
}

void StatusBar::followParent()
{
    if (m_align == 0 || !parentWidget())
        return;
    const int h = std::max(height(), minimumHeight());
    // The part of the container seen: a scrolled form keeps its bars at the window's edges.
    const QRect area = SichtbarerBereich(parentWidget());
    // QRect::bottom() is the last row inside, hence the + 1: for an area of 300 rows from 0 and a
    // bar of 20, 299 + 1 - 20 puts it at 280. Any alignment but 0 and 2 docks at the top.
    setGeometry(area.x(), m_align == 2 ? area.bottom() + 1 - h : area.y(), area.width(), h);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || SichtbarerBereichGeändert(event)))
        followParent();
    // The event is passed on, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

} // namespace platform::ui
