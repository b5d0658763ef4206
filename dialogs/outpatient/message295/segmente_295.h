// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QList>
#include <QString>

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

/// The segment of one grid row: untaken cells give Empty elements, elements no column fills
/// the empty text; Empty when the row gives no segment.
Variant ZeilenSegmentBauen(const ZeilenSegment& regel, const platform::ui::Grid* grid, int zeile);
/// The segments of every data row, in row order (rows that give none are left out).
QList<Variant> GridSegmente(const ZeilenSegment& regel, const platform::ui::Grid* grid);

/// True for the null marker of a segment group: element 0 Null or Empty.
bool IstSegmentgruppe(const Variant& eintrag);

} // namespace m295
