// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/grid_zellen_puffer.h"

#include "framework/dialog/steuerelemente.h"
#include "platform/ui/grid.h"
#include "platform/ui/spalten_schaetzung.h"

namespace framework::dialog::kalVORITesDialog
{

namespace
{

// Holds back rows and cell texts meant for a grid and replays them in one pass. ZelleSetzen logs a
// text and a cursor step, setRows notes the larger row count, TextMatrix looks in the log before
// asking the grid, and schreiben carries everything out and empties the log. The destructor writes
// nothing, so a caller must end with schreiben. The grid is not owned and has to outlive the
// buffer.
constexpr qsizetype Länge = 1500;

// Row in the upper 32 bits, column in the lower: row 2, column 3 gives 8589934595. The unsigned
// cast keeps a negative column from spilling into the row half.
qint64 schlüssel(int zeile, int spalte)
{
    return (qint64(zeile) << 32) | quint32(spalte);
}

} // namespace

GridZellenPuffer::GridZellenPuffer(platform::ui::Grid* grid)
    : m_grid(grid)
    , m_direkt(!grid || grid->FillStyle() != 0)
    , m_zeilen(grid ? grid->Rows() : 0)
    , m_zeile(grid ? grid->Row() : 0)
    , m_spalte(grid ? grid->Col() : 0)
{ }

int GridZellenPuffer::Cols() const
{
    return m_grid ? m_grid->Cols() : 0;
}

void GridZellenPuffer::setRows(int zeilen)
{
    if (!m_grid)
        return;
    // Growing is only noted here; the grid gets its new rows in schreiben.
    if (!m_direkt && zeilen >= m_zeilen) {
        m_zeilen = zeilen;
        return;
    }
    schreiben();
    m_grid->setRows(zeilen);
    m_zeilen = m_grid->Rows();
    m_zeile = m_grid->Row();
    m_spalte = m_grid->Col();
}

QString GridZellenPuffer::TextMatrix(int zeile, int spalte) const
{
    if (!m_direkt && zeile >= 0 && zeile < m_zeilen && spalte >= 0 && spalte < m_grid->Cols()) {
        const auto it = m_zuletzt.constFind(schlüssel(zeile, spalte));
        if (it != m_zuletzt.constEnd())
            return m_zellen[*it].text;
        // The row exists only in the buffer so far; asking the grid would name a row it does not
        // have yet.
        if (zeile >= m_grid->Rows())
            return {};
    }
    // The grid answers, and raises what it raises for a cell it has not.
    return m_grid->TextMatrix(zeile, spalte);
}

void GridZellenPuffer::ZelleSetzen(int spalte, int zeile, const QString& text)
{
    if (m_direkt) {
        GridZelleSetzen(m_grid, spalte, zeile, text);
        return;
    }
    // Row and column are checked separately: with a bad row and a good column, the text goes to
    // the last current row.
    Schritt schritt {-1, -1};
    if (zeile >= 0 && zeile < m_zeilen)
        schritt.zeile = m_zeile = zeile;
    if (spalte >= 0 && spalte < m_grid->Cols()) {
        schritt.spalte = m_spalte = spalte;
        // The index is taken before push_back, so it names the new entry. A second write to the
        // cell moves the index on; the older text stays in the log and is overwritten in order.
        m_zuletzt.insert(schlüssel(m_zeile, m_spalte), m_zellen.size());
        m_zellen.push_back({m_zeile, m_spalte, text.left(Länge)});
    }
    if (schritt.zeile >= 0 || schritt.spalte >= 0)
        m_schritte.push_back(schritt);
}

void GridZellenPuffer::schreiben()
{
    if (m_direkt || (m_zellen.empty() && m_schritte.empty() && m_zeilen <= m_grid->Rows()))
        return;
    platform::ui::Grid* g = m_grid;
    const int zeileVorher = g->Row();
    const int spalteVorher = g->Col();
    if (m_zeilen > g->Rows())
        g->setRows(m_zeilen);
    const int rand = g->ZellenRand();
    platform::ui::SpaltenSchätzung schätzung(*g, rand);
    g->ÄnderungenSammeln(true);
    for (const Zelle& z : m_zellen) {
        // A column is widened to a text that needs at least its width, as GridZelleSetzen does.
        const int breite = g->ColWidth(z.spalte);
        if (schätzung.könnteBreiterSein(z.text, breite)) {
            const int gemessen = g->TextWidth(z.text) + rand;
            if (gemessen >= breite)
                g->setColWidth(z.spalte, gemessen);
        }
        g->setTextMatrix(z.zeile, z.spalte, z.text);
    }
    g->ÄnderungenSammeln(false);
    // Cell by cell the current cell went to each row, then to each column; the selection model
    // took the last of these cells that lies outside the fixed rows and columns.
    const int festeZeilen = g->FixedRows();
    const int festeSpalten = g->FixedCols();
    auto beweglich = [&](int zeile, int spalte) { return zeile >= festeZeilen && spalte >= festeSpalten; };
    int zeile = zeileVorher;
    int spalte = spalteVorher;
    int indexZeile = -1;
    int indexSpalte = -1;
    // With one fixed row and column, start (1,1) and step {2,0}, row 2 makes (2,1) the index,
    // while the current cell ends at (2,0).
    for (const Schritt& s : m_schritte) {
        if (s.zeile >= 0) {
            zeile = s.zeile;
            if (beweglich(zeile, spalte))
                indexZeile = zeile, indexSpalte = spalte;
        }
        if (s.spalte >= 0) {
            spalte = s.spalte;
            if (beweglich(zeile, spalte))
                indexZeile = zeile, indexSpalte = spalte;
        }
    }
    if (indexZeile >= 0) {
        g->setRow(indexZeile);
        // The order of the next two moves matters: the wrong one would cross a movable cell and
        // shift the index just set.
        g->setCol(indexSpalte);
        // On to the last cell through fixed cells only, which leave the selection model alone.
        if (beweglich(zeile, indexSpalte)) {
            g->setCol(spalte);
            g->setRow(zeile);
        } else {
            g->setRow(zeile);
            g->setCol(spalte);
        }
    } else {
        for (const Schritt& s : m_schritte) {
            if (s.zeile >= 0)
                g->setRow(s.zeile);
            if (s.spalte >= 0)
                g->setCol(s.spalte);
        }
    }
    m_zellen.clear();
    m_schritte.clear();
    m_zuletzt.clear();
}

} // namespace framework::dialog::kalVORITesDialog
