// SPDX-License-Identifier: GPL-3.0-or-later
// Grid rows written as one block: a list of thousands of rows otherwise tells the view of every
// cell on its own.
#include "platform/ui/grid.h"
#include "platform/ui/grid_model.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace platform::ui
{

void GridModel::cellsChanged(int top, int left, int bottom, int right)
{
    if (top > bottom || left > right)
        return;
    if (top < m_fixedRows && right >= m_fixedCols)
        Q_EMIT headerDataChanged(Qt::Horizontal, std::max(left, m_fixedCols) - m_fixedCols, right - m_fixedCols);
    if (left < m_fixedCols && bottom >= m_fixedRows)
        Q_EMIT headerDataChanged(Qt::Vertical, std::max(top, m_fixedRows) - m_fixedRows, bottom - m_fixedRows);
    const int oben = std::max(top, m_fixedRows), links = std::max(left, m_fixedCols);
    if (oben <= bottom && links <= right)
        Q_EMIT dataChanged(
            index(oben - m_fixedRows, links - m_fixedCols), index(bottom - m_fixedRows, right - m_fixedCols));
}

void GridModel::allesGeändert()
{
    beginResetModel();
    endResetModel();
}

void Grid::setTextBlock(int row, int col, const QList<QStringList>& rows)
{
    textBlockSchreiben(row, col, rows, nullptr);
}

void Grid::setTextBlock(int row, int col, QList<QStringList>&& rows)
{
    // The cells' texts of before go with the list.
    QList<QStringList> block(std::move(rows));
    textBlockSchreiben(row, col, block, block.isDetached() ? &block : nullptr);
}

void Grid::textBlockSchreiben(int row, int col, const QList<QStringList>& rows, QList<QStringList>* eigene)
{
    if (rows.isEmpty())
        return;
    checkRow(row);
    checkCol(col);
    int letzteZeile = -1, letzteSpalte = -1;
    const qsizetype bis = std::min<qsizetype>(rows.size(), Rows() - row);
    const qsizetype breit = Cols() - col;
    for (qsizetype i = 0; i < bis; ++i) {
        const QStringList& texte = rows[i];
        const int n = int(std::min(texte.size(), breit));
        if (n <= 0)
            continue;
        GridModel::Cell* zellen = m_model->rowForWrite(row + int(i)) + col;
        if (eigene && texte.isDetached()) {
            QString* neu = (*eigene)[i].data();
            for (int j = 0; j < n; ++j)
                zellen[j].text.swap(neu[j]);
        } else {
            for (int j = 0; j < n; ++j) {
                // A copy swapped in: the texts are shared, no call per cell.
                QString text(texte[j]);
                zellen[j].text.swap(text);
            }
        }
        letzteZeile = row + int(i);
        letzteSpalte = std::max(letzteSpalte, col + n - 1);
    }
    if (letzteZeile < 0)
        return;
    m_model->cellsChanged(row, col, letzteZeile, letzteSpalte);
    if (row < FixedRows() && col < FixedCols())
        update();
}

void Grid::setTextBlock(int row, int col, int rows, int cols, const std::function<QString(int, int)>& text)
{
    if (rows <= 0 || cols <= 0)
        return;
    checkRow(row);
    checkCol(col);
    const int bis = std::min(rows, Rows() - row), breit = std::min(cols, Cols() - col);
    for (int i = 0; i < bis; ++i) {
        GridModel::Cell* zellen = m_model->rowForWrite(row + i) + col;
        for (int j = 0; j < breit; ++j)
            zellen[j].text = text(i, j);
    }
    m_model->cellsChanged(row, col, row + bis - 1, col + breit - 1);
    if (row < FixedRows() && col < FixedCols())
        update();
}

namespace
{

/// Writes `bis` rows of `breit` block columns from `block` on (rows `zeilenLänge` cells apart),
/// block column j from column `spalten[j]` of `quelle`, whose rows are `quellBreite` entries
/// apart; `text` gives an entry's text. A source column feeding one block column alone gives its
/// texts up to it, one feeding several is copied into each. Column after column, each column's
/// way of writing decided once.
template <class Quelle, class Text>
void spaltenSchreiben(GridModel::Cell* block,
    qsizetype zeilenLänge,
    int bis,
    int breit,
    Quelle* quelle,
    int quellBreite,
    const QList<int>& spalten,
    Text&& text)
{
    std::vector<int> verwendet(size_t(quellBreite), 0);
    for (int j = 0; j < breit; ++j)
        if (spalten[j] >= 0 && spalten[j] < quellBreite)
            ++verwendet[size_t(spalten[j])];
    for (int j = 0; j < breit; ++j) {
        GridModel::Cell* zelle = block + j;
        const int q = spalten[j];
        if (q < 0 || q >= quellBreite) {
            for (int i = 0; i < bis; ++i, zelle += zeilenLänge)
                zelle->text = QString();
            continue;
        }
        Quelle* eintrag = quelle + q;
        if (verwendet[size_t(q)] == 1)
            for (int i = 0; i < bis; ++i, zelle += zeilenLänge, eintrag += quellBreite)
                zelle->text = QString(std::move(text(*eintrag)));
        else
            for (int i = 0; i < bis; ++i, zelle += zeilenLänge, eintrag += quellBreite)
                zelle->text = text(*eintrag);
    }
}

} // namespace

void Grid::setTextColumns(int row, int col, int rows, QList<QString>& texte, int texteBreite, const QList<int>& spalten)
{
    if (rows <= 0 || spalten.isEmpty())
        return;
    checkRow(row);
    checkCol(col);
    const int bis = std::min<qsizetype>(
        rows, std::min<qsizetype>(Rows() - row, texteBreite > 0 ? texte.size() / texteBreite : 0));
    const int breit = int(std::min<qsizetype>(spalten.size(), Cols() - col));
    if (bis <= 0 || breit <= 0)
        return;
    spaltenSchreiben(m_model->rowForWrite(row) + col,
        Cols(),
        bis,
        breit,
        texte.data(),
        texteBreite,
        spalten,
        [](QString& t) -> QString& { return t; });
    m_model->cellsChanged(row, col, row + bis - 1, col + breit - 1);
    if (row < FixedRows() && col < FixedCols())
        update();
}

void Grid::NeuAufbauenMitZeilen(const std::function<Spaltenquellen(const QList<QString>& alteTitel)>& aufbauen)
{
    const int zeilen = Rows();
    const int alteSpalten = Cols();
    const QList<QString> alteTitel = TextBlock(0, 0, std::min(zeilen, 1), alteSpalten);
    // The cells of before, row after row; the model keeps its first row only, as setRows(1).
    std::vector<GridModel::Cell> alt = m_model->zeilenNehmen();
    zeilenAngleichen(Rows());
    const Spaltenquellen quellen = aufbauen(alteTitel);
    if (alteSpalten < 2 || zeilen < 2)
        return;
    setRows(zeilen);
    if (quellen.erste < 0 || quellen.spalten.isEmpty())
        return;
    checkCol(quellen.erste);
    const int bis = zeilen - 1;
    const int breit = int(std::min<qsizetype>(quellen.spalten.size(), Cols() - quellen.erste));
    if (breit <= 0)
        return;
    // The rows below the first start a row into the cells of before.
    spaltenSchreiben(m_model->rowForWrite(1) + quellen.erste,
        Cols(),
        bis,
        breit,
        alt.data() + alteSpalten,
        alteSpalten,
        quellen.spalten,
        [](GridModel::Cell& c) -> QString& { return c.text; });
    m_model->cellsChanged(1, quellen.erste, bis, quellen.erste + breit - 1);
}

void Grid::setTextRows(int row, int col, int rows, int cols, const std::function<const QStringList&(int)>& zeile)
{
    if (rows <= 0 || cols <= 0)
        return;
    checkRow(row);
    checkCol(col);
    const int bis = std::min(rows, Rows() - row), breit = std::min(cols, Cols() - col);
    int letzteSpalte = -1;
    for (int i = 0; i < bis; ++i) {
        const QStringList& texte = zeile(i);
        const int n = int(std::min<qsizetype>(texte.size(), breit));
        GridModel::Cell* zellen = m_model->rowForWrite(row + i) + col;
        for (int j = 0; j < n; ++j) {
            QString text(texte.at(j));
            zellen[j].text.swap(text);
        }
        letzteSpalte = std::max(letzteSpalte, col + n - 1);
    }
    if (letzteSpalte < col)
        return;
    m_model->cellsChanged(row, col, row + bis - 1, letzteSpalte);
    if (row < FixedRows() && col < FixedCols())
        update();
}

void Grid::setCellBackColors(int row, int col, const QList<OleColor>& colors)
{
    if (colors.isEmpty())
        return;
    checkRow(row);
    checkCol(col);
    int letzteZeile = -1;
    for (qsizetype i = 0; i < colors.size() && row + int(i) < Rows(); ++i) {
        GridModel::Cell& cell = m_model->cellForWrite(row + int(i), col);
        if (colors[i] == 0) {
            if (cell.extras)
                cell.extras->backColor.reset();
        } else {
            cell.extrasForWrite().backColor = colors[i];
        }
        letzteZeile = row + int(i);
    }
    if (letzteZeile >= 0)
        m_model->cellsChanged(row, col, letzteZeile, col);
}

void Grid::ÄnderungenSammeln(bool an)
{
    if (an) {
        ++m_sammeln;
        return;
    }
    if (m_sammeln == 0 || --m_sammeln > 0 || m_gesammeltUnten < 0)
        return;
    // Rows or columns taken away meanwhile are no longer told of.
    const int unten = std::min(m_gesammeltUnten, Rows() - 1), rechts = std::min(m_gesammeltRechts, Cols() - 1);
    const int oben = std::max(m_gesammeltOben, FixedRows()), links = std::max(m_gesammeltLinks, FixedCols());
    m_gesammeltUnten = m_gesammeltRechts = -1;
    if (oben <= unten && links <= rechts)
        m_model->cellsChanged(oben, links, unten, rechts);
}

void Grid::Umbau(bool an)
{
    if (an) {
        if (m_umbau++ == 0 && m_ansicht) {
            m_umbauStill = true;
            m_umbauWenigsteZeilen = Rows();
            m_model->blockSignals(true);
        }
        return;
    }
    if (m_umbau == 0 || --m_umbau > 0)
        return;
    umbauAnwenden();
}

void Grid::umbauAnwenden() const
{
    if (!m_umbauStill)
        return;
    auto* self = const_cast<Grid*>(this);
    self->m_umbauStill = false;
    m_model->blockSignals(false);
    {
        // Nothing here is a user's change of a column width.
        const QScopedValueRollback applying(self->m_applying, true);
        m_model->allesGeändert();
        // A reset keeps the sections' sizes: the rows cut meanwhile and added again get the
        // default height, as added rows do.
        QHeaderView* zeilen = QTableView::verticalHeader();
        const int fest = FixedRows();
        for (int r = std::max(m_umbauWenigsteZeilen, fest); r < Rows(); ++r)
            if (m_rowHeight[size_t(r)] < 0 && zeilen->sectionSize(r - fest) != zeilen->defaultSectionSize())
                zeilen->resizeSection(r - fest, zeilen->defaultSectionSize());
    }
    self->applyGeometry();
    // The cut rows left no scroll position beyond them.
    QScrollBar* senkrecht = verticalScrollBar();
    senkrecht->setValue(std::min(senkrecht->value(), std::max(0, m_umbauWenigsteZeilen - FixedRows() - 1)));
    // The reset forgot the view's current cell.
    if (m_row >= FixedRows() && m_col >= FixedCols() && m_row < Rows() && m_col < Cols())
        QTableView::selectionModel()->setCurrentIndex(
            m_model->index(m_row - FixedRows(), m_col - FixedCols()), QItemSelectionModel::NoUpdate);
}

GridUmbau::GridUmbau(Grid* grid)
    : m_grid(grid)
{
    if (m_grid)
        m_grid->Umbau(true);
}

GridUmbau::~GridUmbau()
{
    if (m_grid)
        m_grid->Umbau(false);
}

} // namespace platform::ui
