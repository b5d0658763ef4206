// SPDX-License-Identifier: GPL-3.0-or-later
// The rows a message's read writes into one grid of repeating segments, put into the grid at once.
#pragma once

#include <QString>

#include <vector>

namespace platform::ui
{
class Grid;
}

namespace ambo
{

/// The rows of one grid as the read of a message makes them (row 1 for its first segment, one
/// more row for each further one, column 0 its number), written into the grid when the read is
/// done: the rows made in one step and each cell without moving the grid's current cell, so the
/// grid does not lay itself out once per row. The grid ends as writing cell by cell left it: the
/// same texts and column widths, its current cell the last one written.
class GridZeilen
{
public:
    explicit GridZeilen(platform::ui::Grid* grid)
        : m_grid(grid)
    { }

    /// A new row, numbered in column 0; answers its index.
    int neueZeile();
    /// The cell's text, as `GridZelleSetzen` writes it.
    void setzen(int spalte, int zeile, const QString& text);
    /// Writes the rows and cells kept into the grid; later ones are kept for the next write.
    void schreiben();

private:
    struct Zelle
    {
        int zeile;
        int spalte;
        QString text;
    };
    platform::ui::Grid* m_grid;
    int m_zeilen = 0;
    int m_geschrieben = 0;
    std::vector<Zelle> m_zellen;
};

} // namespace ambo
