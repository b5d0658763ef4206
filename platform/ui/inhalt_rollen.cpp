// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/inhalt_rollen.h"

#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace platform::ui
{

namespace
{

/// The visible part of a scrolled central widget, kept with the widget for the bars inside it.
constexpr char eigenschaft[] = "sichtbarerBereich";
/// Pixels of one step of the arrows; a notch of the wheel scrolls the system's number of lines of it.
constexpr int schritt = 20;
/// Room left around a control scrolled into view.
constexpr int rand = 4;

/// The edge a toolbar or status bar keeps to: 1 top, 2 bottom, 0 none.
int kante(const QWidget* w)
{
    if (auto* t = qobject_cast<const Toolbar*>(w))
        return t->Align();
    if (auto* s = qobject_cast<const StatusBar*>(w))
        return s->Align();
    return 0;
}

} // namespace

InhaltRollen::InhaltRollen(QMainWindow* fenster)
    : QObject(fenster)
    , m_fenster(fenster)
    , m_entwurf(fenster->size())
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        // A click shows what it hits already; Tab and the program's SetFocus may land out of view.
        if (jetzt && QGuiApplication::mouseButtons() == Qt::NoButton)
            zeigen(jetzt);
    });
}

InhaltRollen::~InhaltRollen() = default;

QWidget* InhaltRollen::inhalt() const
{
    QWidget* c = m_fenster->centralWidget();
    if (!c || c->layout() || qobject_cast<QAbstractScrollArea*>(c))
        return nullptr;
    return c;
}

void InhaltRollen::binden(QWidget* neu)
{
    m_aktiv = false;
    leistenDecken();
    m_gedeckt.clear();
    if (m_inhalt) {
        m_inhalt->removeEventFilter(this);
        for (QWidget* w : m_inhalt->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->removeEventFilter(this);
    }
    m_inhalt = neu;
    m_versatz = {};
    if (m_senkrecht) {
        m_senkrecht->hide();
        m_waagerecht->hide();
    }
    if (!neu)
        return;
    m_rahmen = neu->geometry();
    neu->installEventFilter(this);
    for (QWidget* w : neu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->installEventFilter(this);
}

QRect InhaltRollen::rahmen(const QWidget* c) const
{
    return c == m_inhalt && m_aktiv ? m_rahmen : c->geometry();
}

InhaltRollen::Maße InhaltRollen::messen(const QWidget* c, const QRect& rahmen) const
{
    Maße m;
    for (QObject* o : c->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Shapes adorn the form (the logo strip runs down its whole height): nothing to scroll to.
        if (!w || w->isWindow() || w->isHidden() || qobject_cast<Shape*>(w))
            continue;
        if (const int k = kante(w); k == 1 || k == 2) {
            (k == 1 ? m.oben : m.unten) = std::max(k == 1 ? m.oben : m.unten, w->height());
            continue;
        }
        const QRect g = w->geometry();
        if (!g.isEmpty())
            m.ausdehnung = m.ausdehnung.expandedTo(QSize(g.right() + 1, g.bottom() + 1));
    }
    // No further than the window showed at its size as the program gave it: what lay beyond
    // its edges or under a bar at its bottom was out of sight there as well.
    m.ausdehnung = m.ausdehnung.boundedTo(rahmen.size() + m_entwurf - m_fenster->size() - QSize(0, m.unten));
    return m;
}

int InhaltRollen::breiteOhneWaagerecht(int höhe) const
{
    const QWidget* c = inhalt();
    if (!c)
        return m_fenster->width();
    const QRect r = rahmen(c);
    const Maße m = messen(c, r);
    const int innenHöhe = höhe - (m_fenster->height() - r.height());
    if (m.ausdehnung.height() <= innenHöhe - m.unten)
        return m_fenster->width();
    // The controls beside the bar keep the room the form gave them at its right edge.
    const int leiste = m_fenster->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_fenster);
    return m.ausdehnung.width() > r.width() - leiste ? m_fenster->width() + leiste : m_fenster->width();
}

void InhaltRollen::anpassen()
{
    QWidget* c = inhalt();
    if (c != m_inhalt)
        binden(c);
    if (!c || !m_fenster->isVisible())
        return;
    const Maße m = messen(c, m_rahmen);
    const int leiste = m_fenster->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_fenster);
    // Each bar takes room from the other direction: asked until the answer stays.
    bool senk = false;
    bool waag = false;
    for (int i = 0; i < 3; ++i) {
        senk = m.ausdehnung.height() > m_rahmen.height() - m.unten - (waag ? leiste : 0);
        waag = m.ausdehnung.width() > m_rahmen.width() - (senk ? leiste : 0);
    }
    if (!senk && !waag) {
        if (!m_aktiv)
            return;
        m_aktiv = false;
        m_versatz = {};
        leistenDecken();
        m_senkrecht->hide();
        m_waagerecht->hide();
        c->setProperty(eigenschaft, QVariant());
        setzen(c, m_rahmen);
        return;
    }
    if (!m_senkrecht) {
        m_senkrecht = new QScrollBar(Qt::Vertical, m_fenster);
        m_waagerecht = new QScrollBar(Qt::Horizontal, m_fenster);
        for (QScrollBar* b : {m_senkrecht, m_waagerecht}) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setSingleStep(schritt);
            b->hide();
            connect(b, &QScrollBar::valueChanged, this, [this] {
                versatzSetzen(QPoint(m_waagerecht->value(), m_senkrecht->value()));
            });
        }
        m_senkrecht->setObjectName(QStringLiteral("rollenSenkrecht"));
        m_waagerecht->setObjectName(QStringLiteral("rollenWaagerecht"));
    }
    m_aktiv = true;
    // The band between the bars at the edges and the scroll bars, in the window's central area.
    m_band = QRect(0,
        m.oben,
        m_rahmen.width() - (senk ? leiste : 0),
        std::max(0, m_rahmen.height() - m.unten - (waag ? leiste : 0) - m.oben));
    const QSize weiter(
        std::max(0, m.ausdehnung.width() - m_band.width()), std::max(0, m.ausdehnung.height() - m_band.bottom() - 1));
    {
        const QSignalBlocker still1(m_senkrecht);
        const QSignalBlocker still2(m_waagerecht);
        m_senkrecht->setRange(0, senk ? weiter.height() : 0);
        m_senkrecht->setPageStep(std::max(1, m_band.height()));
        m_waagerecht->setRange(0, waag ? weiter.width() : 0);
        m_waagerecht->setPageStep(std::max(1, m_band.width()));
        m_versatz = QPoint(std::clamp(m_versatz.x(), 0, m_waagerecht->maximum()),
            std::clamp(m_versatz.y(), 0, m_senkrecht->maximum()));
        m_senkrecht->setValue(m_versatz.y());
        m_waagerecht->setValue(m_versatz.x());
    }
    m_senkrecht->setGeometry(m_rahmen.right() + 1 - leiste, m_rahmen.top() + m_band.top(), leiste, m_band.height());
    m_waagerecht->setGeometry(m_rahmen.left(), m_rahmen.top() + m_band.bottom() + 1, m_band.width(), leiste);
    m_senkrecht->setVisible(senk);
    m_waagerecht->setVisible(waag);
    c->setProperty(eigenschaft, QRect(m_versatz, m_rahmen.size()));
    setzen(c,
        QRect(
            m_rahmen.topLeft() - m_versatz, m_rahmen.size() + QSize(m_waagerecht->maximum(), m_senkrecht->maximum())));
    leistenDecken();
    // Above the moved central widget: the scroll bars and the window's menu bar.
    m_senkrecht->raise();
    m_waagerecht->raise();
    if (QWidget* menü = m_fenster->menuWidget())
        menü->raise();
}

void InhaltRollen::fensterGeändert(const QResizeEvent& ereignis)
{
    if (!ereignis.spontaneous() && !m_einpassen)
        m_entwurf = ereignis.size();
    anpassen();
}

void InhaltRollen::einpassen(QSize größe)
{
    m_einpassen = true;
    m_fenster->resize(größe);
    m_einpassen = false;
}

void InhaltRollen::versatzSetzen(QPoint versatz)
{
    if (!m_aktiv || !m_inhalt)
        return;
    versatz = QPoint(
        std::clamp(versatz.x(), 0, m_waagerecht->maximum()), std::clamp(versatz.y(), 0, m_senkrecht->maximum()));
    if (versatz == m_versatz)
        return;
    m_versatz = versatz;
    {
        const QSignalBlocker still1(m_senkrecht);
        const QSignalBlocker still2(m_waagerecht);
        m_senkrecht->setValue(versatz.y());
        m_waagerecht->setValue(versatz.x());
    }
    m_inhalt->setProperty(eigenschaft, QRect(m_versatz, m_rahmen.size()));
    setzen(m_inhalt, QRect(m_rahmen.topLeft() - m_versatz, m_inhalt->size()));
    leistenDecken();
}

void InhaltRollen::leistenDecken()
{
    m_gedeckt.erase(std::remove_if(m_gedeckt.begin(), m_gedeckt.end(), [](const Gedeckt& g) { return !g.leiste; }),
        m_gedeckt.end());
    if (!m_inhalt)
        return;
    for (QWidget* w : m_inhalt->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int k = kante(w);
        if (k == 0)
            continue;
        // Controls lie under a bar at the top once scrolled down, under one at the bottom until
        // scrolled to the end: the bar then lies above them and hides them.
        const bool decken = m_aktiv && (k == 1 ? m_versatz.y() > 0 : m_versatz.y() < m_senkrecht->maximum());
        const auto gedeckt
            = std::find_if(m_gedeckt.begin(), m_gedeckt.end(), [w](const Gedeckt& g) { return g.leiste == w; });
        if (decken && gedeckt == m_gedeckt.end()) {
            const QObjectList& geschwister = m_inhalt->children();
            QWidget* darüber = nullptr;
            for (qsizetype i = geschwister.indexOf(w) + 1; i < geschwister.size() && !darüber; ++i)
                darüber = qobject_cast<QWidget*>(geschwister.at(i));
            m_gedeckt.push_back({w, darüber, w->autoFillBackground()});
            w->setAutoFillBackground(true);
            w->raise();
        } else if (!decken && gedeckt != m_gedeckt.end()) {
            // Back as the form has it.
            w->setAutoFillBackground(gedeckt->füllen);
            if (gedeckt->darüber && gedeckt->darüber->parentWidget() == m_inhalt)
                w->stackUnder(gedeckt->darüber);
            m_gedeckt.erase(gedeckt);
        }
    }
}

void InhaltRollen::zeigen(const QWidget* w)
{
    if (!m_aktiv || !m_inhalt || !m_inhalt->isAncestorOf(w))
        return;
    const QRect r = QRect(w->mapTo(m_inhalt, QPoint(0, 0)), w->size()).adjusted(-rand, -rand, rand, rand);
    QPoint v = m_versatz;
    // The far edge first, so that a control larger than the band shows its top left corner.
    if (r.right() > v.x() + m_band.right())
        v.setX(r.right() - m_band.right());
    if (r.left() < v.x() + m_band.left())
        v.setX(r.left() - m_band.left());
    if (r.bottom() > v.y() + m_band.bottom())
        v.setY(r.bottom() - m_band.bottom());
    if (r.top() < v.y() + m_band.top())
        v.setY(r.top() - m_band.top());
    versatzSetzen(v);
}

void InhaltRollen::setzen(QWidget* c, const QRect& geometrie)
{
    m_setzt = true;
    c->setGeometry(geometrie);
    m_setzt = false;
}

void InhaltRollen::vormerken()
{
    if (m_vorgemerkt)
        return;
    m_vorgemerkt = true;
    QTimer::singleShot(0, this, [this] {
        m_vorgemerkt = false;
        anpassen();
    });
}

bool InhaltRollen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != m_inhalt) {
        // A control of the central widget moved, grew, came or went.
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            vormerken();
            break;
        default:
            break;
        }
        return false;
    }
    switch (ereignis->type()) {
    case QEvent::ChildAdded:
        if (QObject* kind = static_cast<QChildEvent*>(ereignis)->child(); kind->isWidgetType())
            kind->installEventFilter(this);
        vormerken();
        break;
    case QEvent::ChildRemoved:
        vormerken();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Placed by the window's layout: the central area of the window. Measured again once the
        // event that moved it is done (after the form's own Resize event).
        if (!m_setzt) {
            m_rahmen = m_inhalt->geometry();
            vormerken();
        }
        break;
    case QEvent::Wheel: {
        // Reaches the central widget when no control under the mouse took it; turned into the
        // scroll bars' steps as a scroll area does. A horizontal bar alone also takes the wheel.
        if (!m_aktiv)
            break;
        auto* rad = static_cast<QWheelEvent*>(ereignis);
        const bool quer = std::abs(rad->angleDelta().x()) > std::abs(rad->angleDelta().y()) || m_senkrecht->isHidden();
        QCoreApplication::sendEvent(quer ? m_waagerecht : m_senkrecht, rad);
        return true;
    }
    default:
        break;
    }
    return false;
}

QRect SichtbarerBereich(const QWidget* behälter)
{
    const QVariant bereich = behälter->property(eigenschaft);
    return bereich.isValid() ? bereich.toRect() : behälter->rect();
}

bool SichtbarerBereichGeändert(const QEvent* ereignis)
{
    return ereignis->type() == QEvent::DynamicPropertyChange
        && static_cast<const QDynamicPropertyChangeEvent*>(ereignis)->propertyName() == eigenschaft;
}

} // namespace platform::ui
