// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QPointer>
#include <QTableView>

#include <functional>

namespace platform::ui
{

class GridModel;

/// The grid control of the programs: a matrix of text cells with fixed rows and columns.
///
/// Rows and columns count from 0, fixed ones included (row 0 is the header row when
/// `FixedRows` is 1). `Row`/`Col` are the current cell, whose `Text` the program reads and
/// writes; `SelStartRow`…`SelEndCol` (or `RowSel`/`ColSel` from the current cell) the selection,
/// shown while `HighLight` is on. Setting Row or Col leaves the selection alone; a click sets
/// both. `FillStyle` 1 makes Text and the cell colours apply to the whole selection.
/// Widths and heights are in twips; `ColAlignment`/`FixedAlignment` are 0 left, 1 right,
/// 2 centred, and the grid programs' 3 to 5 centred, 6 to 8 right. A column is shown at least as wide as its title
/// (`ColWidth` stays the program's width; `ColPos` tells where the columns are shown). Texts are kept whole and shown
/// cut at the cell's edge. A row or column outside the grid raises 30009 or 30010. The shown fixed cells are the last
/// fixed row and column.
///
/// Editing happens in controls the program places over a row; `DoubleClickAt` raises the double
/// click a user would make at a point of the grid (pixels from its top left corner).
///
/// The grid keeps its cells, sizes, selection and current cell in its own store from the start
/// and builds the view's parts (header views, model and selection model connections) only when
/// it is first shown or painted, or when a member needs the view's geometry (TopRow set,
/// RowIsVisible, RowPos, DoubleClickAt and Qt's geometry members below). Forms build grids on
/// tab pages that are never shown; on a hidden grid every member answers as on a built one.
class TESSARO_UI_EXPORT Grid : public ControlBase<QTableView>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int Cols READ Cols WRITE setCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols)
    Q_PROPERTY(bool HighLight READ HighLight WRITE setHighLight)
    Q_PROPERTY(int FillStyle READ FillStyle WRITE setFillStyle)
    Q_PROPERTY(bool GridLines READ GridLines WRITE setGridLines)
    Q_PROPERTY(int ScrollBars READ ScrollBars WRITE setScrollBars)

public:
    explicit Grid(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Grid)

    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const;
    void setFixedRows(int rows);
    int FixedCols() const;
    void setFixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    /// The texts of `rows` × `cols` cells from cell (row, col) on, row by row, as TextMatrix
    /// gives each: for readers of thousands of cells. A cell outside the grid raises as there.
    QList<QString> TextBlock(int row, int col, int rows, int cols) const;
    /// The same texts taken out of their cells, which are left empty: for a caller that writes
    /// them elsewhere and would free the cells' copies right after.
    QList<QString> TextBlockNehmen(int row, int col, int rows, int cols);
    QString Text() const;
    void setText(const QString& text);
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);

    int SelStartRow() const { return m_selTop; }
    int SelEndRow() const { return m_selBottom; }
    int SelStartCol() const { return m_selLeft; }
    int SelEndCol() const { return m_selRight; }
    void setSelStartRow(int row);
    void setSelEndRow(int row);
    void setSelStartCol(int col);
    void setSelEndCol(int col);
    /// The other corner of the selection from the current cell.
    int RowSel() const;
    void setRowSel(int row);
    int ColSel() const;
    void setColSel(int col);
    bool HighLight() const { return m_highlight; }
    void setHighLight(bool on);
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style) { m_fillStyle = style; }
    bool GridLines() const { return showGrid(); }
    void setGridLines(bool on) { setShowGrid(on); }
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int bars);

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    /// The horizontal alignment the cells of a scrolling column draw their texts with.
    Qt::Alignment ZellenAusrichtung(int col) const;
    int FixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);

    OleColor CellBackColor() const;
    void setCellBackColor(OleColor color);
    OleColor CellForeColor() const;
    void setCellForeColor(OleColor color);
    /// The picture of the current cell (of the selection with FillStyle 1).
    QPixmap CellPicture() const;
    void setCellPicture(const QPixmap& picture);

    /// The first scrolling row shown; setting scrolls (as far as the grid can).
    int TopRow() const;
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;
    /// Left edge of a column and top edge of a row in twips from the grid's top left corner.
    int ColPos(int col) const;
    int RowPos(int row) const;
    /// Width of a text in the grid's font, in twips (for sizing columns to their texts).
    int TextWidth(const QString& text) const;
    /// What a column needs beside its widest text, in twips, so that a cell shows that text whole:
    /// the fills' 90 twips, or more where the cells' text margins and grid line take more.
    int ZellenRand() const;

    /// The selection as text: columns separated by Tab, rows by CR; setting fills the selection.
    QString Clip() const;
    void setClip(const QString& text);
    /// Adds a row (cells separated by Tab) at `index` (-1: at the end).
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    /// A number the program keeps with a row (0 for a new row); it moves with the row when
    /// rows are added or removed before it, and Clear leaves it alone.
    qint32 RowData(int row) const;
    void setRowData(int row, qint32 value);

    /// Writes the texts of several rows from cell (row, col) on, cut at the grid's edge, and
    /// tells the view once (grid_block.cpp).
    void setTextBlock(int row, int col, const QList<QStringList>& rows);
    /// The same with the texts handed over: they move into the cells, not copied.
    void setTextBlock(int row, int col, QList<QStringList>&& rows);
    /// Writes `rows` × `cols` texts from cell (row, col) on, the text of block cell (i, j) from
    /// `text(i, j)`, cut at the grid's edge, and tells the view once (grid_block.cpp). For lists
    /// of thousands of rows: no row of texts is built first.
    void setTextBlock(int row, int col, int rows, int cols, const std::function<QString(int, int)>& text);
    /// Writes `rows` rows from cell (row, col) on, block column j from column `spalten[j]` of
    /// `texte`, whose rows are `texteBreite` texts each (-1 writes the empty text), cut at the
    /// grid's edge, and tells the view once (grid_block.cpp). A column of `texte` that feeds one
    /// block column alone gives its texts up to it; one feeding several is copied into each. For
    /// a grid re-titled with its cells kept: no call is made per cell.
    void setTextColumns(int row, int col, int rows, QList<QString>& texte, int texteBreite, const QList<int>& spalten);
    /// Which texts the columns of a grid set up again get (`NeuAufbauenMitZeilen`): from column
    /// `erste` on, column `erste + j` those of column `spalten[j]` of before (-1 the empty text).
    struct Spaltenquellen
    {
        int erste = -1;
        QList<int> spalten;
    };
    /// Sets the grid up again with the texts of its rows kept (grid_block.cpp). The rows below
    /// the first are cut as `setRows(1)` cuts them (their colours, pictures, heights and row data
    /// go with them); `aufbauen` sets the grid up, given the titles of before (row 0), and says
    /// which texts its columns get. Where the grid had at least two rows and two columns, it grows
    /// back to its rows, which get those texts as `setTextColumns` writes them. For a list
    /// re-titled at a version change: no cell's text is taken out, emptied and freed one by one.
    void NeuAufbauenMitZeilen(const std::function<Spaltenquellen(const QList<QString>& alteTitel)>& aufbauen);
    /// Writes `rows` rows of texts from cell (row, col) on, block row i from `zeile(i)` (each
    /// text in its column, at most `cols` of them; the cells behind a shorter row's texts are
    /// left as they are), cut at the grid's edge, and tells the view once (grid_block.cpp). The
    /// rows are read where they stand: nothing is built or asked for per cell.
    void setTextRows(int row, int col, int rows, int cols, const std::function<const QStringList&(int)>& zeile);
    /// The back colours of one column from `row` down (0 restores the grid's own colour),
    /// without moving the current cell, and tells the view once (grid_block.cpp).
    void setCellBackColors(int row, int col, const QList<OleColor>& colors);
    /// While a fill writes many single cells (`setTextMatrix`), the view is told of the changed
    /// cells of the scrolling part once, as the rectangle they lie in, when the outermost of
    /// nested collections ends (`an` false); the cells hold their texts at once (grid_block.cpp).
    void ÄnderungenSammeln(bool an);
    /// While a form rebuilds a list on a built view (empties it, sets another head, grows it
    /// row by row), the view is told nothing: the model's changes, the column widths, the row
    /// header's width and the row heights are kept in the grid, and when the outermost of nested
    /// rebuilds ends (`an` false), or earlier when a member needs the view's geometry (those that
    /// build an unbuilt view, TopRow, LeftCol) or the view is painted, the view takes the whole
    /// grid at once: one model reset and one layout instead of one per change. Rows that were
    /// cut meanwhile come back with the default height, and the view keeps no scroll position
    /// beyond the fewest rows the grid had, as the single changes would have left them. On an
    /// unbuilt view it changes nothing (that view takes the grid when it is built).
    void Umbau(bool an);

    /// Raises a double click at a point of the grid in pixels (as a window message would).
    void DoubleClickAt(int x, int y);

    /// Whether the view's parts are built (see above).
    bool ansichtGebaut() const { return m_ansicht; }

    // Qt's members of the view that read its parts or geometry build the view first, so that
    // code reading them on a hidden grid gets what a built one answers.
    QAbstractItemModel* model() const;
    QItemSelectionModel* selectionModel() const;
    QHeaderView* horizontalHeader() const;
    QHeaderView* verticalHeader() const;
    QWidget* viewport() const;
    int rowViewportPosition(int row) const;
    int columnViewportPosition(int column) const;
    int rowAt(int y) const;
    int columnAt(int x) const;
    int rowHeight(int row) const;
    int columnWidth(int column) const;
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;

Q_SIGNALS:
    void Click();
    void DblClick();
    void RowColChange();
    void SelChange();
    void Scroll();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ansichtAufbauen() const;
    /// Hands a rebuild's kept changes to the view (see `Umbau`).
    void umbauAnwenden() const;
    void aufbauen();
    /// The rows' texts into the cells from (row, col) on: a row of `eigene` held nowhere else
    /// moves its texts in (taking the cells' texts of before), any other row is copied.
    void textBlockSchreiben(int row, int col, const QList<QStringList>& rows, QList<QStringList>* eigene);
    void fürBildAufbauen();
    void setKopfHöhe(int pixels);
    void setZeilenKopfBreite(int pixels);
    void setZeilenGröße(int section, int pixels);
    void zeilenGrößenNachReset();
    /// What the grid keeps beside the model's cells, after the model took `rows` rows.
    void zeilenAngleichen(int rows);
    void checkRow(int row) const;
    void checkCol(int col) const;
    void applyGeometry();
    /// Width of a text in the grid's font, in pixels (kept per font).
    int textPixel(const QString& text) const;
    /// The width column `col` is shown with, in pixels: the program's (ColWidth), or that of its
    /// title (the last fixed row) where the title is wider; a column of a few twips, which the
    /// program hides, keeps its width.
    int gezeigteBreite(int col) const;
    void updateSelection();
    void setCurrent(int row, int col, bool byUser);
    bool cellAt(const QPoint& viewportPoint, int& row, int& col) const;
    template <class F> void forTargetCells(F&& f);

    // Declared first: the model made in the constructor's list sends its ChildAdded to event(),
    // which reads them. While `m_umbauStill` (an open rebuild, `Umbau`) the model's signals are
    // blocked and the view is not told of changes.
    bool m_ansicht = false; // the view's parts are built
    bool m_umbauStill = false;
    GridModel* m_model;
    int m_row = 1;
    int m_col = 1;
    int m_selTop = 1, m_selBottom = 1, m_selLeft = 1, m_selRight = 1;
    bool m_highlight = true;
    int m_fillStyle = 0;
    int m_scrollBars = 3;
    std::vector<int> m_colWidth; // twips, -1 default
    std::vector<int> m_rowHeight; // twips, -1 default
    std::vector<qint32> m_rowData;
    bool m_applying = false;
    int m_anchorRow = -1;
    int m_anchorCol = -1;
    QWidget* m_corner = nullptr; // the corner button, a child of the view
    int m_zeilenhöhe = 0; // the rows' default height in pixels, from the font at construction
    int m_kopfHöhe = -1; // the fixed height given to the column header (pixels), -1 none yet
    int m_zeilenKopfBreite = -1; // the width given to the row header (pixels), -1 none yet
    // The current cell of the view while it is not built: a selection model of its own, made
    // when the current cell first moves into the scrolling cells, follows the model's rows as
    // the view's one would; the view takes it over when it is built.
    QItemSelectionModel* m_auswahl = nullptr;
    // The row header's section sizes in pixels while the view is not built, as the view's header
    // would hold them (-1 its default size): it keeps a section's size when rows are added or
    // removed and when the model is reset, so a row may keep the height of the row before it.
    std::vector<int> m_zeilenGrößen;
    // The open collections of changed cells (`ÄnderungenSammeln`) and the rectangle of the
    // scrolling cells changed in them (bottom -1: none yet).
    int m_sammeln = 0;
    int m_gesammeltOben = 0, m_gesammeltLinks = 0, m_gesammeltUnten = -1, m_gesammeltRechts = -1;
    // The open rebuilds (`Umbau`, see `m_umbauStill`) and the fewest rows the grid had in them.
    int m_umbau = 0;
    int m_umbauWenigsteZeilen = 0;
};

/// Keeps a grid's view as it is while a form rebuilds its list (`Grid::Umbau`), for the scope.
class TESSARO_UI_EXPORT GridUmbau
{
public:
    explicit GridUmbau(Grid* grid);
    ~GridUmbau();
    Q_DISABLE_COPY_MOVE(GridUmbau)

private:
    QPointer<Grid> m_grid;
};

} // namespace platform::ui
