// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/arbeitsmappe/arbeitsmappe_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

/// The spreadsheet application "Excel.Application" as far as the programs drive it: a template
/// opened into memory, its sheets, cells and ranges, a formatted line grown by `AutoFill`,
/// borders, `SaveAs` writing a real workbook (.xlsx, through libxlsxwriter) and `Close`.
///
/// A template ("kts_stat.xlt") is a text file of its fixed cells, one a line, tab-separated:
/// sheet name, cell address ("C4"), value (text, or "=n:" + a number), format. A format is a
/// comma-separated list of "bold", "border", "num:<number format>" and "width:<column width>"
/// (a number format keeps its own commas: "num:#,##0.00,bold");
/// lines starting with "#" are comments. A sheet appears in the order of its first line.
namespace platform::automation::arbeitsmappe
{

/// One cell: its value and format.
struct Zelle
{
    Variant wert;
    QString format; ///< the template's format text
    bool rahmen = false; ///< a thin border on every side (from Borders)
};

/// One sheet: its name and cells by (row, column), both from 1.
struct Blatt
{
    QString name;
    std::map<std::pair<int, int>, Zelle> zellen;
    std::map<int, double> spaltenBreite;
};

/// The workbook's sheets in order.
struct Mappe
{
    std::vector<Blatt> blätter;
};

/// Reads a template file; -90000 with the reason when it cannot be read or a line is wrong.
TESSARO_ARBEITSMAPPE_EXPORT Mappe VorlageLesen(const QString& pfad);
/// Writes the workbook as .xlsx; -90000 with the reason when it cannot be written.
TESSARO_ARBEITSMAPPE_EXPORT void MappeSchreiben(const Mappe& mappe, const QString& pfad);
/// "C4" → (4, 3); (0, 0) for no address.
TESSARO_ARBEITSMAPPE_EXPORT std::pair<int, int> ZellAdresse(const QString& adresse);

/// Registers "Excel.Application" in the class registry (once; later calls do nothing).
TESSARO_ARBEITSMAPPE_EXPORT void ExcelRegistrieren();

} // namespace platform::automation::arbeitsmappe
