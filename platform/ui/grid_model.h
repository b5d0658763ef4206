// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/colors.h"
#include "platform/ui/ui_export.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

namespace platform::ui
{

/// The cells of a Grid: every cell, fixed ones included, addressed by grid row and column. The
/// model shows the scrolling cells as items and the last fixed row and column as header texts.
/// Program code goes through the Grid's members, never through this model.
class TESSARO_UI_EXPORT GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// What few cells have: colours of their own and a picture.
    struct CellExtras
    {
        std::optional<OleColor> backColor;
        std::optional<OleColor> foreColor;
        /// An empty optional costs nothing to make and to drop, a null QPixmap asks for the
        /// current thread both times.
        std::optional<QPixmap> picture;
    };

    /// A cell costs nothing to make empty and little room: grids of thousands of rows are
    /// emptied and grown each time a form shows a new list, so a cell is its text and, only
    /// where it has colours or a picture, their record.
    struct Cell
    {
        QString text;
        std::unique_ptr<CellExtras> extras;

        Cell() = default;
        Cell(const Cell& other)
            : text(other.text)
            , extras(other.extras ? std::make_unique<CellExtras>(*other.extras) : nullptr)
        { }
        Cell& operator=(const Cell& other)
        {
            if (this != &other) {
                text = other.text;
                extras = other.extras ? std::make_unique<CellExtras>(*other.extras) : nullptr;
            }
            return *this;
        }
        Cell(Cell&&) noexcept = default;
        Cell& operator=(Cell&&) noexcept = default;
        ~Cell() = default;

        std::optional<OleColor> backColor() const { return extras ? extras->backColor : std::nullopt; }
        std::optional<OleColor> foreColor() const { return extras ? extras->foreColor : std::nullopt; }
        /// The cell's picture, or null.
        const QPixmap* picture() const { return extras && extras->picture ? &*extras->picture : nullptr; }
        /// The record to write colours or a picture into, made where the cell has none yet.
        CellExtras& extrasForWrite()
        {
            if (!extras)
                extras = std::make_unique<CellExtras>();
            return *extras;
        }
    };

    explicit GridModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GridModel)

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setRows(int rows);
    /// Cuts the model to its first row as `setRows(1)` does and hands over the cells of before,
    /// row after row, `cols()` a row (the first row's moved out): for a grid set up again that
    /// writes its rows back, so that no cell is emptied and freed one by one.
    std::vector<Cell> zeilenNehmen();
    void setCols(int cols);
    void setFixedRows(int rows);
    void setFixedCols(int cols);
    void insertRow(int row);
    void removeRow(int row);

    // Inline: fills and read-outs go through them for every cell.
    const Cell& cell(int row, int col) const { return m_cells[at(row, col)]; }
    Cell& cellForWrite(int row, int col) { return m_cells[at(row, col)]; }
    /// A cell whose row and column the caller has checked.
    const Cell& cellGeprüft(int row, int col) const { return m_cells[size_t(row) * size_t(m_cols) + size_t(col)]; }
    /// The cells of a row, `cols()` of them, for a block written row after row.
    Cell* rowForWrite(int row) { return &m_cells[at(row, 0)]; }
    void cellChanged(int row, int col);
    /// Tells the view that the cells from (top, left) to (bottom, right) changed.
    void cellsChanged(int top, int left, int bottom, int right);
    /// Tells the view that everything changed (a model reset), after changes it was not told of.
    void allesGeändert();

    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    int fixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);

    /// The selection shown when `highlight` is on (grid rows and columns, inclusive).
    void setSelection(const QRect& cells, bool highlight);
    bool isSelected(int row, int col) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// The horizontal part of a column alignment value.
    static Qt::Alignment horizontal(int alignment);
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant alignmentOf(int alignment) const;
    void resizeCells();
    /// Tells the view of a change of the row count to `rows` as `setRows` does, around `ändern`.
    template <class F> void zeilenZahlÄndern(int rows, F&& ändern);
    size_t at(int row, int col) const
    {
        if (unsigned(row) >= unsigned(m_rows) || unsigned(col) >= unsigned(m_cols))
            außerhalb();
        return size_t(row) * size_t(m_cols) + size_t(col);
    }
    [[noreturn]] static void außerhalb();

    int m_rows = 2;
    int m_cols = 2;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    // Row after row in one block: growing a grid allocates once, and an emptied grid keeps the
    // block for its next rows.
    std::vector<Cell> m_cells; // [row * m_cellCols + col]
    int m_cellCols = 0;
    std::vector<int> m_colAlignment;
    std::vector<int> m_fixedAlignment;
    QRect m_selection;
    bool m_highlight = true;
};

} // namespace platform::ui
