// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"

#include <QChar>
#include <QString>
#include <QStringList>

/// Lines of a CSV file as spreadsheet programs read them: cells quoted where they must be, so
/// that a line break inside a cell stays in its cell, and formula triggers made plain text.
namespace framework::base::CsvText
{

/// One cell: a text beginning with "=", "+", "-", "@", a tab or a carriage return that is not
/// a number ("-2000,00", "+1.234,5" stay as they are) gets a leading apostrophe, so that a
/// spreadsheet shows it instead of evaluating it; a cell holding the separator, a double quote,
/// CR or LF is enclosed in double quotes with every quote doubled.
TESSARO_BASE_EXPORT QString Zelle(const QString& text, QChar trenner = QLatin1Char(';'));

/// The cells joined by the separator, each written by `Zelle`.
TESSARO_BASE_EXPORT QString Zeile(const QStringList& zellen, QChar trenner = QLatin1Char(';'));

/// A line whose cells are each followed by the separator and a blank ("a; b; "), the form of
/// lists also read by eye: each cell written by `Zelle`, and a quoted cell after the first takes
/// the blank before it into its quotes (`a;" b;c"`), since a CSV reader takes a quote only
/// directly after the separator. `ende` follows the last cell instead of separator and blank.
TESSARO_BASE_EXPORT QString ZeileMitBlank(
    const QStringList& zellen, const QString& ende, QChar trenner = QLatin1Char(';'));

/// A cell of a file whose form takes the separators out of the cells: every character of
/// `entfernen` goes, no quoting is added for them; a double quote or line break left in the
/// cell is still quoted as `Zelle` quotes it, so that the row holds.
TESSARO_BASE_EXPORT QString ZelleOhne(const QString& text, const QString& entfernen, QChar trenner = QLatin1Char(';'));

/// A file name from a typed text: folder separators, characters that file systems or the
/// desktop refuse and control characters become "_", blanks and dots at both ends go; the
/// empty text when nothing is left.
TESSARO_BASE_EXPORT QString Dateiname(const QString& text);

} // namespace framework::base::CsvText
