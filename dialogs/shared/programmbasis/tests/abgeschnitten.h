// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a clerk would find cut off on a form showing its longest contents: the cells of its grids
// against their columns, and the look at the window with each selection box measured by its
// widest entry.

#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/grid.h"

#include <QHeaderView>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace programmbasis::test
{

/// Shown as the user would see it once its tab page is chosen.
inline bool rasterSichtbar(const QWidget* w, const QWidget* fenster)
{
    for (; w && w != fenster; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    return w == fenster;
}

/// One line per column cut: "abgeschnitten: <grid> Spalte „<title>“: „<widest cell>“", for every
/// grid of the window shown once its tab page is chosen, every shown column (a column of a few
/// twips is one the program hides) whose widest cell below the titles is wider than the column
/// less the cell's margins. `ausgenommen` names columns by "<grid>:<title>" whose texts are
/// meant to run on (free notes, file paths): they are not looked at.
inline QStringList abgeschnitteneZellen(QWidget* fenster, const QStringList& ausgenommen = {})
{
    QStringList befund;
    for (auto* raster : fenster->findChildren<platform::ui::Grid*>()) {
        if (!rasterSichtbar(raster, fenster))
            continue;
        // Qt's item views draw a cell's text a focus frame's margin and a pixel in from either side.
        const int rand = 2 * (raster->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, raster) + 1);
        const int titelZeile = raster->FixedRows() - 1;
        for (int c = raster->FixedCols(); c < raster->Cols(); ++c) {
            if (raster->ColWidth(c) < 100)
                continue;
            const QString titel = titelZeile >= 0 ? raster->TextMatrix(titelZeile, c) : QString::number(c);
            if (ausgenommen.contains(raster->objectName() + QLatin1Char(':') + titel))
                continue;
            const int spalte = raster->horizontalHeader()->sectionSize(c - raster->FixedCols());
            QString breitester;
            int breite = 0;
            for (int r = raster->FixedRows(); r < raster->Rows(); ++r)
                for (const QString& zeile : raster->TextMatrix(r, c).split(QLatin1Char('\n')))
                    if (const int b = raster->fontMetrics().horizontalAdvance(zeile); b > breite) {
                        breite = b;
                        breitester = zeile;
                    }
            if (breite + rand > spalte + 1)
                befund << QStringLiteral("abgeschnitten: ") + raster->objectName() + QStringLiteral(" Spalte \u201e")
                        + titel + QStringLiteral("\u201c: \u201e") + breitester + QStringLiteral("\u201c");
        }
    }
    return befund;
}

/// The look at the shown window with each selection box measured by its widest entry, and the
/// grids' cells (`abgeschnitteneZellen`): the lines of texts cut off and of controls out of
/// reach, empty when nothing is.
inline QStringList längsteInhalteBefund(QWidget* fenster, const QStringList& ausgenommeneSpalten = {})
{
    const bool gesetzt = qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER_LAENGSTE");
    qputenv("TESSARO_DIALOG_BILDER_LAENGSTE", "1");
    const QStringList befund = platform::ui::FensterPrüfen(fenster);
    if (!gesetzt)
        qunsetenv("TESSARO_DIALOG_BILDER_LAENGSTE");
    return befund.filter(QStringLiteral("abgeschnitten: ")) + befund.filter(QStringLiteral("außerhalb des Fensters: "))
        + abgeschnitteneZellen(fenster, ausgenommeneSpalten);
}

} // namespace programmbasis::test
