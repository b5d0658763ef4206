// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform::ui
{
class Grid;
}

namespace m295
{

using platform::automation::Variant;

/// One value of a single-value segment: its element, its text and whether a filled text causes
/// the segment.
struct Wert295
{
    int element = 0;
    QString text;
    bool auslöser = false;
};

/// A single-value segment through the sparse form (tag, key, last position, then the values):
/// Empty when none of its trigger values is filled.
Variant EinzelSegment(const QString& tag, const QString& schlüssel, int letztePosition, const QList<Wert295>& werte);

/// How a segment is read from one grid row: the element each column fills, which cells count
/// as empty, and the columns of which at least one must be taken for the row to give a segment.
struct ZeilenSegment
{
    QString tag;
    QString schlüssel;
    int letztePosition = 0;
    /// (column, element) in element order.
    QList<std::pair<int, int>> spalten;
    /// The columns in which a cell holding "0" counts as empty.
    QList<int> nullLeer;
    /// The trigger columns.
    QList<int> auslöser;
};

/// The row rules of the diagnoses, operations, billing lines, reductions (their own grid, or
/// columns 17 to 19 of the billing grid), invoice data and error lines (own errors of
/// `grdFehler`, the insurer's of `grdFehlerKK`).
const ZeilenSegment& RegelDIA();
const ZeilenSegment& RegelOPS();
const ZeilenSegment& RegelABR();
const ZeilenSegment& RegelMND();
const ZeilenSegment& RegelMNDimABR();
const ZeilenSegment& RegelRGD();
const ZeilenSegment& RegelFHL();
const ZeilenSegment& RegelFHLKK();

/// The texts of a grid's data rows (row 1 on, every column), taken at once: the segments can be
/// built from them later, whatever the grid holds by then.
struct GridTexte
{
    int spalten = 0;
    /// Row by row, as read from the grid.
    QList<QString> zellen;
    /// Or the rows as a fill wrote them (shared with the fill, not copied), each holding at
    /// least `spalten` texts.
    QList<QStringList> zeilenTexte;
    bool alsZeilen = false;

    static GridTexte lesen(const platform::ui::Grid* grid);
    /// The texts of a grid whose data rows were just written from `zeilen` (row 1 from the
    /// first) by `GridZeilenSetzen`, which writes each text as given up to 1500 characters: the
    /// rows' texts as they stand, the cells behind a shorter row read from the grid. Nothing
    /// where the grid's rows are not those or a text is longer.
    static std::optional<GridTexte> geschrieben(const platform::ui::Grid* grid, const QList<QStringList>& zeilen);
    /// The data rows, so the last row's number.
    int zeilen() const
    {
        if (alsZeilen)
            return int(zeilenTexte.size());
        return spalten > 0 ? int(zellen.size()) / spalten : 0;
    }
    /// The text of a cell (row from 1).
    const QString& text(int zeile, int spalte) const
    {
        if (alsZeilen)
            return zeilenTexte.at(zeile - 1).at(spalte);
        return zellen.at(qsizetype(zeile - 1) * spalten + spalte);
    }
};

/// The segment of one grid row: untaken cells give Empty elements, elements no column fills
/// the empty text; Empty when the row gives no segment.
Variant ZeilenSegmentBauen(const ZeilenSegment& regel, const platform::ui::Grid* grid, int zeile);
Variant ZeilenSegmentBauen(const ZeilenSegment& regel, const GridTexte& texte, int zeile);
/// The segments of every data row, in row order (rows that give none are left out).
QList<Variant> GridSegmente(const ZeilenSegment& regel, const platform::ui::Grid* grid);
QList<Variant> GridSegmente(const ZeilenSegment& regel, const GridTexte& texte);

/// What the read-out of a section-295 form takes from its controls, in the order of its
/// segments: single segments by their values, segments made already, and the rows of grids.
/// Taken at once (with whatever the read-out writes into the form); `SegmenteBauen` makes the
/// segment array from it then or later.
struct Formwerte295
{
    struct Teil
    {
        enum class Art {
            /// `EinzelSegment(tag, schlüssel, letztePosition, werte)`.
            Einzel,
            /// `segment` as it stands.
            Fertig,
            /// `GridSegmente(*regel, texte)`.
            Zeilen,
            /// The billing lines: from format version 6 on each in a group with its reduction
            /// (columns 17 to 19, where the grid has them), before as single segments.
            Abrechnung,
        };
        Art art = Art::Fertig;
        QString tag;
        QString schlüssel;
        int letztePosition = 0;
        QList<Wert295> werte;
        Variant segment;
        const ZeilenSegment* regel = nullptr;
        GridTexte texte;
        bool gruppiert = false;
    };
    std::vector<Teil> teile;
};

/// The segment array (element 0 Null) of the values taken.
Variant SegmenteBauen(const Formwerte295& werte);

/// True for the null marker of a segment group: element 0 Null or Empty.
bool IstSegmentgruppe(const Variant& eintrag);

} // namespace m295
