// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/grid.h"

#include "platform/ui/control_error.h"
#include "platform/ui/events.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/text_breiten.h"
#include "platform/ui/zellen_maler.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>

namespace platform::ui
{

namespace
{

constexpr int DefaultColWidth = 960; // twips
/// Narrower than this a column is one the program hides (it gives such columns a few twips).
constexpr int VerborgeneSpalte = 100; // twips

/// A window (de)activation that changes no colour of the view: Qt's item views repaint their
/// whole viewport at each one, which after a second window was shown was a second paint of
/// every visible grid. A focused view repaints at its focus change as before.
bool aktivierungOhneFarbwechsel(const QAbstractScrollArea* ansicht, const QEvent* e)
{
    return (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        && ansicht->palette().isEqual(QPalette::Active, QPalette::Inactive)
        && ansicht->viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

/// The row header: the grid always gives it a fixed width (that of the fixed column), so its
/// size hint needs no measure of the row texts, which the view asked for at each layout (up to
/// 200 texts shaped after every fill). The width is kept here rather than read from the minimum
/// and maximum: setting a fixed width sets the minimum first, and the view lays itself out
/// between the two steps, when they still differ.
class RowHeader : public QHeaderView
{
public:
    explicit RowHeader(QWidget* parent)
        : QHeaderView(Qt::Vertical, parent)
    { }

    void setWidth(int pixels)
    {
        m_width = pixels;
        // The bound on the far side first, so that the header is resized (and the view laid
        // out) once, not at each of the two bounds; widened the other way round, the view would
        // be laid out while the old maximum held, and the cells would stay under the header.
        if (pixels >= width())
            setMaximumWidth(pixels);
        else
            setMinimumWidth(pixels);
        setFixedWidth(pixels);
    }

    QSize sizeHint() const override
    {
        if (m_width >= 0)
            return {m_width, defaultSectionSize()};
        return QHeaderView::sizeHint();
    }

protected:
    bool viewportEvent(QEvent* e) override
    {
        if (aktivierungOhneFarbwechsel(this, e))
            return QAbstractScrollArea::viewportEvent(e);
        return QHeaderView::viewportEvent(e);
    }

private:
    int m_width = -1;
};

/// The column header: the forms set the same titles at every fill, and the view asks for the
/// header's size hint after each change, which shapes every title anew; the size of a title is
/// kept until the header's font or style changes.
class ColumnHeader : public QHeaderView
{
public:
    explicit ColumnHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    { }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        if (!model() || isSortIndicatorShown())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
        const QVariant text = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole);
        if (text.typeId() != QMetaType::QString
            || model()->headerData(logicalIndex, Qt::Horizontal, Qt::DecorationRole).isValid())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
        const QString t = text.toString();
        auto it = m_sizes.constFind(t);
        if (it == m_sizes.constEnd()) {
            if (m_sizes.size() > 4096)
                m_sizes.clear();
            it = m_sizes.insert(t, QHeaderView::sectionSizeFromContents(logicalIndex));
        }
        return *it;
    }

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            m_sizes.clear();
        return QHeaderView::event(e);
    }

    bool viewportEvent(QEvent* e) override
    {
        if (aktivierungOhneFarbwechsel(this, e))
            return QAbstractScrollArea::viewportEvent(e);
        return QHeaderView::viewportEvent(e);
    }

private:
    mutable QHash<QString, QSize> m_sizes;
};

} // namespace

Grid::Grid(QWidget* parent)
    : ControlBase<QTableView>(parent)
    , m_model(new GridModel(this))
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    // Setting Row or Col does not scroll; the programs scroll with TopRow.
    setAutoScroll(false);
    m_zeilenhöhe = fontMetrics().height() + 4;
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { runEvent([this] { Q_EMIT Scroll(); }); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { runEvent([this] { Q_EMIT Scroll(); }); });
    m_corner = findChild<QAbstractButton*>();
    if (m_corner)
        m_corner->installEventFilter(this);
    m_colWidth.assign(size_t(Cols()), -1);
    m_rowHeight.assign(size_t(Rows()), -1);
    m_rowData.assign(size_t(Rows()), 0);
    m_zeilenGrößen.assign(size_t(m_model->rowCount()), -1);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (!m_ansicht)
            m_zeilenGrößen.insert(m_zeilenGrößen.begin() + first, size_t(last - first + 1), -1);
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (!m_ansicht)
            m_zeilenGrößen.erase(m_zeilenGrößen.begin() + first, m_zeilenGrößen.begin() + last + 1);
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_ansicht)
            zeilenGrößenNachReset();
    });
    // A new column title may need a wider column (an unbuilt view takes the widths when built).
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation richtung, int von, int bis) {
        if (!m_ansicht || richtung != Qt::Horizontal)
            return;
        const QScopedValueRollback applying(m_applying, true);
        for (int s = std::max(0, von); s <= bis && s + FixedCols() < Cols(); ++s)
            if (const int b = gezeigteBreite(s + FixedCols()); QTableView::horizontalHeader()->sectionSize(s) != b)
                QTableView::horizontalHeader()->resizeSection(s, b);
    });
    installKeyBridge(this, this, this);
    applyGeometry();
    updateSelection();
}

void Grid::ansichtAufbauen() const
{
    umbauAnwenden();
    if (m_ansicht)
        return;
    // A member asks for the view's geometry: built and laid out at once, as the event loop
    // would have laid out a view built with the grid.
    auto* self = const_cast<Grid*>(this);
    self->aufbauen();
    self->executeDelayedItemsLayout();
    self->updateGeometries();
}

void Grid::aufbauen()
{
    m_ansicht = true;
    // Nothing here is a user's change: the default sizes resize the sections they create.
    const QScopedValueRollback applying(m_applying, true);
    auto* spalten = new ColumnHeader(this);
    auto* zeilen = new RowHeader(this);
    spalten->setDefaultSectionSize(twipsToPixelsX(DefaultColWidth));
    zeilen->setDefaultSectionSize(m_zeilenhöhe);
    setHorizontalHeader(spalten);
    setVerticalHeader(zeilen);
    // Plain cells drawn without the style's repeated text layouts, with the same pixels.
    setItemDelegate(new ZellenMaler(this));
    QTableView::setModel(m_model);
    if (m_auswahl) {
        // The view's current cell is the one the grid's own selection model kept.
        QItemSelectionModel* eigene = QTableView::selectionModel();
        setSelectionModel(m_auswahl);
        delete eigene;
        m_auswahl = nullptr;
    }
    for (QHeaderView* header : {static_cast<QHeaderView*>(spalten), static_cast<QHeaderView*>(zeilen)}) {
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setHighlightSections(false);
        header->setSectionsClickable(true);
        header->setMinimumSectionSize(0);
        connect(header, &QHeaderView::sectionResized, this, [this, header](int section, int, int size) {
            // A user who drags a column edge changes the column's width.
            const size_t col = size_t(section + FixedCols());
            if (!m_applying && header == QTableView::horizontalHeader() && col < m_colWidth.size())
                m_colWidth[col] = pixelsToTwipsX(size);
        });
    }
    spalten->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(spalten, &QHeaderView::sectionPressed, this, [this](int section) {
        const int col = section + FixedCols();
        setCurrent(std::max(FixedRows(), std::min(m_row, Rows() - 1)), col, false);
        m_selLeft = m_selRight = col;
        m_selTop = FixedRows();
        m_selBottom = Rows() - 1;
        updateSelection();
        runEvent([this] { Q_EMIT SelChange(); });
        runEvent([this] { Q_EMIT Click(); });
    });
    connect(zeilen, &QHeaderView::sectionPressed, this, [this](int section) {
        const int row = section + FixedRows();
        setCurrent(row, std::max(FixedCols(), std::min(m_col, Cols() - 1)), false);
        m_selTop = m_selBottom = row;
        m_selLeft = FixedCols();
        m_selRight = Cols() - 1;
        updateSelection();
        runEvent([this] { Q_EMIT SelChange(); });
        runEvent([this] { Q_EMIT Click(); });
    });
    // The sizes kept so far, in the order the grid gives them to a built view; the headers'
    // fixed sizes before they are shown, so that showing them measures no row text.
    if (m_zeilenKopfBreite != -1)
        zeilen->setWidth(m_zeilenKopfBreite);
    if (m_kopfHöhe != -1)
        spalten->setFixedHeight(m_kopfHöhe);
    spalten->setVisible(FixedRows() > 0);
    zeilen->setVisible(FixedCols() > 0);
    for (int c = FixedCols(); c < Cols(); ++c)
        spalten->resizeSection(c - FixedCols(), gezeigteBreite(c));
    for (size_t s = 0; s < m_zeilenGrößen.size(); ++s)
        if (m_zeilenGrößen[s] != -1)
            zeilen->resizeSection(int(s), m_zeilenGrößen[s]);
    m_zeilenGrößen = {};
}

void Grid::setZeilenGröße(int section, int pixels)
{
    if (m_umbauStill)
        return; // the rebuild's end applies every row height
    if (m_ansicht)
        QTableView::verticalHeader()->resizeSection(section, pixels);
    else if (section >= 0 && size_t(section) < m_zeilenGrößen.size() && pixels >= 0)
        m_zeilenGrößen[size_t(section)] = pixels; // the header ignores a size below 0
}

void Grid::zeilenGrößenNachReset()
{
    // As the header takes a reset: the sections left keep their sizes, new ones get the
    // default size, and a model without rows leaves none.
    const int neu = m_model->rowCount();
    if (neu <= 0)
        m_zeilenGrößen.clear();
    else
        m_zeilenGrößen.resize(size_t(neu), -1);
}

void Grid::fürBildAufbauen()
{
    // A picture of a grid never shown (QWidget::grab of a hidden form) paints it: built and laid
    // out at once, and its parts get the resize events a show would have sent them (the picture
    // sent its own before the headers were there and the scroll bars were laid out).
    ansichtAufbauen();
    const QList<QWidget*> teile = findChildren<QWidget*>();
    for (QWidget* w : teile)
        if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
            w->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent e(w->size(), QSize());
            QCoreApplication::sendEvent(w, &e);
        }
}

namespace
{

/// Events that read the view's geometry or current cell: a rebuild's kept changes go to the view first.
bool brauchtAnsicht(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
        return true;
    default:
        return false;
    }
}

} // namespace

bool Grid::event(QEvent* event)
{
    if (m_umbauStill && brauchtAnsicht(event))
        umbauAnwenden();
    // Shown or painted: the view is built first.
    if (!m_ansicht && event->type() == QEvent::Show)
        aufbauen();
    else if (!m_ansicht && event->type() == QEvent::Paint)
        fürBildAufbauen();
    return ControlBase<QTableView>::event(event);
}

bool Grid::viewportEvent(QEvent* event)
{
    if (m_umbauStill && brauchtAnsicht(event))
        umbauAnwenden();
    if (!m_ansicht && event->type() == QEvent::Paint)
        fürBildAufbauen();
    if (aktivierungOhneFarbwechsel(this, event))
        return QAbstractScrollArea::viewportEvent(event);
    return ControlBase<QTableView>::viewportEvent(event);
}

QAbstractItemModel* Grid::model() const
{
    ansichtAufbauen();
    return QTableView::model();
}

QItemSelectionModel* Grid::selectionModel() const
{
    ansichtAufbauen();
    return QTableView::selectionModel();
}

QHeaderView* Grid::horizontalHeader() const
{
    ansichtAufbauen();
    return QTableView::horizontalHeader();
}

QHeaderView* Grid::verticalHeader() const
{
    ansichtAufbauen();
    return QTableView::verticalHeader();
}

QWidget* Grid::viewport() const
{
    ansichtAufbauen();
    return QTableView::viewport();
}

int Grid::rowViewportPosition(int row) const
{
    ansichtAufbauen();
    return QTableView::rowViewportPosition(row);
}

int Grid::columnViewportPosition(int column) const
{
    ansichtAufbauen();
    return QTableView::columnViewportPosition(column);
}

int Grid::rowAt(int y) const
{
    ansichtAufbauen();
    return QTableView::rowAt(y);
}

int Grid::columnAt(int x) const
{
    ansichtAufbauen();
    return QTableView::columnAt(x);
}

int Grid::rowHeight(int row) const
{
    ansichtAufbauen();
    return QTableView::rowHeight(row);
}

int Grid::columnWidth(int column) const
{
    ansichtAufbauen();
    return QTableView::columnWidth(column);
}

QRect Grid::visualRect(const QModelIndex& index) const
{
    ansichtAufbauen();
    return QTableView::visualRect(index);
}

QModelIndex Grid::indexAt(const QPoint& point) const
{
    ansichtAufbauen();
    return QTableView::indexAt(point);
}

void Grid::setKopfHöhe(int pixels)
{
    m_kopfHöhe = pixels;
    if (m_ansicht && !m_umbauStill)
        QTableView::horizontalHeader()->setFixedHeight(pixels);
}

void Grid::setZeilenKopfBreite(int pixels)
{
    m_zeilenKopfBreite = pixels;
    if (m_ansicht && !m_umbauStill)
        static_cast<RowHeader*>(QTableView::verticalHeader())->setWidth(pixels);
}

int Grid::Rows() const
{
    return m_model->rows();
}

void Grid::setRows(int rows)
{
    if (rows < 0)
        throw controlError(InvalidPropertyValue);
    m_model->setRows(rows);
    zeilenAngleichen(rows);
}

void Grid::zeilenAngleichen(int rows)
{
    m_umbauWenigsteZeilen = std::min(m_umbauWenigsteZeilen, rows);
    m_rowHeight.resize(size_t(rows), -1);
    m_rowData.resize(size_t(rows), 0);
    const int last = std::max(0, rows - 1);
    m_row = std::min(m_row, last);
    m_selTop = std::min(m_selTop, last);
    m_selBottom = std::min(m_selBottom, last);
    applyGeometry();
    updateSelection();
}

int Grid::Cols() const
{
    return m_model->cols();
}

void Grid::setCols(int cols)
{
    if (cols < 0)
        throw controlError(InvalidPropertyValue);
    m_model->setCols(cols);
    m_colWidth.resize(size_t(cols), -1);
    const int last = std::max(0, cols - 1);
    m_col = std::min(m_col, last);
    m_selLeft = std::min(m_selLeft, last);
    m_selRight = std::min(m_selRight, last);
    applyGeometry();
    updateSelection();
}

int Grid::FixedRows() const
{
    return m_model->fixedRows();
}

void Grid::setFixedRows(int rows)
{
    if (rows < 0 || rows > Rows())
        throw controlError(InvalidPropertyValue);
    m_model->setFixedRows(rows);
    applyGeometry();
    updateSelection();
}

int Grid::FixedCols() const
{
    return m_model->fixedCols();
}

void Grid::setFixedCols(int cols)
{
    if (cols < 0 || cols > Cols())
        throw controlError(InvalidPropertyValue);
    m_model->setFixedCols(cols);
    applyGeometry();
    updateSelection();
}

namespace
{

// Out of line, so that the checks of every cell's access stay a comparison.
[[noreturn]] void zeileAußerhalb()
{
    throw controlError(GridInvalidRow);
}

[[noreturn]] void spalteAußerhalb()
{
    throw controlError(GridInvalidColumn);
}

} // namespace

void Grid::checkRow(int row) const
{
    if (unsigned(row) >= unsigned(m_model->rows()))
        zeileAußerhalb();
}

void Grid::checkCol(int col) const
{
    if (unsigned(col) >= unsigned(m_model->cols()))
        spalteAußerhalb();
}

void Grid::applyGeometry()
{
    const QScopedValueRollback applying(m_applying, true);
    const int fixedRows = FixedRows();
    const int fixedCols = FixedCols();
    // Unbuilt, the grid keeps the sizes itself, and building the view applies them; so does the
    // end of a rebuild.
    if (m_ansicht && !m_umbauStill) {
        QTableView::horizontalHeader()->setVisible(fixedRows > 0);
        QTableView::verticalHeader()->setVisible(fixedCols > 0);
        for (int c = fixedCols; c < Cols(); ++c)
            QTableView::horizontalHeader()->resizeSection(c - fixedCols, gezeigteBreite(c));
    }
    if (fixedCols > 0)
        setZeilenKopfBreite(twipsToPixelsX(ColWidth(fixedCols - 1)));
    if (fixedRows > 0 && m_rowHeight[size_t(fixedRows - 1)] >= 0)
        setKopfHöhe(twipsToPixelsY(m_rowHeight[size_t(fixedRows - 1)]));
    for (int r = fixedRows; r < Rows(); ++r)
        if (m_rowHeight[size_t(r)] >= 0)
            setZeilenGröße(r - fixedRows, twipsToPixelsY(m_rowHeight[size_t(r)]));
}

void Grid::updateSelection()
{
    const QRect cells(QPoint(std::min(m_selLeft, m_selRight), std::min(m_selTop, m_selBottom)),
        QPoint(std::max(m_selLeft, m_selRight), std::max(m_selTop, m_selBottom)));
    m_model->setSelection(cells, m_highlight);
}

QString Grid::TextMatrix(int row, int col) const
{
    // The checks written out: read-outs ask for every cell of a list.
    if (unsigned(row) >= unsigned(m_model->rows()))
        zeileAußerhalb();
    if (unsigned(col) >= unsigned(m_model->cols()))
        spalteAußerhalb();
    return m_model->cellGeprüft(row, col).text;
}

QList<QString> Grid::TextBlock(int row, int col, int rows, int cols) const
{
    QList<QString> texte;
    if (rows <= 0 || cols <= 0)
        return texte;
    checkRow(row);
    checkRow(row + rows - 1);
    checkCol(col);
    checkCol(col + cols - 1);
    texte.resize(qsizetype(rows) * cols);
    QString* ziel = texte.data();
    for (int r = row; r < row + rows; ++r)
        for (int c = col; c < col + cols; ++c)
            *ziel++ = m_model->cell(r, c).text;
    return texte;
}

QList<QString> Grid::TextBlockNehmen(int row, int col, int rows, int cols)
{
    QList<QString> texte;
    if (rows <= 0 || cols <= 0)
        return texte;
    checkRow(row);
    checkRow(row + rows - 1);
    checkCol(col);
    checkCol(col + cols - 1);
    texte.resize(qsizetype(rows) * cols);
    QString* ziel = texte.data();
    for (int r = row; r < row + rows; ++r) {
        GridModel::Cell* zellen = m_model->rowForWrite(r) + col;
        for (int c = 0; c < cols; ++c)
            (ziel++)->swap(zellen[c].text);
    }
    m_model->cellsChanged(row, col, row + rows - 1, col + cols - 1);
    if (row < FixedRows() && col < FixedCols())
        update();
    return texte;
}

void Grid::setTextMatrix(int row, int col, const QString& text)
{
    checkRow(row);
    checkCol(col);
    QString& zelle = m_model->cellForWrite(row, col).text;
    // Forms write the same titles at every fill: an unchanged text tells the view nothing (a
    // changed header text has the header measured anew).
    const bool gleich = zelle == text;
    zelle = text;
    if (gleich)
        return;
    if (m_sammeln > 0 && row >= FixedRows() && col >= FixedCols()) {
        if (m_gesammeltUnten < 0) {
            m_gesammeltOben = m_gesammeltUnten = row;
            m_gesammeltLinks = m_gesammeltRechts = col;
        } else {
            m_gesammeltOben = std::min(m_gesammeltOben, row);
            m_gesammeltUnten = std::max(m_gesammeltUnten, row);
            m_gesammeltLinks = std::min(m_gesammeltLinks, col);
            m_gesammeltRechts = std::max(m_gesammeltRechts, col);
        }
        return;
    }
    m_model->cellChanged(row, col);
    if (row < FixedRows() && col < FixedCols())
        update();
}

template <class F> void Grid::forTargetCells(F&& f)
{
    if (m_fillStyle == 1) {
        for (int r = std::min(m_selTop, m_selBottom); r <= std::max(m_selTop, m_selBottom); ++r)
            for (int c = std::min(m_selLeft, m_selRight); c <= std::max(m_selLeft, m_selRight); ++c) {
                f(m_model->cellForWrite(r, c));
                m_model->cellChanged(r, c);
            }
        return;
    }
    checkRow(m_row);
    checkCol(m_col);
    f(m_model->cellForWrite(m_row, m_col));
    m_model->cellChanged(m_row, m_col);
}

QString Grid::Text() const
{
    return TextMatrix(m_row, m_col);
}

void Grid::setText(const QString& text)
{
    forTargetCells([&](GridModel::Cell& cell) { cell.text = text; });
    update();
}

void Grid::setCurrent(int row, int col, bool byUser)
{
    const bool changed = row != m_row || col != m_col;
    m_row = row;
    m_col = col;
    if (row >= FixedRows() && col >= FixedCols() && !m_umbauStill) {
        if (!m_ansicht && !m_auswahl)
            m_auswahl = new QItemSelectionModel(m_model, this);
        QItemSelectionModel* auswahl = m_ansicht ? QTableView::selectionModel() : m_auswahl;
        auswahl->setCurrentIndex(m_model->index(row - FixedRows(), col - FixedCols()), QItemSelectionModel::NoUpdate);
    }
    if (byUser) {
        m_selTop = m_selBottom = row;
        m_selLeft = m_selRight = col;
        updateSelection();
    }
    if (changed)
        runEvent([this] { Q_EMIT RowColChange(); });
    if (byUser)
        runEvent([this] { Q_EMIT SelChange(); });
}

void Grid::setRow(int row)
{
    checkRow(row);
    setCurrent(row, m_col, false);
}

void Grid::setCol(int col)
{
    checkCol(col);
    setCurrent(m_row, col, false);
}

void Grid::setSelStartRow(int row)
{
    checkRow(row);
    m_selTop = row;
    updateSelection();
}

void Grid::setSelEndRow(int row)
{
    checkRow(row);
    m_selBottom = row;
    updateSelection();
}

void Grid::setSelStartCol(int col)
{
    checkCol(col);
    m_selLeft = col;
    updateSelection();
}

void Grid::setSelEndCol(int col)
{
    checkCol(col);
    m_selRight = col;
    updateSelection();
}

int Grid::RowSel() const
{
    return m_selTop == m_row ? m_selBottom : m_selTop;
}

void Grid::setRowSel(int row)
{
    checkRow(row);
    m_selTop = std::min(m_row, row);
    m_selBottom = std::max(m_row, row);
    updateSelection();
}

int Grid::ColSel() const
{
    return m_selLeft == m_col ? m_selRight : m_selLeft;
}

void Grid::setColSel(int col)
{
    checkCol(col);
    m_selLeft = std::min(m_col, col);
    m_selRight = std::max(m_col, col);
    updateSelection();
}

void Grid::setHighLight(bool on)
{
    m_highlight = on;
    updateSelection();
}

void Grid::setScrollBars(int bars)
{
    m_scrollBars = bars;
    setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int Grid::ColWidth(int col) const
{
    checkCol(col);
    const int w = m_colWidth[size_t(col)];
    return w >= 0 ? w : DefaultColWidth;
}

void Grid::setColWidth(int col, int twips)
{
    checkCol(col);
    if (twips < -1)
        throw controlError(InvalidPropertyValue);
    // The stored widths are what the headers show (every change of the grid's shape applies
    // them again, a user's drag is stored), so an unchanged width needs no header layout.
    if (m_colWidth[size_t(col)] == twips)
        return;
    m_colWidth[size_t(col)] = twips;
    const QScopedValueRollback applying(m_applying, true);
    if (col >= FixedCols()) {
        if (m_ansicht && !m_umbauStill)
            QTableView::horizontalHeader()->resizeSection(col - FixedCols(), gezeigteBreite(col));
    } else if (col == FixedCols() - 1)
        setZeilenKopfBreite(twipsToPixelsX(ColWidth(col)));
}

int Grid::RowHeight(int row) const
{
    checkRow(row);
    const int h = m_rowHeight[size_t(row)];
    if (h >= 0)
        return h;
    return pixelsToTwipsY(m_ansicht ? QTableView::verticalHeader()->defaultSectionSize() : m_zeilenhöhe);
}

void Grid::setRowHeight(int row, int twips)
{
    checkRow(row);
    m_rowHeight[size_t(row)] = std::max(0, twips);
    if (row >= FixedRows())
        setZeilenGröße(row - FixedRows(), twipsToPixelsY(twips));
    else if (row == FixedRows() - 1)
        setKopfHöhe(twipsToPixelsY(twips));
}

int Grid::ColAlignment(int col) const
{
    checkCol(col);
    return m_model->colAlignment(col);
}

Qt::Alignment Grid::ZellenAusrichtung(int col) const
{
    return GridModel::horizontal(ColAlignment(col));
}

void Grid::setColAlignment(int col, int alignment)
{
    checkCol(col);
    m_model->setColAlignment(col, alignment);
}

int Grid::FixedAlignment(int col) const
{
    checkCol(col);
    return m_model->fixedAlignment(col);
}

void Grid::setFixedAlignment(int col, int alignment)
{
    checkCol(col);
    m_model->setFixedAlignment(col, alignment);
}

OleColor Grid::CellBackColor() const
{
    checkRow(m_row);
    checkCol(m_col);
    return m_model->cell(m_row, m_col).backColor().value_or(0);
}

void Grid::setCellBackColor(OleColor color)
{
    forTargetCells([&](GridModel::Cell& cell) {
        if (color == 0) {
            if (cell.extras)
                cell.extras->backColor.reset(); // 0 restores the grid's own colour
        } else {
            cell.extrasForWrite().backColor = color;
        }
    });
}

OleColor Grid::CellForeColor() const
{
    checkRow(m_row);
    checkCol(m_col);
    return m_model->cell(m_row, m_col).foreColor().value_or(0);
}

void Grid::setCellForeColor(OleColor color)
{
    forTargetCells([&](GridModel::Cell& cell) {
        if (color == 0) {
            if (cell.extras)
                cell.extras->foreColor.reset();
        } else {
            cell.extrasForWrite().foreColor = color;
        }
    });
}

QPixmap Grid::CellPicture() const
{
    checkRow(m_row);
    checkCol(m_col);
    const QPixmap* bild = m_model->cell(m_row, m_col).picture();
    return bild ? *bild : QPixmap();
}

void Grid::setCellPicture(const QPixmap& picture)
{
    forTargetCells([&](GridModel::Cell& cell) {
        if (picture.isNull()) {
            if (cell.extras)
                cell.extras->picture.reset();
        } else {
            cell.extrasForWrite().picture = picture;
        }
    });
}

int Grid::TopRow() const
{
    umbauAnwenden();
    return verticalScrollBar()->value() + FixedRows();
}

void Grid::setTopRow(int row)
{
    if (row < FixedRows() || row >= Rows())
        throw controlError(GridInvalidRow);
    ansichtAufbauen();
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(row - FixedRows());
}

int Grid::LeftCol() const
{
    umbauAnwenden();
    return horizontalScrollBar()->value() + FixedCols();
}

void Grid::setLeftCol(int col)
{
    if (col < FixedCols() || col >= Cols())
        throw controlError(GridInvalidColumn);
    ansichtAufbauen();
    executeDelayedItemsLayout();
    updateGeometries();
    horizontalScrollBar()->setValue(col - FixedCols());
}

bool Grid::RowIsVisible(int row) const
{
    checkRow(row);
    if (row < FixedRows())
        return true;
    const int y = rowViewportPosition(row - FixedRows());
    const int h = rowHeight(row - FixedRows());
    return h > 0 && y + h > 0 && y < viewport()->height();
}

bool Grid::ColIsVisible(int col) const
{
    checkCol(col);
    if (col < FixedCols())
        return true;
    const int x = columnViewportPosition(col - FixedCols());
    const int w = columnWidth(col - FixedCols());
    return w > 0 && x + w > 0 && x < viewport()->width();
}

int Grid::ColPos(int col) const
{
    checkCol(col);
    if (col < FixedCols())
        return 0;
    return pixelsToTwipsX(viewport()->x() + columnViewportPosition(col - FixedCols()));
}

int Grid::RowPos(int row) const
{
    checkRow(row);
    if (row < FixedRows())
        return 0;
    return pixelsToTwipsY(viewport()->y() + rowViewportPosition(row - FixedRows()));
}

int Grid::textPixel(const QString& text) const
{
    // Forms measure the same titles and keys each time they are emptied, and lists many texts
    // that differ in their digits alone; shaping a text is the dear part, so the widths are kept
    // (on the GUI thread only, bounded).
    static TextBreiten breiten;
    return breiten.pixel(font(), text);
}

int Grid::TextWidth(const QString& text) const
{
    return pixelsToTwipsX(textPixel(text));
}

int Grid::ZellenRand() const
{
    // A cell draws its text between the style's text margins, inside the grid line: 90 twips
    // alone left the widest text of a column a pixel short, and the cell elided it.
    const int rand = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
    return std::max(90, pixelsToTwipsX(rand + 1) - 1);
}

int Grid::gezeigteBreite(int col) const
{
    const int breite = ColWidth(col);
    const int pixel = twipsToPixelsX(breite);
    if (breite < VerborgeneSpalte || col < FixedCols() || FixedRows() < 1)
        return pixel;
    // Twip widths made for another system's header often leave a title a few pixels short:
    // a column is shown at least as wide as its title with the header's margins and lines.
    const QString& titel = m_model->cell(FixedRows() - 1, col).text;
    if (titel.isEmpty())
        return pixel;
    const int rand = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2;
    return std::max(pixel, textPixel(titel) + rand);
}

QString Grid::Clip() const
{
    QStringList lines;
    for (int r = std::min(m_selTop, m_selBottom); r <= std::max(m_selTop, m_selBottom); ++r) {
        QStringList cells;
        for (int c = std::min(m_selLeft, m_selRight); c <= std::max(m_selLeft, m_selRight); ++c)
            cells << m_model->cell(r, c).text;
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

void Grid::setClip(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\r'));
    const int top = std::min(m_selTop, m_selBottom);
    const int left = std::min(m_selLeft, m_selRight);
    for (int i = 0; i < lines.size() && top + i <= std::max(m_selTop, m_selBottom); ++i) {
        const QStringList cells = lines.at(i).split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size() && left + j <= std::max(m_selLeft, m_selRight); ++j) {
            m_model->cellForWrite(top + i, left + j).text = cells.at(j);
            m_model->cellChanged(top + i, left + j);
        }
    }
}

void Grid::AddItem(const QString& item, int index)
{
    int row = index;
    if (index < 0) {
        row = Rows();
        setRows(Rows() + 1);
    } else {
        if (index < FixedRows() || index > Rows())
            throw controlError(GridInvalidRow);
        m_model->insertRow(index);
        m_rowHeight.insert(m_rowHeight.begin() + index, -1);
        m_rowData.insert(m_rowData.begin() + index, 0);
    }
    const QStringList cells = item.split(QLatin1Char('\t'));
    for (int c = 0; c < cells.size() && c < Cols(); ++c) {
        m_model->cellForWrite(row, c).text = cells.at(c);
        m_model->cellChanged(row, c);
    }
}

void Grid::RemoveItem(int index)
{
    if (index < FixedRows() || index >= Rows())
        throw controlError(GridInvalidRow);
    m_model->removeRow(index);
    m_rowHeight.erase(m_rowHeight.begin() + index);
    m_rowData.erase(m_rowData.begin() + index);
    setRows(Rows());
}

qint32 Grid::RowData(int row) const
{
    checkRow(row);
    return m_rowData[size_t(row)];
}

void Grid::setRowData(int row, qint32 value)
{
    checkRow(row);
    m_rowData[size_t(row)] = value;
}

void Grid::Clear()
{
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            m_model->cellForWrite(r, c) = GridModel::Cell {};
    m_model->setRows(Rows());
    Q_EMIT m_model->layoutChanged();
    Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, std::max(0, Cols() - FixedCols() - 1));
    Q_EMIT m_model->headerDataChanged(Qt::Vertical, 0, std::max(0, Rows() - FixedRows() - 1));
}

bool Grid::cellAt(const QPoint& viewportPoint, int& row, int& col) const
{
    const int r = rowAt(viewportPoint.y());
    const int c = columnAt(viewportPoint.x());
    if (r < 0 || c < 0)
        return false;
    row = r + FixedRows();
    col = c + FixedCols();
    return true;
}

void Grid::DoubleClickAt(int x, int y)
{
    const QPoint inViewport = viewport()->mapFrom(this, QPoint(x, y));
    int row = -1;
    int col = -1;
    const int r = inViewport.y() < 0 ? FixedRows() - 1 : rowAt(inViewport.y());
    const int c = inViewport.x() < 0 ? FixedCols() - 1 : columnAt(inViewport.x());
    row = inViewport.y() < 0 ? r : (r < 0 ? -1 : r + FixedRows());
    col = inViewport.x() < 0 ? c : (c < 0 ? -1 : c + FixedCols());
    if (row >= 0 && col >= 0)
        setCurrent(row, col, true);
    runEvent([this] { Q_EMIT DblClick(); });
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    int row = 0;
    int col = 0;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), row, col)) {
        m_anchorRow = row;
        m_anchorCol = col;
        setCurrent(row, col, true);
    }
    event->accept();
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    int row = 0;
    int col = 0;
    if ((event->buttons() & Qt::LeftButton) && m_anchorRow >= 0 && cellAt(event->position().toPoint(), row, col)) {
        if (row != m_selBottom || col != m_selRight || m_selTop != m_anchorRow || m_selLeft != m_anchorCol) {
            m_selTop = m_anchorRow;
            m_selLeft = m_anchorCol;
            m_selBottom = row;
            m_selRight = col;
            updateSelection();
            runEvent([this] { Q_EMIT SelChange(); });
        }
    }
    event->accept();
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    m_anchorRow = m_anchorCol = -1;
    if (event->button() == Qt::LeftButton)
        runEvent([this] { Q_EMIT Click(); });
    event->accept();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    int row = 0;
    int col = 0;
    if (cellAt(event->position().toPoint(), row, col))
        setCurrent(row, col, true);
    runEvent([this] { Q_EMIT DblClick(); });
    event->accept();
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    int row = m_row;
    int col = m_col;
    const int firstRow = FixedRows();
    const int firstCol = FixedCols();
    const int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
    switch (event->key()) {
    case Qt::Key_Up:
        row = std::max(firstRow, row - 1);
        break;
    case Qt::Key_Down:
        row = std::min(Rows() - 1, row + 1);
        break;
    case Qt::Key_Left:
        col = std::max(firstCol, col - 1);
        break;
    case Qt::Key_Right:
        col = std::min(Cols() - 1, col + 1);
        break;
    case Qt::Key_PageUp:
        row = std::max(firstRow, row - page);
        break;
    case Qt::Key_PageDown:
        row = std::min(Rows() - 1, row + page);
        break;
    case Qt::Key_Home:
        col = firstCol;
        break;
    case Qt::Key_End:
        col = Cols() - 1;
        break;
    default:
        event->ignore();
        return;
    }
    if (row < firstRow || col < firstCol) {
        event->accept();
        return;
    }
    setCurrent(row, col, true);
    scrollTo(m_model->index(row - firstRow, col - firstCol));
    event->accept();
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    runEvent([this] { Q_EMIT GotFocus(); });
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    runEvent([this] { Q_EMIT LostFocus(); });
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    // The corner button shows the text of the fixed cell where the shown fixed row and column meet.
    // The view filters the events of its scroll bars too: only the corner gets the text, else it
    // was drawn across the horizontal scroll bar.
    if (watched == m_corner && event->type() == QEvent::Paint && FixedRows() > 0 && FixedCols() > 0) {
        QWidget* corner = m_corner;
        static_cast<QObject*>(corner)->event(event);
        QPainter painter(corner);
        const int col = FixedCols() - 1;
        const int alignment = m_model->fixedAlignment(col);
        const Qt::Alignment h = GridModel::horizontal(alignment);
        painter.drawText(
            corner->rect().adjusted(3, 0, -3, 0), int(h | Qt::AlignVCenter), m_model->cell(FixedRows() - 1, col).text);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace platform::ui
