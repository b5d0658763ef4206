// SPDX-License-Identifier: GPL-3.0-or-later
// The marker strip of the message overview.
#include "dialogs/hospital/fall_krankenhaus/markierungs_leiste.h"

#include "platform/ui/colors.h"
#include "platform/ui/grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace fallkh
{

// The grid must not be null, since its scroll bar is reached right here, and it must outlive the
// strip, which keeps only a plain pointer and does not own it.
MarkierungsLeiste::MarkierungsLeiste(platform::ui::Grid* grid, QWidget* parent)
    : QWidget(parent)
    , m_grid(grid)
{
    // Without tracking, Qt sends move events only while a button is held, so hovering would raise
    // neither NotizBewegt nor Verlassen.
    setMouseTracking(true);
    // Scrolling moves the rows without touching this widget, so the strip has to ask for its own
    // repaint.
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

// Grid rows count the fixed rows while the view's row positions do not: with one fixed row, grid
// row 3 is view row 2, and a fixed row gives -1.
int MarkierungsLeiste::ZeilenOben(int zeile) const
{
    const int modellZeile = zeile - m_grid->FixedRows();
    if (modellZeile < 0 || zeile >= m_grid->Rows())
        return -1;
    const int y = m_grid->rowViewportPosition(modellZeile);
    if (y < 0 || y >= m_grid->viewport()->height())
        return -1;
    // Strip and viewport can start at different heights, so the position goes through the common
    // parent: 20 in a viewport at 25 is 45 there, which is 40 in a strip at 5.
    const QPoint p = m_grid->viewport()->mapTo(parentWidget(), QPoint(0, y));
    return p.y() - this->y();
}

// Runs the mapping of ZeilenOben backwards; adding the fixed rows turns the view row back into a
// grid row.
int MarkierungsLeiste::ZeileBei(int y) const
{
    const QPoint p = m_grid->viewport()->mapFrom(parentWidget(), QPoint(0, y + this->y()));
    if (p.y() < 0)
        return 0;
    const int r = m_grid->rowAt(p.y());
    return r < 0 ? 0 : r + m_grid->FixedRows();
}

void MarkierungsLeiste::paintEvent(QPaintEvent*)
{
    // Calling an empty std::function would throw, so nothing is drawn until the callback is set.
    if (!markierung)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int zeile = m_grid->TopRow(); zeile < m_grid->Rows(); ++zeile) {
        const int oben = ZeilenOben(zeile);
        // Rows are visited downwards, so the first one past the viewport's lower edge ends the
        // loop.
        if (oben < 0)
            break;
        const ZeilenMarkierung m = markierung(zeile);
        if (!m.sichtbar)
            continue;
        const int h = m_grid->rowHeight(zeile - m_grid->FixedRows());
        const int mitte = oben + h / 2;
        const QColor füllung
            = m.füllfarbe >= 0 ? platform::ui::toQColor(platform::ui::OleColor(m.füllfarbe)) : QColor(Qt::green);
        p.setPen(QPen(Qt::black, m.rahmen ? 2 : 1));
        p.setBrush(füllung);
        p.drawEllipse(QPoint(6, mitte), 4, 4);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(m.pfeilfarbe >= 0 ? platform::ui::toQColor(platform::ui::OleColor(m.pfeilfarbe))
                                   : palette().color(QPalette::Text));
        p.drawText(QRect(12, oben, kNotizX - 12, h), Qt::AlignVCenter | Qt::AlignLeft, m.pfeil);
        // The note picture: a filled sheet for a note, wider when a note text exists; an empty frame else.
        const int breite = m.notizText ? 12 : 8;
        const QRect blatt(kNotizX, mitte - 5, breite, 10);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(m.notiz ? QColor(255, 230, 90) : Qt::NoBrush);
        p.drawRect(blatt);
    }
}

void MarkierungsLeiste::mouseMoveEvent(QMouseEvent* event)
{
    const int zeile = ZeileBei(int(event->position().y()));
    // The callback is asked last, so it only ever sees a row above 0.
    if (zeile > 0 && AufNotiz(int(event->position().x())) && markierung) {
        const ZeilenMarkierung m = markierung(zeile);
        if (m.sichtbar) {
            // The index counts from the top row: row 7 under top row 5 is sent as 2.
            Q_EMIT NotizBewegt(zeile - m_grid->TopRow(), m.notiz);
            return;
        }
    }
    // Sent again for every move that hits no note picture, so receivers must cope with repeats.
    Q_EMIT Verlassen();
}

void MarkierungsLeiste::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int zeile = ZeileBei(int(event->position().y()));
    if (zeile > 0 && AufNotiz(int(event->position().x())) && markierung) {
        const ZeilenMarkierung m = markierung(zeile);
        if (m.sichtbar)
            Q_EMIT NotizDoppelklick(zeile - m_grid->TopRow(), m.notiz);
    }
}

} // namespace fallkh
