// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/inhalt_rollbar.h"

#include "platform/ui/fenster_rahmen.h"

#include <QMainWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace platform::ui
{

namespace
{

/// The scroll area of a form's content; widens its window once for its vertical bar.
class InhaltsFläche final : public QScrollArea
{
public:
    explicit InhaltsFläche(QWidget* eltern)
        : QScrollArea(eltern)
    {
        setObjectName(QStringLiteral("tessaroInhaltsflaeche"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The focus goes from control to control as before, never to the area itself.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void resizeEvent(QResizeEvent* ereignis) override
    {
        QScrollArea::resizeEvent(ereignis);
        QWidget* inhalt = widget();
        if (m_verbreitert || !inhalt || !window()->isVisible())
            return;
        const QSize nötig = inhalt->minimumSize();
        const int leiste = verticalScrollBar()->sizeHint().width();
        // Too low, wide enough: only the vertical bar would take the width the content needs.
        if (height() >= nötig.height() || width() < nötig.width() || width() >= nötig.width() + leiste)
            return;
        m_verbreitert = true;
        QTimer::singleShot(0, this, [fenster = QPointer<QWidget>(window()), zusatz = nötig.width() + leiste - width()] {
            if (!fenster)
                return;
            fenster->resize(fenster->width() + zusatz, fenster->height());
            FensterAufBildschirm(fenster);
        });
    }

private:
    bool m_verbreitert = false;
};

/// The form's central widget: the scroll area above the bars kept across the bottom, which
/// stay in sight.
class InhaltsRahmen final : public QWidget
{
public:
    InhaltsRahmen(QWidget* eltern, InhaltsFläche* fläche)
        : QWidget(eltern)
        , m_fläche(fläche)
    {
        fläche->setParent(this);
    }
    void untenHalten(QWidget* leiste)
    {
        leiste->setParent(this);
        // The bar follows its new container from now on.
        leiste->setProperty("Align", 2);
        m_unten << leiste;
    }

protected:
    void resizeEvent(QResizeEvent* ereignis) override
    {
        QWidget::resizeEvent(ereignis);
        int unten = 0;
        for (const QPointer<QWidget>& leiste : m_unten)
            if (leiste && !leiste->isHidden())
                unten += leiste->height();
        m_fläche->setGeometry(0, 0, width(), std::max(0, height() - unten));
    }

private:
    InhaltsFläche* m_fläche;
    QList<QPointer<QWidget>> m_unten;
};

} // namespace

void InhaltRollbar(QMainWindow* form)
{
    if (!form || !form->centralWidget() || dynamic_cast<InhaltsRahmen*>(form->centralWidget()))
        return;
    QWidget* inhalt = form->centralWidget();
    // What the controls take, the bars kept across the top or bottom aside (they follow the
    // content's width); the margin left of the controls repeats at the right, a little of it
    // below them.
    QRect belegt;
    QList<QWidget*> unten;
    for (QWidget* k : inhalt->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (k->isWindow())
            continue;
        const int ausrichtung = k->property("Align").toInt();
        if (ausrichtung == 2)
            unten << k;
        else if (ausrichtung == 0)
            belegt |= k->geometry();
    }
    if (belegt.isEmpty())
        return;
    const int rand = std::max(0, belegt.left());
    inhalt->setMinimumSize(belegt.right() + 1 + rand, belegt.bottom() + 1 + std::min(rand, 4));
    form->takeCentralWidget();
    auto* fläche = new InhaltsFläche(nullptr);
    auto* rahmen = new InhaltsRahmen(form, fläche);
    fläche->setWidget(inhalt);
    for (QWidget* leiste : unten)
        rahmen->untenHalten(leiste);
    form->setCentralWidget(rahmen);
}

} // namespace platform::ui
