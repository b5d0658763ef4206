// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/grid_model.h"

#include <QBrush>

#include <algorithm>
#include <stdexcept>

namespace platform::ui
{

// Keeps the cells of a grid, fixed ones included, in one row-by-row block and presents them to
// Qt's views. The scrolling cells are model items, so an item index is the grid position less the
// fixed rows and columns, while headerData() reads the last fixed row and column. Structural
// changes run between Qt's begin and end calls, with the counts and the block changed together
// inside them. Text written through cellForWrite() or rowForWrite() signals nothing by itself;
// cellChanged() or cellsChanged() has to follow.
GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    resizeCells();
}

// Expects m_rows and m_cols to hold the new counts already, while m_cellCols still holds the row
// length the block was laid out with. When only the row count changed, the final resize is enough,
// as the index of a kept cell depends on the row length alone.
void GridModel::resizeCells()
{
    const size_t rows = size_t(m_rows), cols = size_t(m_cols), alt = size_t(std::max(1, m_cellCols));
    if (m_cellCols != m_cols && !m_cells.empty()) {
        // Another column count: the cells move into the new row length within the block, which
        // keeps its size for the rows that follow (forms switch a list between two heads and
        // grow it again at every fill).
        const size_t zeilen = std::min(rows, m_cells.size() / alt);
        const size_t breite = std::min(cols, alt);
        if (cols < alt) {
            // Shorter rows: each cell moves towards the front, row after row.
            for (size_t r = 1; r < zeilen; ++r)
                for (size_t c = 0; c < breite; ++c)
                    m_cells[r * cols + c] = std::move(m_cells[r * alt + c]);
        } else {
            // Longer rows: from the last row back, each cell moves towards the end, and the new
            // columns start empty.
            m_cells.resize(std::max(m_cells.size(), zeilen * cols));
            // Going backwards keeps a cell from being overwritten before it has moved. From 2 to 3
            // columns, row 1 moves index 3 to 4 and then 2 to 3; the other way round, 2 to 3 would
            // destroy the cell still waiting at 3.
            for (size_t r = zeilen; r-- > 0;) {
                if (r > 0)
                    for (size_t c = breite; c-- > 0;)
                        m_cells[r * cols + c] = std::move(m_cells[r * alt + c]);
                // These slots may still hold what a later row left behind: in the 2 to 3 case,
                // index 2 becomes the new column of row 0 but was the start of row 1.
                for (size_t c = breite; c < cols; ++c)
                    m_cells[r * cols + c] = Cell {};
            }
        }
        // What lies behind the moved rows held cells of before.
        for (size_t i = zeilen * cols; i < std::min(m_cells.size(), rows * cols); ++i)
            m_cells[i] = Cell {};
    }
    m_cells.resize(rows * cols);
    m_cellCols = m_cols;
    // Added columns start with 0, which horizontal() maps to left; the columns that stay keep
    // their alignment.
    m_colAlignment.resize(size_t(m_cols), 0);
    m_fixedAlignment.resize(size_t(m_cols), 0);
}

// `rows` must differ from m_rows, since an equal count would end in the removal branch with an
// empty range. `ändern` has to set m_rows and bring the block to the matching size.
template <class F> void GridModel::zeilenZahlÄndern(int rows, F&& ändern)
{
    const int shownBefore = rowCount();
    const int fixed = std::min(m_fixedRows, rows);
    const int shownAfter = rows - fixed;
    // Fewer rows than fixed ones also move the border between header and items, which a row
    // removal cannot express, hence the reset. The fixed count stays reduced when rows are added
    // later.
    if (fixed != m_fixedRows) {
        beginResetModel();
        m_fixedRows = fixed;
        ändern();
        endResetModel();
        return;
    }
    if (shownAfter > shownBefore) {
        // With one fixed row, going from 5 to 8 rows raises the shown rows from 4 to 7, so items 4
        // to 6 are announced; going back removes the same range.
        beginInsertRows({}, shownBefore, shownAfter - 1);
        ändern();
        endInsertRows();
    } else {
        beginRemoveRows({}, shownAfter, shownBefore - 1);
        ändern();
        endRemoveRows();
    }
}

void GridModel::setRows(int rows)
{
    rows = std::max(0, rows);
    if (rows == m_rows)
        return;
    zeilenZahlÄndern(rows, [this, rows] {
        m_rows = rows;
        resizeCells();
    });
}

std::vector<GridModel::Cell> GridModel::zeilenNehmen()
{
    std::vector<Cell> alt;
    // With no row below the first there is nothing to hand over, so the caller gets an empty
    // vector; a grid without rows still grows to one.
    if (m_rows <= 1) {
        setRows(1);
        return alt;
    }
    zeilenZahlÄndern(1, [this, &alt] {
        // The first row's cells move into a block of their own; the block of before, whose size
        // is the rows' of before (resizeCells keeps it so), goes to the caller.
        std::vector<Cell> erste(static_cast<size_t>(m_cols));
        std::move(m_cells.begin(), m_cells.begin() + std::ptrdiff_t(m_cols), erste.begin());
        alt.swap(m_cells);
        m_cells.swap(erste);
        m_rows = 1;
    });
    return alt;
}

void GridModel::setCols(int cols)
{
    cols = std::max(0, cols);
    if (cols == m_cols)
        return;
    beginResetModel();
    // m_cols goes first because resizeCells() compares it with m_cellCols to see that the cells
    // must move.
    m_cols = cols;
    m_fixedCols = std::min(m_fixedCols, cols);
    resizeCells();
    endResetModel();
}

void GridModel::setFixedRows(int rows)
{
    // Forms set the fixed rows and columns each time they set a grid up; an unchanged count
    // keeps the model (a reset lays the whole view out again).
    rows = std::clamp(rows, 0, m_rows);
    if (rows == m_fixedRows)
        return;
    beginResetModel();
    m_fixedRows = rows;
    endResetModel();
}

void GridModel::setFixedCols(int cols)
{
    cols = std::clamp(cols, 0, m_cols);
    if (cols == m_fixedCols)
        return;
    beginResetModel();
    m_fixedCols = cols;
    endResetModel();
}

void GridModel::insertRow(int row)
{
    // A position within the fixed rows becomes the first row below them, and one past the end
    // appends.
    row = std::clamp(row, m_fixedRows, m_rows);
    beginInsertRows({}, row - m_fixedRows, row - m_fixedRows);
    m_cells.insert(m_cells.begin() + std::ptrdiff_t(size_t(row) * size_t(m_cols)), size_t(m_cols), Cell {});
    ++m_rows;
    endInsertRows();
}

void GridModel::removeRow(int row)
{
    // Unlike insertRow(), a row out of range is ignored instead of clamped, so fixed rows cannot
    // be removed here.
    if (row < m_fixedRows || row >= m_rows)
        return;
    beginRemoveRows({}, row - m_fixedRows, row - m_fixedRows);
    const auto von = m_cells.begin() + std::ptrdiff_t(size_t(row) * size_t(m_cols));
    m_cells.erase(von, von + m_cols);
    --m_rows;
    endRemoveRows();
}

// Reached from at(), and so from cell(), cellForWrite() and rowForWrite(); cellGeprüft() bypasses
// the check.
void GridModel::außerhalb()
{
    throw std::out_of_range("GridModel: cell outside the grid");
}

void GridModel::cellChanged(int row, int col)
{
    if (row < m_fixedRows || col < m_fixedCols) {
        if (row < m_fixedRows && col >= m_fixedCols)
            Q_EMIT headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
        else if (col < m_fixedCols && row >= m_fixedRows)
            Q_EMIT headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
        // A cell in both a fixed row and a fixed column belongs to no header section and no item,
        // so no signal is sent for it.
        return;
    }
    const QModelIndex i = index(row - m_fixedRows, col - m_fixedCols);
    Q_EMIT dataChanged(i, i);
}

int GridModel::colAlignment(int col) const
{
    return m_colAlignment.at(size_t(col));
}

void GridModel::setColAlignment(int col, int alignment)
{
    m_colAlignment.at(size_t(col)) = alignment;
    // An index needs a scrolling column and at least one shown row; without them there is no item
    // to report.
    if (col >= m_fixedCols && rowCount() > 0)
        Q_EMIT dataChanged(index(0, col - m_fixedCols), index(rowCount() - 1, col - m_fixedCols));
}

int GridModel::fixedAlignment(int col) const
{
    return m_fixedAlignment.at(size_t(col));
}

void GridModel::setFixedAlignment(int col, int alignment)
{
    m_fixedAlignment.at(size_t(col)) = alignment;
    if (col >= m_fixedCols)
        Q_EMIT headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
}

void GridModel::setSelection(const QRect& cells, bool highlight)
{
    if (cells == m_selection && highlight == m_highlight)
        return;
    m_selection = cells;
    m_highlight = highlight;
    // The whole shown area is reported, not the difference between the old and new selection.
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

bool GridModel::isSelected(int row, int col) const
{
    // QRect takes x before y, so the column comes first.
    return m_selection.contains(col, row);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows - m_fixedRows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols - m_fixedCols;
}

Qt::Alignment GridModel::horizontal(int alignment)
{
    // 1 right, 2 centred; the grid programs' values 3 to 5 (centre top, centre, centre bottom)
    // and 6 to 8 (right top, right, right bottom) as their horizontal part; anything else left.
    if (alignment == 2 || (alignment >= 3 && alignment <= 5))
        return Qt::AlignHCenter;
    if (alignment == 1 || (alignment >= 6 && alignment <= 8))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QVariant GridModel::alignmentOf(int alignment) const
{
    // Only the horizontal part follows the value: 3 and 5 both give centred text in the vertical
    // middle.
    return QVariant::fromValue(horizontal(alignment) | Qt::AlignVCenter);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + m_fixedRows;
    const int col = index.column() + m_fixedCols;
    const Cell& c = cell(row, col);
    // An active highlight takes precedence over the cell's own colours in both colour roles below.
    const bool selected = m_highlight && isSelected(row, col);
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::DecorationRole:
        return c.picture() ? QVariant(*c.picture()) : QVariant();
    case Qt::TextAlignmentRole:
        return alignmentOf(m_colAlignment.at(size_t(col)));
    case Qt::BackgroundRole:
        if (selected)
            return QBrush(toQColor(SystemColor::Highlight));
        return c.backColor() ? QVariant(QBrush(toQColor(*c.backColor()))) : QVariant();
    case Qt::ForegroundRole:
        if (selected)
            return QBrush(toQColor(SystemColor::HighlightText));
        return c.foreColor() ? QVariant(QBrush(toQColor(*c.foreColor()))) : QVariant();
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (m_fixedRows == 0)
            return {};
        const int col = section + m_fixedCols;
        if (col >= m_cols)
            return {};
        // With two fixed rows, the header shows grid row 1; row 0 stays stored but does not appear
        // here.
        if (role == Qt::DisplayRole)
            return cell(m_fixedRows - 1, col).text;
        if (role == Qt::TextAlignmentRole)
            return alignmentOf(m_fixedAlignment.at(size_t(col)));
        return {};
    }
    if (m_fixedCols == 0)
        return {};
    const int row = section + m_fixedRows;
    if (row >= m_rows)
        return {};
    if (role == Qt::DisplayRole)
        return cell(row, m_fixedCols - 1).text;
    // Row headers take the fixed alignment of the last fixed column, not its column alignment.
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(m_fixedAlignment.at(size_t(m_fixedCols - 1)));
    if (role == Qt::DecorationRole && cell(row, m_fixedCols - 1).picture())
        return *cell(row, m_fixedCols - 1).picture();
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

} // namespace platform::ui
