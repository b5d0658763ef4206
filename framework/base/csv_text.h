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

/// One cell: a text beginning with "=", "+", "-", "@", a tab or a carriage return gets a
/// leading apostrophe, so that a spreadsheet shows it instead of evaluating it; a cell holding
/// the separator, a double quote, CR or LF is enclosed in double quotes with every quote doubled.
TESSARO_BASE_EXPORT QString Zelle(const QString& text, QChar trenner = QLatin1Char(';'));

/// The cells joined by the separator, each written by `Zelle`.
TESSARO_BASE_EXPORT QString Zeile(const QStringList& zellen, QChar trenner = QLatin1Char(';'));

/// A file name from a typed text: folder separators, characters that file systems or the
/// desktop refuse and control characters become "_", blanks and dots at both ends go; the
/// empty text when nothing is left.
TESSARO_BASE_EXPORT QString Dateiname(const QString& text);

} // namespace framework::base::CsvText
