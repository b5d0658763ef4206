// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/fall_krankenhaus/uebersicht_zustand.h"

#include <QWidget>

#include <functional>

namespace platform::ui
{
class Grid;
}

namespace fallkh
{

/// The markers beside the rows of the message overview, drawn in a strip left of the grid: per
/// visible row a circle in the row's marker colour (with a border for a condensed or bound
/// message), the direction arrow and the note picture. Follows the grid's rows as it scrolls.
class MarkierungsLeiste final : public QWidget
{
    Q_OBJECT

public:
    MarkierungsLeiste(platform::ui::Grid* grid, QWidget* parent);

    /// What the markers of a grid row show.
    std::function<ZeilenMarkierung(int zeile)> markierung;

    /// The grid row at y of the strip; 0 for none.
    int ZeileBei(int y) const;
    /// The top of a grid row in the strip's coordinates; -1 when it is not visible.
    int ZeilenOben(int zeile) const;
    /// Whether x of the strip lies on the note picture.
    static bool AufNotiz(int x) { return x >= kNotizX; }

Q_SIGNALS:
    /// The pointer moved over the note picture of a row (index = row - top row).
    void NotizBewegt(int index, bool vorhanden);
    void NotizDoppelklick(int index, bool vorhanden);
    /// The pointer moved over the strip outside a note picture.
    void Verlassen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static constexpr int kNotizX = 30;
    platform::ui::Grid* m_grid;
};

} // namespace fallkh
