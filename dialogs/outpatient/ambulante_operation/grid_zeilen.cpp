// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/ambulante_operation/grid_zeilen.h"

#include "platform/ui/grid.h"
#include "platform/ui/spalten_schaetzung.h"

#include <algorithm>

namespace ambo
{

int GridZeilen::neueZeile()
{
    ++m_zeilen;
    setzen(0, m_zeilen, QString::number(m_zeilen));
    return m_zeilen;
}

void GridZeilen::setzen(int spalte, int zeile, const QString& text)
{
    m_zellen.push_back({zeile, spalte, text});
}

void GridZeilen::schreiben()
{
    if (!m_grid || m_zellen.empty())
        return;
    // The first row replaces what the grid held below its title, as it did row by row.
    if (m_geschrieben == 0)
        m_grid->setRows(2);
    if (m_zeilen > std::max(m_geschrieben, 1))
        m_grid->setRows(m_zeilen + 1);
    m_geschrieben = m_zeilen;
    constexpr int Rand = 90;
    platform::ui::SpaltenSchätzung schätzung(*m_grid, Rand);
    int zeile = -1;
    int spalte = -1;
    m_grid->ÄnderungenSammeln(true);
    for (const Zelle& z : m_zellen) {
        zeile = z.zeile;
        if (z.spalte < 0 || z.spalte >= m_grid->Cols())
            continue;
        spalte = z.spalte;
        const QString kurz = z.text.left(1500);
        // A column is widened to a text that needs at least its width, as GridZelleSetzen does.
        const int breite = m_grid->ColWidth(spalte);
        if (schätzung.könnteBreiterSein(kurz, breite)) {
            const int gemessen = m_grid->TextWidth(kurz) + Rand;
            if (gemessen >= breite)
                m_grid->setColWidth(spalte, gemessen);
        }
        m_grid->setTextMatrix(zeile, spalte, kurz);
    }
    m_grid->ÄnderungenSammeln(false);
    m_zellen.clear();
    m_grid->setRow(zeile);
    if (spalte >= 0)
        m_grid->setCol(spalte);
}

} // namespace ambo
