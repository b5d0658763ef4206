// SPDX-License-Identifier: GPL-3.0-or-later
// A grid's cells as a read writes them one by one, put into the grid in one step.
#pragma once

#include "framework/dialog/dialog_export.h"

#include <QHash>
#include <QString>

#include <vector>

namespace platform::ui
{
class Grid;
}

namespace framework::dialog::kalVORITesDialog
{

/// For a read that fills a grid row by row and cell by cell (`GridZelleSetzen`): the rows and
/// cells are kept and written by `schreiben` in one step, so the grid neither lays itself out
/// once per added row nor moves its current cell once per cell. The grid then holds what the
/// same writes cell by cell left: the texts, rows and column widths, its current cell and the
/// current index of its selection model; only `RowColChange` is raised once instead of per cell.
/// Meanwhile `Rows` and `TextMatrix` answer as the grid would. A grid whose `FillStyle` writes a
/// text to its whole selection is written at once, as before.
class TESSARO_DIALOG_EXPORT GridZellenPuffer
{
public:
    explicit GridZellenPuffer(platform::ui::Grid* grid);

    int Rows() const { return m_zeilen; }
    int Cols() const;
    /// More rows are made at the write; fewer write what is kept first.
    void setRows(int zeilen);
    QString TextMatrix(int zeile, int spalte) const;
    /// As `GridZelleSetzen`.
    void ZelleSetzen(int spalte, int zeile, const QString& text);
    /// Writes what is kept into the grid.
    void schreiben();

private:
    struct Zelle
    {
        int zeile;
        int spalte;
        QString text;
    };
    /// Where a write moved the current cell: its row, then its column (-1: not moved).
    struct Schritt
    {
        int zeile;
        int spalte;
    };
    platform::ui::Grid* m_grid;
    bool m_direkt = false;
    int m_zeilen = 0;
    int m_zeile = 0;
    int m_spalte = 0;
    std::vector<Zelle> m_zellen;
    std::vector<Schritt> m_schritte;
    QHash<qint64, std::size_t> m_zuletzt;
};

} // namespace framework::dialog::kalVORITesDialog
